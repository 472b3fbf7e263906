// The display thread of CRunMainWnd: one cycle at a time, as DisplayCycle.
#include "runtime/RunMainWnd.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/UiThread.h"
#include "runtime/AtomicBit.h"
#include "runtime/RunActInput.h"

namespace {

constexpr int kScreenChangedBit = 2; // PSB2: the cycle after a screen change
constexpr int kFreshStartBit = 30;   // PSB30: PFW.dat was made by this start
constexpr int kFirstCycleBit = 31;   // PSB31: until the first cycle ends
constexpr int kRequestedWord = 1;    // PSW1
constexpr int kShownWord = 2;        // PSW2
constexpr std::chrono::milliseconds kCycleSleep{1};

} // namespace

// A requested screen closes every open window and becomes the current one.
void CRunMainWnd::TakeScreenRequest()
{
    const int requested = m_ctx.requestedScreen.exchange(0);
    if (requested == 0)
        return;
    m_ctx.openWindows.clear();
    CRunScreen* screen = m_data.GetScreenOrDefault(kRunScreen, static_cast<uint16_t>(requested));
    m_ctx.currentScreen = screen;
    m_data.Psw().SetWord(kRequestedWord, static_cast<WORD>(requested));
    m_data.Psw().SetWord(kShownWord, screen ? screen->GetID() : 0);
    SetBitAtomic(m_data.Psb(), kScreenChangedBit, 1);
    if (CRunActInputdata* keypad = m_ctx.keypadInput.load())
        keypad->Cancel(&m_ctx);
}

CRunMainWnd::Cycle CRunMainWnd::DisplayCycle()
{
    TakeScreenRequest();
    bool shown = false;
    if (CRunScreen* current = m_ctx.currentScreen.load()) {
        platform::gui::Canvas canvas(m_lcd);
        shown = ComposeDisplayFrame(m_ctx, m_layers, canvas);
        // The current screen stopped its list (a jump, or a statement that
        // stopped on a fault). Only a request for another screen starts the
        // next cycle at once; anything else would spin with a frozen picture
        // and dead touches, so the cycle ends as every other.
        const int pending = m_ctx.requestedScreen.load();
        if (!shown && pending != 0
            && m_data.GetScreenOrDefault(kRunScreen, static_cast<uint16_t>(pending)) != current) {
            // The list the cycle began is not published; the next starts afresh.
            m_ctx.touchListBuilt.clear();
            m_ctx.touchIndex = 0;
            m_ctx.touchListChanged = 0;
            return Cycle::Restart;
        }
    }
    EndCycle(shown);
    return shown ? Cycle::Shown : Cycle::NotShown;
}

void CRunMainWnd::EndCycle(bool shown)
{
    PublishTouchList();
    // PSB2 shares its byte with the timer's bits: one atomic access each.
    for (int bit : {kScreenChangedBit, kFirstCycleBit, kFreshStartBit})
        SetBitAtomic(m_data.Psb(), bit, 0);
    if (shown)
        ShowPicture();
    for (int number : {1, 2})
        if (CRunPort* port = m_data.FindPort(number))
            port->AgeReads();
}

void CRunMainWnd::PublishTouchList()
{
    {
        const std::lock_guard lock(m_ctx.touchLock);
        if (m_ctx.touchListChanged || m_ctx.touchListBuilt.size() != m_ctx.touchList.size()) {
            m_ctx.touchList = m_ctx.touchListBuilt;
            ++m_touchPublishes;
        }
    }
    m_ctx.touchListChanged = 0;
    m_ctx.touchListBuilt.clear();
    m_ctx.touchIndex = 0;
}

// The picture goes to the UI thread, which alone touches the window; while
// one is on its way the next only replaces it.
void CRunMainWnd::ShowPicture()
{
    {
        const std::lock_guard lock(m_shownLock);
        m_shown = m_lcd.Copy();
        if (m_shownPending)
            return;
        m_shownPending = true;
    }
    platform::gui::PostToUiThread(m_window, [this] {
        platform::gui::Bitmap picture;
        {
            const std::lock_guard lock(m_shownLock);
            picture = m_shown;
            m_shownPending = false;
        }
        m_window.SetPicture(WindowPicture(&picture));
    });
}

platform::gui::Bitmap CRunMainWnd::LastShownPicture() const
{
    const std::lock_guard lock(m_shownLock);
    return m_shown;
}

void CRunMainWnd::DisplayThread()
{
    while (m_ctx.stop.load() == 0)
        if (DisplayCycle() != Cycle::Restart)
            std::this_thread::sleep_for(kCycleSleep);
}
