// The 60-byte font description that part records, project files and the
// panel catalogue carry (height, width, escapement, orientation, weight as
// i32; eight style bytes; a 32-byte face name).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

struct LogFont {
    static constexpr size_t kSize = 60;
    static constexpr size_t kFaceSize = 32;

    int32_t height = 0;       // < 0: character height in pixels; > 0: cell height; 0: default
    int32_t width = 0;        // average character width, 0 for the face's own
    int32_t escapement = 0;   // tenths of a degree, counter-clockwise
    int32_t orientation = 0;
    int32_t weight = 0;       // 0 default, 400 normal, 700 bold
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;      // 3 without antialiasing, 4 and 5 antialiased
    uint8_t pitchAndFamily = 0;
    // The face name as stored (project code page), zero-terminated; the
    // bytes after the terminator are kept so that a record reads back as it was.
    std::array<char, kFaceSize> faceName{};

    std::string Face() const;
    // Sets the face, cut to 31 bytes so that a terminator always follows.
    void SetFace(std::string_view face);

    void Write(ByteWriter& out) const;
    static LogFont Read(ByteReader& in);

    // A font of `pixelHeight` pixels (character height) in the given face.
    static LogFont Make(std::string_view face, int pixelHeight, int weight = 400);

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

} // namespace platform

VELT_API_END
