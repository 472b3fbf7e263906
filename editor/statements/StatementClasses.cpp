#include "editor/statements/StatementClasses.h"

#include "editor/model/UnitRegistry.h"
#include "editor/statements/UnitActCode.h"
#include "editor/statements/UnitActJump.h"

void RegisterStatementClasses(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitActJump>(CUnitActJump::kType, "CRunActJump", CUnitActJump::kSheetCaption));
    registry.Register(DescribeClass<CUnitActCode>(CUnitActCode::kType, "CRunActCode", 57996));
}
