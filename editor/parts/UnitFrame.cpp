// CUnitFrame: fields, ports, constant folding, the saved and download
// records, drawing and the sheet.
#include "editor/parts/UnitFrame.h"

#include <iterator>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/InvertRgb.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/PartPorts.h"
#include "editor/parts/PositionPage.h"
#include "editor/parts/UnitText.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

// Captions of the ports (string-table ids).
constexpr int kCaptionLeft = 111;       // "Top-Left Horizon"
constexpr int kCaptionTop = 112;        // "Top-Left Vertical"
constexpr int kCaptionFrameColor = 134; // "Fore Color"
constexpr int kCaptionFill = 162;       // "Is Fill": 1 fills the inside
constexpr int kCaptionFillColor = 136;  // "Back Color"

// Captions of the colour page.
constexpr int kStringFill = 137;        // "Fill"
constexpr int kStringFillColor = 138;   // "Fill Color"
constexpr int kStringFrameColor = 139;  // "Frame Color"

namespace PortKind = records::PortKind;

} // namespace

// Delegates with a null project, so both constructors take their colours by the same path.
CUnitFrame::CUnitFrame() : CUnitFrame(nullptr) {}

CUnitFrame::CUnitFrame(const ProjectContext* project) : CUnit(kClassType)
{
    // Set before Project() is asked, so that the settings read next belong to the project passed
    // in.
    m_pProject = project;
    const panel::PanelSettings& settings = Project().panel;
    // The fill comes first because the frame colour is derived from it: the frame is the panel's
    // inverse of the background just stored, which keeps a new frame visible on its screen.
    m_crFill = settings.GetBackground();
    m_crFrame = panel::GetInverseColor(settings, m_crFill);
}

std::string CUnitFrame::GetName() const
{
    // An empty string from the resource table falls back to the literal, so the part is never
    // nameless.
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Frame" : name;
}

bool CUnitFrame::SetColors(ColorRef a, ColorRef b)
{
    // Only the fields change. A link that gives a colour still wins over them in Draw.
    m_crFrame = a;
    m_crFill = b;
    return true;
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitFrame::GetPortTable() const
{
    using T = CUnitFrame;
    // A row's index is its port number, so the order has to match the kPort constants: the base's
    // four at 0 to 3, then frame colour 4, fill 5 and fill colour 6.
    static constexpr PortDef kPorts[] = {
        {kCaptionLeft, PortKind::Coordinate, kPortDefX.value, kPortDefX.link},
        {kCaptionTop, PortKind::Coordinate, kPortDefY.value, kPortDefY.link},
        {kCaptionHeight, PortKind::Coordinate, kPortDefHeight.value, kPortDefHeight.link},
        {kCaptionWidth, PortKind::Coordinate, kPortDefWidth.value, kPortDefWidth.link},
        MemberPort<T, &T::m_crFrame, &T::m_linkFrameColor>(kCaptionFrameColor, PortKind::Color, ValueKind::Color),
        MemberPort<T, &T::m_bFill, &T::m_linkFill>(kCaptionFill, PortKind::Bit, ValueKind::Input),
        MemberPort<T, &T::m_crFill, &T::m_linkFillColor>(kCaptionFillColor, PortKind::Color, ValueKind::Color),
    };
    // Catches a row added or dropped without kPortCount, but not two rows that have changed
    // places.
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitFrame::GetPortValue(int port)
{
    // Ports 0 to 3, and numbers outside the table such as -1 or 7, are left to the base; 4 to 6
    // are answered from the table's value and link pairs.
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    return LinkedOrOwnValue(*this, port);
}

void CUnitFrame::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldColorLink(m_crFrame, m_linkFrameColor);
    FoldIntLink(m_bFill, m_linkFill);
    FoldColorLink(m_crFill, m_linkFillColor);
}

// ---- Saved record ---------------------------------------------------------------

void CUnitFrame::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    // From here the layout is fixed: Load reads the same fields in the same order, and GetSaveSize
    // counts them. A field added here has to be added in both.
    out.u16(kBlockVersion);                          // class version
    out.u32(m_crFrame);                              // frame colour
    out.u8(static_cast<uint8_t>(m_bFill));           // fill
    out.u32(m_crFill);                               // fill colour
    // The links go in port order, which is not the order in which the class declares them: the
    // fill link comes before the fill colour link.
    SaveLink(ctx, m_linkFrameColor);                 // links
    SaveLink(ctx, m_linkFill);
    SaveLink(ctx, m_linkFillColor);
}

int CUnitFrame::GetSaveSize(const SaveScope& scope) const
{
    // The fixed part is 11 bytes after the base record: version 2, frame colour 4, fill flag 1,
    // fill colour 4. The links are added one by one, since their size depends on the link and the
    // scope.
    int size = CUnit::GetSaveSize(scope) + 2 + 4 + 1 + 4;
    for (const LinkRecord* link : {&m_linkFrameColor, &m_linkFill, &m_linkFillColor})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitFrame::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    // Checked before any field of the block is read. The base part is already loaded when this
    // throws, so the object is then only partly filled.
    if (version > kBlockVersion)
        throw UnitLoadError("A frame part's record has block version " + std::to_string(version)
                            + "; this editor reads version 1.");
    m_crFrame = in.u32();
    m_bFill = in.u8();
    m_crFill = in.u32();
    LoadLink(in, ctx, m_linkFrameColor);
    LoadLink(in, ctx, m_linkFill);
    LoadLink(in, ctx, m_linkFillColor);
}

