// CUnitTrend: the save area of an Auto Locate trend map. The map keeps its
// samples behind the project's PFW words: from its save address N, the
// registers N and N + 2 and the values from N + 4, one word each (two for a
// double word), Total Data Count + 1 of them. The build places the areas of
// all such maps one after another in the order it visits them and writes
// each map's N into the save registers of the map and of its PickSave
// partner, at the places the real-time trend sheet fills them.
#include <initializer_list>
#include <string>

#include "editor/parts/UnitTrend.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/UnitVarWrite.h"

namespace {

// The unit at the end of a path of steps from `root`: a positive step n is
// the n-th member, a negative step -n the n-th attached unit, 0 stays.
CUnit* SubUnit(CUnit& root, std::initializer_list<int> steps)
{
    CUnit* unit = &root;
    for (int step : steps) {
        if (step > 0)
            unit = CUnit::UnitAt(unit->m_memberList, static_cast<size_t>(step - 1));
        else if (step < 0)
            unit = CUnit::UnitAt(unit->m_attachList, static_cast<size_t>(-step - 1));
        if (!unit)
            return nullptr;
    }
    return unit;
}

// The first field value of the variable part at the path; a path that
// reaches no variable part (or one without fields) is left alone.
void SetFirstField(CUnit& root, std::initializer_list<int> steps, uint32_t value)
{
    auto* var = dynamic_cast<CUnitVar*>(SubUnit(root, steps));
    if (var && !var->m_addr.SegValue.empty())
        var->m_addr.SegValue[0] = value;
}

// The same, and the value a write part there writes.
void SetFirstFieldAndValue(CUnit& root, std::initializer_list<int> steps, uint32_t value, uint32_t written)
{
    SetFirstField(root, steps, value);
    if (auto* write = dynamic_cast<CUnitVarWrite*>(SubUnit(root, steps)))
        write->m_strValue = std::to_string(written);
}

// The map's own save registers: N and N + 2, and N in its first attached part.
void FillMapRegisters(CUnit& map, uint32_t n)
{
    SetFirstField(map, {-1, -2}, n);
    SetFirstField(map, {-1, -3}, n + 2);
    SetFirstField(map, {-1}, n);
}

// The partner's: the sampling registers, the pointers set to the first
// value (N + 4), and the saving registers.
void FillPartnerRegisters(CUnit& partner, uint32_t n)
{
    SetFirstField(partner, {2, 1, 3}, n);
    SetFirstField(partner, {2, 1, 4}, n + 2);
    SetFirstField(partner, {2, 1, 2}, n);
    SetFirstFieldAndValue(partner, {1, 1, 1}, n, n + 4);
    SetFirstFieldAndValue(partner, {1, 1, 2}, n + 2, n + 4);
    SetFirstField(partner, {2, 1, 2, -1}, n);
    SetFirstField(partner, {2, 1, 2, -2}, n + 2);
}

} // namespace

uint32_t CUnitTrend::SaveAreaWords() const
{
    const uint32_t valueWords = m_byDataType == kDataDWord ? 2 : 1;
    return 4 + (static_cast<uint32_t>(m_nTotalCount) + 1) * valueWords;
}

void CUnitTrend::SetTrendSaveObjects(TrendSaveCounters& counters)
{
    CUnit::SetTrendSaveObjects(counters);
    if (m_nLinkId == 0)
        return; // its save area lies inside the project's words, where the user placed it
    const uint32_t n = counters.pfwWords;
    counters.pfwWords += SaveAreaWords();
    FillMapRegisters(*this, n);
    if (CUnit* partner = counters.findPartner ? counters.findPartner(*this) : nullptr)
        FillPartnerRegisters(*partner, n);
}
