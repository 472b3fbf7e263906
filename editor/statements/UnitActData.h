// The data statements: CUnitActDataValue is a data cell of the statement
// program, one value downloaded in a chosen format that other units reach
// through their links (its current value exists on the panel only);
// CUnitActDataAssign copies a source operand into a target operand as a
// byte, a word, a double word or a string of fixed length, both operands
// kept as texts and converted by the format and the width when the record
// is written. Both share CUnitActData, which adds the format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/statements/UnitAct.h"

class CUnitActData : public CUnitAct {
public:
    static constexpr uint16_t kBlockVersion = 1;

    int m_nFormat = 0; // OperandFormat of the value

    // The CUnitAct record, then u16 version 1 and u8 format.
    void Save(SaveContext& ctx) const override;
    // Reads the same (the version as it stands; the format as stored).
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

protected:
    explicit CUnitActData(int classType);
};

class CUnitActDataValue : public CUnitActData {
public:
    static constexpr int kType = StatementType::DataValue;
    static constexpr int kSheetCaption = 30; // "Data"

    CUnitActDataValue();

    std::string GetName() const override; // " Data "

    // The cell has no value in the editor: port 0 none with kind 17, any
    // other port none with kind 14; as a variable none with kind 17.
    Value GetPortValue(int port) override;
    Value GetVarValue() override;
    // The link folds as an integer whatever the format: the panel stores
    // the linked value as an integer.

    // Opcode 0x31, mode, children, u32 value [reference]; the format is
    // not written.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Data" over the view: CPageData, then the action position
    // page. Always 1.
    int ShowProperties(UnitView* view) override;
};

class CUnitActDataAssign : public CUnitActData {
public:
    static constexpr int kType = StatementType::DataAssign;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 31; // "Assign"
    static constexpr int kPortTarget = 0;
    static constexpr int kPortSource = 1;
    static constexpr uint8_t kByte = 0;
    static constexpr uint8_t kWord = 1;
    static constexpr uint8_t kDword = 2;
    static constexpr uint8_t kString = 3;

    uint8_t m_byBitLength = kByte; // width of the copy: BYTE, WORD, DWORD, STRING
    uint8_t m_byStrLength = 0;     // bytes of the string (STRING)
    std::string m_strTarget;       // the target's value text (port 0, linked by m_linkValue)
    std::string m_strSource;       // the source's value text (port 1)
    LinkRecord m_linkSource;       // link of the source
    // The int slots GetPort answers for the two text ports, so that a port
    // address always names its port; a value written into a port goes to
    // its text (SetPortValue). m_nValue carries nothing for this class.
    int m_nTargetSlot = 0;
    int m_nSourceSlot = 0;

    CUnitActDataAssign();

    std::string GetName() const override; // " Assign "

    // The data record, then u16 version 0, u8 width, the source text and
    // its zero, the source link, the target text and its zero, u8 string
    // length. A text without its zero inside the record fails the load.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Target Operand" and port 1 "Source Operand", PortKind 10.
    PortTable GetPortTable() const override;
    // A value written into a text port becomes its decimal text.
    void SetPortValue(int port, int value) override;
    // A linked port gives its link's value; an unlinked one its text as the
    // record writes it: the number read by the format in 1, 2 or 4 bytes
    // (kinds 1, 2, 6), or for STRING the string length of the text's bytes
    // (zeros where it is shorter, kind 3). None with kind 17 for a number
    // beyond 32 bits or a width out of range; any other port kind 14.
    Value GetPortValue(int port) override;
    // The source alone (the target stays a link): STRING takes a linked
    // text and its length (a text longer than 255 bytes keeps its link);
    // the numeric widths take an int constant written in the format ("%x"
    // for Hex, "%u" for Unsigned, else "%d"), except Float, whose link
    // stays. A link that gives no value or names no port is cleared.
    void FoldConstantLinks() override;

    // Opcode 0x39, mode (0 when both links are unlinked, else 0xFF),
    // children, u8 width, u8 format, u8 size, the target's bytes
    // [reference], the source's bytes [reference]. A width above STRING
    // cannot be written (DownloadError); so cannot a number text beyond
    // 32 bits.
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Assign" over the view: CPageAssign, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;

    // The bytes of one value in the record: 1, 2 or 4 for the numeric
    // widths, the string length for STRING; none for another width.
    std::optional<int> ValueSize() const;
    // A value text as the record writes it: STRING the text cut or padded
    // with zeros to the string length; else the number the text gives read
    // by the format (Dec "%d", Hex "%x", Float "%f" as the float's bits,
    // Unsigned "%u"; no number gives 0) in its low 1, 2 or 4 bytes. None
    // for a number beyond 32 bits or a width out of range.
    std::optional<std::vector<uint8_t>> ValueBytes(const std::string& text) const;
};
