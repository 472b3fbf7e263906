// The arc's saved block (version 4, readers of 1 to 3) and its download
// records: 0x09 and 0x0A for an arc, 0x0B, 0x0C and 0x0D for a pie.
#include <string>
#include <utility>

#include "editor/model/DownloadContext.h"
#include "editor/model/PanelPicture.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/FixupList.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/model/ProjectContext.h"
#include "editor/shapes/ShapeBitmaps.h"
#include "editor/shapes/UnitPaintArc.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

namespace {

UnitRect ToUnitRect(const platform::gui::Rect& r)
{
    return {r.left, r.top, r.Width(), r.Height()};
}

// Writes x before y, 8 bytes in all, which LoadPoint reads back in the same order.
void SavePoint(platform::ByteWriter& out, const platform::gui::Point& p)
{
    out.i32(p.x);
    out.i32(p.y);
}

platform::gui::Point LoadPoint(platform::ByteReader& in)
{
    const int x = in.i32();
    return {x, in.i32()};
}

// True for the fills that DownloadCode sends as a stored picture. The other kinds, Solid and Meek,
// come down to a single colour, so a pair of masks and that colour are enough for them.
bool IsPictureFill(int kind)
{
    return kind == FillKind::Dot || kind == FillKind::Hatch || kind == FillKind::Linear || kind == FillKind::Centerar;
}

// The operand a record writes for a value no link can feed.
const LinkRecord kUnlinked;

} // namespace

// ---- Saved record -----------------------------------------------------------------------

void CUnitPaintArc::Save(SaveContext& ctx) const
{
    // The order of the writes below is the file format, and Load reads the fields back in the same
    // order. Note that the end point goes before the start point, while the links go start first.
    // A new field needs a higher kArcBlockVersion, a version test in Load and its bytes in
    // GetSaveSize.
    CUnitPaint::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kArcBlockVersion);                          // block version
    SavePoint(out, m_ptEnd);                            // end point
    SavePoint(out, m_ptStart);                          // start point
    for (double ratio : m_dPointRatio)                  // point ratios
        out.f64(ratio);
    out.i32(m_rcEllipse.left);                          // ellipse
    out.i32(m_rcEllipse.top);
    out.i32(m_rcEllipse.right);
    out.i32(m_rcEllipse.bottom);
    out.u32(m_crEndHandle);                             // handle colours
    out.u32(m_crStartHandle);
    // Sixteen bits hold 0 to 359 and also kNoAngle, 0xFFFF, which Load gets back as 65535 because
    // it reads unsigned.
    out.u16(static_cast<uint16_t>(m_wStartAngle));      // angles
    out.u16(static_cast<uint16_t>(m_wEndAngle));
    out.i32(m_nAxisX);                                  // semi-axes
    out.i32(m_nAxisY);
    out.u8(static_cast<uint8_t>(m_bPie));               // pie flag
    SaveLink(ctx, m_linkStartX);                        // links
    SaveLink(ctx, m_linkStartY);
    SaveLink(ctx, m_linkEndX);
    SaveLink(ctx, m_linkEndY);
    SaveLink(ctx, m_linkStartAngle);
    SaveLink(ctx, m_linkEndAngle);
}

