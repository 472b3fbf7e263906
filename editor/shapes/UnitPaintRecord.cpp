// The saved LineStyle and FillStyle block of every shape, after the unit record.
#include <string>

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/Bytes.h"

namespace {

// Bytes of each kind's parameters, links not counted.
int FillParameterBytes(int kind)
{
    // Each number is the sum of the field widths in SaveFillParameters. Linear, for example, is
    // five colours (20), three stops (12), count, direction and angle (4), preset index and colour
    // (5), which makes 41.
    switch (kind) {
    case FillKind::Solid: return 4;
    case FillKind::Dot: return 1;
    case FillKind::Meek: return 8;
    case FillKind::Hatch: return 17;
    case FillKind::Linear: return 41;
    case FillKind::Centerar: return 24;
    default: return 0;
    }
}

} // namespace

// Load reads this block back field by field in the same order, so a change here needs the same
// change in Load and GetSaveSize, and a new block version if the layout moves. Line width, fill
// kind and fill flag take one byte each, so a width of 300 would come back as 44.
void CUnitPaint::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                             // version
    out.u32(m_crLine);                                  // line colour
    out.u32(static_cast<uint32_t>(m_nLineStyle));       // line style
    out.u8(static_cast<uint8_t>(m_nLineWidth));         // line width
    // SavedFillKind, not m_nFillKind, also selects the parameters written next and their size, so
    // the kind byte and the bytes after it agree even where the two kinds differ.
    out.u8(static_cast<uint8_t>(SavedFillKind()));      // fill kind
    SaveFillParameters(ctx);                            // its parameters
    out.u8(static_cast<uint8_t>(m_bFill));              // fill flag
    SaveLink(ctx, m_linkFill);                          // links
    SaveLink(ctx, m_linkLineColor);
    SaveLink(ctx, m_linkLineStyle);
    SaveLink(ctx, m_linkLineWidth);
}

// Writes the values of one fill kind and the links of its colours, without a length. Load can only
// find the fill flag behind them by reading exactly the same bytes for that kind.
void CUnitPaint::SaveFillParameters(SaveContext& ctx) const
{
    platform::ByteWriter& out = ctx.out;
    const FillStyle& f = m_fill;
    switch (SavedFillKind()) {
    case FillKind::Solid:
        out.u32(f.word[0]);                             // colour
        SaveLink(ctx, m_linkFillColor[0]);
        break;
    case FillKind::Dot:
        out.u8(static_cast<uint8_t>(f.word[0]));        // density
        SaveLink(ctx, m_linkFillColor[0]);
        break;
    case FillKind::Meek:
        out.u32(f.word[0]);                             // base colour
        out.u32(f.word[1]);                             // ratio
        SaveLink(ctx, m_linkFillColor[0]);
        break;
    case FillKind::Hatch:
        out.u32(f.word[0]);                             // fore colour
        out.u32(f.word[1]);                             // back colour
        out.i32(f.originX);                             // origin X
        out.i32(f.originY);                             // origin Y
        out.u8(static_cast<uint8_t>(f.hatchStyle));     // hatch style
        SaveLink(ctx, m_linkFillColor[0]);
        SaveLink(ctx, m_linkFillColor[1]);
        break;
    case FillKind::Linear:
        for (uint32_t c : f.linear)                     // five colours
            out.u32(c);
        for (float stop : f.stops)                      // three middle stops
            out.f32(stop);
        out.u8(static_cast<uint8_t>(f.colorCount));     // colour count
        out.u8(static_cast<uint8_t>(f.direction));      // direction
        out.u16(static_cast<uint16_t>(f.angle));        // angle
        // The links are written for the full kMaxFillColors, whatever colorCount says, because the
        // loader runs the same fixed loop.
        for (int i = 0; i < kMaxFillColors; ++i)
            SaveLink(ctx, m_linkFillColor[i]);
        // The preset stands after the links because records below version 5 end the Linear
        // parameters there; moving it forward would break the reading order in LoadFillParameters.
        out.u8(static_cast<uint8_t>(f.presetIndex));    // preset index
        out.u32(f.presetColor);                         // preset colour
        break;
    case FillKind::Centerar:
        out.u32(f.word[0]);                             // centre colour
        out.u32(f.word[1]);                             // surround colour
        out.f32(f.centerX);                             // centre X
        out.f32(f.centerY);                             // centre Y
        out.f32(f.focusX);                              // focus X
        out.f32(f.focusY);                              // focus Y
        SaveLink(ctx, m_linkFillColor[0]);
        SaveLink(ctx, m_linkFillColor[1]);
        break;
    default:
        break;                                          // no parameters
    }
}

// Adds the links to the fixed bytes. FillColorCount has to give as many links as
// SaveFillParameters writes: one for Solid, Dot and Meek, two for Hatch and Centerar,
// kMaxFillColors for Linear.
int CUnitPaint::FillParametersSaveSize(const SaveScope& scope) const
{
    const int kind = SavedFillKind();
    int size = FillParameterBytes(kind);
    for (int i = 0; i < FillColorCount(kind); ++i)
        size += GetLinkSaveSize(scope, m_linkFillColor[i]);
    return size;
}

