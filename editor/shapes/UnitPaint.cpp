#include "editor/shapes/UnitPaint.h"

#include <algorithm>
#include <cmath>

#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/panel/PanelColorModel.h"
#include "outside/function/FunctionLibrary.h"

namespace {

constexpr int kCaptionForeColor = 134; // "Fore Color"
constexpr int kCaptionBackColor = 136; // "Back Color"

CUnitPaint& Shape(CUnit& unit)
{
    return static_cast<CUnitPaint&>(unit);
}

template <int I> int* Word(CUnit& unit)
{
    return reinterpret_cast<int*>(&Shape(unit).m_fill.word[I]);
}

template <int I> int* LinearColor(CUnit& unit)
{
    return reinterpret_cast<int*>(&Shape(unit).m_fill.linear[I]);
}

template <int I> LinkRecord* FillLink(CUnit& unit)
{
    return &Shape(unit).m_linkFillColor[I];
}

constexpr PortDef FillRow(int captionId, const char* caption, int* (*value)(CUnit&), LinkRecord* (*link)(CUnit&),
                          int captionArg = -1, bool colourValue = true)
{
    return PortDef{captionId, records::PortKind::Color, value, link, ValueKind::Color, caption, captionArg,
                   colourValue};
}

constexpr PortDef kSolidRows[] = {FillRow(0, "Solid Color", Word<0>, FillLink<0>)};
// The Dot port shows the density: a colour port whose value is no colour.
constexpr PortDef kDotRows[] = {FillRow(0, "Solid Color", Word<0>, FillLink<0>, -1, false)};
constexpr PortDef kMeekRows[] = {FillRow(0, "Meek Color", Word<0>, FillLink<0>)};
constexpr PortDef kHatchRows[] = {FillRow(kCaptionForeColor, nullptr, Word<0>, FillLink<0>),
                                  FillRow(kCaptionBackColor, nullptr, Word<1>, FillLink<1>)};
constexpr PortDef kLinearRows[] = {
    FillRow(0, "Linear Color%d", LinearColor<0>, FillLink<0>, 1),
    FillRow(0, "Linear Color%d", LinearColor<1>, FillLink<1>, 2),
    FillRow(0, "Linear Color%d", LinearColor<2>, FillLink<2>, 3),
    FillRow(0, "Linear Color%d", LinearColor<3>, FillLink<3>, 4),
    FillRow(0, "Linear Color%d", LinearColor<4>, FillLink<4>, 5),
};
constexpr PortDef kCenterarRows[] = {FillRow(0, "Center Color", Word<0>, FillLink<0>),
                                     FillRow(0, "Surround Color", Word<1>, FillLink<1>)};

ColorRef InitialLineColor(const panel::PanelSettings& panel)
{
    return panel::GetInverseColor(panel, panel.GetBackground());
}

} // namespace

// ---- Construction ------------------------------------------------------------------

CUnitPaint::CUnitPaint(int classType, const ProjectContext* project) : CUnit(classType)
{
    m_pProject = project;
    const panel::PanelSettings& panel = Project().panel;
    m_crLine = InitialLineColor(panel);
    m_fill.word[0] = panel.GetBackground();
}

CUnitPaint::~CUnitPaint() = default;

// ---- Ports --------------------------------------------------------------------------

PortTable CUnitPaint::GetPortTable() const
{
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        LineStyleRow(kCaptionFrameStyle),
        LineWidthRow(kCaptionFrameWidth),
        LineColorRow(kCaptionFrameColor),
    };
    static_assert(std::size(kPorts) == kLinePortCount);
    return kPorts;
}

int CUnitPaint::FillColorCount(int kind)
{
    return static_cast<int>(FillRows(kind).size());
}

int CUnitPaint::GetFillColorCount() const
{
    return FillColorCount(m_nFillKind);
}

PortTable CUnitPaint::FillRows(int kind)
{
    switch (kind) {
    case FillKind::Solid: return kSolidRows;
    case FillKind::Dot: return kDotRows;
    case FillKind::Meek: return kMeekRows;
    case FillKind::Hatch: return kHatchRows;
    case FillKind::Linear: return kLinearRows;
    case FillKind::Centerar: return kCenterarRows;
    default: return {};
    }
}

void CUnitPaint::AddFillPortInfo(std::vector<PortInfo>& out) const
{
    for (const PortDef& row : FillRows(m_nFillKind))
        out.push_back({row.captionId, row.kind, row.captionArg, row.caption ? row.caption : "", row.colourValue});
}

bool CUnitPaint::GetFillPort(int port, int** value, LinkRecord** link, int first)
{
    const PortTable rows = FillRows(m_nFillKind);
    const int i = port - first;
    if (i < 0 || i >= static_cast<int>(rows.size()))
        return false;
    if (value)
        *value = rows[static_cast<size_t>(i)].value(*this);
    if (link)
        *link = rows[static_cast<size_t>(i)].link(*this);
    return true;
}