int CUnitPaintArc::GetSaveSize(const SaveScope& scope) const
{
    // The constants follow Save's order: version 2, two points 8 each, four ratios 32, ellipse 16,
    // two handle colours 4 each, two angles 2 each, two semi-axes 4 each, pie flag 1. That makes
    // 87 bytes on top of the base part and the six links, whose size depends on the scope.
    int size = CUnitPaint::GetSaveSize(scope) + 2 + 8 + 8 + 32 + 16 + 4 + 4 + 2 + 2 + 4 + 4 + 1;
    for (const LinkRecord* link :
         {&m_linkStartX, &m_linkStartY, &m_linkEndX, &m_linkEndY, &m_linkStartAngle, &m_linkEndAngle})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitPaintArc::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnitPaint::Load(in, ctx);
    const uint16_t version = in.u16();
    // The layout of the rest depends on the version, so an unknown one stops the load here, before
    // any arc field has been read.
    if (version < 1 || version > kArcBlockVersion)
        throw UnitLoadError("An arc's record has block version " + std::to_string(version)
                            + "; versions 1 to 4 can be read.");
    m_ptEnd = LoadPoint(in);
    m_ptStart = LoadPoint(in);
    // Versions 1 and 2 have no ratios in the block; the members then keep what they held, 0.0 in a
    // newly built arc.
    if (version >= 3)                                   // point ratios
        for (double& ratio : m_dPointRatio)
            ratio = in.f64();
    m_rcEllipse.left = in.i32();
    m_rcEllipse.top = in.i32();
    m_rcEllipse.right = in.i32();
    m_rcEllipse.bottom = in.i32();
    m_crEndHandle = in.u32();
    m_crStartHandle = in.u32();
    m_wStartAngle = in.u16();
    m_wEndAngle = in.u16();
    m_nAxisX = in.i32();
    m_nAxisY = in.i32();
    // A version 1 block has no pie flag, so a newly built object stays a plain arc.
    if (version >= 2)
        m_bPie = in.u8();
    // The old fill block lies between the pie flag and the links. It has to be consumed here, or
    // the links would be read from the wrong bytes.
    if (version == 2 || version == 3)
        LoadOldFill(in, ctx);
    LoadLink(in, ctx, m_linkStartX);
    LoadLink(in, ctx, m_linkStartY);
    LoadLink(in, ctx, m_linkEndX);
    LoadLink(in, ctx, m_linkEndY);
    LoadLink(in, ctx, m_linkStartAngle);
    LoadLink(in, ctx, m_linkEndAngle);
    // The centre is not saved, and the stored angles and semi-axes are replaced by values derived
    // from the ellipse and the points, so this must come after both are read. CommitRect follows,
    // so that the restore point is taken from the finished geometry.
    SyncGeometry();
    CommitRect();
}

// Versions 2 and 3 kept the pie's fill in a block of their own.
void CUnitPaintArc::LoadOldFill(platform::ByteReader& in, LoadContext& ctx)
{
    // All fields and both links are read before the flag is tested, because the block has the same
    // layout with the fill off. Returning sooner would leave the reader short of the point links.
    m_bFill = in.u8();                                  // fill flag
    const uint32_t colour = in.u32();                   // Solid colour
    const uint8_t kind = in.u8();                       // fill kind 0, 1 or 2
    const uint8_t parameter = in.u8();                  // Dot density or Meek ratio
    LoadLink(in, ctx, m_linkFill);
    LoadLink(in, ctx, m_linkFillColor[0]);
    // With the fill off, the kind and the fill words stay as CUnitPaint::Load left them.
    if (!m_bFill)
        return;
    if (kind == FillKind::Solid) {
        m_nFillKind = FillKind::Solid;
        m_fill.word[0] = colour;
        panel::MatchPanelColor(Project().panel, m_fill.word[0]);
    } else if (kind == FillKind::Dot) {
        m_nFillKind = FillKind::Dot;
        // The density takes the first fill word, the one that holds the colour of a Solid fill,
        // and is taken as unsigned, 0 to 255.
        m_fill.word[0] = parameter;
    } else if (kind == FillKind::Meek) {
        m_nFillKind = FillKind::Meek;
        // The ratio is a signed byte and is sign-extended into the 32-bit word: 0xF6 is -10 and is
        // stored as 0xFFFFFFF6. Without the int8_t step it would become 246.
        m_fill.word[1] = static_cast<uint32_t>(int32_t{static_cast<int8_t>(parameter)});
    }
}

// ---- Download ---------------------------------------------------------------------------

uint8_t CUnitPaintArc::DownloadCode() const
{
    // The code is worked out anew by GetDownloadSize, WriteDownload, WriteArc and WritePie, so
    // nothing it depends on may change between sizing and writing. FoldPointLinks keeps to this:
    // it clears point links, which are looked at for an arc only, and it runs for a pie only.
    if (m_bPie) {
        if (!m_bFill)
            return kOutlinePieCode;
        return IsPictureFill(m_nFillKind) ? kPicturePieCode : kFilledPieCode;
    }
    // 0x09 carries none of the links of the point coordinates, the
    // semi-axes, the width and the angles.
    const bool carriesNone = DownloadModeOf({&m_linkStartX, &m_linkStartY, &m_linkEndX, &m_linkEndY, &m_linkW, &m_linkH,
                                             &m_linkLineWidth, &m_linkStartAngle, &m_linkEndAngle})
                             == kDownModeConstant;
    // Width 1 with none of the nine links gives 0x09. Width 2, or width 1 with a linked start
    // angle, gives 0x0A. Links of the centre, the line style and the line colour do not count, as
    // both records can carry them.
    return m_nLineWidth == 1 && carriesNone ? kArcCode : kLinkedArcCode;
}

