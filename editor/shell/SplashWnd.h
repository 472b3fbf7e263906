// CSplashWnd: the splash window, "logo.bmp" of the program folder shown at
// its own size in the middle of the screen while the editor starts. It goes
// after a second, or at the first key or mouse press anywhere in the
// editor, which it takes. Without the picture, or with the enable switch
// off, nothing is shown.
#pragma once

#include <string>

#include <QLabel>

#include "platform/gui/Timer.h"

class CSplashWnd : public QLabel {
public:
    static constexpr int kHideTimer = 1;
    static constexpr int kShowMs = 1000;

    // The enable switch: the start-up sets it from what the command line asks.
    static void EnableSplashScreen(bool enable);
    static bool IsSplashScreenEnabled();
    // Shows the splash window while the switch is on and none is showing;
    // true when one is showing afterwards.
    static bool ShowSplashScreen(const std::string& programDir, QWidget* over);
    // The splash window on the screen, or none.
    static CSplashWnd* Showing();

    platform::gui::Timers& Timers() { return m_timers; }
    // Hides the window; it goes once the current event is over.
    void HideSplashScreen();

protected:
    // The first look at every event of the editor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSplashWnd();
    platform::gui::Timers m_timers;
};