uint8_t CUnitPaint::FillPortIndexOf(const int* value, uint8_t first) const
{
    const PortTable rows = FillRows(m_nFillKind);
    auto& self = const_cast<CUnitPaint&>(*this); // the rows' accessors only take addresses
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value(self) == value)
            return static_cast<uint8_t>(first + i);
    return kNoPort;
}

Value CUnitPaint::GetFillPortValue(int port, int first)
{
    int* value = nullptr;
    LinkRecord* link = nullptr;
    if (!GetFillPort(port, &value, &link, first))
        return Value::None(ValueKind::Invalid);
    if (link->IsBound())
        return EvalLink(*link);
    return Value::Integer(ValueKind::Color, static_cast<uint32_t>(*value));
}

CUnitPaint::FillPortTables::FillPortTables(PortTable head)
{
    for (int kind = 0; kind <= FillKind::Count; ++kind) {
        std::vector<PortDef>& table = m_tables[static_cast<size_t>(kind)];
        table.assign(head.begin(), head.end());
        const PortTable rows = FillRows(kind);
        table.insert(table.end(), rows.begin(), rows.end());
    }
}

PortTable CUnitPaint::FillPortTables::For(int kind) const
{
    const bool known = kind >= 0 && kind < FillKind::Count;
    return m_tables[static_cast<size_t>(known ? kind : FillKind::Count)];
}

// ---- Passes over the links -------------------------------------------------------

void CUnitPaint::ForEachShapeLink(const std::function<void(LinkRecord&)>& f)
{
    f(m_linkLineColor);
    f(m_linkLineStyle);
    f(m_linkLineWidth);
    for (LinkRecord& link : m_linkFillColor)
        f(link);
    f(m_linkFill);
}

void CUnitPaint::UnlinkUnits(const std::vector<CUnit*>& removed)
{
    CUnit::UnlinkUnits(removed);
    ForEachShapeLink([&](LinkRecord& link) { UnlinkRemoved(link, removed); });
}

void CUnitPaint::ResolveAttrLinks()
{
    CUnit::ResolveAttrLinks();
    ForEachShapeLink([](LinkRecord& link) { ResolveLinkAttr(link); });
}

void CUnitPaint::CollectLinkedVars(std::vector<CUnit*>& vars)
{
    CUnit::CollectLinkedVars(vars);
    ForEachShapeLink([&](LinkRecord& link) {
        if (link.var && std::find(vars.begin(), vars.end(), link.var) == vars.end())
            vars.push_back(link.var);
    });
}

// ---- Constant folding --------------------------------------------------------------

void CUnitPaint::FoldConstantLinks()
{
    CUnit::FoldConstantLinks();
    FoldLineLinks();
}

void CUnitPaint::FoldLineLinks()
{
    FoldByteLink(m_nLineStyle, m_linkLineStyle); // the records write the style code in one byte
    FoldIntLink(m_nLineWidth, m_linkLineWidth);
    FoldColorLink(m_crLine, m_linkLineColor);
}

void CUnitPaint::FoldFillLinks()
{
    const PortTable rows = FillRows(m_nFillKind);
    for (size_t i = 0; i < rows.size(); ++i) {
        LinkRecord& link = m_linkFillColor[i];
        if (rows[i].colourValue)
            FoldColorLink(*reinterpret_cast<ColorRef*>(rows[i].value(*this)), link);
        else
            FoldIntLink(*rows[i].value(*this), link); // the Dot density
    }
}

// ---- Colours ------------------------------------------------------------------------

bool CUnitPaint::SetColors(ColorRef a, ColorRef b)
{
    m_crLine = a;
    m_fill.word[0] = b;
    return true;
}

std::vector<ColorRef*> CUnitPaint::FillColors()
{
    std::vector<ColorRef*> colours;
    for (const PortDef& row : FillRows(m_nFillKind))
        if (row.colourValue)
            colours.push_back(reinterpret_cast<ColorRef*>(row.value(*this)));
    return colours;
}

void CUnitPaint::MatchPanelColors()
{
    CUnit::MatchPanelColors();
    const panel::PanelSettings& panel = Project().panel;
    panel::MatchPanelColor(panel, m_crLine);
    for (ColorRef* c : FillColors())
        panel::MatchPanelColor(panel, *c);
}

// ---- Geometry -------------------------------------------------------------------------

void CUnitPaint::Zoom(int originX, int originY, double sx, double sy)
{
    CUnit::Zoom(originX, originY, sx, sy);
    m_bCacheDirty = 1;
}

void CUnitPaint::ApplyLayout(const UnitRect& parent)
{
    CUnit::ApplyLayout(parent);
    m_bCacheDirty = 1;
}

// ---- Values in range ------------------------------------------------------------------

int CUnitPaint::LinearColorCount() const
{
    return std::clamp(m_fill.colorCount, 2, kMaxFillColors);
}

int CUnitPaint::HatchStyle() const
{
    return std::clamp(m_fill.hatchStyle, 0, 52);
}