platform::gui::Rect CUnitPaintArc::PieBox() const
{
    const Rect b = GetArcBounds();
    const int w = m_nLineWidth;
    // The pen's width is split around the edge, with the larger half to the right and below. For
    // bounds {10, 10, 50, 50}, width 1 gives {9, 10, 51, 51} and width 4 gives {8, 9, 52, 52}. The
    // masks and the written box both use this rectangle, so they stay aligned.
    return {b.left - 1 - ((w - 1) >> 1), b.top - ((w - 1) >> 1), b.right + ((w + 1) >> 1), b.bottom + ((w + 1) >> 1)};
}

// A pie's record has no operands for its points, so a link that yields an integer is replaced by
// its value and cleared. Any other link stays, and the coordinate stored in the point is used. The
// change is made to the part itself, not to a copy.
void CUnitPaintArc::FoldPointLinks()
{
    const std::pair<LinkRecord*, int*> points[] = {
        {&m_linkStartX, &m_ptStart.x}, {&m_linkStartY, &m_ptStart.y}, {&m_linkEndX, &m_ptEnd.x}, {&m_linkEndY, &m_ptEnd.y}};
    for (const auto& [link, coordinate] : points) {
        int kind = ValueKind::None;
        const int v = GetLinkInt(*link, &kind);
        if (kind == ValueKind::Int) {
            *coordinate = v;
            link->Clear();
        }
    }
    // The figure's box and the angles depend on the points, so both are brought up to date once
    // all four coordinates are in place.
    SetRectFromBounds();
    SyncGeometry();
}

uint8_t CUnitPaintArc::PieMode(uint8_t code) const
{
    // For the two mask records the mode depends on the total size of five operands, the same five
    // that GetDownloadSize adds up. A total of up to 5 bytes gives the constant mode, 6 or more
    // the linked one. The outline pie counts kUnlinked twice for its two fields that have no link.
    const int place = OperandRefSize(m_linkX) + OperandRefSize(m_linkY);
    switch (code) {
    case kOutlinePieCode:
        return place + OperandRefSize(m_linkLineColor) + 2 * OperandRefSize(kUnlinked) > 5 ? kDownModeLinked
                                                                                           : kDownModeConstant;
    case kFilledPieCode:
        return place + OperandRefSize(m_linkLineColor) + OperandRefSize(m_linkFill)
                       + OperandRefSize(m_linkFillColor[0]) < 6
                   ? kDownModeConstant
                   : kDownModeLinked;
    default: return DownloadModeOf({&m_linkX, &m_linkY});
    }
}

// Has to run before WriteDownload: it sets m_byDownMode, which the writers only read, and folds a
// pie's point links. The number of bytes must match what WriteArc or WritePie puts out, so a field
// added there has to be added here too.
int CUnitPaintArc::GetDownloadSize(DownloadContext& ctx)
{
    int size = CUnit::GetDownloadSize(ctx);
    const int coord = CoordSize(ctx), colour = ColorSize(ctx);
    const uint8_t code = DownloadCode();
    // Adds nothing in constant mode. It reads m_byDownMode when called, so each branch sets the
    // mode first.
    auto operands = [&](std::initializer_list<const LinkRecord*> links) {
        if (m_byDownMode == kDownModeLinked)
            for (const LinkRecord* link : links)
                size += OperandRefSize(*link);
    };
    if (code == kArcCode) {
        m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY, &m_linkLineStyle, &m_linkLineColor});
        // Centre, style byte, line colour, semi-axes, 4 bytes for the two 16-bit angles, then the
        // four offsets of the end points. With 2-byte coordinates and colours that is 4 + 1 + 2 +
        // 4 + 4 + 8 = 23 bytes.
        size += 2 * coord + 1 + colour + 2 * coord + 4 + 4 * coord;
        operands({&m_linkX, &m_linkY, &m_linkLineStyle, &m_linkLineColor});
        return size;
    }
    if (code == kLinkedArcCode) {
        const std::initializer_list<const LinkRecord*> links = {
            &m_linkX, &m_linkY, &m_linkLineStyle, &m_linkLineColor, &m_linkW,
            &m_linkH, &m_linkLineWidth, &m_linkEndAngle, &m_linkStartAngle};
        m_byDownMode = DownloadModeOf(links);
        // Three coordinates follow the colour here, the semi-axes and the line width, and the
        // offsets of the end points are not part of this record.
        size += 2 * coord + 1 + colour + 3 * coord + 4;
        operands(links);
        return size;
    }
    // Only pies get this far. The folding comes before PieBox, because moved points change the box
    // and with it the size of the masks.
    FoldPointLinks();
    m_byDownMode = PieMode(code);
    const Rect box = PieBox();
    const int mask = GetImageDataSize(box.Width(), box.Height(), 1, ctx.format);
    switch (code) {
    case kPicturePieCode:
        // Only the box's corner and a 16-bit picture index are in this record; the pixels are
        // handed to AddShapePicture.
        size += 2 * coord + 2;
        operands({&m_linkX, &m_linkY});
        break;
    case kOutlinePieCode:
        size += 4 * coord + 2 * colour + 5 + mask;
        operands({&m_linkX, &m_linkY, &m_linkLineColor, &kUnlinked, &kUnlinked});
        break;
    default:
        // The fixed part equals that of the outline pie; the second mask brings its own data and 4
        // more bytes.
        size += 4 * coord + 2 * colour + 5 + 4 + 2 * mask;
        operands({&m_linkX, &m_linkY, &m_linkLineColor, &m_linkFill, &m_linkFillColor[0]});
        break;
    }
    return size;
}

