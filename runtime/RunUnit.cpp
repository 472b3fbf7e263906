/*
 * Reads the head shared by the unit records and builds the tree beneath a unit. Load calls
 * LoadList, which calls CreateRunUnit, which calls Load of the nested unit, so the recursion
 * follows the record's nesting depth first.
 */
#include "runtime/RunUnit.h"

#include "common/RunValue.h"
#include "common/records/RecordFields.h"
#include "platform/Bytes.h"
#include "runtime/RunUnitFactory.h"

namespace {

// The least record behind a count: type byte, mode byte, u16 and u8 counts.
constexpr size_t kLeastUnitRecord = 5;

} // namespace

CRunUnit::~CRunUnit() = default;

void CRunUnit::Scale(double, double) {}

void CRunUnit::Move(int, int) {}

void CRunUnit::SetProperty(int, int) {}

void CRunUnit::Load(RunLoad& load)
{
    // Must come before the children load: a unit's place in this list is the index by which
    // operands name it, parent first.
    load.units.push_back(this);
    platform::ByteReader& in = load.in;
    m_byMode = records::ReadModeByte(in) ? records::kModeLinked : records::kModeConstant; // mode
    LoadList(load, in.count(in.u16(), kLeastUnitRecord, "children"), m_children);         // children
    LoadList(load, in.count(in.u8(), kLeastUnitRecord, "sub-units"), m_subUnits);         // sub-units
}

void CRunUnit::LoadList(RunLoad& load, size_t count, std::vector<std::unique_ptr<CRunUnit>>& list)
{
    list.reserve(count);
    for (size_t i = 0; i < count; ++i)
        list.push_back(CreateRunUnit(load));
}

bool CRunNop::GetProperty(int, CRunValue*)
{
    return false;
}

int CRunNop::Execute(RunContext*, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    return 1;
}
