// The line's sheet: the line page, the colour page and the position page.
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintLine.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kSheetCaption = 57842; // "Line"
constexpr int kStringColor = 130;    // "Color"

} // namespace

int RunLineSheet(CUnitPaintLine& line, UnitView* view)
{
    UnitSheetHost host(line.Project().panelPath);
    CProperty sheet(platform::res::ResString(kSheetCaption), host);
    sheet.m_pUnit = &line;
    sheet.m_pView = view;

    CPageLineStyle style;
    style.FillFrom(line);
    sheet.AddPage(style);

    CHuetabCommon colors;
    AddShapeColourPage(sheet, colors, line, view, kStringColor, &line.m_crLine);

    std::unique_ptr<CPlacardCommon> position = MakeShapePositionPage(line);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitPaintLine::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunLineSheet(*this, view);
    return 1;
}
