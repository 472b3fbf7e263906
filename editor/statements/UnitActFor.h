// The For statement: repeats the statements nested in it while a counter
// runs from a start value (the statement base's value port) up to an end
// value in a given step. The current counter value is an output that other
// statements read through a link to its port; it has a value on the panel
// only, and its link is neither saved nor downloaded.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActFor : public CUnitAct {
public:
    static constexpr int kType = StatementType::For;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 57843; // "For"
    static constexpr int kPortStart = 0;
    static constexpr int kPortEnd = 1;
    static constexpr int kPortCurrent = 2;

    // m_nValue and m_linkValue are the start value.
    int m_nEnd = 0;
    LinkRecord m_linkEnd;
    int m_nCurrent = 0;       // the output "Current Value"
    LinkRecord m_linkCurrent; // its link: not saved, not downloaded
    int m_nStep = 1;          // no port

    CUnitActFor();

    std::string GetName() const override; // "For"

    // The CUnitAct record, then u16 version 0, u32 end, u32 step and the
    // end's link.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 "Start Value", 1 "End Value", 2 "Current Value", PortKind 10.
    PortTable GetPortTable() const override;
    // Start and end as the base's value port; the current value none with
    // kind 17; any other port none with kind 14.
    Value GetPortValue(int port) override;
    // Each port: an int constant is stored and its link cleared; a link
    // that gives no value or names no port is cleared; any other stays.
    void FoldConstantLinks() override;

    // Opcode 0x48, mode (0 when start and end are unlinked, else 0xFF),
    // children, u32 start [reference], u32 end [reference], u32 step.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "For" over the view: CPageFor, then the action position
    // page. Always 1.
    int ShowProperties(UnitView* view) override;
};
