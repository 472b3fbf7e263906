// The COM send statement: sends a fixed sequence of bytes out of one of the
// panel's serial ports. The user writes the bytes as a content text of
// comma-separated items, each a hexadecimal byte ("0x41") or literal text;
// the record carries the finished bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "editor/statements/UnitAct.h"

// The bytes of a content as the panel sends them, at most `limit`: the
// items split at commas (a comma at the very end adds no item), an item
// beginning with "0x" or "0X" the low byte of the hexadecimal number that
// follows (0 without a digit), any other item its own bytes; an item that
// does not fit is cut to the room left and the encoding stops. Writes them
// into `out` when given (room for `limit` bytes); answers their number.
size_t EncodeComContent(std::string_view content, uint8_t* out, size_t limit);
// The number of bytes a content encodes to, with no limit.
inline size_t ComContentLength(std::string_view content)
{
    return EncodeComContent(content, nullptr, std::numeric_limits<size_t>::max());
}
// A text as content items that send it byte for byte: one literal item per
// character, a comma as the item "0x2c"; the text ends at its first NUL.
std::string ComContentOfText(std::string_view text);

class CUnitActComSend : public CUnitAct {
public:
    static constexpr int kType = StatementType::ComSend;
    static constexpr uint16_t kBlockVersion = 0;
    static constexpr int kSheetCaption = 410; // "Com Send"
    static constexpr int kPortCom = 0;
    static constexpr int kPortContent = 1;
    static constexpr size_t kMaxBytes = 255;      // the record's count is one byte
    static constexpr size_t kMaxContent = 65534;  // the saved count (text + NUL) is a u16

    // m_nValue and m_linkValue are the serial port: 0 COM1 ... 15 COM16.
    std::string m_strContent; // the content: items separated by commas
    LinkRecord m_linkContent; // link of the content
    // The int slot GetPort answers for the content, so that its address
    // names port 1; a value written into the port becomes the content's
    // decimal text (SetPortValue).
    int m_nContentSlot = 0;

    CUnitActComSend(); // COM2: a new statement sends on the second port

    std::string GetName() const override; // "Com Send"

    // The CUnitAct record, then u16 version 0, u16 count (content + 1), the
    // content and its NUL, the content's link. A content over kMaxContent
    // refuses the save; a count past the end or a content without its NUL
    // inside the count fails the load.
    void Save(SaveContext& ctx) const override;
    void Load(platform::ByteReader& in, LoadContext& ctx) override;
    int GetSaveSize(const SaveScope& scope) const override;

    // Port 0 "COM ID" and port 1 "Content", PortKind 10.
    PortTable GetPortTable() const override;
    // Port 0 as the base's value port; port 1 its link's value or the
    // content text (kind 3); any other port none with kind 14.
    Value GetPortValue(int port) override;
    // A value written into the content becomes its decimal text.
    void SetPortValue(int port, int value) override;
    // The port is one byte in the record: a constant folds only when it
    // fits. A linked text becomes the content (ComContentOfText) and the
    // link is cleared; a link that gives no value or names no port is
    // cleared; any other stays.
    void FoldConstantLinks() override;

    // The content's bytes (EncodeComContent, at most kMaxBytes), into `out`
    // when given.
    size_t EncodeContent(uint8_t* out) const;

    // Opcode 0x4C, mode (0 when both links are unlinked, else 0xFF),
    // children, u8 port [reference], u8 count, the bytes [content's
    // reference].
    int GetDownloadSize(DownloadContext& ctx) override;
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override;

    // The sheet "Com Send" over the view: CPageComsend, then the action
    // position page. Always 1.
    int ShowProperties(UnitView* view) override;
};
