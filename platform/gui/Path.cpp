/*
 * Collects figures in a QPainterPath, with m_open telling whether the next line or arc continues
 * the current figure or starts a new one. Lines and arcs set the flag; closed shapes, text,
 * StartFigure and CloseFigure clear it.
 */
#include "platform/gui/Path.h"

#include <QFontMetricsF>
#include <QString>

#include "platform/gui/Application.h"
#include "platform/gui/LogFont.h"

namespace platform::gui {

void Path::AddLine(PointF a, PointF b)
{
    if (m_open)
        m_path.lineTo(a.x, a.y);
    else
        m_path.moveTo(a.x, a.y);
    m_path.lineTo(b.x, b.y);
    m_open = true;
}

void Path::AddLines(const std::vector<PointF>& points)
{
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0 && !m_open)
            m_path.moveTo(points[0].x, points[0].y);
        else
            m_path.lineTo(points[i].x, points[i].y);
    }
    // An empty list leaves the flag as it was.
    m_open = m_open || !points.empty();
}

void Path::AddArc(const RectF& e, double start, double sweep)
{
    const QRectF r(e.x, e.y, e.width, e.height);
    // arcTo draws a line from the current point to the start of the arc, so a new figure first has
    // to move there.
    if (!m_open)
        m_path.arcMoveTo(r, -start);
    // Qt counts angles counter-clockwise, hence the negation: start 0 and sweep 90 become 0 and
    // -90, from the right edge down to the bottom.
    m_path.arcTo(r, -start, -sweep);
    m_open = true;
}

void Path::AddRectangle(const RectF& r)
{
    m_path.addRect(r.x, r.y, r.width, r.height);
    m_open = false;
}

void Path::AddEllipse(const RectF& r)
{
    m_path.addEllipse(r.x, r.y, r.width, r.height);
    m_open = false;
}

void Path::AddPolygon(const std::vector<PointF>& points)
{
    if (points.empty())
        return;
    m_path.moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        m_path.lineTo(points[i].x, points[i].y);
    m_path.closeSubpath();
    m_open = false;
}

void Path::AddPie(const RectF& e, double start, double sweep)
{
    const QRectF r(e.x, e.y, e.width, e.height);
    m_path.moveTo(r.center());
    // arcTo adds the first radius from the centre, and closing the subpath adds the second.
    m_path.arcTo(r, -start, -sweep);
    m_path.closeSubpath();
    m_open = false;
}

void Path::AddString(std::string_view utf8, const LogFont& font, PointF origin)
{
    EnsureApplication();
    const QFont f = ToQFont(font, 1.0, true);
    const QFontMetricsF m(f);
    // addText places the baseline, so the ascent is added to bring the top of the text to
    // origin.y.
    m_path.addText(origin.x, origin.y + m.ascent(), f, QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
    m_open = false;
}

void Path::StartFigure()
{
    m_open = false;
}

void Path::CloseFigure()
{
    m_path.closeSubpath();
    m_open = false;
}

void Path::SetFillMode(FillMode mode)
{
    m_path.setFillRule(mode == FillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill);
}

RectF Path::Bounds() const
{
    const QRectF r = m_path.boundingRect();
    return {r.x(), r.y(), r.width(), r.height()};
}

std::vector<PointF> Path::Outline() const
{
    std::vector<PointF> out;
    for (const QPointF& p : m_path.toFillPolygon())
        out.push_back({p.x(), p.y()});
    // Drops the closing point that repeats the first, so a rectangle yields four points and not
    // five.
    if (out.size() > 1 && out.front().x == out.back().x && out.front().y == out.back().y)
        out.pop_back();
    return out;
}

} // namespace platform::gui
