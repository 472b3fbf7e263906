// The timer bits and the clock words of CRunMainWnd, and the tick count.
#include "runtime/RunMainWnd.h"

#include <ctime>

namespace {

constexpr int kTickBit = 3;      // PSB3: every tick (100 ms period)
constexpr int kThirdBit = 6;     // PSB6: every 3rd tick (300 ms)
constexpr int kSecondBit = 4;    // PSB4: every 10th tick (1 s)
constexpr int kMinuteBit = 5;    // PSB5: every 600th tick (60 s)
constexpr int kTicksPerMinute = 600;

// PSW30 to PSW36: year, month, day, hour, minute, second, weekday.
enum ClockWord { kYear = 30, kMonth, kDay, kHour, kMinute, kSecond, kWeekday };
constexpr std::chrono::milliseconds kClockPeriod{1000};

bool Within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

uint32_t SystemTickCount()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

uint32_t TickCountOf(const RunContext* ctx)
{
    return ctx && ctx->tickCount ? ctx->tickCount() : SystemTickCount();
}

RunLocalTime SystemLocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
            local.tm_wday};
}

WORD ToBcd(int value)
{
    WORD bcd = 0;
    for (int shift = 0; shift < 16 && value > 0; shift += 4, value /= 10)
        bcd = static_cast<WORD>(bcd | (value % 10) << shift);
    return bcd;
}

void CRunMainWnd::TimerTick()
{
    CRegister& psb = m_data.Psb();
    ++m_tick;
    psb.ToggleBit(kTickBit);
    if (m_tick % 3 == 0)
        psb.ToggleBit(kThirdBit);
    if (m_tick % 10 == 0)
        psb.ToggleBit(kSecondBit);
    if (m_tick % kTicksPerMinute == 0)
        psb.ToggleBit(kMinuteBit);
    if (m_tick >= kTicksPerMinute)
        m_tick = 0;
}

// The weekday is written 1 (Sunday) to 7 (Saturday) here and in every pass.
void CRunMainWnd::ClockStart()
{
    const RunLocalTime t = m_services.clock();
    CRegister& psw = m_data.Psw();
    psw.SetWord(kSecond, ToBcd(t.second));
    psw.SetWord(kMinute, ToBcd(t.minute));
    psw.SetWord(kHour, ToBcd(t.hour));
    psw.SetWord(kDay, ToBcd(t.day));
    psw.SetWord(kWeekday, ToBcd(t.weekday + 1));
    psw.SetWord(kMonth, ToBcd(t.month));
    psw.SetWord(kYear, ToBcd(t.year));
}

// The second every pass; the higher words only near their roll-over.
void CRunMainWnd::ClockPass()
{
    const RunLocalTime t = m_services.clock();
    CRegister& psw = m_data.Psw();
    psw.SetWord(kSecond, ToBcd(t.second));
    if (Within(t.second, 3, 57))
        return;
    psw.SetWord(kMinute, ToBcd(t.minute));
    if (Within(t.minute, 2, 58))
        return;
    psw.SetWord(kHour, ToBcd(t.hour));
    if (Within(t.hour, 1, 22))
        return;
    psw.SetWord(kDay, ToBcd(t.day));
    psw.SetWord(kWeekday, ToBcd(t.weekday + 1));
    if (Within(t.day, 2, 27))
        return;
    psw.SetWord(kMonth, ToBcd(t.month));
    if (!Within(t.month, 2, 11))
        psw.SetWord(kYear, ToBcd(t.year));
}

void CRunMainWnd::ClockThread()
{
    ClockStart();
    while (m_ctx.stop.load() == 0) {
        // Waits in short steps so that the stop is seen at once.
        for (int waited = 0; waited < kClockPeriod.count() && m_ctx.stop.load() == 0; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (m_ctx.stop.load() == 0)
            ClockPass();
    }
}

void CRunMainWnd::TimerThread()
{
    auto next = std::chrono::steady_clock::now() + kTimerPeriod;
    while (m_ctx.stop.load() == 0) {
        std::this_thread::sleep_until(next);
        next += kTimerPeriod;
        if (m_ctx.stop.load() == 0)
            TimerTick();
    }
}
