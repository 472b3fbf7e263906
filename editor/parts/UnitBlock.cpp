// CUnitBlock: fields, ports, constant folding, the saved and download
// records, editing and drawing.
#include "editor/parts/UnitBlock.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "editor/model/DownloadContext.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/parts/PartPorts.h"
#include "editor/parts/PageBlock.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/UnitFrame.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

namespace {

// Captions of the ports (string-table ids).
constexpr int kCaptionAreaX = 120;        // "Area Horizon Coordinate"
constexpr int kCaptionAreaY = 121;        // "Area Vertical Coordinate"
constexpr int kCaptionAreaWidth = 122;    // "Area Width"
constexpr int kCaptionAreaHeight = 123;   // "Area Height"
constexpr int kCaptionHAlign = 124;       // "Align Horizon"
constexpr int kCaptionVAlign = 125;       // "Align Vertical"
constexpr int kCaptionColor = 126;        // "Block Color"
constexpr int kCaptionBlockHeight = 57616; // "Block Height"
constexpr int kCaptionBlockWidth = 128;   // "Block Width"

namespace PortKind = records::PortKind;

constexpr const char* kName = " BLOCK ";

// A committed size of 0 scales as 1.
int ScaleBase(int committed)
{
    return committed == 0 ? 1 : committed;
}

int RoundHalfAway(double v)
{
    return static_cast<int>(std::lround(v));
}

// (size x new / old) + 0.5 truncated; an old size of 0 counts as 1.
int ScaleByArea(int size, int newArea, int oldArea)
{
    return static_cast<int>(static_cast<double>(size) * newArea / (oldArea == 0 ? 1 : oldArea) + 0.5);
}

// The near and far edges of a block of `size` aligned in [start, start + extent).
std::optional<std::pair<int, int>> AlignedSpan(int start, int extent, int size, int align)
{
    switch (align) {
    case CUnitBlock::kAlignNear: return std::pair{start, start + size};
    case CUnitBlock::kAlignCentre: return std::pair{start + (extent - size) / 2, start + (extent + size) / 2};
    case CUnitBlock::kAlignFar: return std::pair{start + extent - size, start + extent};
    default: return std::nullopt;
    }
}

} // namespace

CUnitBlock::CUnitBlock() : CUnitBlock(nullptr) {}

CUnitBlock::CUnitBlock(const ProjectContext* project) : CUnit(kClassType)
{
    m_pProject = project;
    const panel::PanelSettings& settings = Project().panel;
    m_crColor = panel::GetInverseColor(settings, settings.GetBackground());
}

std::string CUnitBlock::GetName() const
{
    return kName;
}

// ---- Ports ----------------------------------------------------------------------

PortTable CUnitBlock::GetPortTable() const
{
    using T = CUnitBlock;
    static constexpr PortDef kPorts[] = {
        {kCaptionAreaX, PortKind::Coordinate, kPortDefX.value, kPortDefX.link},
        {kCaptionAreaY, PortKind::Coordinate, kPortDefY.value, kPortDefY.link},
        {kCaptionAreaHeight, PortKind::Integer, kPortDefHeight.value, kPortDefHeight.link},
        {kCaptionAreaWidth, PortKind::Integer, kPortDefWidth.value, kPortDefWidth.link},
        MemberPort<T, &T::m_nHAlign, &T::m_linkHAlign>(kCaptionHAlign, PortKind::Choice, ValueKind::Byte),
        MemberPort<T, &T::m_nVAlign, &T::m_linkVAlign>(kCaptionVAlign, PortKind::Choice, ValueKind::Byte),
        MemberPort<T, &T::m_crColor, &T::m_linkColor>(kCaptionColor, PortKind::Color, ValueKind::Color),
        MemberPort<T, &T::m_nBlockHeight, &T::m_linkBlockHeight>(kCaptionBlockHeight, PortKind::Integer),
        MemberPort<T, &T::m_nBlockWidth, &T::m_linkBlockWidth>(kCaptionBlockWidth, PortKind::Integer),
    };
    static_assert(std::size(kPorts) == kPortCount);
    return kPorts;
}

Value CUnitBlock::GetPortValue(int port)
{
    if (port < kBasePortCount || port >= kPortCount)
        return CUnit::GetPortValue(port);
    return LinkedOrOwnValue(*this, port);
}

