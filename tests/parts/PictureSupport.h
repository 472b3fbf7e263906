// Helpers shared by the picture part tests: device-independent bitmaps made
// by hand, and the records around them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TextSupport.h"
#include "editor/parts/UnitMap.h"
#include "platform/gui/Color.h"

// A picture as the part keeps it: header block and pixel rows.
struct TestDib {
    Bytes info;
    Bytes bits;
};

// The 40-byte header of a plain bitmap.
inline Bytes DibHeader(int32_t width, int32_t height, uint16_t bitCount, uint32_t clrUsed = 0,
                       uint32_t sizeImage = 0)
{
    return Concat({Le32(40), Le32(uint32_t(width)), Le32(uint32_t(height)), Le16(1), Le16(bitCount), Le32(0),
                   Le32(sizeImage), Le32(0), Le32(0), Le32(clrUsed), Le32(0)});
}

// A bottom-up 24-bit picture; colour(x, y) gives each pixel, y counted from the top.
inline TestDib Dib24(int width, int height, const std::function<ColorRef(int, int)>& colour)
{
    TestDib d{DibHeader(width, height, 24), {}};
    const int stride = (width * 24 + 31) / 32 * 4;
    d.bits.assign(size_t(stride * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const ColorRef c = colour(x, y);
            uint8_t* p = &d.bits[size_t((height - 1 - y) * stride + 3 * x)];
            p[0] = platform::gui::BlueOf(c);
            p[1] = platform::gui::GreenOf(c);
            p[2] = platform::gui::RedOf(c);
        }
    return d;
}

// A bottom-up palette picture of 1, 4 or 8 bits; index(x, y) gives each pixel.
inline TestDib DibIndexed(int width, int height, int bitCount, const std::vector<ColorRef>& table,
                          const std::function<int(int, int)>& index)
{
    TestDib d{DibHeader(width, height, uint16_t(bitCount), uint32_t(table.size())), {}};
    for (ColorRef c : table)
        d.info.insert(d.info.end(), {platform::gui::BlueOf(c), platform::gui::GreenOf(c), platform::gui::RedOf(c), 0});
    const int stride = (width * bitCount + 31) / 32 * 4;
    d.bits.assign(size_t(stride * height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitCount;
            const int shift = 8 - bitCount - bit % 8;
            d.bits[size_t((height - 1 - y) * stride + bit / 8)] |= uint8_t(index(x, y) << shift);
        }
    return d;
}

// A picture part at (x, y) of w x h showing `dib`.
inline std::unique_ptr<CUnitMap> MakePicture(const TestDib& dib, UnitRect rect = {0, 0, 0, 0})
{
    auto part = std::make_unique<CUnitMap>();
    part->m_rect = rect;
    part->CommitRect();
    part->SetImage(dib.info, dib.bits);
    return part;
}

// The unit record of a picture part with every base field at its default.
inline Bytes DefaultPictureBaseRecord()
{
    Bytes base = DefaultTextBaseRecord();
    const Bytes type = Le32(CUnitMap::kClassType);
    std::copy(type.begin(), type.end(), base.begin());
    return base;
}

inline std::unique_ptr<CUnitMap> ReadPicture(const Bytes& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, pos, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<CUnitMap*>(unit.get()))
        return nullptr;
    return std::unique_ptr<CUnitMap>(static_cast<CUnitMap*>(unit.release()));
}

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kBlue = 0xFF0000;

// A BMP file of a picture: the 14-byte file header, the header block, the rows.
inline Bytes BmpFile(const TestDib& dib)
{
    const uint32_t offset = uint32_t(14 + dib.info.size());
    return Concat({{'B', 'M'}, Le32(uint32_t(offset + dib.bits.size())), Le32(0), Le32(offset), dib.info, dib.bits});
}
