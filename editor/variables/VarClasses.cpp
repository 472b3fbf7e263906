#include "editor/variables/VarClasses.h"

#include "editor/model/UnitRegistry.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"

void RegisterVarClasses(UnitRegistry& registry)
{
    registry.Register<CUnitVarRead>(CUnitVarRead::kType);
    registry.Register<CUnitVarWrite>(CUnitVarWrite::kType);
}
