#include "editor/model/RecordWriters.h"

#include "editor/panel/PanelColorModel.h"
#include "platform/Bytes.h"

uint8_t DownloadModeOf(std::initializer_list<const LinkRecord*> links)
{
    for (const LinkRecord* link : links)
        if (link && link->IsBound())
            return kDownModeLinked;
    return kDownModeConstant;
}

// ---- Operand reference ----------------------------------------------------------

int OperandRefSize(const LinkRecord& link)
{
    return GetLinkType(link);
}

void WriteOperandRef(const LinkRecord& link, platform::ByteWriter& out, DownloadContext& ctx)
{
    switch (GetLinkType(link)) {
    case kLinkVariable:
        out.u8(kOperandVariable);                         // tag
        ctx.AddFixup(link.var, out);                      // variable unit
        break;
    case kLinkUnit:
        out.u8(kOperandUnit);                             // tag
        ctx.AddFixup(link.unit, out);                     // target unit
        out.u8(static_cast<uint8_t>(link.index));         // port number
        break;
    default:
        out.u8(kOperandUnbound);                          // tag
        break;
    }
}

// ---- Coordinate -----------------------------------------------------------------

int CoordSize(const PanelFormat& format)
{
    CheckPanelFormat(format);
    return format.CoordBits() / 8;
}

void WriteCoord(platform::ByteWriter& out, int value, const PanelFormat& format)
{
    switch (CoordSize(format)) {
    case 1:
        out.u8(static_cast<uint8_t>(value));
        break;
    case 2:
        out.u16(static_cast<uint16_t>(value));
        break;
    default:
        out.u32(static_cast<uint32_t>(value));
        break;
    }
}

// ---- Colour ---------------------------------------------------------------------

int ColorSize(const PanelFormat& format)
{
    const int bits = format.ColorBits();
    if (bits <= 8)
        return 1;
    if (bits == 16)
        return 2;
    if (bits == 24)
        return 3;
    return 0;
}

uint8_t PanelColorCode(const PanelFormat& format, ColorRef color)
{
    const panel::PanelSettings& panel = *format.settings;
    const int index = panel::NearestPaletteIndex(panel.GetPanelPalette(), color & 0xFFFFFF);
    return index < 0 ? 0 : panel.GetPanelColorCodes()[static_cast<size_t>(index)];
}

uint16_t PanelColor16(const PanelFormat& format, ColorRef color)
{
    const panel::PanelSettings& panel = *format.settings;
    auto r = static_cast<uint8_t>(panel::RedOf(color));
    auto g = static_cast<uint8_t>(panel::GreenOf(color));
    auto b = static_cast<uint8_t>(panel::BlueOf(color));
    uint8_t ri = 0, gi = 0, bi = 0;
    panel::NearestLevels16(panel, r, g, b, ri, gi, bi);
    const int rl = panel.GetRedLength();
    const int gl = panel.GetGreenLength();
    const int bl = panel.GetBlueLength();
    if (format.redInLowBits)
        return static_cast<uint16_t>(ri + (gi << rl) + (bi << (rl + gl)));
    return static_cast<uint16_t>(bi + (gi << bl) + (ri << (bl + gl)));
}

void WriteColor(platform::ByteWriter& out, ColorRef color, const PanelFormat& format)
{
    switch (ColorSize(format)) {
    case 1:
        out.u8(PanelColorCode(format, color));             // palette code
        break;
    case 2:
        out.u16(PanelColor16(format, color));              // level word
        break;
    case 3:
        out.u8(static_cast<uint8_t>(panel::RedOf(color))); // red
        out.u8(static_cast<uint8_t>(panel::GreenOf(color)));
        out.u8(static_cast<uint8_t>(panel::BlueOf(color)));
        break;
    default:
        break;
    }
}
