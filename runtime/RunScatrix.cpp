/*
 * Draws X/Y values as points inside a box. Load reads a record in which early flags decide what
 * follows. Execute resolves position, size and colours, draws the box and asks Points for pixel
 * positions. Points takes raw bytes from the address operands and lets RunScatrixFormat turn each
 * value into a fraction of its axis. The line and the marks are then drawn from the same list of
 * points.
 */
#include "runtime/RunScatrix.h"

#include <algorithm>
#include <cstring>

#include "common/RunValue.h"
#include "platform/Bytes.h"

namespace gui = platform::gui;

namespace {

enum DrawStyle { kLine, kMarks, kLineAndMarks };
enum PointShape { kSquare, kCircle };
enum Format { kDec, kHex, kFloat, kUnsigned };

// Works from the highest byte down, so the first byte ends up lowest: bytes 34 12 (hex) with width
// 2 give 0x1234. The width may be at most 4.
uint32_t Little(const uint8_t* bytes, int width)
{
    uint32_t v = 0;
    for (int b = width - 1; b >= 0; --b)
        v = v << 8 | bytes[b];
    return v;
}

float FloatOf(uint32_t bits)
{
    float f = 0;
    // Copies the bits unchanged, where a cast would convert the number: 0x3F800000 becomes 1.0.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// `f` of `extent - 1` pixels.
int Across(double f, int extent)
{
    // The factor is extent - 1 so that 1.0 still falls on the last pixel: with extent 101, 0.5
    // gives 50 and 1.0 gives 100.
    return static_cast<int>(f * (extent - 1));
}

} // namespace

double RunScatrixFormat::Number(const uint8_t* bytes) const
{
    const uint32_t v = Little(bytes, Width());
    if (Width() == 4)
        return Bound(v);
    // One register needs its own sign extension from 16 bits: 0xFFFE is -2 in decimal format and
    // 65534 in every other.
    if (format == kDec)
        return static_cast<int16_t>(v);
    return v;
}

// Bounds take 32 bits in the record even for a one-register axis, so a decimal lower bound of -100
// must be stored as 0xFFFFFF9C, not as 0xFF9C.
double RunScatrixFormat::Bound(uint32_t bits) const
{
    switch (format) {
    case kDec: return static_cast<int32_t>(bits);
    case kFloat: return FloatOf(bits);
    default: return bits;
    }
}

std::optional<double> RunScatrixFormat::Fraction(double value) const
{
    // A lower bound above the upper one turns the axis round: from 100 to 0 the span is -100, and
    // the value 25 gives 0.75.
    const double lo = Bound(lower), span = Bound(upper) - lo;
    if (span == 0)
        return std::nullopt;
    // Values outside the bounds are moved to the edge, not dropped: 150 between 0 and 100 gives
    // 1.0.
    return std::clamp((value - lo) / span, 0.0, 1.0);
}

// The record holds operands only for a linked part; reading one regardless would shift every field
// after it.
void CRunScatrix::LoadOperand(RunLoad& load, CRunOperand& operand)
{
    if (IsLinked())
        operand.Load(load);
}

RunScatrixFormat CRunScatrix::LoadFormat(RunLoad& load)
{
    RunScatrixFormat f;
    f.format = load.in.u8();                                      // format
    f.length = load.in.u8();                                      // length
    f.upper = load.in.u32();                                      // upper bound
    f.lower = load.in.u32();                                      // lower bound
    return f;
}

// The fields carry no tags, so the order of these reads is the format. Dynamic size, share buffer
// and register control must each be read before the fields that depend on them.
void CRunScatrix::Load(RunLoad& load)
{
    CRunPosUnit::Load(load);                                      // head, position
    LoadOperand(load, m_opFirstScan);                             // Screen First Scan
    m_bDynamicSize = load.in.u8() != 0;                           // dynamic size
    m_bufferSize.value = static_cast<int>(load.in.u32());        // buffer size
    if (m_bDynamicSize)
        LoadOperand(load, m_bufferSize.op);
    m_bShareBuffer = load.in.u8() != 0;                           // share buffer
    m_dwXPickReg = load.in.u32();                                 // X pick register
    LoadOperand(load, m_opXPickData);                             // X Pick Data, X Data Address
    LoadOperand(load, m_opXDataAddress);
    if (!m_bShareBuffer) {
        m_dwYPickReg = load.in.u32();                             // Y pick register
        LoadOperand(load, m_opYPickData);                         // Y Pick Data, Y Data Address
        LoadOperand(load, m_opYDataAddress);
    }
    m_xFormat = LoadFormat(load);                                 // X format, Y format
    m_yFormat = LoadFormat(load);
    m_byDrawStyle = load.in.u8();                                 // draw style
    m_bRegisterControl = load.in.u8() != 0;                       // register control
    m_byDrawMode = load.in.u8();                                  // draw mode
    if (m_bRegisterControl) {
        LoadOperand(load, m_opDrawAgain);                         // Draw again, Draw Mode
        LoadOperand(load, m_opDrawMode);
    }
    m_bTransparent = load.in.u8() != 0;                           // transparent
    LoadColor(load, m_frame);                                     // frame, back, fold, point colour
    LoadColor(load, m_back);
    LoadColor(load, m_fold);
    LoadColor(load, m_point);
    m_dwPointSize = load.in.u32();                                // point size, shape
    m_byPointShape = load.in.u8();
    m_dwLineWidth = load.in.u32();                                // line width, style
    m_byLineStyle = load.in.u8();
}

// Answers the stored values and does not evaluate the operands that may replace them while
// drawing.
bool CRunScatrix::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 5: return AnswerColor(out, m_frame.value);
    case 6: return AnswerColor(out, m_back.value);
    case 7: return AnswerColor(out, m_fold.value);
    case 8: return AnswerColor(out, m_point.value);
    case 9: return AnswerLong(out, m_byDrawMode);
    case 10: return AnswerLong(out, m_bufferSize.value);
    case 15: return AnswerFlag(out, m_bRegisterControl);
    default: return CRunPosUnit::GetProperty(attribute, out);
    }
}

