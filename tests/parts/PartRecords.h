// Helpers of the block, frame and array part tests: panels of the three
// colour depths, a part's download record on one, and a part read back
// from its saved record.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TextSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/panel/PanelSettings.h"

inline constexpr ColorRef kRecordRed = 0x0000FF;
inline constexpr uint8_t kRedCode8 = 0x20;     // the code of red on the 8-bit panel
inline constexpr uint8_t kBlackCode8 = 0x10;

// A panel of `coordBits` coordinates and `colorBits` colours: 8 bits with a
// palette of black (code 0x10) and red (0x20), 16 bits with 5-6-5 levels
// (steps 8, 4, 8), 24 bits as they are.
inline panel::PanelSettings RecordPanel(int coordBits, int colorBits)
{
    panel::PanelSettings s;
    s.SetCoordBits(coordBits);
    s.SetColorBits(colorBits);
    s.SetScreenSize(320, 240);
    if (colorBits == 8)
        s.SetPalette({0x000000, kRecordRed}, {kBlackCode8, kRedCode8});
    if (colorBits == 16) {
        auto levels = [](int bits, int step) {
            panel::LevelTable t;
            t.length = bits;
            t.levels.clear();
            for (int i = 0; i < (1 << bits); ++i)
                t.levels.push_back(static_cast<uint8_t>(i * step));
            return t;
        };
        s.SetLevelTables(levels(5, 8), levels(6, 4), levels(5, 8));
    }
    return s;
}

// Red and black as the panels above take them.
inline Bytes PanelRed(int colorBits)
{
    switch (colorBits) {
    case 8: return {kRedCode8};
    case 16: return {0x00, 0xF8}; // red level 31 in the high five bits
    default: return {0xFF, 0x00, 0x00};
    }
}
inline Bytes PanelBlack(int colorBits)
{
    switch (colorBits) {
    case 8: return {kBlackCode8};
    case 16: return {0x00, 0x00};
    default: return {0x00, 0x00, 0x00};
    }
}

// The download record of one top-level part; its size as counted is checked
// against the bytes written by WritePartDownload itself.
inline Bytes DownloadOn(CUnit& part, const panel::PanelSettings& settings, int* counted = nullptr)
{
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    ctx.images = &build.images;
    platform::ByteWriter out;
    WritePartDownload(part, out, ctx);
    if (counted) {
        ctx.BeginPart();
        *counted = part.GetDownloadSize(ctx);
    }
    return out.take();
}

// A coordinate in the panel's width.
inline Bytes Coord(int coordBits, int v)
{
    Bytes b;
    for (int i = 0; i < coordBits / 8; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

// The part whose record `bytes` holds wholly, as class T; none otherwise.
template <class T>
std::unique_ptr<T> ReadPart(const Bytes& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, pos, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<T*>(unit.get()))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(unit.release()));
}

// The operand reference of a variable link to the first attached unit
// (index 1 in the download list, after the part itself).
inline const Bytes kVarRef = {0x01, 0x01, 0x00};
inline const Bytes kUnboundRef = {0x00};
