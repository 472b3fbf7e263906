// CRunMainWnd: the run data's loading, the window, the start of the run and
// its bounded stop.
#include "runtime/RunMainWnd.h"

#include "common/RunDataLayout.h"
#include "platform/Paths.h"
#include "platform/gui/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/RasterOp.h"
#include "platform/gui/UiThread.h"
#include "runtime/OperateLog.h"
#include "runtime/RunActInput.h"
#include "runtime/RunDataFile.h"
#include "runtime/RunInputRequest.h"
#include "runtime/RunResources.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;

constexpr const char* kScreenLibraryName = "Screenlib.so";
constexpr platform::gui::ColorRef kWindowGrey = platform::gui::Rgb(192, 192, 192);
// Where the paint writes the maker's name: this far left and up of the LCD's centre.
constexpr int kNameLeft = 30;
constexpr int kNameUp = 10;

} // namespace

CRunMainWnd::CRunMainWnd(RunServices services) : m_services(std::move(services))
{
    if (!m_services.clock)
        m_services.clock = SystemLocalTime;
    if (!m_services.ticks)
        m_services.ticks = SystemTickCount;
    if (!m_services.beeper)
        m_services.beeper = &platform::gui::SystemBeeper();
    m_resources = LoadRuntimeResources();
    m_ctx.data = &m_data;
    m_ctx.tickCount = m_services.ticks;
    InitCommands();
}

CRunMainWnd::~CRunMainWnd()
{
    if (m_started)
        StopRun();
}

std::string CRunMainWnd::Text(int id) const
{
    return m_services.strings ? m_services.strings(id) : "#" + std::to_string(id);
}

// ---- Start -----------------------------------------------------------------------------

bool CRunMainWnd::LoadRunData(std::string& why)
{
    RunDataFile file;
    if (!ReadRunDataFile(file, why))
        return false;
    m_runMode = file.runMode;
    if (!m_data.LoadPanelOf(file.modelCode, platform::gui::PrimaryScreenSize(), why))
        return false;
    m_data.AddPort(std::make_unique<CRunPort>(2, file.plcDevice));
    if (file.downloadDevice != kRunDataNoDevice)
        m_data.AddPort(std::make_unique<CRunPort>(1, file.downloadDevice));
    const bool loaded = m_services.registry ? m_data.Load(file.payload, *m_services.registry, why)
                                            : m_data.Load(file.payload, why);
    if (!loaded)
        return false; // the ports went with the rest
    for (int number : {2, 1})
        if (CRunPort* port = m_data.FindPort(number))
            port->Open(m_runMode);
    for (CRegister* area : {&m_data.Psb(), &m_data.Psw(), &m_data.Pfw()})
        area->SetLock(&m_ctx.registerLock);
    return true;
}

bool CRunMainWnd::Start()
{
    if (!StartStepped())
        return false;
    if (!m_services.stepped)
        StartRun();
    return true;
}

bool CRunMainWnd::StartStepped()
{
    std::string why;
    if (!LoadRunData(why)) {
        WriteOperateLog(Text(kStringLoadFailed) + " " + why);
        platform::gui::MessageBoxById(kStringLoadFailed, {},
                                      platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconStop);
        return false;
    }
    CreateWindow();
    m_started = true;
    InitRunContext();
    InitSystemRegisters();
    return true;
}

void CRunMainWnd::CreateWindow()
{
    m_window.Create(m_data.GetWindowRect(), kRunWindowTitle);
    m_window.OnMouse([this](const platform::gui::MouseEvent& e) { OnMouse(e); });
    // The program sets its own close handler; this one serves a window run without it.
    m_window.OnClose([this] { StopRun(); });
    m_window.SetPicture(WindowPicture(nullptr));
    m_window.Show();
    const platform::gui::Size lcd = m_data.GetLcdSize();
    m_lcd = Bitmap(std::max(lcd.cx, 1), std::max(lcd.cy, 1));
    m_layers = FindDisplayLayers(m_data);
}

// The window as the panel's case: grey, the LCD framed, the maker's name in
// it until the display thread's first picture covers it.
Bitmap CRunMainWnd::WindowPicture(const Bitmap* lcd) const
{
    const platform::gui::Rect window = m_data.GetWindowRect();
    const platform::gui::Rect at = m_data.GetLcdRect();
    Bitmap picture(std::max(window.Width(), 1), std::max(window.Height(), 1));
    picture.Fill(kWindowGrey);
    Canvas canvas(picture);
    if (lcd) {
        canvas.BitBlt(at.left, at.top, at.Width(), at.Height(), *lcd, 0, 0, platform::gui::blit::SourceCopy);
        return picture;
    }
    canvas.Rectangle(at);
    canvas.SetBkMode(platform::gui::BackgroundMode::Transparent);
    canvas.SetTextColor(platform::gui::Rgb(0, 0, 0));
    canvas.TextOut((at.left + at.right) / 2 - kNameLeft, (at.top + at.bottom) / 2 - kNameUp, "QUELMAR");
    return picture;
}

