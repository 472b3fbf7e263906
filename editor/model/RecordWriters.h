// The writers every class's download record shares: the operand reference
// of a link, a coordinate in the panel's coordinate width and a colour in the
// panel's colour depth, each with the size it writes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "common/records/RecordFields.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/LinkRecord.h"
#include "editor/model/Value.h"

namespace platform {
class ByteWriter;
}

// Mode byte of a download record: 0 when every link the record can carry
// is unbound, else 0xFF (the fields then carry operand references).
inline constexpr uint8_t kDownModeConstant = records::kModeConstant;
inline constexpr uint8_t kDownModeLinked = records::kModeLinked;
uint8_t DownloadModeOf(std::span<const LinkRecord* const> links);
inline uint8_t DownloadModeOf(std::initializer_list<const LinkRecord*> links)
{
    return DownloadModeOf(std::span<const LinkRecord* const>(links.begin(), links.size()));
}

using records::kOperandUnbound;
using records::kOperandUnit;
using records::kOperandVariable;

// The operand reference of a link, its index left 0: a variable link tags
// 1, a unit link 2 with the link's port number, any other 0 (unbound).
records::OperandRef OperandRefOf(const LinkRecord& link);
// Bytes of a link's operand reference: 1 unbound, 3 variable, 4 unit link.
int OperandRefSize(const LinkRecord& link);
// Variable link: u8 1, u16 index of the variable unit. Unit link: u8 2, u16
// index of the target unit, u8 port number (the link's index). Else u8 0.
// The indices are placeholders until the top-level part is complete.
void WriteOperandRef(const LinkRecord& link, platform::ByteWriter& out, DownloadContext& ctx);
// Queues the placeholder of a link's operand reference written at
// `indexField` (records::WriteOperandRef's answer; nothing for kNoIndexField).
void QueueOperandFixup(const LinkRecord& link, size_t indexField, DownloadContext& ctx);

// Bytes of a coordinate: the panel's coordinate width / 8 (1, 2 or 4). Any
// other width refuses the build (DownloadError).
int CoordSize(const PanelFormat& format);
// The value cut to the coordinate width, little-endian.
void WriteCoord(platform::ByteWriter& out, int value, const PanelFormat& format);

// Bytes of a colour: 1 up to 8 bits per pixel, 2 at 16, 3 at 24, 0 at any other depth.
int ColorSize(const PanelFormat& format);
// The colour as the panel takes it. Up to 8 bits: the panel code of the
// palette entry equal to the colour, else of the nearest one (least squared
// distance, the first of equal distances; 0 without a palette). 16 bits: the
// level word of PanelColor16. 24 bits: the colour's red, green and blue.
records::PanelColor PanelColorOf(const PanelFormat& format, ColorRef color);
// The colour field of PanelColorOf in the panel's depth; any other depth
// writes nothing.
void WriteColor(platform::ByteWriter& out, ColorRef color, const PanelFormat& format);
// The panel code of a colour on a panel of up to 8 bits per pixel.
uint8_t PanelColorCode(const PanelFormat& format, ColorRef color);
// The 16-bit word of the colour's nearest level indices ri, gi, bi: blue in
// the low bits, bi + (gi << BlueLength) + (ri << (BlueLength + GreenLength)),
// or on a red-low (QD10) panel ri + (gi << RedLength) + (bi << (RedLength + GreenLength)).
uint16_t PanelColor16(const PanelFormat& format, ColorRef color);

// The same with the context's panel form.
inline int CoordSize(const DownloadContext& ctx) { return CoordSize(ctx.format); }
inline void WriteCoord(platform::ByteWriter& out, int value, const DownloadContext& ctx)
{
    WriteCoord(out, value, ctx.format);
}
inline int ColorSize(const DownloadContext& ctx) { return ColorSize(ctx.format); }
inline void WriteColor(platform::ByteWriter& out, ColorRef color, const DownloadContext& ctx)
{
    WriteColor(out, color, ctx.format);
}
