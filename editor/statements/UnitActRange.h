// CUnitActRange: the range check statement. Its result is 1 when the
// checking value is not below the minimum (when the minimum applies) and
// not above the maximum (when the maximum applies), else 0. The value and
// both limits share one format; the editor evaluates the check as the
// panel does (common/StatementMath).
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActRange : public CUnitAct {
public:
    static constexpr int kType = StatementType::Range;
    static constexpr uint16_t kBlockVersion = 2;
    static constexpr int kSheetCaption = 100; // "Range"
    static constexpr int kPortMax = 1;
    static constexpr int kPortMin = 2;

    // m_nValue is the checking value.
    int m_nFormat = 0;      // OperandFormat of the value and both limits
    int m_bCheckMax = 1;    // the maximum applies
    int m_bCheckMin = 1;    // the minimum applies
    int m_nMax = 100;
    int m_nMin = 0;
    LinkRecord m_linkMax;
    LinkRecord m_linkMin;

    CUnitActRange();

    std::string GetName() const override; // "Range Check"

    // The CUnitAct record, then u16 version 2, u8 format, u8 maximum check,
    // maximum and its link, u8 minimum check, minimum and its link.
    void Save(SaveContext& ctx) const override;
    // Reads version 2, or version 1 (the same without the two links: both
    // limits stay unlinked).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 checking value, 1 maximum, 2 minimum; PortKind 10. Unlinked,
    // each answers its stored 32 bits as an int (kind 10) whatever the format.
    PortTable GetPortTable() const override;
    Value GetPortValue(int port) override;
    // Each port by the format: a float constant for Float, else an int
    // constant; a link that names no port is cleared; any other stays.
    void FoldConstantLinks() override;
    // 1 or 0 (kind 16) as the panel computes it: the operands read by the
    // format (Hex and Unsigned unsigned, the value raw); none with the kind
    // of a link that gives no number, or kind 17 for a format above 3.
    Value GetVarValue() override;

    // Opcode 0x24, mode, children, u8 format, value, u8 maximum check,
    // maximum, u8 minimum check, minimum (each u32 [reference]).
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Range" with no parent: CPageRange, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
