#include "editor/variables/VarClasses.h"

#include <utility>

#include "editor/model/UnitRegistry.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"

void RegisterVarClasses(UnitRegistry& registry)
{
    // Names of their own ("READ", "WRITE"); a port per address field after the station.
    UnitClassDescriptor read = DescribeClass<CUnitVarRead>(CUnitVarRead::kType, "CRunVarRead", 0, true);
    // Tool 28 makes the read part that holds the address of a part's signal.
    read.toolIndex = kVarTool;
    registry.Register(std::move(read));
    registry.Register(DescribeClass<CUnitVarWrite>(CUnitVarWrite::kType, "CRunVarWrite", 0, true));
}
