// A figure of lines, arcs, closed shapes and text for the smooth drawing
// calls, in logical units. Angles are degrees clockwise from the x axis.
#pragma once

#include <string_view>
#include <vector>

#include <QPainterPath>

#include "platform/gui/Geometry.h"
#include "platform/gui/Region.h"
#include "platform/LogFont.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

using platform::LogFont;

class Path {
public:
    Path() = default;

    // Lines and arcs join the open figure with a line from its last point.
    void AddLine(PointF a, PointF b);
    void AddLines(const std::vector<PointF>& points);
    void AddArc(const RectF& ellipse, double startDegrees, double sweepDegrees);
    // Each of these is a closed figure of its own.
    void AddRectangle(const RectF& r);
    void AddEllipse(const RectF& r);
    void AddPolygon(const std::vector<PointF>& points);
    void AddPie(const RectF& ellipse, double startDegrees, double sweepDegrees);
    // The outlines of a text, its top left at `origin`.
    void AddString(std::string_view utf8, const LogFont& font, PointF origin);

    void StartFigure();
    void CloseFigure();
    void SetFillMode(FillMode mode);

    bool IsEmpty() const { return m_path.isEmpty(); }
    RectF Bounds() const;
    // The figure flattened into a polygon (for path gradient boundaries).
    std::vector<PointF> Outline() const;
    const QPainterPath& Q() const { return m_path; }

private:
    QPainterPath m_path;
    bool m_open = false;
};

} // namespace platform::gui

VELT_API_END
