// CUnitActInputdata: the input value statement. It reads a number (in a
// chosen format and digit count) or a text from the panel operator's keys
// or from a spell-input statement; the value, the content and a status are
// its outputs, which other units link to (they have values on the panel
// only). The statement base's value port is not one of its ports.
#pragma once

#include <cstdint>

#include "editor/statements/UnitAct.h"

class CUnitActInputdata : public CUnitAct {
public:
    static constexpr int kType = StatementType::InputData;
    static constexpr uint16_t kBlockVersion = 2;
    static constexpr int kSheetCaption = 52; // "Input Value"
    static constexpr int kPortTotalDigits = 0;
    static constexpr int kPortFloatDigits = 1;
    static constexpr int kPortResult = 2;
    static constexpr int kPortValue = 3;
    static constexpr int kPortContent = 4;
    static constexpr int kPortStatus = 5;
    static constexpr int kNumeric = 0;
    static constexpr int kText = 1;
    static constexpr int kResultRight = 0;
    static constexpr int kResultError = 1;
    static constexpr int kUserInput = 0;
    static constexpr int kSpellInput = 1;
    static constexpr int kMaxDigits = 0xFF; // the digit counts are single bytes in the record

    int m_nMode = kText;          // 0 Numeric, 1 Text
    int m_nFormat = 0;            // OperandFormat of a number
    int m_nTotalDigits = 4;       // port 0
    int m_nFloatDigits = 0;       // port 1: digits after the point
    int m_nResult = kResultRight; // port 2: the result choice, 0 "Right", 1 "Error"
    int m_nSource = kUserInput;   // 0 "User Input", 1 "Spell Input"
    // The outputs' slots: value and content are one byte, held int-sized.
    int m_byInputValue = 0;       // port 3
    int m_byContent = 0;          // port 4
    int m_nStatus = 0;            // port 5
    LinkRecord m_linkTotalDigits;
    LinkRecord m_linkFloatDigits;
    LinkRecord m_linkResult;
    LinkRecord m_linkInputValue;
    LinkRecord m_linkContent;
    LinkRecord m_linkStatus;

    CUnitActInputdata();

    std::string GetName() const override; // "Input Value"

    // The CUnitAct record, then u16 version 2, u8 mode, format, result,
    // total digits, float digits, value, content, status and source, then
    // the links of ports 4, 3, 0, 1, 2 and 5. Version 1 has no source byte
    // ("User Input").
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Ports 0 "Bits", 1 "Float bit" (PortKind 10), 2 "Input  Result" (9),
    // 3 "Input Value" (8), 4 "Input Content" (10), 5 "Input Status" (9).
    PortTable GetPortTable() const override;
    // Ports 0 and 1 their link's value or their own (kind 10), port 2 its
    // link's value or the result choice (kind 16); the outputs none with
    // kind 17; any other port none with kind 14.
    Value GetPortValue(int port) override;
    // A value written into the value or the content keeps its low byte.
    void SetPortValue(int port, int value) override;
    // Ports 0 to 2: the digit counts only a constant that fits their byte,
    // the result choice an int constant as it is. The outputs' links stay.
    void FoldConstantLinks() override;
    // None with kind 17: its result exists on the panel only.
    Value GetVarValue() override;

    // Text mode: opcode 0x25, mode (by the content and total-digits links),
    // children, u8 content [ref], u8 total digits [ref], u8 source.
    // Numeric: opcode 0x26, mode (by the content, total, float and result
    // links), children, u8 content [ref], u8 format, u8 total digits [ref],
    // u8 float digits [ref], u8 result flag (1 for "Right") [ref].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;
    // The links of the value and the status outputs, when bound: the record
    // carries no reference for them.
    void CheckDownloadLinks(std::vector<UncarriedLink>& out) const override;

    // The sheet "Input Value" with no parent window: CPageInputdata, then
    // the action position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
