/*
 * Converts a font description to and from its fixed 60-byte record: five 32-bit numbers, eight
 * style bytes and 32 bytes of face name.
 */
#include "platform/LogFont.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::string LogFont::Face() const
{
    // Without a terminator the search ends at the array's end, so a record that fills all 32 bytes
    // still gives a bounded name.
    const auto end = std::find(faceName.begin(), faceName.end(), '\0');
    return std::string(faceName.begin(), end);
}

void LogFont::SetFace(std::string_view face)
{
    // Clears the old name first: its tail would otherwise stay behind a shorter one, be written
    // out and make equal fonts compare unequal.
    faceName.fill('\0');
    const size_t n = std::min(face.size(), kFaceSize - 1);
    std::memcpy(faceName.data(), face.data(), n);
}

// The order of fields is the record layout and must match Read line for line.
void LogFont::Write(ByteWriter& out) const
{
    out.i32(height);
    out.i32(width);
    out.i32(escapement);
    out.i32(orientation);
    out.i32(weight);
    out.u8(italic);
    out.u8(underline);
    out.u8(strikeOut);
    out.u8(charSet);
    out.u8(outPrecision);
    out.u8(clipPrecision);
    out.u8(quality);
    out.u8(pitchAndFamily);
    out.bytes(faceName.data(), kFaceSize);
}

LogFont LogFont::Read(ByteReader& in)
{
    // Asks for the full 20 + 8 + 32 bytes before any field is taken.
    in.require(kSize, "font");
    LogFont f;
    f.height = in.i32();
    f.width = in.i32();
    f.escapement = in.i32();
    f.orientation = in.i32();
    f.weight = in.i32();
    f.italic = in.u8();
    f.underline = in.u8();
    f.strikeOut = in.u8();
    f.charSet = in.u8();
    f.outPrecision = in.u8();
    f.clipPrecision = in.u8();
    f.quality = in.u8();
    f.pitchAndFamily = in.u8();
    in.bytes(f.faceName.data(), kFaceSize);
    return f;
}

LogFont LogFont::Make(std::string_view face, int pixelHeight, int weight)
{
    LogFont f;
    // Negative means character height, so 12 pixels are stored as -12.
    f.height = -pixelHeight;
    f.weight = weight;
    f.SetFace(face);
    return f;
}

} // namespace platform