void CUnitBlock::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldIntLink(m_nHAlign, m_linkHAlign);
    m_nHAlign &= 0xFF; // the alignments hold a byte
    FoldIntLink(m_nVAlign, m_linkVAlign);
    m_nVAlign &= 0xFF;
    FoldColorLink(m_crColor, m_linkColor);
    FoldIntLink(m_nBlockHeight, m_linkBlockHeight);
    FoldIntLink(m_nBlockWidth, m_linkBlockWidth);
}

// ---- Saved record ---------------------------------------------------------------

void CUnitBlock::Save(SaveContext& ctx) const
{
    CUnit::Save(ctx);
    platform::ByteWriter& out = ctx.out;
    out.u16(kBlockVersion);                          // class version
    out.u8(static_cast<uint8_t>(m_nHAlign));         // horizontal alignment
    out.u8(static_cast<uint8_t>(m_nVAlign));         // vertical alignment
    out.i32(m_nBlockHeight);                         // block height
    out.i32(m_nBlockWidth);                          // block width
    out.u32(m_crColor);                              // colour
    SaveLink(ctx, m_linkHAlign);                     // links
    SaveLink(ctx, m_linkVAlign);
    SaveLink(ctx, m_linkBlockHeight);
    SaveLink(ctx, m_linkBlockWidth);
    SaveLink(ctx, m_linkColor);
}

int CUnitBlock::GetSaveSize(const SaveScope& scope) const
{
    int size = CUnit::GetSaveSize(scope) + 2 + 1 + 1 + 4 + 4 + 4;
    for (const LinkRecord* link : {&m_linkHAlign, &m_linkVAlign, &m_linkBlockHeight, &m_linkBlockWidth, &m_linkColor})
        size += GetLinkSaveSize(scope, *link);
    return size;
}

void CUnitBlock::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    const uint16_t version = in.u16();
    if (version > kBlockVersion)
        throw UnitLoadError("A block part's record has block version " + std::to_string(version)
                            + "; this editor reads version 1.");
    m_nHAlign = in.u8();
    m_nVAlign = in.u8();
    m_nBlockHeight = in.i32();
    m_nBlockWidth = in.i32();
    m_crColor = in.u32();
    LoadLink(in, ctx, m_linkHAlign);
    LoadLink(in, ctx, m_linkVAlign);
    LoadLink(in, ctx, m_linkBlockHeight);
    LoadLink(in, ctx, m_linkBlockWidth);
    LoadLink(in, ctx, m_linkColor);
}

// ---- Download record ----------------------------------------------------------

std::array<const LinkRecord*, CUnitBlock::kPortCount> CUnitBlock::DownloadLinks() const
{
    return {&m_linkX, &m_linkY, &m_linkH, &m_linkW, &m_linkHAlign, &m_linkVAlign, &m_linkColor, &m_linkBlockHeight,
            &m_linkBlockWidth};
}

int CUnitBlock::GetDownloadSize(DownloadContext& ctx)
{
    const auto links = DownloadLinks();
    m_byDownMode = DownloadModeOf(links);
    // The area's four fields, two alignment bytes, the colour, the block's two coordinates.
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + 2 + ColorSize(ctx) + 2 * CoordSize(ctx)
           + LinkRefsSize(m_byDownMode, links);
}

void CUnitBlock::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    WritePositionedHead(*this, kDownloadCode, out, ctx); // code, mode, children, area
    out.u8(static_cast<uint8_t>(m_nHAlign));         // horizontal alignment
    WriteLinkRef(*this, m_linkHAlign, out, ctx);
    out.u8(static_cast<uint8_t>(m_nVAlign));         // vertical alignment
    WriteLinkRef(*this, m_linkVAlign, out, ctx);
    WriteColor(out, m_crColor, ctx);                 // colour
    WriteLinkRef(*this, m_linkColor, out, ctx);
    WriteCoord(out, m_nBlockHeight, ctx);            // block height
    WriteLinkRef(*this, m_linkBlockHeight, out, ctx);
    WriteCoord(out, m_nBlockWidth, ctx);             // block width
    WriteLinkRef(*this, m_linkBlockWidth, out, ctx);
}

// ---- Editing ----------------------------------------------------------------------

void CUnitBlock::CommitRect()
{
    CUnit::CommitRect();
    m_nCommitBlockWidth = m_nBlockWidth;
    m_nCommitBlockHeight = m_nBlockHeight;
}

void CUnitBlock::Zoom(int originX, int originY, double sx, double sy)
{
    if (m_bLocked)
        return;
    CUnit::Zoom(originX, originY, sx, sy);
    m_nBlockWidth = RoundHalfAway(ScaleBase(m_nCommitBlockWidth) * sx);
    m_nBlockHeight = RoundHalfAway(ScaleBase(m_nCommitBlockHeight) * sy);
}

