// The Struct statement: a record of typed members for the panel. Each
// member (Bool, Byte, Word, DWord or String) has an initial value (a
// String's length) and a link, and is a port of the statement; the Index
// (the statement base's value port) comes first and Struct Data, the
// packed record as a whole, last. The ports follow the member list, which
// the user edits on CPageStruct.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "editor/statements/UnitAct.h"

struct StructMember {
    static constexpr int kBool = 0;
    static constexpr int kByte = 1;
    static constexpr int kWord = 2;
    static constexpr int kDword = 3;
    static constexpr int kString = 4;

    int m_nType = kBool; // data type: Bool, Byte, Word, DWord, String
    int m_nValue = 0;    // initial value; a String's length in bytes
    LinkRecord m_link;   // link of the member's port

    // The bytes of the member's data in the record: 1, 2, 4 or 2 + the
    // length; none for a type outside the five.
    std::optional<int> DataSize() const;
    // True when the value fits the member's field: a signed or unsigned
    // byte or word for Bool, Byte and Word, any 32 bits for DWord, an
    // unsigned word for a String's length. A type outside the five has no
    // field and fits.
    bool ValueFits() const;
};

using StructMemberList = std::vector<StructMember>;

class CUnitActStruct : public CUnitAct {
public:
    static constexpr int kType = StatementType::Struct;
    static constexpr uint16_t kBlockVersion = 0;     // one byte per value
    static constexpr uint16_t kBlockVersionWide = 1; // an i32 per value
    static constexpr int kSheetCaption = 106;        // "Struct"
    static constexpr int kPortIndex = 0;
    // Port numbers are single bytes (0xFF no port) and the record counts
    // the members in one byte.
    static constexpr int kMaxMembers = 253;
    // The record gives the member data's size in 16-bit words in one byte.
    static constexpr int kMaxDataWords = 255;
    // The byte of a String member's data, repeated to its length.
    static constexpr uint8_t kStringFill = 0x65;

    // m_nValue and m_linkValue are the Index.
    int m_byStructData = 0; // Struct Data, a u8 held int-sized
    LinkRecord m_linkStructData;
    StructMemberList m_members;

    CUnitActStruct();

    std::string GetName() const override; // "Struct"

    // Replaces the member list by a copy of `source`, after taking out of
    // the attached list and deleting each variable unit that a link of the
    // current list names and no link of `source`, nor the Index or the
    // Struct Data link, names any more. Always true.
    bool SetMembers(const StructMemberList& source);

    // The CUnitAct record, then u16 version, u32 count, per member u8 type,
    // the value and the link, then u8 Struct Data and its link. Version 0
    // keeps one byte of each value and is written whenever every value
    // fits 0..255; otherwise version 1 with an i32 per value.
    void Save(SaveContext& ctx) const override;
    // Reads both versions; a count above kMaxMembers, or more members than
    // the bytes left can hold, fails before anything is made.
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "Index", ports 1 to n the members ("Item%d" from 0), port n + 1
    // "Struct Data"; all PortKind 10.
    PortTable GetPortTable() const override; // the Index alone
    int GetPortCount() const override;
    bool GetPort(int port, int** value, LinkRecord** link) override;
    uint8_t PortIndexOf(const int* value) const override;
    void GetPortInfo(std::vector<PortInfo>& out) const override;
    // Struct Data keeps a value's low byte.
    void SetPortValue(int port, int value) override;
    // The Index as the base's value port; a member its link's value or,
    // unlinked, by its type: a byte (kind 1) for Bool and Byte, a word
    // (kind 2), a double word (kind 6) for DWord and String, none with
    // kind 0 for another type; Struct Data none with kind 17; any other
    // port none with kind 14.
    Value GetPortValue(int port) override;
    // No value: kind 17.
    Value GetVarValue() override;

    // Children first, then the Index and member links that name an
    // attribute are pointed at the port it resolves to; the Struct Data
    // link stays as it is.
    void ResolveAttrLinks() override;
    // The Index folds a constant that fits its byte; every member but a
    // String one folds an int constant into its type's width (the panel
    // reads a member's operand in that width). Struct Data is not folded.
    void FoldConstantLinks() override;

    // Opcode 0x3E, mode 0xFF always, children, u8 count, u8 Index
    // [reference], per member u8 type code (type + 1), its data and
    // [reference], u8 size in words, u8 Struct Data [reference]. A list
    // the record cannot count (more than kMaxMembers members, more than
    // kMaxDataWords words) cannot be written (DownloadError).
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Struct" over the view: CPageStruct on a copy of the
    // members, then the action position page. Always 1.
    int ShowProperties(UnitView* view) override;

    // The member data's size in 16-bit words: (sum of the data sizes + 1) / 2.
    static int DataWords(const StructMemberList& members);

private:
    // Refuses a list the record cannot count.
    void CheckCountable() const;
    bool ValuesFitAByte() const;
};
