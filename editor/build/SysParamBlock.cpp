#include "editor/build/SysParamBlock.h"

#include <cstdlib>
#include <limits>

namespace {

void PutU16(SysParamBlock& block, size_t offset, uint32_t value)
{
    block[offset] = static_cast<uint8_t>(value);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(SysParamBlock& block, size_t offset, uint32_t value)
{
    PutU16(block, offset, value & 0xFFFF);
    PutU16(block, offset + 2, value >> 16);
}

uint8_t Red(uint32_t color) { return static_cast<uint8_t>(color); }
uint8_t Green(uint32_t color) { return static_cast<uint8_t>(color >> 8); }
uint8_t Blue(uint32_t color) { return static_cast<uint8_t>(color >> 16); }

// Code of the palette entry nearest to the colour (squared distance over the
// three channels; the first of equal distances). An exact entry has distance 0.
uint8_t NearestPaletteCode(const PanelColorForm& form, uint32_t color)
{
    uint8_t code = 0;
    int best = std::numeric_limits<int>::max();
    for (const PanelPaletteEntry& entry : form.palette) {
        const int dr = Red(entry.color) - Red(color);
        const int dg = Green(entry.color) - Green(color);
        const int db = Blue(entry.color) - Blue(color);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best) {
            best = distance;
            code = entry.code;
        }
    }
    return code;
}

// Index of the level nearest to the value: the walk goes on at equal distance,
// so a value midway between two levels takes the higher one.
uint16_t NearestLevelIndex(const std::vector<uint8_t>& levels, uint8_t value)
{
    uint16_t index = 0;
    int best = 256;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int distance = std::abs(levels[i] - value);
        if (distance > best)
            break;
        best = distance;
        index = static_cast<uint16_t>(i);
        if (distance == 0)
            break;
    }
    return index;
}

uint16_t Levels16(const PanelColorForm& form, uint32_t color)
{
    const uint16_t ri = NearestLevelIndex(form.redLevels, Red(color));
    const uint16_t gi = NearestLevelIndex(form.greenLevels, Green(color));
    const uint16_t bi = NearestLevelIndex(form.blueLevels, Blue(color));
    if (form.redInLowBits)
        return static_cast<uint16_t>(ri + (gi << form.redLength) + (bi << (form.redLength + form.greenLength)));
    return static_cast<uint16_t>(bi + (gi << form.blueLength) + (ri << (form.blueLength + form.greenLength)));
}

// The colour in the panel's colour form at `offset`: one palette code up to
// 8 bits per pixel, a u16 of level indices at 16 bits, red, green, blue at
// 24 bits; nothing at any other depth.
void PutPanelColor(SysParamBlock& block, size_t offset, const PanelColorForm& form, uint32_t color)
{
    if (form.colorBits <= 8) {
        block[offset] = NearestPaletteCode(form, color);
    } else if (form.colorBits == 16) {
        PutU16(block, offset, Levels16(form, color));
    } else if (form.colorBits == 24) {
        block[offset] = Red(color);
        block[offset + 1] = Green(color);
        block[offset + 2] = Blue(color);
    }
}

uint16_t DataBitsCode(uint32_t dataBits)
{
    switch (dataBits) {
    case 5: return 3;
    case 6: return 2;
    case 7: return 1;
    default: return 0;
    }
}

uint16_t StopBitsCode(uint32_t stopBits)
{
    switch (stopBits) {
    case 1: return 1;
    case 2: return 0;
    default: return 2;
    }
}

uint16_t ParityCode(uint32_t parity)
{
    return parity <= kParityEven ? static_cast<uint16_t>(parity) : uint16_t{2};
}

// Eight u16 words of one port's settings.
void PutPortGroup(SysParamBlock& block, size_t offset, const ComInfo& port)
{
    const uint16_t flags = (port.IsSend != 0 ? 1 : 0) | (port.ExchangeWord != 0 ? 2 : 0);
    PutU16(block, offset + 0, port.BaudRate / 100);
    PutU16(block, offset + 2, DataBitsCode(port.DataBits));
    PutU16(block, offset + 4, StopBitsCode(port.StopBits));
    PutU16(block, offset + 6, ParityCode(port.Parity));
    PutU16(block, offset + 8, port.StationNo);
    PutU16(block, offset + 10, port.WaitTime);
    PutU16(block, offset + 12, flags);
    PutU16(block, offset + 14, port.Retry);
}

} // namespace

SysParamBlock BuildSysParamBlock(const ProjectSettings& settings)
{
    using namespace sysparam;
    SysParamBlock block{};
    PutU16(block, kStartScreen, settings.startScreen & 0xFFFF);
    PutPanelColor(block, kBackgroundColor, settings.panelColors, settings.backgroundColor);
    PutU16(block, kScreenSaverMinutes, settings.screenSaverMinutes);
    PutU16(block, kScreenSaverScreen, settings.screenSaverScreen);
    PutU16(block, kHitKeyErrorLimit, settings.hitKeyErrorLimit);
    PutU16(block, kFlags, 1u | (settings.showMouseCursor != 0 ? 2u : 0u));
    PutU32(block, kPsbSize, settings.registerSizes.psbSize);
    PutU32(block, kPswSize, settings.registerSizes.pswVisible + settings.registerSizes.pswHidden);
    PutU16(block, kCacheSize, settings.registerSizes.cacheNumber);
    PutPortGroup(block, kDownloadPort, settings.downloadPort);
    PutPortGroup(block, kPlcPort, settings.plcPort);
    for (size_t level = 0; level < kPasswordLevels; ++level)
        PutU32(block, kPasswords + 4 * level, settings.passwords[level]);
    return block;
}