int CUnitPaint::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope);
    // Version, line colour, line style, line width and fill kind make 12 bytes, and the last 1 is
    // the fill flag. A Solid fill thus takes 12 + 4 + 1 = 17 bytes before any link is counted.
    size += 2 + 4 + 4 + 1 + 1 + FillParametersSaveSize(scope) + 1;
    for (const LinkRecord* link : {&m_linkFill, &m_linkLineColor, &m_linkLineStyle, &m_linkLineWidth})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

// Reads every block version up to kBlockVersion into the current fields. Nothing in the block
// gives its length, so each version must be consumed to its exact end, or the derived class reads
// its own block version from the wrong place.
void CUnitPaint::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    // The message spells out the highest version as text, so it has to be changed together with
    // kBlockVersion.
    if (version < 1 || version > kBlockVersion)
        throw UnitLoadError("A shape's record has line and fill block version " + std::to_string(version)
                            + "; versions 1 to 5 can be read.");
    const panel::PanelSettings& panel = Project().panel;
    m_crLine = in.u32();
    panel::MatchPanelColor(panel, m_crLine);
    m_nLineStyle = in.i32();
    // A stored style of -1 is taken as a solid line, so the rest of the code does not meet -1 from
    // a loaded record.
    if (m_nLineStyle == -1)
        m_nLineStyle = kLineStyleSolid;
    m_nLineWidth = in.u8();
    // Version 2 has four more bytes here that no field takes; without the skip the links would be
    // read four bytes too early.
    if (version == 2)
        in.skip(4);
    // The early return leaves the fill fields and m_linkFill as they were before the call. A
    // derived class can then take a fill from its own block, as the rectangles do through
    // LoadOldFill.
    if (version <= 2) {                                 // versions 1 and 2: no fill block
        LoadLink(in, ctx, m_linkLineColor);
        LoadLink(in, ctx, m_linkLineStyle);
        LoadLink(in, ctx, m_linkLineWidth);
        return;
    }
    m_nFillKind = in.u8();
    LoadFillParameters(in, ctx, version);
    // Runs after the parameters are read, so that the colours from the record are matched to the
    // panel and not the earlier ones.
    for (ColorRef* c : FillColors())
        panel::MatchPanelColor(panel, *c);
    m_bFill = in.u8();
    LoadLink(in, ctx, m_linkFill);
    LoadLink(in, ctx, m_linkLineColor);
    LoadLink(in, ctx, m_linkLineStyle);
    LoadLink(in, ctx, m_linkLineWidth);
}

// Expects m_nFillKind to be set from the record already, since it selects the layout. A version 3
// Hatch is 17 bytes with no links; from version 4 its two colour links follow those 17 bytes.
void CUnitPaint::LoadFillParameters(platform::ByteReader& in, LoadContext& ctx, uint16_t version)
{
    FillStyle& f = m_fill;
    const bool kindLinks = version >= 4;                // the Solid link is read from version 3
    switch (m_nFillKind) {
    case FillKind::Solid:
        f.word[0] = in.u32();
        LoadLink(in, ctx, m_linkFillColor[0]);
        break;
    case FillKind::Dot:
        f.word[0] = in.u8();
        if (kindLinks)
            LoadLink(in, ctx, m_linkFillColor[0]);
        break;
    case FillKind::Meek:
        f.word[0] = in.u32();
        f.word[1] = in.u32();
        if (kindLinks)
            LoadLink(in, ctx, m_linkFillColor[0]);
        break;
    case FillKind::Hatch:
        f.word[0] = in.u32();
        f.word[1] = in.u32();
        f.originX = in.i32();
        f.originY = in.i32();
        f.hatchStyle = in.u8();
        if (kindLinks) {
            LoadLink(in, ctx, m_linkFillColor[0]);
            LoadLink(in, ctx, m_linkFillColor[1]);
        }
        break;
    case FillKind::Linear:
        for (uint32_t& c : f.linear)
            c = in.u32();
        for (float& stop : f.stops)
            stop = in.f32();
        f.colorCount = in.u8();
        f.direction = in.u8();
        f.angle = in.u16();
        if (kindLinks)
            for (int i = 0; i < kMaxFillColors; ++i)
                LoadLink(in, ctx, m_linkFillColor[i]);
        // Versions 3 and 4 have no preset, so it is cleared first and no earlier value stays in
        // the object.
        f.presetIndex = 0;
        f.presetColor = 0;
        if (version >= 5) {
            f.presetIndex = in.u8();
            f.presetColor = in.u32();
        }
        break;
    case FillKind::Centerar:
        f.word[0] = in.u32();
        f.word[1] = in.u32();
        f.centerX = in.f32();
        f.centerY = in.f32();
        f.focusX = in.f32();
        f.focusY = in.f32();
        if (kindLinks) {
            LoadLink(in, ctx, m_linkFillColor[0]);
            LoadLink(in, ctx, m_linkFillColor[1]);
        }
        break;
    // A kind not listed consumes nothing, in line with the 0 of FillParameterBytes, and the next
    // byte is taken as the fill flag.
    default:
        break;
    }
}
