// The counter statement: counts the rising edges of its count signal on the
// panel; when the count reaches the assign value (the statement base's
// value port) its status becomes 1 and the count starts again, until the
// reset signal clears both. The current count and the status are outputs
// that other units link to; they have values on the panel only.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActCounter : public CUnitAct {
public:
    static constexpr int kType = StatementType::Counter;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 29; // "Count"
    static constexpr int kPortCount = 0;
    static constexpr int kPortReset = 1;
    static constexpr int kPortAssign = 2;
    static constexpr int kPortCurrent = 3;
    static constexpr int kPortStatus = 4;

    // m_nValue and m_linkValue are the assign value (port 2), a u16 in the record.
    int m_nCount = 0;         // constant count signal (port 0)
    int m_nReset = 0;         // constant reset signal (port 1)
    int m_wCurrent = 0;       // current value (port 3, output): a u16 held int-sized
    int m_nStatus = 0;        // status (port 4, output)
    LinkRecord m_linkCount;   // link of the count signal
    LinkRecord m_linkReset;   // link of the reset signal
    LinkRecord m_linkCurrent; // link of the current value: meant to stay empty
    LinkRecord m_linkStatus;  // link of the status: meant to stay empty

    CUnitActCounter();

    std::string GetName() const override; // "COUNT"

    // The CUnitAct record, then u16 version 1, u8 count, u8 reset, u16
    // current, u8 status, and the links of count, reset, current and status.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 "Count Signal", 1 "Reset Signal" (PortKind 9), 2 "Assign
    // Value", 3 "Current Value" (PortKind 10), 4 "Status" (PortKind 9).
    PortTable GetPortTable() const override;
    // Signals: the link's value, or unlinked the stored value with kind 16;
    // the assign value as the base's value port; the outputs none with
    // kind 17; any other port none with kind 14.
    Value GetPortValue(int port) override;
    // A value written into the current value keeps its low 16 bits.
    void SetPortValue(int port, int value) override;
    // The signals fold a constant to 1 or 0; the assign value only a
    // constant that fits 16 bits unsigned. The outputs' links stay.
    void FoldConstantLinks() override;
    // 0 (kind 16) when the status is 0 on every execution: a count signal
    // that is constantly 0, or a reset that is constantly on; else none
    // with kind 17.
    Value GetVarValue() override;

    // Opcode 0x36, mode (by the count, reset and assign links), children,
    // u8 count [reference], u8 reset [reference], u16 assign [reference],
    // u16 current, u8 status.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // The outputs' links, when bound: the record carries no reference for them.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // The sheet "Count" over the view: CPageCounter, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
