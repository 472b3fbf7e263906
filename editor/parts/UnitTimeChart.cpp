// CUnitTimeChart: members, scales and lines, ports, the preview drawing and
// registration.
#include "editor/parts/UnitTimeChart.h"

#include <algorithm>
#include <iterator>

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/PreviewRandom.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kCaptionBase = 74;           // "Base"
constexpr int kCaptionTimeScale = 58022;   // "Time Scale", then the scale's number
constexpr int kCaptionPickAddress = 58020; // "Current Pick Address"
constexpr int kCaptionPickInfo = 58021;    // "Current Pick Info"
constexpr int kCaptionPickHead = 81;       // "Pick Head"
constexpr int kCaptionPickTail = 82;       // "Pick Tail"
constexpr int kCaptionYScale = 58025;      // "Y Scale"

namespace PortKind = records::PortKind;

// The ports after the time scales, from 5 + n on.
constexpr int kPickPorts = 4;

// Rounded below: 0.5 added and the fraction cut.
int RoundBelow(double v)
{
    return static_cast<int>(v + 0.5);
}

} // namespace

TimeChartItem::TimeChartItem()
{
    for (int& s : samples)
        s = preview_random::Next(100);
}

CUnitTimeChart::CUnitTimeChart() : CUnitTimeChart(nullptr) {}

CUnitTimeChart::CUnitTimeChart(const ProjectContext* project) : CUnit(kClassType), m_pScales(6)
{
    m_pProject = project;
    m_rect.w = kDefaultSize;
    m_rect.h = kDefaultSize;
    const std::vector<ColorRef>& palette = Project().panel.GetPanelPalette();
    if (!palette.empty())
        m_crGrid = palette[0];
    if (palette.size() > 1)
        m_crBack = palette[1];
}

CUnitTimeChart::~CUnitTimeChart() = default;

std::string CUnitTimeChart::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Time Chart" : name;
}

// ---- Scales ---------------------------------------------------------------------

void CUnitTimeChart::SetScaleCount(int a)
{
    m_nScaleCount = a + 1;
    m_pScales.assign(static_cast<size_t>(std::max(m_nScaleCount, 0)), TimeScaleEntry{});
}

void CUnitTimeChart::SetItemScaleCount(int a)
{
    m_nYScaleCount = a + 1;
    for (auto& item : m_items)
        if (item->scale)
            item->scale->yScales.assign(static_cast<size_t>(std::max(m_nYScaleCount, 0)), TimeScaleEntry{});
}

int CUnitTimeChart::LinesWithScale() const
{
    return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const auto& i) { return i->scale != nullptr; }));
}

// ---- Ports ----------------------------------------------------------------------------

PortTable CUnitTimeChart::GetPortTable() const
{
    using T = CUnitTimeChart;
    static constexpr PortDef kPorts[] = {
        kPortDefX,
        kPortDefY,
        kPortDefHeight,
        kPortDefWidth,
        MemberPort<T, &T::m_nBase, &T::m_linkBase>(kCaptionBase, PortKind::Integer, ValueKind::Int),
    };
    return kPorts;
}

int CUnitTimeChart::GetPortCount() const
{
    int count = kFirstTimeScalePort + static_cast<int>(m_pScales.size()) + kPickPorts;
    for (const auto& item : m_items)
        if (item->scale)
            count += static_cast<int>(item->scale->yScales.size());
    return count;
}

// A time scale (5 + k) or a Y scale (after the pick ports).
TimeScaleEntry* CUnitTimeChart::ScaleEntry(int port)
{
    const int n = static_cast<int>(m_pScales.size());
    if (port >= kFirstTimeScalePort && port < kFirstTimeScalePort + n)
        return &m_pScales[static_cast<size_t>(port - kFirstTimeScalePort)];
    int first = kFirstTimeScalePort + n + kPickPorts;
    for (auto& item : m_items) {
        if (!item->scale)
            continue;
        std::vector<TimeScaleEntry>& y = item->scale->yScales;
        if (port >= first && port < first + static_cast<int>(y.size()))
            return &y[static_cast<size_t>(port - first)];
        first += static_cast<int>(y.size());
    }
    return nullptr;
}

bool CUnitTimeChart::PickPort(int port, int** value, LinkRecord** link)
{
    const int pick = port - kFirstTimeScalePort - static_cast<int>(m_pScales.size());
    struct Pick {
        int* value;
        LinkRecord* link;
    };
    const Pick picks[kPickPorts] = {{&m_nPickAddress, &m_linkPickAddress},
                                    {&m_nPickInfo, &m_linkPickInfo},
                                    {&m_nPickHead, &m_linkPickHead},
                                    {&m_nPickTail, &m_linkPickTail}};
    if (pick < 0 || pick >= kPickPorts)
        return false;
    if (value)
        *value = picks[pick].value;
    if (link)
        *link = picks[pick].link;
    return true;
}

