#include "editor/shapes/ShapeParts.h"

#include "editor/model/UnitRegistry.h"
#include "editor/shapes/UnitPaintArc.h"
#include "editor/shapes/UnitPaintLine.h"
#include "editor/shapes/UnitPaintRect.h"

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
}
