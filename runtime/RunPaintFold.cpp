/*
 * Loads and draws figures made of connected points, closed and filled or open, with one class
 * serving both. The closed flag set at construction decides which fields the record holds, which
 * attributes are answered and which canvas call draws. Points are kept as offsets and turned into
 * screen points at each drawing.
 */
#include "runtime/RunPaintFold.h"

#include "platform/Bytes.h"

namespace gui = platform::gui;

void LoadShapePoints(RunLoad& load, size_t count, std::vector<gui::Point>& points)
{
    // The size per point is two coordinates in the width the record's form uses: with 2-byte
    // coordinates, 10 points need 40 bytes. The vector is sized once, then filled in place.
    points.resize(load.in.count(count, 2 * static_cast<size_t>(load.form.coordBytes), "points"));
    for (gui::Point& point : points) {
        point.x = load.ReadCoord();                               // dx
        point.y = load.ReadCoord();                               // dy
    }
}

void CRunPaintFold::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                         // head
    LoadCoord(load, m_nX, m_opX);                                 // x
    LoadCoord(load, m_nY, m_opY);                                 // y
    m_nHeight = load.ReadCoord();                                 // height
    m_nWidth = load.ReadCoord();                                  // width
    LoadShapePoints(load, load.in.u8(), m_offsets);               // n, the points
    m_points.resize(m_offsets.size());
    LoadByte(load, m_style);                                      // pen style
    LoadColor(load, m_lineColor);                                 // line colour
    // An open figure's record ends with the line colour; reading on would consume data that is not
    // its own.
    if (m_bClosed) {
        LoadByte(load, m_fill);                                   // fill flag
        LoadColor(load, m_fillColor);                             // fill colour
    }
}

bool CRunPaintFold::GetProperty(int attribute, CRunValue* out)
{
    switch (attribute) {
    case 0: return AnswerLong(out, m_nX);
    case 1: return AnswerLong(out, m_nY);
    case 2: return AnswerLong(out, m_style.value);
    case 3: return AnswerColor(out, m_lineColor.value);
    // For an open figure the test stops before the answer is written, so the call returns false
    // and leaves `out` alone.
    case 4: return m_bClosed && AnswerFlag(out, m_fill.value != 0);
    case 5: return m_bClosed && AnswerColor(out, m_fillColor.value);
    default: return false;
    }
}

int CRunPaintFold::Execute(RunContext* ctx, gui::Canvas* dc, CRunValue* result)
{
    const gui::Point p = GetPos(ctx);
    const int style = IntNow(ctx, m_style);
    const gui::ColorRef line = ColorNow(ctx, m_lineColor);
    // An open figure evaluates neither fill operand. A closed one evaluates the fill colour even
    // when the flag is clear.
    const bool fill = m_bClosed && FlagNow(ctx, m_fill);
    const gui::ColorRef fillColor = m_bClosed ? ColorNow(ctx, m_fillColor) : 0;
    const auto pen = ShapePen(style, 1, line);
    if (!dc || !pen)
        return Done(result);
    const gui::Point o = Origin();
    // With origin (10, 20), position (5, 5) and offset (3, -2) the screen point is (18, 23).
    for (size_t i = 0; i < m_offsets.size(); ++i)
        m_points[i] = {o.x + p.x + m_offsets[i].x, o.y + p.y + m_offsets[i].y};
    const ShapeTools tools(*dc, *pen, FillBrush(fill, fillColor));
    if (m_bClosed)
        dc->Polygon(m_points);
    else
        dc->Polyline(m_points);
    return Done(result);
}
