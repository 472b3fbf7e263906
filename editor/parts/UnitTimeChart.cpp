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

// Gives the chart's ports their numbers and addresses, builds its name and preview picture, and
// registers the class. Ports lie in one sequence: geometry and Base, the n time scales, four pick
// ports, then the Y scales of the lines that have a scale. GetPortCount, PickPort, ScaleEntry,
// GetPortInfo and GetPortValue all work this layout out from the current sizes of m_pScales and
// the yScales vectors, so a change to the order must be made in all of them together. Drawing
// takes no port values: it uses the frame settings and the lines' random samples.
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

} // namespace

TimeChartItem::TimeChartItem()
{
    for (int& s : samples)
        s = preview_random::Next(100);
}

CUnitTimeChart::CUnitTimeChart() : CUnitTimeChart(nullptr) {}

// The six entries match the initial value of m_nScaleCount; the two have to agree because the port
// numbers are computed from the vector's size.
CUnitTimeChart::CUnitTimeChart(const ProjectContext* project) : CUnit(kClassType), m_pScales(6)
{
    m_pProject = project;
    m_rect.w = kDefaultSize;
    m_rect.h = kDefaultSize;
    const std::vector<ColorRef>& palette = Project().panel.GetPanelPalette();
    // Each colour is tested on its own, so a palette with a single entry changes the grid and
    // leaves the background at its default.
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
    // Old values and links are discarded, not carried over: a = 3 leaves four fresh entries.
    // Addresses obtained earlier from GetPort for time scales are invalid afterwards, and the pick
    // and Y scale ports move to new numbers. The clamp keeps a negative count from turning into a
    // huge size_t.
    m_pScales.assign(static_cast<size_t>(std::max(m_nScaleCount, 0)), TimeScaleEntry{});
}

void CUnitTimeChart::SetItemScaleCount(int a)
{
    m_nYScaleCount = a + 1;
    // Lines without a scale are passed over and own no Y scales; a scale attached to one later has
    // to be sized to m_nYScaleCount by whoever creates it.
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
    // The position in the table is the port number, so Base must stay fifth to agree with
    // kPortBase.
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
    // With six time scales and no scaled line this is 5 + 6 + 4 = 15; a line with six Y scales
    // raises it to 21.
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
    // With n = 6 the pick ports take 11 to 14, so Y scales begin at 15. If two lines have six
    // each, port 22 fails the first line's range 15 to 20, first becomes 21, and the second line's
    // entry 1 is returned.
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

// Either output pointer may be null when the caller wants only the other. On false nothing has
// been written, which lets GetPort go on to ScaleEntry.
bool CUnitTimeChart::PickPort(int port, int** value, LinkRecord** link)
{
    const int pick = port - kFirstTimeScalePort - static_cast<int>(m_pScales.size());
    struct Pick {
        int* value;
        LinkRecord* link;
    };
    // The order here fixes the numbers: 5 + n is the pick address, then info, head and tail.
    // GetPortInfo lists them in the same order, and GetPortValue relies on head being third.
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

// The addresses handed out point into the chart itself, those of scales into vector elements, so
// they must not be kept across a change of the scale counts or lines.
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
    // k is the zero-based number that goes with the shared "Time Scale" caption.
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
    // Pick Head is the third pick port, hence + 2: with n = 6 it is port 13 and Pick Tail is 14.
    const int head = kFirstTimeScalePort + static_cast<int>(m_pScales.size()) + 2;
    int* value = nullptr;
    LinkRecord* link = nullptr;
    if (!GetPort(port, &value, &link))
        return Value::None(ValueKind::Invalid);
    if (port == kPortBase || port == head || port == head + 1) {
        Value linked = EvalLink(*link);
        // The stored field is used only when the link evaluates to kind None; any other result,
        // whatever its kind, is passed on unchanged.
        return linked.kind != ValueKind::None ? linked : Value::Integer(ValueKind::Int, *value);
    }
    return Value::None(ValueKind::NoValue); // known only on the panel
}

// ---- Drawing --------------------------------------------------------------------------

TimeChartFrame CUnitTimeChart::Frame() const
{
    TimeChartFrame f;
    f.grid = m_bGrid != 0;
    f.gridLinesX = m_nGridDivX;
    f.gridLinesY = m_nGridDivY;
    f.gridColor = m_crGrid;
    f.background = m_crBack;
    f.axisColor = m_crAxis;
    f.timeScales = static_cast<int>(m_pScales.size());
    f.yScales = m_nYScaleCount;
    return f;
}

void CUnitTimeChart::DrawLines(platform::gui::Canvas& dc, const platform::gui::Rect& q) const
{
    for (const auto& item : m_items) {
        std::vector<platform::gui::Point> points;
        // Samples are percentages of the height, measured up from the bottom edge. In an area 100
        // wide and 80 high, sample c = 2 with value 25 lies 40 from the left and 20 above the
        // bottom; six points span the width in five steps.
        for (int c = 0; c < TimeChartItem::kSampleCount; ++c)
            points.push_back({q.left + RoundChartCoord(static_cast<double>(c) * q.Width() / 5),
                              q.bottom - q.Height() * item->samples[c] / 100});
        const platform::gui::Pen old = dc.SelectPen(platform::gui::Pen::Solid(item->color));
        dc.Polyline(points);
        // Puts the previous pen back, so a line's colour does not carry over to what is drawn next
        // on the canvas.
        dc.SelectPen(old);
    }
}

void CUnitTimeChart::Draw(platform::gui::Canvas& dc, int)
{
    if (!m_bShow)
        return;
    const UnitRect show = GetShowRect();
    const platform::gui::Rect r{show.x, show.y, show.x + show.w, show.y + show.h};
    // The frame call is an argument and so runs first: the lines land on top of it, inside the
    // rectangle it returns.
    DrawLines(dc, DrawTimeChartFrame(dc, r, Frame()));
}

// ---- Registration -----------------------------------------------------------------------

void RegisterTimeChartParts(UnitRegistry& registry)
{
    UnitClassDescriptor d =
        DescribeClass<CUnitTimeChart>(CUnitTimeChart::kClassType, "CRunTimeChart", CUnitTimeChart::kNameString, true);
    d.defaultWidth = CUnitTimeChart::kDefaultSize;
    d.defaultHeight = CUnitTimeChart::kDefaultSize;
    // Builds a new chart on each call, with one plain line and one scaled line, so that both kinds
    // of line and the Y scale ports are present.
    d.sample = [] {
        auto chart = std::make_unique<CUnitTimeChart>();
        chart->m_items.push_back(std::make_unique<TimeChartItem>());
        auto scaled = std::make_unique<TimeChartItem>();
        scaled->scale = std::make_unique<TimeChartScale>();
        // A new TimeChartScale starts with no Y scales; without this the line would add no ports
        // despite having a scale.
        scaled->scale->yScales.resize(static_cast<size_t>(chart->m_nYScaleCount));
        chart->m_items.push_back(std::move(scaled));
        return std::unique_ptr<CUnit>(std::move(chart));
    };
    registry.Register(std::move(d));
}
