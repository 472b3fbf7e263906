// RecordForm: how a panel's records are written and read. The editor makes
// it once from the panel settings of its project; the PC runtime makes it
// from the panel ini beside its run data. Nothing here reads an ini file:
// the form is a plain value that both sides carry to every record writer
// and reader.
#pragma once

#include <string_view>

#include "platform/Export.h"

VELT_API_BEGIN

namespace records {

// Picture layouts (hmi.ini section "Generate", key "Image_Picture_DataType").
inline constexpr int kPictureRows = 0;  // rows top to bottom, each padded to a byte
inline constexpr int kPictureBands = 1; // bands of eight rows, one byte per column (1-bit panels)

struct RecordForm {
    int coordBytes = 2;                 // bytes of a coordinate: 1, 2 or 4; 0 when the panel gives none
    int colorBits = 16;                 // bits per pixel: 1, 4, 8 (palette codes), 16 or 24
    bool redInLowBits = false;          // a 16-bit colour carries red in its low bits (QD10 panels)
    int pictureDataType = kPictureRows; // picture layout

    // The bytes of a coordinate for a panel coordinate width in bits: 1, 2
    // or 4 for 8, 16 or 32 bits, else 0 (the panel's records carry no
    // coordinates, and a writer or reader of one refuses).
    static int CoordBytesOf(int coordBits);
    // A form with the coordinate bytes of `coordBits`.
    static RecordForm Of(int coordBits, int colorBits, bool redInLowBits = false, int pictureDataType = kPictureRows);

    bool HasCoordinates() const { return coordBytes == 1 || coordBytes == 2 || coordBytes == 4; }
    // Bytes of a colour: 1 up to 8 bits per pixel, 2 at 16, 3 at 24, 0 at any other depth.
    int ColorBytes() const;

    bool operator==(const RecordForm&) const = default;
};

// True for a panel of the QD10 series, whose 16-bit colours carry red in the
// low bits: its name (the editor's panel folder, the runtime's panel ini),
// upper-cased, contains "QD10".
bool IsRedLowPanel(std::string_view panelName);

} // namespace records

VELT_API_END