bool CUnitTimeChart::GetPort(int port, int** value, LinkRecord** link)
{
    if (port <= kPortBase)
        return CUnit::GetPort(port, value, link);
    if (PickPort(port, value, link))
        return true;
    TimeScaleEntry* entry = ScaleEntry(port);
    if (!entry)
        return false;
    if (value)
        *value = &entry->value;
    if (link)
        *link = &entry->link;
    return true;
}

uint8_t CUnitTimeChart::PortIndexOf(const int* value) const
{
    const uint8_t own = CUnit::PortIndexOf(value);
    if (own != kNoPort)
        return own;
    auto& self = const_cast<CUnitTimeChart&>(*this); // GetPort only hands out addresses
    // In port order; a port number beyond a byte cannot be answered.
    const int count = std::min(GetPortCount(), static_cast<int>(kNoPort));
    for (int port = kPortBase + 1; port < count; ++port) {
        int* address = nullptr;
        if (self.GetPort(port, &address, nullptr) && address == value)
            return static_cast<uint8_t>(port);
    }
    return kNoPort;
}

void CUnitTimeChart::GetPortInfo(std::vector<PortInfo>& out) const
{
    CUnit::GetPortInfo(out);
    for (int k = 0; k < static_cast<int>(m_pScales.size()); ++k)
        out.push_back(PortInfo{kCaptionTimeScale, PortKind::Integer, k});
    out.push_back(PortInfo{kCaptionPickAddress, PortKind::Integer});
    out.push_back(PortInfo{kCaptionPickInfo, PortKind::OwnType});
    out.push_back(PortInfo{kCaptionPickHead, PortKind::Integer});
    out.push_back(PortInfo{kCaptionPickTail, PortKind::Integer});
    for (const auto& item : m_items)
        if (item->scale)
            for (size_t j = 0; j < item->scale->yScales.size(); ++j)
                out.push_back(PortInfo{kCaptionYScale, PortKind::Integer});
}

Value CUnitTimeChart::GetPortValue(int port)
{
    if (port < kPortBase)
        return CUnit::GetPortValue(port);
    const int head = kFirstTimeScalePort + static_cast<int>(m_pScales.size()) + 2;
    int* value = nullptr;
    LinkRecord* link = nullptr;
    if (!GetPort(port, &value, &link))
        return Value::None(ValueKind::Invalid);
    if (port == kPortBase || port == head || port == head + 1) {
        Value linked = EvalLink(*link);
        return linked.kind != ValueKind::None ? linked : Value::Integer(ValueKind::Int, *value);
    }
    return Value::None(ValueKind::NoValue); // known only on the panel
}

// ---- Drawing --------------------------------------------------------------------------

