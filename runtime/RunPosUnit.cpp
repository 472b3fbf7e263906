/*
 * Loads, moves, scales and reports a part's position and size. Each coordinate is a loaded field
 * paired with an operand: Load fills both, Scale, Move and GetProperty work on the field alone,
 * and the drawing getters go through Current, which prefers the operand. A move or scale therefore
 * does not show where an operand evaluates.
 */
#include "runtime/RunPosUnit.h"

#include <cmath>
#include <limits>

#include "common/RunValue.h"
#include "runtime/RunScreen.h"

namespace {

enum PosAttribute { kAttrX, kAttrY, kAttrHeight, kAttrWidth };

// Half away from zero, kept inside the range of an int.
int RoundAway(double value)
{
    // 2.5 becomes 3 and -2.5 becomes -3.
    const double rounded = std::trunc(value > 0 ? value + 0.5 : value - 0.5);
    // Written as a negated test so that NaN, which fails every comparison, also ends here and
    // never reaches the cast.
    if (!(rounded > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

} // namespace

void CRunPosUnit::Scale(double sx, double sy)
{
    // The rounded result replaces the field, so scaling does not undo itself: 5 by 0.5 gives 3,
    // and 3 by 2 gives 6.
    m_nWidth = RoundAway(m_nWidth * sx);
    m_nHeight = RoundAway(m_nHeight * sy);
}

void CRunPosUnit::Move(int dx, int dy)
{
    m_nX += dx;
    m_nY += dy;
}

bool CRunPosUnit::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case kAttrX: out->SetLong(m_nX); return true;
    case kAttrY: out->SetLong(m_nY); return true;
    case kAttrHeight: out->SetLong(m_nHeight); return true;
    case kAttrWidth: out->SetLong(m_nWidth); return true;
    default: return false;
    }
}

void CRunPosUnit::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    LoadPosition(load);
}

void CRunPosUnit::LoadPosition(RunLoad& load)
{
    LoadCoord(load, m_nX, m_opX);                                  // x
    LoadCoord(load, m_nY, m_opY);                                  // y
    LoadCoord(load, m_nHeight, m_opHeight);                        // height
    LoadCoord(load, m_nWidth, m_opWidth);                          // width
}

void CRunPosUnit::LoadCoord(RunLoad& load, int& field, CRunOperand& operand)
{
    // The field is read even when an operand follows, as it is the fallback in Current.
    field = load.ReadCoord();
    if (IsLinked())
        operand.Load(load);
}

int CRunPosUnit::Current(RunContext* ctx, int field, const CRunOperand& operand)
{
    CRunValue value;
    return operand.Evaluate(ctx, &value) ? value.GetLong() : field;
}

platform::gui::Point CRunPosUnit::GetPos(RunContext* ctx) const
{
    return {Current(ctx, m_nX, m_opX), Current(ctx, m_nY, m_opY)};
}

int CRunPosUnit::GetWidth(RunContext* ctx) const
{
    return Current(ctx, m_nWidth, m_opWidth);
}

int CRunPosUnit::GetHeight(RunContext* ctx) const
{
    return Current(ctx, m_nHeight, m_opHeight);
}

platform::gui::Point CRunPosUnit::Origin() const
{
    // A part without a screen gets the default point.
    return m_pScreen ? platform::gui::Point{m_pScreen->m_nLeft, m_pScreen->m_nTop} : platform::gui::Point{};
}
