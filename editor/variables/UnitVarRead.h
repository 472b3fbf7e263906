// CUnitVarRead: the read part. It reads the register of its address; other
// parts and statements name it as the variable of their links. A device
// read whose address is all constants on a port whose request library is
// loaded is a fixed read: the screen's cyclic polling serves it, and its
// record carries the request reference the library gives.
#pragma once

#include <memory>
#include <string>

#include "common/records/RecordCodes.h"
#include "editor/variables/UnitVar.h"

class CUnitVarRead : public CUnitVar {
public:
    static constexpr int kType = records::PartType::VarRead;
    static constexpr int kCaptionSheet = 57845; // "Read"
    static constexpr uint8_t kCodePanel = records::DownloadCode::ReadPanel;  // panel memory
    static constexpr uint8_t kCodeDevice = records::DownloadCode::ReadDevice; // a device read with its own request
    static constexpr uint8_t kCodeFixed = records::DownloadCode::ReadFixed;  // a device read served by polling
    static constexpr int kRequestBytes = 4;      // the request reference of a fixed read

    // A read of no project, or one of `project` with the address the
    // project's devices give a new part.
    CUnitVarRead();
    explicit CUnitVarRead(const ProjectContext* project);

    // Children first, then itself when it is a fixed read.
    void CollectPollUnits(std::vector<CUnit*>& out, const DownloadPorts& ports) override;
    // The port, address and register count of a fixed read.
    bool GetPollRead(PollRead& read, const DownloadPorts& ports) const override;
    // Code, mode byte, the variable part's record, and for a fixed read the
    // request reference from the port's request library.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // Mode byte 0, 0xFF for a device read with a linked station or field;
    // then the variable part's step; + 4 for a fixed read.
    int GetDownloadSize(DownloadContext& ctx) override;
    // The edit-time value of the panel's system words (PSW 0, 20 to 25, 110,
    // 111, 130 to 133) read as words; every other read has a value only on
    // the panel (none with kind 17).
    Value GetVarValue() override;
    std::string GetName() const override;
    int ShowProperties(UnitView* view) override;
    // With the class bit: the other part is a read part too.
    int IsSameAddress(const CUnitVar& other, unsigned mask) const override;
    std::unique_ptr<CUnitVar> CreateSame() const override;
    // A read part serves as the variable of links.
    bool IsVariableUnit() const override;

    // True when this is a device read of constants whose port has, among
    // the build's ports, a loaded request library that gives request references.
    bool IsFixedRead(const DownloadPorts& ports) const;
    uint8_t DownloadCode(const DownloadPorts& ports) const;

private:
    void WriteRequestReference(platform::ByteWriter& out, const DownloadPorts& ports) const;
};