// Gives the pixel position of each point inside r, or an empty list when an address operand fails
// or has no data. Width and height of r must be positive.
std::vector<gui::Point> CRunScatrix::Points(RunContext* ctx, const gui::Rect& r) const
{
    std::vector<gui::Point> points;
    CRunValue xs, ys;
    if (!m_opXDataAddress.Evaluate(ctx, &xs) || !xs.GetData())
        return points;
    const int xw = m_xFormat.Width(), yw = m_yFormat.Width();
    int count = std::max(IntNow(ctx, m_bufferSize), 0);
    const uint8_t* x = xs.GetData();
    const uint8_t* y = nullptr;
    int stride = xw;
    if (m_bShareBuffer) {
        // Each X is followed by its Y: with a 2-byte X and a 4-byte Y a point takes 6 bytes, so 20
        // bytes hold 3 whole points.
        stride = xw + yw;
        y = x + xw;
        count = std::min(count, xs.GetSize() / stride);
    } else {
        if (!m_opYDataAddress.Evaluate(ctx, &ys) || !ys.GetData())
            return points;
        y = ys.GetData();
        // The scarcest source sets the count: buffer size 10 with 12 bytes of X and 20 of Y, 2
        // bytes per value, gives 6 points.
        count = std::min({count, xs.GetSize() / xw, ys.GetSize() / yw});
    }
    const int yStride = m_bShareBuffer ? stride : yw;
    for (int i = 0; i < count; ++i) {
        const std::optional<double> fx = m_xFormat.Fraction(m_xFormat.Number(x + i * stride));
        const std::optional<double> fy = m_yFormat.Fraction(m_yFormat.Number(y + i * yStride));
        // Equal bounds affect every point of the axis alike, so the whole list is given up.
        if (!fx || !fy)
            return {};
        // Canvas rows grow downwards, so Y is counted up from the last row: with bottom 200 and
        // height 101, 0.5 gives 200 - 1 - 50 = 149.
        points.push_back({r.left + Across(*fx, r.Width()), r.bottom - 1 - Across(*fy, r.Height())});
    }
    return points;
}

void CRunScatrix::DrawMarks(gui::Canvas& dc, const std::vector<gui::Point>& points, gui::ColorRef color) const
{
    // Limited while still unsigned, so that a huge stored size cannot turn negative as an int.
    const int s = static_cast<int>(std::min<uint32_t>(m_dwPointSize, 0x7FFF));
    const ShapeTools tools(dc, gui::Pen::Solid(color), gui::Brush::Solid(color));
    for (const gui::Point& p : points) {
        const gui::Rect mark{p.x - s, p.y - s, p.x + s, p.y + s};
        // A shape value other than these two draws nothing.
        if (m_byPointShape == kSquare)
            dc.FillRect(mark, gui::Brush::Solid(color));
        else if (m_byPointShape == kCircle)
            dc.Ellipse(mark);
    }
}

int CRunScatrix::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    // Position, size and colours are worked out before the canvas check, so this happens in a pass
    // without a canvas too.
    const gui::Point p = GetPos(ctx);
    const int height = GetHeight(ctx);
    const int width = GetWidth(ctx);
    const gui::ColorRef frame = ColorNow(ctx, m_frame);
    const gui::ColorRef back = ColorNow(ctx, m_back);
    const gui::ColorRef fold = ColorNow(ctx, m_fold);
    const gui::ColorRef point = ColorNow(ctx, m_point);
    if (!dc)
        return Done(result);
    const gui::Point o = Origin();
    const gui::Rect r{o.x + p.x, o.y + p.y, o.x + p.x + width, o.y + p.y + height};
    {
        // The braces end the life of these tools before the line and the marks set up their own.
        const ShapeTools tools(*dc, gui::Pen::Solid(frame), FillBrush(!m_bTransparent, back));
        dc->Rectangle(r);
    }
    // The box has been drawn by now, but Across needs at least one pixel in each direction.
    if (width <= 0 || height <= 0)
        return Done(result);
    const std::vector<gui::Point> points = Points(ctx, r);
    if (m_byDrawStyle == kLine || m_byDrawStyle == kLineAndMarks) {
        const int lineWidth = static_cast<int>(std::min<uint32_t>(m_dwLineWidth, 0x7FFF));
        // Without a pen for this style the line is left out, and the marks are still drawn.
        if (const std::optional<gui::Pen> pen = ShapePen(m_byLineStyle, lineWidth, fold)) {
            const ShapeTools tools(*dc, *pen, gui::Brush::Hollow());
            dc->Polyline(points);
        }
    }
    if (m_byDrawStyle == kMarks || m_byDrawStyle == kLineAndMarks)
        DrawMarks(*dc, points, point);
    return Done(result);
}
