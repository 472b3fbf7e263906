// What the rectangle, the rounded rectangle and the ellipse share: their
// ports, their folding, the fill fields of their old class blocks and the
// fill fields of their native records.
#include <string>

#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/shapes/UnitPaint.h"
#include "platform/Bytes.h"

PortTable CUnitPaint::FilledShapePorts() const
{
    static constexpr PortDef kHead[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        LineStyleRow(kCaptionFrameStyle),
        LineWidthRow(kCaptionFrameWidth),
        LineColorRow(kCaptionFrameColor),
        FillFlagRow(kCaptionIsFill, ValueKind::Input),
    };
    // The eight fixed ports take numbers 0 to 7, so the fill colours start at 8. The tables are
    // built once, and the fill kind picks one on each call.
    static const FillPortTables kTables(kHead);
    return kTables.For(m_nFillKind);
}

void CUnitPaint::FoldFilledShapeLinks()
{
    CUnitPaint::FoldConstantLinks();
    FoldByteLink(m_bFill, m_linkFill); // the records write the flag in one byte
    FoldFillLinks();
}

void CUnitPaint::LoadOldFill(platform::ByteReader& in, LoadContext& ctx, uint16_t version)
{
    m_bFill = in.u8();                                  // fill flag
    LoadLink(in, ctx, m_linkFill);
    m_nFillKind = FillKind::Solid;
    // Version 1 has neither kind nor value byte, so it stays Solid. In version 2 both bytes are
    // present for every kind and must be read even when the value is not used.
    if (version == 2) {
        m_nFillKind = in.u8();                          // fill kind
        const uint8_t value = in.u8();                  // Meek ratio or Dot density
        // The ratio is a signed byte and is stored sign-extended: 0xF6 is -10 and becomes
        // 0xFFFFFFF6.
        if (m_nFillKind == FillKind::Meek)
            m_fill.word[1] = static_cast<uint32_t>(int32_t{static_cast<int8_t>(value)});
        else if (m_nFillKind == FillKind::Dot)
            m_fill.word[0] = value;
    }
    if (m_nFillKind == FillKind::Solid || m_nFillKind == FillKind::Meek) {
        m_fill.word[0] = in.u32();                      // fill colour
        panel::MatchPanelColor(Project().panel, m_fill.word[0]);
        LoadLink(in, ctx, m_linkFillColor[0]);
    } else {
        // The colour and its link are in the record for the other kinds too. They are skipped to
        // keep the reader in step, and for Dot storing the colour would overwrite the density just
        // put in word[0].
        in.skip(4);
        SkipLink(in);
    }
}

ColorRef CUnitPaint::NativeLineColor() const
{
    // Matches drawing, where a Meek fill gives the outline the mixed colour too.
    if (m_bFill && m_nFillKind == FillKind::Meek)
        return GetMeekColor(m_fill.word[0], m_fill.MeekRatio());
    return m_crLine;
}

int CUnitPaint::NativeFilledSize(DownloadContext& ctx)
{
    // The mode must be settled before SectionSize, which reads it to decide whether operand
    // references count. One bound link among the section's, the fill flag's or the first fill
    // colour's makes every field carry a reference.
    m_byDownMode = SectionModeWith({&m_linkFill, &m_linkFillColor[0]});
    int size = SectionSize(ctx) + 1 + ColorSize(ctx);
    if (m_byDownMode == kDownModeLinked)
        size += OperandRefSize(m_linkFill) + OperandRefSize(m_linkFillColor[0]);
    return size;
}

void CUnitPaint::WriteFillFields(platform::ByteWriter& out, DownloadContext& ctx) const
{
    // The order and the linked test must mirror NativeFilledSize, or the record's length differs
    // from the size announced.
    const bool linked = m_byDownMode == kDownModeLinked;
    const bool meek = m_nFillKind == FillKind::Meek;
    out.u8(static_cast<uint8_t>(m_bFill));              // fill flag
    if (linked)
        WriteOperandRef(m_linkFill, out, ctx);
    const ColorRef fill = meek ? GetMeekColor(m_fill.word[0], m_fill.MeekRatio()) : m_fill.word[0];
    WriteColor(out, fill, ctx);                         // fill colour
    if (linked)
        WriteOperandRef(m_linkFillColor[0], out, ctx);
}
