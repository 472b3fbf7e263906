// CRunMainWnd: Simtera's one window, which imitates the panel. It loads the
// run data (the ports are opened only once the data is in), shows the LCD
// in a frameless window at the panel's window rectangle, and runs the
// threads that keep the panel alive: the beeper, five workers, the ports'
// poll threads, the clock, the display thread and the 50 ms timer. The
// display thread draws each cycle into a memory picture of the LCD and hands
// every picture it shows to the UI thread, which alone touches the window.
//
// Built without its threads (StartStepped), a test steps display cycles,
// timer ticks and clock passes itself under an injected clock and reads the
// picture, the registers and the window.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Event.h"
#include "platform/Process.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/Beeper.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/PictureWindow.h"
#include "platform/resources/ResourceModule.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunDisplayFrame.h"

class CRunInputDlg;
class CRunTouchUnit;
class RunUnitRegistry;

inline constexpr const char* kRunWindowTitle = "Dravona";
inline constexpr const char* kRunVersion = "V2.39"; // shown by the About box
inline constexpr int kStringLoadFailed = 61204; // "Load data unsuccessfully!"
inline constexpr int kStringRunning = 61208;    // "The application is running..."
inline constexpr int kStringExited = 61209;     // "The application is exited!\r\n"
inline constexpr int kBeepHertz = 450;
inline constexpr std::chrono::milliseconds kTimerPeriod{50};

// The context menu (menu 128, its first pop-up) and its commands.
inline constexpr int kMenuContext = 128;
inline constexpr int kCommandLog = 32772;
inline constexpr int kCommandAbout = 57664;
inline constexpr int kCommandComPort = 32774;
inline constexpr int kCommandExit = 57665;
// The viewer that "Log" opens Operate.log with, found on the path.
inline constexpr const char* kLogViewer = "xdg-open";

// The local time the clock thread reads.
struct RunLocalTime {
    int year = 2000, month = 1, day = 1;    // month 1 to 12
    int hour = 0, minute = 0, second = 0;
    int weekday = 0;                        // 0 Sunday to 6 Saturday
};
RunLocalTime SystemLocalTime();
// 2024 -> 0x2024: the decimal digits as hexadecimal digits.
WORD ToBcd(int value);

// What the window takes from outside; each has the system's default.
struct RunServices {
    std::function<RunLocalTime()> clock = SystemLocalTime;
    std::function<uint32_t()> ticks = SystemTickCount; // the animations' tick count
    platform::gui::Beeper* beeper = nullptr;        // the system bell when null
    std::function<std::string(int)> strings;        // texts by id; "#<id>" when none
    std::chrono::milliseconds threadLimit{3000};    // what StopRun waits for each thread
    const RunUnitRegistry* registry = nullptr;      // the runtime's own unit classes when null
    bool stepped = false;                           // Start builds the window without its threads
};

class CRunMainWnd {
public:
    // What a display cycle did.
    enum class Cycle { Shown, NotShown, Restart };

    explicit CRunMainWnd(RunServices services = {});
    // Stops the run when it is still going.
    ~CRunMainWnd();
    CRunMainWnd(const CRunMainWnd&) = delete;
    CRunMainWnd& operator=(const CRunMainWnd&) = delete;

    // Loads the run data (LoadRunData), creates and shows the window and
    // starts the run. A run data that does not load is logged with its
    // reason, then shown as string 61204; false then, and no window.
    bool Start();
    // The same without threads: the run context and the system registers
    // are set up and the window made; the test steps the rest.
    bool StartStepped();
    // RunData.kmd of the program folder: its header, the panel ini of its
    // model code, port 2 (and port 1 unless its device type is 0xFFFF), the
    // payload; then the ports are opened. False with why in `why`.
    bool LoadRunData(std::string& why);
    // On-line Device/Common, the run context, the system registers, then
    // the beeper, the workers, the poll threads, the clock, the display
    // thread and the timer.
    void StartRun();
    // Stops the threads in order, each wait bounded (a thread that has not
    // ended in time is named in Operate.log), lets the screen library and
    // the device libraries go and flushes and unmaps PFW.dat in every case.
    // True when every thread ended in time. Once.
    bool StopRun();

    void InitRunContext();
    void InitSystemRegisters();

    // ---- One step of each thread (the threads loop over these) -------------

