// CUnitLog: the log statement. It carries the text the panel writes as one
// line into its operation log; the log page edits that text.
#pragma once

#include <string>

#include "common/records/ClassTypes.h"
#include "editor/statements/UnitAct.h"

class CUnitLog : public CUnitAct {
public:
    static constexpr int kType = StatementType::Log;

    CUnitLog();

    std::string m_strContent; // the line written to the log, project code page bytes; empty

    std::string GetName() const override;
    // No ports: the content is no port's value.
    PortTable GetPortTable() const override;
};
