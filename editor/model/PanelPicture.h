// Pictures in the panel's own pixel layout: the picture data of shapes,
// picture parts, texts and groups drawn as pictures, and the one-bit masks
// beside them. The source is a plain pixel buffer (24 or 32 bits, blue,
// green, red, or 1 bit through the buffer's two colours) that the caller
// has drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/model/DownloadContext.h"
#include "editor/model/Value.h"
#include "editor/panel/PanelColorModel.h"

namespace platform {
class ByteWriter;
}

// The picture layout of the panel template's hmi.ini (section "Generate",
// key "Image_Picture_DataType", default 0): 0 rows, 1 bands of eight rows.
int GetPictureDataType(const std::string& hmiIniPath);

// Bytes of a picture in a layout: rows ((width x bits + 7) >> 3) x height;
// bands width x ((height x bits + 7) >> 3); 0 for any other layout and for
// an empty picture. A picture too large for the record refuses the build.
int GetImageDataSize(int width, int height, int bitsPerPixel, int pictureDataType);
inline int GetImageDataSize(int width, int height, int bitsPerPixel, const PanelFormat& format)
{
    return GetImageDataSize(width, height, bitsPerPixel, format.pictureDataType);
}

// The width x height picture at the top left of `pixels` in the panel's
// colour depth and layout, GetImageDataSize(width, height, colour bits)
// bytes. Up to 8 bits each pixel is its panel code, packed most significant
// bits first, each row starting at a new byte; 16 bits the level word,
// little-endian; 24 bits blue, green, red. A pixel outside the buffer counts
// as black. Any other layout gives nothing. The band layout on a panel
// deeper than 1 bit, a depth other than 1 to 8, 16 or 24, and a source of
// another depth than 1, 24 or 32 bits refuse the build (DownloadError).
std::vector<uint8_t> BitmapToPanelData(const panel::PixelBufferView& pixels, int width, int height,
                                       const PanelFormat& format);

// The one-bit mask of the picture in the panel's layout,
// GetImageDataSize(width, height, 1) bytes: a set bit marks a pixel equal to
// the key colour (a pixel outside the buffer is never equal). Rows are
// packed most significant bit first; bands hold row 8 i + b in bit b.
std::vector<uint8_t> MaskBits(const panel::PixelBufferView& pixels, ColorRef key, int width, int height,
                              const PanelFormat& format);

// Appends the mask record: u32 byte count, then the mask bits.
void MaskToPanelData(const panel::PixelBufferView& pixels, ColorRef key, int width, int height,
                     platform::ByteWriter& out, const PanelFormat& format);
// Bytes MaskToPanelData appends: 4 + GetImageDataSize(width, height, 1).
int GetMaskRecordSize(int width, int height, const PanelFormat& format);
