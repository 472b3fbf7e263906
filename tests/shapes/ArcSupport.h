// The arcs the arc tests start from.
#pragma once

#include <memory>

#include "editor/shapes/UnitPaintArc.h"

// An arc on the ellipse given, from `start` to `end`, its rectangle and
// derived fields following, committed.
inline std::unique_ptr<CUnitPaintArc> ArcOn(CUnitPaintArc::Rect ellipse, CUnitPaintArc::Point start,
                                            CUnitPaintArc::Point end, const ProjectContext* project = nullptr)
{
    auto arc = std::make_unique<CUnitPaintArc>(project);
    arc->m_rcEllipse = ellipse;
    arc->m_ptStart = start;
    arc->m_ptEnd = end;
    arc->SetRectFromBounds();
    arc->SyncGeometry();
    arc->CommitRect();
    return arc;
}
