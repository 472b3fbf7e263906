#include "editor/shapes/ShapeParts.h"

#include "editor/model/UnitRegistry.h"
#include "editor/shapes/UnitPaintArc.h"
#include "editor/shapes/UnitPaintBlockEx.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "editor/shapes/UnitPaintFold.h"
#include "editor/shapes/UnitPaintLine.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/shapes/UnitPaintRectRound.h"

namespace {

// The editor makes a figure by its clicks; checks over every class take a
// finished polygon.
template <class T> std::unique_ptr<CUnit> EnteredPolygon()
{
    auto part = std::make_unique<T>();
    for (auto [x, y] : {std::pair{10, 10}, std::pair{60, 20}, std::pair{30, 50}, std::pair{10, 10}})
        part->BeginCreate(x, y);
    int state = 1;
    part->EndCreateByDblClk(nullptr, 10, 10, &state);
    return part;
}

} // namespace

void RegisterShapeParts(UnitRegistry& registry)
{
    UnitClassDescriptor line =
        DescribeClass<CUnitPaintLine>(CUnitPaintLine::kClassType, "CRunPaintLine", CUnitPaintLine::kNameString);
    line.toolIndex = CUnitPaintLine::kToolIndex;
    registry.Register(std::move(line));
    registry.Register(
        DescribeClass<CUnitPaintRect>(CUnitPaintRect::kClassType, "CRunPaintRect", CUnitPaintRect::kNameString));
    registry.Register(
        DescribeClass<CUnitPaintArc>(CUnitPaintArc::kClassType, "CRunPaintArc", CUnitPaintArc::kNameString));
    registry.Register(DescribeClass<CUnitPaintEllipse>(CUnitPaintEllipse::kClassType, "CRunPaintEllipse",
                                                       CUnitPaintEllipse::kNameString));
    registry.Register(DescribeClass<CUnitPaintRectRound>(CUnitPaintRectRound::kClassType, "CRunPaintRectRound",
                                                         CUnitPaintRectRound::kNameString));
    UnitClassDescriptor fold = DescribeClass<CUnitPaintFold>(CUnitPaintFold::kClassType, "CRunPaintFoldPolyline",
                                                             CUnitPaintFold::kNameString);
    fold.sample = EnteredPolygon<CUnitPaintFold>;
    registry.Register(std::move(fold));
    UnitClassDescriptor block = DescribeClass<CUnitPaintBlockEx>(CUnitPaintBlockEx::kClassType, "CRunPaintBlockEx", 0);
    block.toolIndex = CUnitPaintBlockEx::kToolIndex;
    block.sample = EnteredPolygon<CUnitPaintBlockEx>;
    registry.Register(std::move(block));
}
