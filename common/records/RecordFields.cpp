#include "common/records/RecordFields.h"

#include "common/records/RecordError.h"
#include "platform/Bytes.h"

namespace records {

namespace {

// Bits 12 to 14 of a two-byte coordinate: any of them set makes it negative.
constexpr int kCoord16Negative = 0x7000;

void CheckCoordinates(const RecordForm& form)
{
    if (!form.HasCoordinates())
        throw RecordFormatError("the panel's records carry no coordinate width (" + std::to_string(form.coordBytes)
                                + " bytes)");
}

} // namespace

// ---- Mode byte ----------------------------------------------------------------

void WriteModeByte(platform::ByteWriter& out, bool linked)
{
    out.u8(linked ? kModeLinked : kModeConstant);
}

bool ReadModeByte(platform::ByteReader& in)
{
    const uint8_t mode = in.u8();
    if (mode != kModeConstant && mode != kModeLinked)
        throw RecordFormatError("unknown mode byte " + std::to_string(mode));
    return mode == kModeLinked;
}

// ---- Operand reference --------------------------------------------------------

int OperandRefSize(uint8_t tag)
{
    switch (tag) {
    case kOperandVariable: return 3;
    case kOperandUnit: return 4;
    default: return 1;
    }
}

size_t WriteOperandRef(platform::ByteWriter& out, const OperandRef& ref)
{
    switch (ref.tag) {
    case kOperandUnbound:
        out.u8(kOperandUnbound);                                  // tag
        return kNoIndexField;
    case kOperandVariable:
    case kOperandUnit: {
        out.u8(ref.tag);                                          // tag
        const size_t at = out.size();
        out.u16(ref.index);                                       // unit index
        if (ref.tag == kOperandUnit)
            out.u8(ref.port);                                     // port number
        return at;
    }
    default:
        throw RecordFormatError("unknown operand tag " + std::to_string(ref.tag));
    }
}

OperandRef ReadOperandRef(platform::ByteReader& in)
{
    OperandRef ref;
    ref.tag = in.u8();                                            // tag
    switch (ref.tag) {
    case kOperandUnbound:
        break;
    case kOperandVariable:
        ref.index = in.u16();                                     // variable unit
        break;
    case kOperandUnit:
        ref.index = in.u16();                                     // target unit
        ref.port = in.u8();                                       // port number
        break;
    default:
        throw RecordFormatError("unknown operand tag " + std::to_string(ref.tag));
    }
    return ref;
}

// ---- Coordinate ---------------------------------------------------------------

int CoordFieldSize(const RecordForm& form)
{
    CheckCoordinates(form);
    return form.coordBytes;
}

void WriteCoordField(platform::ByteWriter& out, int value, const RecordForm& form)
{
    switch (CoordFieldSize(form)) {
    case 1: out.u8(static_cast<uint8_t>(value)); break;
    case 2: out.u16(static_cast<uint16_t>(value)); break;
    default: out.u32(static_cast<uint32_t>(value)); break;
    }
}

int ReadCoordField(platform::ByteReader& in, const RecordForm& form)
{
    switch (CoordFieldSize(form)) {
    case 1: return in.u8();
    case 2: {
        const int v = in.u16();
        return (v & kCoord16Negative) ? v - 0x10000 : v;
    }
    default: return in.i32();
    }
}

// ---- Colour -------------------------------------------------------------------

void WriteColorField(platform::ByteWriter& out, PanelColor color, const RecordForm& form)
{
    switch (form.ColorBytes()) {
    case 1:
        out.u8(static_cast<uint8_t>(color));                      // palette code
        break;
    case 2:
        out.u16(static_cast<uint16_t>(color));                    // level word
        break;
    case 3:
        out.u8(static_cast<uint8_t>(color));                      // red
        out.u8(static_cast<uint8_t>(color >> 8));                 // green
        out.u8(static_cast<uint8_t>(color >> 16));                // blue
        break;
    default:
        break;
    }
}

PanelColor ReadColorField(platform::ByteReader& in, const RecordForm& form)
{
    switch (form.ColorBytes()) {
    case 1: return in.u8();
    case 2: return in.u16();
    case 3: {
        const PanelColor red = in.u8();
        const PanelColor green = in.u8();
        const PanelColor blue = in.u8();
        return red | (green << 8) | (blue << 16);
    }
    default: return 0;
    }
}

// ---- Counted text -------------------------------------------------------------

void WriteCountedText(platform::ByteWriter& out, std::string_view text)
{
    if (text.size() > 0xFFFF)
        throw RecordFormatError("a counted text of " + std::to_string(text.size())
                                + " bytes is longer than its u16 count");
    out.string16(text);
}

std::string ReadCountedText(platform::ByteReader& in)
{
    return in.string16();
}

} // namespace records