void CUnitPaintArc::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    const uint8_t code = DownloadCode();
    out.u8(code);                                       // code
    out.u8(m_byDownMode);                               // mode
    CUnit::WriteDownload(out, ctx);                     // children
    if (code == kArcCode || code == kLinkedArcCode)
        WriteArc(out, ctx);
    else
        WritePie(out, ctx);
}

void CUnitPaintArc::WriteArc(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    const bool full = DownloadCode() == kLinkedArcCode;
    auto operand = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    // Only the linked form carries the links of the semi-axes, the width and the angles.
    auto fullOperand = [&](const LinkRecord& link) {
        if (full)
            operand(link);
    };
    // The centre is an integer division, so the odd half pixel is dropped: left 10 and right 51
    // give 30. The offsets at the end of the record are measured from this same point.
    const Point c = {(m_rcEllipse.left + m_rcEllipse.right) / 2, (m_rcEllipse.top + m_rcEllipse.bottom) / 2};
    WriteCoord(out, c.x, ctx);                          // centre x
    operand(m_linkX);
    WriteCoord(out, c.y, ctx);                          // centre y
    operand(m_linkY);
    out.u8(GetLineStyleCode());                         // line style code
    operand(m_linkLineStyle);
    WriteColor(out, m_crLine, ctx);                     // line colour
    operand(m_linkLineColor);
    WriteCoord(out, m_rcEllipse.Width() / 2, ctx);      // horizontal semi-axis
    fullOperand(m_linkW);
    WriteCoord(out, m_rcEllipse.Height() / 2, ctx);     // vertical semi-axis
    fullOperand(m_linkH);
    if (full) {
        WriteCoord(out, m_nLineWidth, ctx);             // line width
        operand(m_linkLineWidth);
    }
    out.u16(static_cast<uint16_t>(m_wEndAngle));        // end angle
    fullOperand(m_linkEndAngle);
    out.u16(static_cast<uint16_t>(m_wStartAngle));      // start angle
    fullOperand(m_linkStartAngle);
    if (full)
        return;
    // The offsets are distances without a sign. With the centre at (30, 30), an end point at (20,
    // 5) gives 10 and 25, and so would its mirror images; the side is not in these four fields.
    WriteCoord(out, std::abs(m_ptEnd.x - c.x), ctx);    // end offset x
    WriteCoord(out, std::abs(m_ptEnd.y - c.y), ctx);    // end offset y
    WriteCoord(out, std::abs(m_ptStart.x - c.x), ctx);  // start offset x
    WriteCoord(out, std::abs(m_ptStart.y - c.y), ctx);  // start offset y
}