// ---- Download record ----------------------------------------------------------

int CUnitFrame::GetDownloadSize(DownloadContext& ctx)
{
    const LinkRecord* const links[] = {&m_linkX, &m_linkY, &m_linkH, &m_linkW,
                                       &m_linkFrameColor, &m_linkFill, &m_linkFillColor};
    // Stored in the part as well as used here: LinkRefsSize below needs the mode, so it has to be
    // worked out before the sum.
    m_byDownMode = DownloadModeOf(links);
    // The four geometry fields, two colours, the fill byte.
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + 2 * ColorSize(ctx) + 1
           + LinkRefsSize(m_byDownMode, links);
}

void CUnitFrame::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, kDownloadCode, out, ctx); // code, mode, children, geometry
    // From here each value is followed directly by its link reference, in port order, matching the
    // link list in GetDownloadSize.
    WriteColor(out, m_crFrame, ctx);                 // frame colour
    WriteLinkRef(*this, m_linkFrameColor, out, ctx);
    // Any non-zero flag goes out as 1, so a stored 2 is sent as 1; Save writes the byte as it is.
    out.u8(m_bFill != 0 ? 1 : 0);                    // fill
    WriteLinkRef(*this, m_linkFill, out, ctx);
    WriteColor(out, m_crFill, ctx);                  // fill colour
    WriteLinkRef(*this, m_linkFillColor, out, ctx);
}

// ---- Drawing ------------------------------------------------------------------------

namespace {

// The closed outline through the four corners, from the top-left down.
void Outline(platform::gui::Canvas& dc, int l, int t, int r, int b)
{
    dc.MoveTo(l, t);
    dc.LineTo(l, b);
    dc.LineTo(r, b);
    dc.LineTo(r, t);
    dc.LineTo(l, t);
}

} // namespace

void CUnitFrame::Draw(platform::gui::Canvas& dc, int)
{
    using platform::gui::Pen;
    if (!m_bShow)
        return;
    // Each lookup reports through this what the link gave. Unless it is the expected kind, the
    // part's own field is used.
    int kind = ValueKind::None;
    ColorRef frame = GetLinkColor(m_linkFrameColor, &kind);
    if (kind != ValueKind::Color)
        frame = m_crFrame;
    ColorRef fill = GetLinkColor(m_linkFillColor, &kind);
    if (kind != ValueKind::Color)
        fill = m_crFill;
    const UnitRect area = GetShowRect();
    const int l = area.x, t = area.y, r = area.x + area.w, b = area.y + area.h;

    // The previous pen is kept and selected again after the bevel, so the caller's canvas gets its
    // own pen back.
    const Pen old = dc.SelectPen(Pen::Solid(frame));
    Outline(dc, l, t, r, b);
    // The insets are uneven on purpose of the bevel lanes: for an area at 10,10 of 100 by 50 the
    // outlines run 10 to 110, 12 to 109 and 13 to 107 across, leaving columns 11 and 108 free for
    // the bevel.
    Outline(dc, l + 2, t + 2, r - 1, b - 1);
    Outline(dc, l + 3, t + 3, r - 3, b - 3);
    // Inverted from the colour in effect, so a bound frame colour changes the bevel too. InvertRgb
    // works in place, hence the copy.
    ColorRef bevel = frame;
    InvertRgb(&bevel);
    dc.SelectPen(Pen::Solid(bevel));
    dc.Polyline({{l + 1, b - 2}, {l + 1, t + 1}, {r - 1, t + 1}});
    dc.Polyline({{l + 3, b - 2}, {r - 2, b - 2}, {r - 2, t + 4}});
    dc.SelectPen(old);

    int filled = GetLinkInt(m_linkFill, &kind);
    if (kind != ValueKind::Int)
        filled = m_bFill;
    // Starts one pixel inside the innermost outline, whose left and top lie at l + 3 and t + 3.
    // The outlines and bevel are drawn whether or not the inside is filled.
    if (filled != 0)
        dc.FillRect(platform::gui::Rect{l + 4, t + 4, r - 3, b - 3}, platform::gui::Brush::Solid(fill));
}

// ---- Sheet ----------------------------------------------------------------------------

int CUnitFrame::ShowProperties(UnitView* view)
{
    UnitSheetHost host(Project().panelPath);
    CProperty sheet(platform::res::ResString(kSheetCaption), host);
    sheet.m_pUnit = this;
    sheet.m_pView = view;

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.m_pView = view;
    const int fillItem = 0; // the "Fill" box governs the fill colour, added first
    colors.SetCheckBox(platform::res::ResString(kStringFill), fillItem, 1);
    // The page receives the addresses of the part's fields here and below, not copies of their
    // values.
    colors.AppendCheck(&m_bFill);
    colors.AddItem(platform::res::ResString(kStringFillColor), &m_crFill);
    colors.AddItem(platform::res::ResString(kStringFrameColor), &m_crFrame);
    colors.SetColorTable(GetAppFilePath("\\hmi.ini"));

    // Held until the function returns, because the page has to outlive the modal run of the sheet.
    std::unique_ptr<CPlacardCommon> position = MakePositionPage(*this);
    sheet.AddPage(*position);

    sheet.DoModal();
    // The result of DoModal is not passed on: 1 is returned however the sheet was closed.
    return 1;
}
