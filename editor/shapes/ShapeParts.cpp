#include "editor/shapes/ShapeParts.h"

#include "editor/model/UnitRegistry.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "editor/shapes/UnitPaintFold.h"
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
    UnitClassDescriptor fold = DescribeClass<CUnitPaintFold>(CUnitPaintFold::kClassType, "CRunPaintFoldPolyline",
                                                             CUnitPaintFold::kNameString);
    // The editor makes a figure by its clicks; checks over every class take a finished polygon.
    fold.sample = [] {
        auto part = std::make_unique<CUnitPaintFold>();
        for (auto [x, y] : {std::pair{10, 10}, std::pair{60, 20}, std::pair{30, 50}, std::pair{10, 10}})
            part->BeginCreate(x, y);
        int state = 1;
        part->EndCreateByDblClk(nullptr, 10, 10, &state);
        return std::unique_ptr<CUnit>(std::move(part));
    };
    registry.Register(std::move(fold));
}
