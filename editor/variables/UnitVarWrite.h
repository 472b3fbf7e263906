// CUnitVarWrite: the write part. It writes a value to the register of its
// address: the text the user typed, converted by the data type when the
// record is written, or the value its input port ("Input Value", port
// n + 1 after the station and the n field values) is linked to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/records/RecordCodes.h"
#include "editor/variables/UnitVar.h"

class CUnitVarWrite : public CUnitVar {
public:
    static constexpr int kType = records::PartType::VarWrite;
    static constexpr int kCaptionSheet = 57875; // "Write"
    static constexpr int kCaptionInput = 52;    // "Input Value"
    static constexpr uint16_t kBlockVersion = 3;
    static constexpr uint8_t kCodePanel = records::DownloadCode::WritePanel;
    static constexpr uint8_t kCodeDevice = records::DownloadCode::WriteDevice;

    std::string m_strValue;  // the value to write, as typed
    LinkRecord m_linkInput;  // port "Input Value"

    // A write of no project, or one of `project` with the address the
    // project's devices give a new part.
    CUnitVarWrite();
    explicit CUnitVarWrite(const ProjectContext* project);

    // The variable part's record, then u16 version 3, u32 length L (the
    // terminating zero counted), the text and its zero, the input link.
    void Save(SaveContext& ctx) const override;
    int GetSaveSize(const SaveScope& scope) const override;
    // Versions 1 (4 bytes skipped, u8 length), 2 (u8 length) and 3.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;

    // Code, mode byte, the variable part's record, u16 byte count, the input
    // operand when the mode byte is set, then the constant value.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    int GetDownloadSize(DownloadContext& ctx) override;

    // The variable part's, then the input: a constant number becomes the
    // text ("%d") and the link is cleared; unlinked or invalid is cleared.
    void FoldConstantLinks() override;
    // Port n + 1: the input link's value, else the text converted by the
    // data type; higher ports none with kind 14.
    Value GetPortValue(int port) override;
    int GetPortCount() const override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    void GetPortInfo(std::vector<PortInfo>& out) const override;

    std::string GetName() const override;
    int ShowProperties(UnitView* view) override;
    // With the class bit the source's value text is copied too (a write part only).
    int CopyAddress(const CUnitVar& source, unsigned mask) override;
    // With the class bit: a write part with an equal value text.
    int IsSameAddress(const CUnitVar& other, unsigned mask) const override;
    std::unique_ptr<CUnitVar> CreateSame() const override;

    // The bytes of the constant value by data type: 1 for a bit or a byte, 2
    // for a word, 4 for a double word, and for a block the register width
    // (bits / 8) times RegNumber.
    int GetByteCount() const;
    // The value text converted for the record (GetByteCount bytes).
    std::vector<uint8_t> ConvertValue() const;

protected:
    bool NamesVariable(const CUnit* var, const LinkRecord* except) const override;

private:
    int InputPort() const { return static_cast<int>(m_addr.SegValue.size()) + 1; }
    // The value slot of the input port: the text is the port's value, this
    // int only gives the port an address of its own (never saved).
    int m_nInputSlot = 0;
};

// The text's number as the C library reads a decimal: leading blanks, an
// optional sign and decimal digits; 0 when there are none.
int64_t DecimalNumberOf(const std::string& text);
// The text's number by the "%i" rules: decimal, "0x" hexadecimal or a
// leading "0" octal; 0 when there is none.
int64_t IntegerNumberOf(const std::string& text);
// The text's decimal number with a fraction as a float; 0.0 when none.
float FloatNumberOf(const std::string& text);
