// The edge and pulse statements turn changes of a signal into one-cycle
// pulses on the panel. The edge statement gives 1 in the cycle in which its
// operand (the statement base's value port) rises from 0 (ascending) or
// falls to 0 (descending); the pulse statement gives 1 once every period
// rising edges of its source while its permit signal is on, and optionally
// at once in the first cycle of permission.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActEdge : public CUnitAct {
public:
    static constexpr int kType = StatementType::Edge;
    static constexpr uint16_t kBlockVersion = 1;
    static constexpr int kSheetCaption = 38; // "Edge"

    uint8_t m_byEdgeType = 0; // 0 ascending, any other value descending

    CUnitActEdge();

    std::string GetName() const override; // " Edge "

    // The CUnitAct record, then u16 version 1 and u8 edge type.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // The operand is a one-byte signal: a constant becomes 1 or 0.
    void FoldConstantLinks() override;
    // 0 (kind 10) when every execution gives 0: a descending edge of a
    // constant operand, an ascending edge of a constant 0; else none with
    // kind 17.
    Value GetVarValue() override;

    // Opcode 0x2C (ascending) or 0x2D, mode, children, the operand's low
    // byte [reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Edge" over the view: CPageEdge, then the action position
    // page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActPulse : public CUnitAct {
public:
    static constexpr int kType = StatementType::Pulse;
    static constexpr uint16_t kBlockVersion = 2;
    static constexpr int kSheetCaption = 71; // "Pulse"
    static constexpr int kPortPermit = 0;
    static constexpr int kPortSource = 1;
    static constexpr int kPortPeriod = 2;

    // m_nValue and m_linkValue are the period (port 2), a u16 in the record.
    int m_nPermit = 0;       // constant permit signal (port 0)
    int m_nSource = 0;       // constant source signal (port 1)
    int m_bRunNow = 1;       // "Run Immediately": a pulse in the first cycle of permission
    LinkRecord m_linkPermit; // link of the permit signal
    LinkRecord m_linkSource; // link of the source signal

    CUnitActPulse();

    std::string GetName() const override; // "Pulse"

    // The CUnitAct record, then u16 version 2, u8 permit, u8 source, the
    // permit's and the source's links, u8 run-immediately. A version 1
    // block ends after the links (run-immediately stays on).
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 "Permit Signal", 1 "Source Signal" (PortKind 9, unlinked
    // kind 16), 2 "Period Number" (PortKind 10, unlinked kind 10).
    PortTable GetPortTable() const override;
    // Each port: its link's value, or unlinked its stored value with the
    // table's kind; any other port none with kind 14.
    Value GetPortValue(int port) override;
    // The signals fold a constant to 1 or 0; the period only a constant
    // that fits 16 bits unsigned.
    void FoldConstantLinks() override;
    // 0 (kind 16) when every execution gives 0: a permit that is
    // constantly off, or with run-immediately off a source that is
    // constantly 0 or a period that is 0; else none with kind 17.
    Value GetVarValue() override;

    // Opcode 0x37, mode (by the three links), children, u8 permit
    // [reference], u8 source [reference], u16 period [reference], u8
    // run-immediately.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Pulse" over the view: CPagePulse, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