int CUnitPaint::DotDensity(int density)
{
    return std::clamp(density, 1, 8);
}

int CUnitPaint::LinkedInt(const LinkRecord& link, int field)
{
    int kind = ValueKind::None;
    const int v = GetLinkInt(link, &kind);
    return kind == ValueKind::Int ? v : field;
}

ColorRef CUnitPaint::LinkedColor(const LinkRecord& link, ColorRef field)
{
    int kind = ValueKind::None;
    const ColorRef c = GetLinkColor(link, &kind);
    return kind == ValueKind::Color ? c : field;
}

platform::gui::Pen CUnitPaint::LinePen(int width, ColorRef colour) const
{
    using platform::gui::PenStyle;
    const bool known = m_nLineStyle >= static_cast<int>(PenStyle::Solid)
                       && m_nLineStyle <= static_cast<int>(PenStyle::InsideFrame);
    const PenStyle style = known ? static_cast<PenStyle>(m_nLineStyle) : PenStyle::Solid;
    return platform::gui::Pen{style, width, colour, true};
}

uint8_t CUnitPaint::GetLineStyleCode() const
{
    return static_cast<uint8_t>(m_nLineStyle & 0xFF);
}

// ---- Dot pattern ------------------------------------------------------------------------

namespace {

// Rows of the nine pixels in bits 7, 6, 5, per density 1..8.
constexpr uint8_t kDotRowsByDensity[8][3] = {
    {0x60, 0xE0, 0xE0}, {0xC0, 0x60, 0xE0}, {0xA0, 0x60, 0xC0}, {0xA0, 0x40, 0xA0},
    {0x40, 0xA0, 0x40}, {0x80, 0x20, 0x40}, {0x00, 0x20, 0x80}, {0x00, 0x40, 0x00},
};

// One pixel to the right within the three bits: bit 5 moves to bit 7.
uint8_t RotateRight(uint8_t row)
{
    return static_cast<uint8_t>(((row >> 1) & 0x60) | ((row & 0x20) << 2));
}

// One pixel to the left: bit 7 moves to bit 5.
uint8_t RotateLeft(uint8_t row)
{
    return static_cast<uint8_t>(((row << 1) & 0xC0) | ((row & 0x80) >> 2));
}

// The remainder in 0..2, so that a shape left or above the screen's origin
// keeps its pattern aligned to it.
int Mod3(int v)
{
    return ((v % 3) + 3) % 3;
}

bool IsDarkBackground(ColorRef c)
{
    return panel::RedOf(c) * 50 + panel::GreenOf(c) * 17 + panel::BlueOf(c) * 33 < 12800;
}

} // namespace

void CUnitPaint::GetDotPattern(int density, uint8_t pattern[6]) const
{
    int d = DotDensity(density);
    if (IsDarkBackground(Project().panel.GetBackground()))
        d = 9 - d;
    uint8_t rows[3] = {kDotRowsByDensity[d - 1][0], kDotRowsByDensity[d - 1][1], kDotRowsByDensity[d - 1][2]};
    const UnitRect shown = GetShowRect();
    const int sx = Mod3(shown.x);
    const int sy = Mod3(shown.y);
    for (uint8_t& row : rows)
        row = sx == 1 ? RotateRight(row) : sx == 2 ? RotateLeft(row) : row;
    const uint8_t old[3] = {rows[0], rows[1], rows[2]};
    for (int i = 0; i < 3; ++i)
        rows[i] = old[(i + 3 - sy) % 3]; // sy 1: row 0 takes row 2; sy 2: row 0 takes row 1
    for (int i = 0; i < 3; ++i) {
        pattern[2 * i] = rows[i];
        pattern[2 * i + 1] = 0;
    }
}

// ---- Meek colour ----------------------------------------------------------------------

namespace {

uint8_t MeekChannel(int ch, int ratio)
{
    const double step = ratio > 0 ? ratio * (255 - ch) / 100.0 : ratio * ch / 100.0;
    return static_cast<uint8_t>(ch + static_cast<int>(std::trunc(step)));
}

} // namespace

ColorRef CUnitPaint::MeekColor(ColorRef c, int ratio, const panel::PanelSettings& panel,
                               const function_api::FunctionLibrary& function)
{
    ratio = std::clamp(ratio, -100, 100);
    if (ratio == 0)
        return c;
    uint8_t r = MeekChannel(panel::RedOf(c), ratio);
    uint8_t g = MeekChannel(panel::GreenOf(c), ratio);
    uint8_t b = MeekChannel(panel::BlueOf(c), ratio);
    if (!panel.GetPanelPalette().empty())
        function.TransformPixel(r, g, b, panel.GetPanelPalette()); // missing: the colour as computed
    return panel::Rgb(r, g, b);
}

ColorRef CUnitPaint::GetMeekColor(ColorRef c, int ratio) const
{
    return MeekColor(c, ratio, Project().panel, SharedFunctionLibrary());
}
