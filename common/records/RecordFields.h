// The field kinds of every download record, each as a writer and the reader
// that mirrors it: the mode byte, the operand reference of a linked value, a
// coordinate in the form's width, a colour in the form's depth and a counted
// text. The record classes of the editor write with these, and the PC
// runtime reads with them, so that both sides agree byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "common/records/RecordForm.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {
class ByteWriter;
class ByteReader;
}

namespace records {

// ---- Mode byte ----------------------------------------------------------------
// 0 when every link the record can carry is unbound, else 0xFF: the fields
// are then each followed by their operand reference.
inline constexpr uint8_t kModeConstant = 0;
inline constexpr uint8_t kModeLinked = 0xFF;

void WriteModeByte(platform::ByteWriter& out, bool linked);
// True for 0xFF, false for 0; any other byte is no mode (RecordFormatError).
bool ReadModeByte(platform::ByteReader& in);

// ---- Operand reference --------------------------------------------------------
inline constexpr uint8_t kOperandUnbound = 0;  // u8 0
inline constexpr uint8_t kOperandVariable = 1; // u8 1, u16 index of the variable unit
inline constexpr uint8_t kOperandUnit = 2;     // u8 2, u16 index of the target unit, u8 its port

// The indices count the units of one top-level part's record in the order
// their records begin.
struct OperandRef {
    uint8_t tag = kOperandUnbound;
    uint16_t index = 0;
    uint8_t port = 0;

    bool operator==(const OperandRef&) const = default;
};

// 1 unbound, 3 variable, 4 unit link.
int OperandRefSize(uint8_t tag);
inline int OperandRefSize(const OperandRef& ref) { return OperandRefSize(ref.tag); }
inline constexpr size_t kNoIndexField = std::numeric_limits<size_t>::max();
// Writes the reference; answers the offset of its index field in `out`
// (kNoIndexField when unbound), where a writer that knows the index only
// later patches it. A tag that is none of the three refuses (RecordFormatError).
size_t WriteOperandRef(platform::ByteWriter& out, const OperandRef& ref);
// An unknown tag is refused (RecordFormatError).
OperandRef ReadOperandRef(platform::ByteReader& in);

// ---- Coordinate ---------------------------------------------------------------
// The value cut to the form's width, little-endian. A form without a
// coordinate width refuses (RecordFormatError) and writes nothing.
void WriteCoordField(platform::ByteWriter& out, int value, const RecordForm& form);
// One byte reads unsigned (panels of one-byte coordinates are narrower than
// 256 dots), four bytes signed. Two bytes read as the panel reads them: v
// itself when none of bits 12 to 14 is set (0 to 4095, and 32768 to 36863),
// else v - 65536 (-28672 to -1 among them).
int ReadCoordField(platform::ByteReader& in, const RecordForm& form);
// Bytes of a coordinate; refuses like the writer.
int CoordFieldSize(const RecordForm& form);

// ---- Colour -------------------------------------------------------------------
// A colour as the panel takes it: up to 8 bits per pixel the palette code,
// at 16 bits the level word, at 24 bits red in the low byte, then green and
// blue (written red, green, blue). The editor maps its colours to this value
// with the panel's palette and levels.
using PanelColor = uint32_t;

// ColorBytes() bytes; nothing at a depth that has no colour form.
void WriteColorField(platform::ByteWriter& out, PanelColor color, const RecordForm& form);
PanelColor ReadColorField(platform::ByteReader& in, const RecordForm& form);

// ---- Counted text -------------------------------------------------------------
// u16 byte count, then the bytes as stored (no zero). A text longer than
// 65535 bytes refuses (RecordFormatError) and writes nothing.
void WriteCountedText(platform::ByteWriter& out, std::string_view text);
std::string ReadCountedText(platform::ByteReader& in);
inline int CountedTextSize(std::string_view text) { return 2 + static_cast<int>(text.size()); }

} // namespace records

VELT_API_END
