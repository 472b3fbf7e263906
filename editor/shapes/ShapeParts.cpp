#include "editor/shapes/ShapeParts.h"

#include "editor/model/UnitRegistry.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "editor/shapes/UnitPaintLine.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/shapes/UnitPaintRectRound.h"

void RegisterShapeParts(UnitRegistry& registry)
{
    UnitClassDescriptor line =
        DescribeClass<CUnitPaintLine>(CUnitPaintLine::kClassType, "CRunPaintLine", CUnitPaintLine::kNameString);
    line.toolIndex = CUnitPaintLine::kToolIndex;
    registry.Register(std::move(line));
    registry.Register(
        DescribeClass<CUnitPaintRect>(CUnitPaintRect::kClassType, "CRunPaintRect", CUnitPaintRect::kNameString));
    registry.Register(DescribeClass<CUnitPaintEllipse>(CUnitPaintEllipse::kClassType, "CRunPaintEllipse",
                                                       CUnitPaintEllipse::kNameString));
    registry.Register(DescribeClass<CUnitPaintRectRound>(CUnitPaintRectRound::kClassType, "CRunPaintRectRound",
                                                         CUnitPaintRectRound::kNameString));
}
