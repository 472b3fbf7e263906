#include "runtime/RunActAnimal.h"

#include <algorithm>
#include <cstdlib>

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"

namespace {

constexpr int kMsPerTenth = 100;

} // namespace

void CRunActAnimalRotate::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // enable [op]
    platform::ByteReader& in = load.in;
    m_restart.Load(load, IsLinked(), 1);                                  // restart [op]
    m_byLoop = in.u8();                                                   // loop flag
    m_byWrap = m_byLoop ? in.u8() : 0;                                    // wrap flag
    m_nPeriodMs = in.u16() * kMsPerTenth;                                 // period in tenths
    m_byForm = in.u8();                                                   // frame form
    if (m_byForm == kFormRange) {
        m_wFirst = in.u16();                                              // first frame
        m_wLast = in.u16();                                               // last frame
        return;
    }
    m_frames.resize(in.count(in.u8(), 2, "frames"));                      // n
    for (uint16_t& frame : m_frames)
        frame = in.u16();                                                 // frame numbers
}

bool CRunActAnimalRotate::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: out->SetBool(m_dwValue != 0); return true;
    case 1: out->SetBool(m_restart.m_dwValue != 0); return true;
    default: return false;
    }
}

int CRunActAnimalRotate::FrameCount() const
{
    if (m_byForm == kFormRange)
        return std::abs(int{m_wLast} - int{m_wFirst}) + 1;
    return static_cast<int>(m_frames.size());
}

int CRunActAnimalRotate::FrameAt(int index) const
{
    if (m_byForm == kFormRange)
        return m_wFirst < m_wLast ? m_wFirst + index : m_wFirst - index;
    // A rotation without frames answers frame 0.
    return index < static_cast<int>(m_frames.size()) ? m_frames[static_cast<size_t>(index)] : 0;
}

int CRunActAnimalRotate::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    const uint32_t now = TickCountOf(ctx);
    if (!m_bStarted) {
        m_bStarted = true;
        m_dwPeriodStart = now;
    }
    if (!result)
        return 1;
    const BOOL enable = FieldBool(ctx, m_value, m_dwValue);
    const BOOL restart = FieldBool(ctx, m_restart);
    if (enable && FrameCount() > 0) {
        if (m_nPeriodMs == 0)
            Step(restart);
        else
            Time(restart, now);
    }
    result->SetLong(FrameAt(m_nIndex));
    return 1;
}

// One frame per execution: forward up to the last frame, then with the loop
// flag to the first again (wrap) or backward down to the first (no wrap).
void CRunActAnimalRotate::Step(bool restart)
{
    const int last = FrameCount() - 1;
    if (restart) {
        m_bForward = true;
        m_nIndex = 0;
    } else if (m_bForward) {
        if (m_nIndex < last) {
            ++m_nIndex;
        } else if (m_byLoop && m_byWrap) {
            m_nIndex = 0;
        } else if (m_byLoop) {
            m_bForward = false;
            m_nIndex = std::max(m_nIndex - 1, 0);
        }
    } else if (m_nIndex > 0) {
        --m_nIndex;
    } else if (m_byLoop) {
        m_bForward = true;
        m_nIndex = std::min(1, last);
    }
}

// The frame of the time within the period: with the wrap flag the frames
// run forward once per period, without it forward and back again.
void CRunActAnimalRotate::Time(bool restart, uint32_t now)
{
    if (restart) {
        m_dwPeriodStart = now;
        m_nIndex = 0;
        return;
    }
    const int64_t period = m_nPeriodMs;
    const int64_t n = FrameCount();
    int64_t d = now - m_dwPeriodStart;
    if (d >= period) {
        if (m_byLoop) {
            m_dwPeriodStart += static_cast<uint32_t>(d / period * period);
            d %= period;
        } else {
            d = period;
        }
    }
    int64_t index = 0;
    if (m_byWrap)
        index = std::min(d * n / period, n - 1);
    else if (2 * d <= period)
        index = (2 * n - 2) * d / period;
    else
        index = n - (2 * d - period) * (n - 1) / period - 1;
    m_nIndex = static_cast<int>(std::clamp<int64_t>(index, 0, n - 1));
}
