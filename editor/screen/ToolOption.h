// Tool/Option: the option dialog over the editor's options and the open
// project's settings, and what OK does with its answers.
#pragma once

class ScreenHost;
namespace platform::gui {
class Window;
}

// Main-frame timer of the autosave.
inline constexpr int kAutoSaveTimer = 2;

// Runs CDlgOption filled from the host's options and project. On OK: the
// port, zoom ratio, period and undo flag are stored; Option.dat of the
// program folder gets "DefaultComPort", "SavePeriod" and "ViewRatio" in
// section "software" (its other lines kept); the autosave timer starts when
// the period became positive and stops when it became 0 (from one positive
// period to another it runs on: the new one counts from the next project
// opening); the mouse-cursor flag, hit-key limit, grid steps, merge,
// download and secure-code options are stored and every open view repaints.
// Cancel changes nothing. True on OK.
bool RunToolOption(ScreenHost& host, platform::gui::Window* parent = nullptr);