namespace {

void Line(platform::gui::Canvas& dc, int x0, int y0, int x1, int y1)
{
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

} // namespace

void CUnitTimeChart::DrawGrid(platform::gui::Canvas& dc, const platform::gui::Rect& r, platform::gui::Rect& q) const
{
    using platform::gui::Pen;
    using platform::gui::PenStyle;
    dc.FillRect(q, platform::gui::Brush::Solid(m_crBack));
    const ColorRef oldBack = dc.SetBkColor(m_crBack);
    const Pen dotted{PenStyle::Dot, 1, m_crGrid};
    const Pen solid = Pen::Solid(m_crGrid);
    const Pen old = dc.SelectPen(dotted);
    const int n = static_cast<int>(m_pScales.size());
    const int m = m_nYScaleCount;
    // With fewer than two scales an axis has no steps; with no grid lines a step no fine lines.
    const double stepX = n >= 2 ? static_cast<double>(q.Width()) / (n - 1) : 0.0;
    const double stepY = m >= 2 ? static_cast<double>(q.Height()) / (m - 1) : 0.0;
    if (n >= 2 && m_nGridDivX > 0)
        for (int i = 1; i < (n - 1) * m_nGridDivX; ++i) {
            const int x = q.left + RoundBelow(i * stepX / m_nGridDivX);
            dc.SelectPen(i % m_nGridDivX == 0 ? solid : dotted);
            Line(dc, x, q.top, x, q.bottom);
        }
    if (m >= 2 && m_nGridDivY > 0)
        for (int j = 1; j < (m - 1) * m_nGridDivY; ++j) {
            const int y = q.bottom - RoundBelow(j * stepY / m_nGridDivY);
            dc.SelectPen(j % m_nGridDivY == 0 ? solid : dotted);
            Line(dc, q.left, y, q.right, y);
        }
    dc.SelectPen(Pen::Solid(m_crAxis));
    if (n >= 2)
        for (int k = 0; k < n; ++k) {
            const int x = q.left + RoundBelow(k * stepX);
            Line(dc, x, q.bottom, x, r.bottom);
        }
    if (m >= 2)
        for (int l = 0; l < m; ++l) {
            const int y = q.bottom - RoundBelow(l * stepY);
            Line(dc, r.left, y, q.left, y);
        }
    dc.MoveTo(q.right, q.bottom); // the frame
    dc.LineTo(q.right, q.top);
    dc.LineTo(q.left, q.top);
    dc.LineTo(q.left, q.bottom);
    dc.LineTo(q.right, q.bottom);
    dc.SelectPen(old);
    dc.SetBkColor(oldBack);
}

void CUnitTimeChart::DrawAxes(platform::gui::Canvas& dc, const platform::gui::Rect& r, platform::gui::Rect& q) const
{
    const platform::gui::Pen old = dc.SelectPen(platform::gui::Pen::Solid(m_crAxis));
    Line(dc, r.left, q.bottom, r.right, q.bottom); // the time axis and its arrow head
    Line(dc, r.right, q.bottom, r.right - 5, r.bottom);
    Line(dc, r.right, q.bottom, r.right - 5, q.bottom - 5);
    Line(dc, q.left, r.bottom, q.left, r.top); // the value axis and its arrow head
    Line(dc, q.left, r.top, r.left, r.top + 5);
    Line(dc, q.left, r.top, q.left + 5, r.top + 5);
    q.top += 7;
    q.right -= 7;
    const int n = static_cast<int>(m_pScales.size());
    const int m = m_nYScaleCount;
    for (int k = 1; k < n; ++k) {
        const int x = q.left + RoundBelow(static_cast<double>(k) * q.Width() / (n - 1));
        Line(dc, x, q.bottom, x, r.bottom);
    }
    for (int k = 1; k < m; ++k) {
        const int y = q.bottom - RoundBelow(static_cast<double>(k) * q.Height() / (m - 1));
        Line(dc, r.left, y, q.left, y);
    }
    dc.SelectPen(old);
}

void CUnitTimeChart::DrawLines(platform::gui::Canvas& dc, const platform::gui::Rect& q) const
{
    for (const auto& item : m_items) {
        std::vector<platform::gui::Point> points;
        for (int c = 0; c < TimeChartItem::kSampleCount; ++c)
            points.push_back({q.left + RoundBelow(static_cast<double>(c) * q.Width() / 5),
                              q.bottom - q.Height() * item->samples[c] / 100});
        const platform::gui::Pen old = dc.SelectPen(platform::gui::Pen::Solid(item->color));
        dc.Polyline(points);
        dc.SelectPen(old);
    }
}

void CUnitTimeChart::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const UnitRect show = GetShowRect();
    const platform::gui::Rect r{show.x, show.y, show.x + show.w, show.y + show.h};
    platform::gui::Rect q{r.left + 5, r.top, r.right, r.bottom - 5};
    if (m_bGrid)
        DrawGrid(dc, r, q);
    else
        DrawAxes(dc, r, q);
    DrawLines(dc, q);
}

// ---- Registration -----------------------------------------------------------------------

void RegisterTimeChartParts(UnitRegistry& registry)
{
    UnitClassDescriptor d =
        DescribeClass<CUnitTimeChart>(CUnitTimeChart::kClassType, "CRunTimeChart", CUnitTimeChart::kNameString, true);
    d.defaultWidth = CUnitTimeChart::kDefaultSize;
    d.defaultHeight = CUnitTimeChart::kDefaultSize;
    d.sample = [] {
        auto chart = std::make_unique<CUnitTimeChart>();
        chart->m_items.push_back(std::make_unique<TimeChartItem>());
        auto scaled = std::make_unique<TimeChartItem>();
        scaled->scale = std::make_unique<TimeChartScale>();
        scaled->scale->yScales.resize(static_cast<size_t>(chart->m_nYScaleCount));
        chart->m_items.push_back(std::move(scaled));
        return std::unique_ptr<CUnit>(std::move(chart));
    };
    registry.Register(std::move(d));
}