void CUnitPaintArc::WritePie(platform::ByteWriter& out, DownloadContext& ctx)
{
    const bool linked = m_byDownMode == kDownModeLinked;
    auto operand = [&](const LinkRecord& link) {
        if (linked)
            WriteOperandRef(link, out, ctx);
    };
    const uint8_t code = DownloadCode();
    const Rect box = PieBox();
    WriteCoord(out, box.left, ctx);                     // box left
    operand(m_linkX);
    WriteCoord(out, box.top, ctx);                      // box top
    operand(m_linkY);
    if (code == kPicturePieCode) {
        // The mask: the pie in white on black, inverted, so that its set bits lie outside the sector.
        platform::gui::Bitmap screen = ScreenBitmap(*ctx.format.settings, ToUnitRect(box), 1);
        {
            // The inner block ends the canvas's life before InvertedBox reads the bitmap.
            platform::gui::Canvas dc(screen);
            // The sector runs clockwise from start to end; in the other direction the rest of the
            // ellipse would be filled.
            dc.SetArcDirection(platform::gui::ArcDirection::Clockwise);
            // The pie is drawn directly and not through Draw, since the mask needs its full shape,
            // outline included, and not the pattern of its fill.
            dc.SelectPen(platform::gui::Pen::Solid(platform::gui::kWhite, m_nLineWidth));
            dc.SelectBrush(platform::gui::Brush::Solid(platform::gui::kWhite));
            dc.Pie(m_rcEllipse, m_ptStart, m_ptEnd);
        }
        const platform::gui::Bitmap mask = InvertedBox(screen, ToUnitRect(box));
        out.u16(static_cast<uint16_t>(AddShapePicture(ctx, ToUnitRect(box), &mask))); // picture index
        return;
    }
    WriteCoord(out, box.Height(), ctx);                 // box height
    WriteCoord(out, box.Width(), ctx);                  // box width
    WriteColor(out, m_crLine, ctx);                     // line colour
    operand(m_linkLineColor);
    if (code == kOutlinePieCode) {
        out.u8(1);                                      // drawn transparently
        // The flag and the background have no link, but in linked mode an operand still follows
        // each. GetDownloadSize counts these two kUnlinked entries.
        operand(kUnlinked);
        WriteColor(out, 0, ctx);                        // background of the mask
        operand(kUnlinked);
        WriteDrawnMask(out, ctx, platform::gui::kBlack, platform::gui::kBlack); // outline mask
        return;
    }
    const bool meek = m_nFillKind == FillKind::Meek;
    WriteDrawnMask(out, ctx, platform::gui::kBlack, platform::gui::kBlack); // outline and fill mask
    out.u8(static_cast<uint8_t>(m_bFill));              // fill flag
    operand(m_linkFill);
    // The record has room for one colour, so a Meek fill is reduced to the colour GetMeekColor
    // makes of its base colour and ratio. This relies on WriteDrawnMask having put the fill words
    // back after the mask above.
    WriteColor(out, meek ? GetMeekColor(m_fill.word[0], m_fill.MeekRatio()) : m_fill.word[0], ctx); // fill colour
    operand(m_linkFillColor[0]);
    // A white line on the white ground vanishes, which leaves the inside alone in black, without
    // the outline.
    WriteDrawnMask(out, ctx, platform::gui::kWhite, platform::gui::kBlack); // fill mask
}

// Sets the part's own colours for the time of one Draw call, so that the mask matches what the
// editor draws. The members must be back in place before it returns, as WritePie goes on to write
// the real colours from them.
void CUnitPaintArc::WriteDrawnMask(platform::ByteWriter& out, DownloadContext& ctx, ColorRef line, ColorRef fill)
{
    const UnitRect box = ToUnitRect(PieBox());
    platform::gui::Bitmap screen = ScreenBitmap(*ctx.format.settings, box, 1);
    screen.Fill(platform::gui::kWhite);
    // The colours drawn are the ones given, not what a link would give; a
    // Meek fill is drawn unlightened, so that its fill stays black.
    const ColorRef savedLine = std::exchange(m_crLine, line);
    const uint32_t savedFill = std::exchange(m_fill.word[0], fill);
    // Only a Meek fill has its ratio set to 0; for other kinds the word is merely copied, so that
    // the restore below can be the same for all.
    const uint32_t savedRatio = m_nFillKind == FillKind::Meek ? std::exchange(m_fill.word[1], 0u) : m_fill.word[1];
    const LinkRecord savedLineLink = std::exchange(m_linkLineColor, LinkRecord{});
    const LinkRecord savedFillLink = std::exchange(m_linkFillColor[0], LinkRecord{});
    {
        platform::gui::Canvas dc(screen);
        Draw(dc, 1);
    }
    m_crLine = savedLine;
    m_fill.word[0] = savedFill;
    m_fill.word[1] = savedRatio;
    m_linkLineColor = savedLineLink;
    m_linkFillColor[0] = savedFillLink;
    platform::gui::Bitmap mask = InvertedBox(screen, box);
    // After the inversion the pixels drawn in black are white, hence white is the colour passed as
    // the one to look for.
    MaskToPanelData(PixelsOf(mask), platform::gui::kWhite, box.w, box.h, out,
                    ctx.format);
}
