#include "editor/statements/UnitLog.h"

#include "editor/statements/StatementOpcode.h"

CUnitLog::CUnitLog() : CUnitAct(kType) {}

std::string CUnitLog::GetName() const
{
    const std::string name = StatementTypeName(kType);
    return name.empty() ? "LOG" : name;
}

PortTable CUnitLog::GetPortTable() const
{
    return {};
}
