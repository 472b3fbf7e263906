#include "runtime/RunMoveAnimal.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"

namespace {

enum MoveAttribute { kAttrX, kAttrY, kAttrEnable, kAttrReset, kAttrSegment };

// The least bytes of one segment: two 8-bit coordinates and the duration.
constexpr size_t kLeastSegment = 4;
constexpr int64_t kMsPerTenth = 100;

// How far into a segment of `tenths` the point is after `elapsed` tenths,
// truncated toward zero.
int Along(int delta, int elapsed, int tenths)
{
    return static_cast<int>(int64_t{delta} * elapsed / tenths);
}

} // namespace

void CRunMoveAnimal::Move(int dx, int dy)
{
    m_ptStart.x += dx;
    m_ptStart.y += dy;
    m_ptBase.x += dx;
    m_ptBase.y += dy;
}

bool CRunMoveAnimal::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case kAttrX: out->SetLong(m_ptCurrent.x); return true;
    case kAttrY: out->SetLong(m_ptCurrent.y); return true;
    case kAttrEnable: out->SetBool(m_enable.m_dwValue != 0); return true;
    case kAttrReset: out->SetBool(m_reset.m_dwValue != 0); return true;
    case kAttrSegment: out->SetLong(m_nSegment); return true;
    default: return false;
    }
}

void CRunMoveAnimal::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    platform::ByteReader& in = load.in;
    m_ptCurrent.x = in.i16();                                             // current x, as the editor writes it
    m_ptCurrent.y = in.i16();                                             // current y
    m_enable.Load(load, IsLinked(), 1);                                   // enable [op]
    m_reset.Load(load, IsLinked(), 1);                                    // reset [op]
    m_byLoop = in.u8();                                                   // loop flag
    m_nSegment = in.u16();                                                // current segment
    const uint16_t points = in.u16();                                     // point count K
    m_ptStart.x = load.ReadCoord();                                       // start point
    m_ptStart.y = load.ReadCoord();
    const size_t segments = in.count(points > 0 ? points - 1u : 0u, kLeastSegment, "segments");
    m_segments.resize(segments);
    for (Segment& s : m_segments) {                                       // K - 1 segments
        s.dx = load.ReadCoord();
        s.dy = load.ReadCoord();
        s.tenths = in.u16();
    }
    m_ptBase = m_ptStart;
}

int CRunMoveAnimal::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue*)
{
    if (!FieldBool(ctx, m_enable))
        return 1;
    const BOOL reset = FieldBool(ctx, m_reset);
    const uint32_t now = TickCountOf(ctx);
    if (m_bRestart || reset) {
        m_bRestart = false;
        Restart(now);
        m_ptCurrent = m_ptStart;
        return 1;
    }
    PassEmptySegments(now);
    const int count = static_cast<int>(m_segments.size());
    if (m_nSegment >= count) {
        // After the last segment the point rests at the end; with the loop
        // flag the next execution starts again from the start point.
        m_ptCurrent = m_ptBase;
        if (m_byLoop)
            Restart(now);
        return 1;
    }
    const Segment& s = m_segments[static_cast<size_t>(m_nSegment)];
    m_ptCurrent = {m_ptBase.x + Along(s.dx, m_nElapsed, s.tenths), m_ptBase.y + Along(s.dy, m_nElapsed, s.tenths)};
    m_nElapsed = static_cast<int>((int64_t{now - m_dwSegmentStart} + kMsPerTenth - 1) / kMsPerTenth);
    if (m_nElapsed >= s.tenths) {
        NextSegment(now);
        PassEmptySegments(now);
        if (m_nSegment >= count)
            m_ptCurrent = m_ptBase;
    }
    return 1;
}

void CRunMoveAnimal::Restart(uint32_t now)
{
    m_nSegment = 0;
    m_ptBase = m_ptStart;
    m_nElapsed = 0;
    m_dwSegmentStart = now;
}

void CRunMoveAnimal::PassEmptySegments(uint32_t now)
{
    while (m_nSegment < static_cast<int>(m_segments.size())
           && m_segments[static_cast<size_t>(m_nSegment)].tenths == 0)
        NextSegment(now);
}

void CRunMoveAnimal::NextSegment(uint32_t now)
{
    const Segment& s = m_segments[static_cast<size_t>(m_nSegment)];
    m_ptBase.x += s.dx;
    m_ptBase.y += s.dy;
    m_nElapsed = 0;
    m_dwSegmentStart = now;
    ++m_nSegment;
}
