// The run context: what every unit's Execute is given. One context lives for
// the whole run, inside the main window; start-up fills it, the display
// thread, the workers and the statements read and change it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Event.h"
#include "platform/Library.h"
#include "runtime/RegisterLock.h"

namespace platform::gui {
class PrinterService;
}

class CRunActInputdata;
class CRunData;
class CRunScreen;
class CRunTouchUnit;
class CRunUnit;
class RunInputRequest;

inline constexpr int kWorkerCount = 5;
inline constexpr int kDefaultBeepMs = 100;
// A beep duration that lasts until a beep-off or the end of the run.
inline constexpr int kBeepContinuous = 0x7FFFFFFF;

// The system's tick count: milliseconds from an arbitrary start, wrapping
// at 32 bits (differences of two readings are taken unsigned).
uint32_t SystemTickCount();

// One of the five workers that run touch action lists: signalled with the
// unit to run and the value handed to it. Claimed under the register lock.
struct WorkerSlot {
    platform::Event event{platform::Event::Mode::AutoReset};
    CRunUnit* unit = nullptr;
    int value = 0;
    int busy = 0;
};

// Scroll requests of the scrolling parts (touch table, alarm list).
enum ScrollRequest { kScrollNone, kScrollPageUp, kScrollPageDown, kScrollLineUp, kScrollLineDown };

struct RunContext;
// The context's tick count; the system's without a context or a clock.
uint32_t TickCountOf(const RunContext* ctx);

struct RunContext {
    // The run data being run: its screens, registers and ports.
    CRunData* data = nullptr;
    // The tick count the animations measure time with; the main window puts
    // its clock here.
    std::function<uint32_t()> tickCount = SystemTickCount;
    // Where print mode finds the default printer; none: the system's printers.
    platform::gui::PrinterService* printers = nullptr;
    // Set once at shutdown; every loop of every thread tests it.
    std::atomic<int> stop{0};
    // Created signalled, so that one click sounds at start.
    platform::Event beepEvent{platform::Event::Mode::AutoReset, true};
    // Reset to 100 after every beep.
    std::atomic<int> beepMs{kDefaultBeepMs};
    // The screen library Screenlib; null when absent.
    std::unique_ptr<platform::Library> screenLibrary;
    std::atomic<CRunScreen*> currentScreen{nullptr};
    // Pop-up windows shown over the screen, in opening order.
    std::vector<CRunScreen*> openWindows;
    std::array<WorkerSlot, kWorkerCount> workers;
    // The keypad input waiting for keys, at most one.
    std::atomic<CRunActInputdata*> keypadInput{nullptr};
    // Written by the location-command input, read and cleared by the queue location.
    std::atomic<int> locationCommand{0};
    // The pop-up input being served by the UI thread (AskPopupInput).
    std::atomic<RunInputRequest*> inputRequester{nullptr};
    // Carries the requester to the UI thread, which serves it (the main
    // window's message 0x465); set by the main window.
    std::function<void()> postInputRequest;
    // The published touch list (under the touch lock) and the one the display
    // cycle is building.
    std::vector<CRunTouchUnit*> touchList;
    std::vector<CRunTouchUnit*> touchListBuilt;
    // The unit that got the last press, until release.
    std::atomic<CRunTouchUnit*> pressedUnit{nullptr};
    int touchListChanged = 0;
    // Position reached in the list being built.
    int touchIndex = 0;
    // u16 screen id; 0 = no request.
    std::atomic<int> requestedScreen{0};
    // Set to 1 by a statement that stops its list on a fault (a zero span, an
    // index outside an array).
    std::atomic<int> resultFlag{0};
    // A ScrollRequest; the first scrolling part executed in a cycle takes it.
    std::atomic<int> scrollRequest{kScrollNone};
    // Guards the bit toggles of the register areas and the claim of worker slots.
    CRegisterLock registerLock;
    // Guards the published touch list.
    std::mutex touchLock;
};