void CUnitBlock::ApplyLayout(const UnitRect& parent)
{
    const int oldWidth = m_rect.w;
    const int oldHeight = m_rect.h;
    CUnit::ApplyLayout(parent);
    m_nBlockWidth = ScaleByArea(m_nCommitBlockWidth, m_rect.w, oldWidth);
    m_nBlockHeight = ScaleByArea(m_nCommitBlockHeight, m_rect.h, oldHeight);
}

void CUnitBlock::DragHandle(UnitView* view, int x0, int y0, int x1, int y1, int handle)
{
    CUnit::DragHandle(nullptr, x0, y0, x1, y1, handle);
    if (m_bLocked || handle < kGripTopLeft || handle > kGripLeft)
        return;
    // Per grip: the fixed point (0 the committed x or y, 1 that plus the
    // size) and how the drag offset enters the factor (-1, +1, 0 none).
    struct Grip {
        int fixedX, fixedY, signX, signY;
    };
    static constexpr Grip kGrips[] = {
        {1, 1, -1, -1}, // 3 top-left
        {1, 1, 0, -1},  // 4 top-middle
        {0, 1, +1, -1}, // 5 top-right
        {0, 0, +1, 0},  // 6 right-middle
        {0, 0, +1, +1}, // 7 bottom-right
        {0, 0, 0, +1},  // 8 bottom-middle
        {1, 0, -1, +1}, // 9 bottom-left
        {1, 1, -1, 0},  // 10 left-middle
    };
    const Grip& g = kGrips[handle - kGripTopLeft];
    const int w = ScaleBase(m_rcCommit.w);
    const int h = ScaleBase(m_rcCommit.h);
    const double sx = static_cast<double>(w + g.signX * (x1 - x0)) / w;
    const double sy = static_cast<double>(h + g.signY * (y1 - y0)) / h;
    Zoom(m_rcCommit.x + g.fixedX * w, m_rcCommit.y + g.fixedY * h, sx, sy);
    if (view)
        view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
}

void CUnitBlock::EndCreate(UnitView* view, int x, int y, int* state)
{
    int baseState = *state;
    CUnit::EndCreate(view, x, y, &baseState);
    if (*state == 1) {
        m_nBlockWidth = m_rect.w / 2;
        m_nBlockHeight = m_rect.h / 2;
    } else if (*state > 2) {
        m_nBlockWidth = std::abs(m_nBlockWidth);
        m_nBlockHeight = std::abs(m_nBlockHeight);
    }
    CommitRect();
    *state = 0;
}

// ---- Drawing ------------------------------------------------------------------------

int CUnitBlock::EffectiveInt(const LinkRecord& link, int field)
{
    int kind = ValueKind::None;
    const int v = GetLinkInt(link, &kind);
    return kind == ValueKind::Int ? v : field;
}

ColorRef CUnitBlock::EffectiveColor()
{
    int kind = ValueKind::None;
    const ColorRef c = GetLinkColor(m_linkColor, &kind);
    return kind == ValueKind::Color ? c : m_crColor;
}

std::optional<platform::gui::Rect> CUnitBlock::BlockRect(const UnitRect& area, int hAlign, int vAlign, int width,
                                                         int height)
{
    const auto across = AlignedSpan(area.x, area.w, width, hAlign);
    const auto down = AlignedSpan(area.y, area.h, height, vAlign);
    if (!across || !down)
        return std::nullopt;
    return platform::gui::Rect{across->first, down->first, across->second, down->second};
}

void CUnitBlock::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const auto block = BlockRect(GetShowRect(), EffectiveInt(m_linkHAlign, m_nHAlign),
                                 EffectiveInt(m_linkVAlign, m_nVAlign), EffectiveInt(m_linkBlockWidth, m_nBlockWidth),
                                 EffectiveInt(m_linkBlockHeight, m_nBlockHeight));
    if (block)
        dc.FillRect(*block, platform::gui::Brush::Solid(EffectiveColor()));
}

// ---- Sheet and registration -----------------------------------------------------

int CUnitBlock::ShowProperties(UnitView* view)
{
    RunBlockSheet(*this, view);
    return 1;
}

void RegisterBlockParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitBlock>(CUnitBlock::kClassType, "CRunBlock", 0));
    registry.Register(DescribeClass<CUnitFrame>(CUnitFrame::kClassType, "CRunFrame", CUnitFrame::kNameString));
}