void CRunMainWnd::InitRunContext()
{
    m_ctx.beepMs = kDefaultBeepMs;
    m_ctx.screenLibrary = platform::Library::Open(kScreenLibraryName);
    m_ctx.stop = 0;
    m_ctx.pressedUnit = nullptr;
    m_ctx.touchListChanged = 0;
    m_ctx.touchIndex = 0;
    m_ctx.keypadInput = nullptr;
    m_ctx.locationCommand = 0;
    m_ctx.inputRequester = nullptr;
    m_ctx.postInputRequest = [this] {
        platform::gui::PostToUiThread(m_window, [this] { OnInputRequest(); });
    };
    m_ctx.requestedScreen = m_data.Psw().GetWord(0);
    for (WorkerSlot& slot : m_ctx.workers) {
        slot.event.Reset();
        slot.unit = nullptr;
        slot.value = 0;
        slot.busy = 0;
    }
}

void CRunMainWnd::InitSystemRegisters()
{
    CRegister& psb = m_data.Psb();
    CRegister& psw = m_data.Psw();
    psb.SetBit(0, 1);
    psb.SetBit(1, 0);
    psb.SetBit(31, 1);
    for (int i = 0; i < 3; ++i)
        psb.SetBit(10 + i, psw.GetDWord(10 + 2 * i) == 0 ? 1 : 0);
    psw.SetWord(1, psw.GetWord(0));
    psw.SetWord(20, static_cast<WORD>(m_data.GetLcdSize().cx));
    psw.SetWord(21, static_cast<WORD>(m_data.GetLcdSize().cy));
    psw.SetWord(26, static_cast<WORD>(psb.GetSize()));
    psw.SetWord(27, static_cast<WORD>(psw.GetSize() / 2));
    psw.SetDWord(28, static_cast<DWORD>(m_data.Pfw().GetSize() / 2));
}

void CRunMainWnd::StartRun()
{
    if (m_runMode != kRunModeOffLine)
        m_data.Drivers().OpenCommon();
    Launch("beeper", [this] { BeepThread(); });
    for (int i = 0; i < kWorkerCount; ++i)
        Launch("worker", [this, i] { WorkerThread(i); });
    m_data.StartPorts(&m_ctx.stop);
    Launch("clock", [this] { ClockThread(); });
    Launch("display", [this] { DisplayThread(); });
    Launch("timer", [this] { TimerThread(); });
}

void CRunMainWnd::Launch(const char* name, std::function<void()> body)
{
    auto ended = std::make_shared<platform::Event>(platform::Event::Mode::ManualReset);
    std::thread thread([body = std::move(body), ended] {
        body();
        ended->Set();
    });
    m_threads.push_back({name, std::move(thread), ended});
}

// ---- Stop -------------------------------------------------------------------------------

// Joins the threads [from, to) that end within the limit; a thread that does
// not is named in the log and left behind (the program ends without it).
bool CRunMainWnd::WaitThreads(size_t from, size_t to)
{
    bool all = true;
    for (size_t i = from; i < to && i < m_threads.size(); ++i) {
        Thread& t = m_threads[i];
        if (!t.thread.joinable())
            continue;
        if (t.ended->WaitFor(m_services.threadLimit)) {
            t.thread.join();
        } else {
            WriteOperateLog(std::string("The ") + t.name + " thread did not end in time.");
            t.thread.detach();
            all = false;
        }
    }
    return all;
}

bool CRunMainWnd::StopRun()
{
    if (m_stopped)
        return true;
    m_stopped = true;
    m_started = false;
    m_ctx.stop = 1;
    // A worker that waits for the keypad or the pop-up input goes on before
    // the workers are waited for.
    if (CRunActInputdata* keypad = m_ctx.keypadInput.load())
        keypad->OnKey(&m_ctx, kKeyEscape);
    CancelInput();
    for (WorkerSlot& slot : m_ctx.workers)
        slot.event.Set();
    m_ctx.beepEvent.Set();
    // The threads in the order they were started: beeper, five workers,
    // clock, display, timer. The beeper and the clock first, then the timer;
    // the ports' poll threads, the workers, the display.
    bool all = WaitThreads(0, 1);
    all = WaitThreads(1 + kWorkerCount, 2 + kWorkerCount) && all; // clock
    all = WaitThreads(3 + kWorkerCount, 4 + kWorkerCount) && all; // timer
    for (int number : {1, 2})
        if (CRunPort* port = m_data.FindPort(number))
            if (!port->WaitFor(m_services.threadLimit)) {
                WriteOperateLog("The poll thread of port " + std::to_string(number) + " did not end in time.");
                all = false;
            }
    all = WaitThreads(1, 1 + kWorkerCount) && all;                // workers
    all = WaitThreads(2 + kWorkerCount, 3 + kWorkerCount) && all; // display
    m_threads.clear();
    m_ctx.screenLibrary.reset();
    if (all)
        m_data.Drivers().Release();
    m_data.Pfw().Free();
    m_window.Destroy();
    return all;
}
