#include "editor/model/RecordWriters.h"

#include "editor/panel/PanelColorModel.h"
#include "platform/Bytes.h"

uint8_t DownloadModeOf(std::span<const LinkRecord* const> links)
{
    for (const LinkRecord* link : links)
        if (link && link->IsBound())
            return kDownModeLinked;
    return kDownModeConstant;
}

// ---- Operand reference ----------------------------------------------------------

records::OperandRef OperandRefOf(const LinkRecord& link)
{
    switch (GetLinkType(link)) {
    case kLinkVariable: return records::OperandRef{kOperandVariable, 0, 0};
    case kLinkUnit: return records::OperandRef{kOperandUnit, 0, static_cast<uint8_t>(link.index)};
    default: return records::OperandRef{};
    }
}

int OperandRefSize(const LinkRecord& link)
{
    return records::OperandRefSize(OperandRefOf(link));
}

void WriteOperandRef(const LinkRecord& link, platform::ByteWriter& out, DownloadContext& ctx)
{
    QueueOperandFixup(link, records::WriteOperandRef(out, OperandRefOf(link)), ctx);
}

void QueueOperandFixup(const LinkRecord& link, size_t indexField, DownloadContext& ctx)
{
    if (indexField != records::kNoIndexField)
        ctx.fixups.push_back(DownloadFixup{link.var ? link.var : link.unit, indexField});
}

// ---- Coordinate -----------------------------------------------------------------

int CoordSize(const PanelFormat& format)
{
    CheckPanelFormat(format);
    return records::CoordFieldSize(format);
}

void WriteCoord(platform::ByteWriter& out, int value, const PanelFormat& format)
{
    CheckPanelFormat(format);
    records::WriteCoordField(out, value, format);
}

// ---- Colour ---------------------------------------------------------------------

int ColorSize(const PanelFormat& format)
{
    return format.ColorBytes();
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

records::PanelColor PanelColorOf(const PanelFormat& format, ColorRef color)
{
    switch (format.ColorBytes()) {
    case 1: return PanelColorCode(format, color);
    case 2: return PanelColor16(format, color);
    case 3: return color & 0xFFFFFF;
    default: return 0;
    }
}

void WriteColor(platform::ByteWriter& out, ColorRef color, const PanelFormat& format)
{
    records::WriteColorField(out, PanelColorOf(format, color), format);
}