    // A display cycle: a screen change when one is requested, the frame,
    // the touch list published, PSB2, PSB31 and PSB30 cleared, the picture
    // handed to the window when it is shown, the cyclic reads aged.
    // Restart: the current screen stopped its list and a request for
    // another screen is pending, so the next cycle follows at once.
    Cycle DisplayCycle();
    void TimerTick();
    // The clock words at start, and one pass of the clock thread.
    void ClockStart();
    void ClockPass();
    // Runs one worker's unit when its slot holds one.
    void RunWorker(WorkerSlot& slot);
    // A pass of the beeper when its event is set: the beep the context
    // asks for; false, and nothing, when the event is not set.
    bool BeepStep();

    // ---- The UI thread: mouse, context menu, commands, pop-up input --------
    // The window's mouse reaches these at its client coordinates.

    // Outside the LCD a press drags the window (it follows the mouse until
    // the release) and presses nothing. Inside, the published touch list is
    // asked from the last-drawn unit to the first with the point relative
    // to the LCD, and the first that answers a hit (both numbers 0 or more)
    // is pressed with it; no other is asked.
    void OnLButtonDown(platform::gui::Point client);
    void OnMouseMove(platform::gui::Point client);
    // Ends a drag, or releases the pressed touch unit when there is one.
    void OnLButtonUp(platform::gui::Point client);
    // The context menu at a point of the screen: Log, About, Com Port (on
    // a run in mode 1 only) and Exit; the chosen command runs.
    void OnContextMenu(platform::gui::Point screen);
    // Runs a command of the context menu; false for another id. Exit asks
    // the window to close (its close handler stops the run), after the
    // event being handled.
    bool OnCommand(int id);
    // Serves the pop-up input of the context's requester: the input dialog
    // on its rectangle, moved by the window's position and the LCD origin;
    // the requester gets the text on OK and is always ended with the
    // dialog's result; then the pressed touch unit is released.
    void OnInputRequest();

    RunContext& Context() { return m_ctx; }
    CRunData& Data() { return m_data; }
    platform::gui::PictureWindow& Window() { return m_window; }
    // The memory picture of the LCD that the display cycles draw into.
    const platform::gui::Bitmap& LcdPicture() const { return m_lcd; }
    // The last picture that was shown, as the window got it (the LCD area).
    platform::gui::Bitmap LastShownPicture() const;
    int RunMode() const { return m_runMode; }
    // How often a display cycle published a new touch list.
    int TouchListPublishes() const { return m_touchPublishes; }

private:
    struct Thread {
        const char* name;
        std::thread thread;
        std::shared_ptr<platform::Event> ended;
    };

    void CreateWindow();
    void OnMouse(const platform::gui::MouseEvent& e);
    void InitCommands();
    void CommandLog();
    // Ends the open pop-up input and its request (at stop).
    void CancelInput();
    platform::gui::Bitmap WindowPicture(const platform::gui::Bitmap* lcd) const;
    void ShowPicture();
    void TakeScreenRequest();
    void PublishTouchList();
    void EndCycle(bool shown);
    void Launch(const char* name, std::function<void()> body);
    bool WaitThreads(size_t from, size_t to);
    void BeepThread();
    // The beep the context asks for (a continuous one until it is turned
    // off or the run stops), then the length back at the default.
    void Beep();
    void WorkerThread(int index);
    void ClockThread();
    void DisplayThread();
    void TimerThread();
    std::string Text(int id) const;

    RunServices m_services;
    std::unique_ptr<platform::res::ResourceModule> m_resources;
    platform::gui::CommandTarget m_commands;
    CRunData m_data;
    RunContext m_ctx;
    platform::gui::PictureWindow m_window;
    platform::gui::Bitmap m_lcd;
    DisplayLayers m_layers;
    int m_runMode = 0;
    int m_tick = 0;
    int m_touchPublishes = 0;
    bool m_started = false;
    bool m_stopped = false;
    std::vector<Thread> m_threads;
    mutable std::mutex m_shownLock;
    platform::gui::Bitmap m_shown;   // the last picture shown, for the window
    bool m_shownPending = false;
    // A drag of the window: where it began on the screen, and the window's
    // position then.
    struct Drag {
        bool active = false;
        platform::gui::Point grab;
        platform::gui::Point origin;
    } m_drag;
    CRunInputDlg* m_inputDlg = nullptr;  // the pop-up input while it runs
    std::vector<std::unique_ptr<platform::Process>> m_viewers; // the log viewers started
};

// Hands `unit` and `value` to the first free worker slot (claimed under the
// register lock) and wakes its worker. When all five are busy the request
// is dropped with a line in Operate.log; false then.
bool DispatchToWorker(CRunUnit* unit, RunContext* ctx, int value);
