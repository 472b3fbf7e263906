// The rectangle's sheet: the line page, the colour page, the fill page and
// the position page.
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintRect.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStringFrameColor = 139; // "Frame Color"

} // namespace

int RunRectSheet(CUnitPaintRect& rect, UnitView* view)
{
    UnitSheetHost host(rect.Project().panelPath);
    CProperty sheet(platform::res::ResString(CUnitPaintRect::kNameString), host);
    sheet.m_pUnit = &rect;
    sheet.m_pView = view;

    CPageLineStyle style;
    style.FillFrom(rect);
    sheet.AddPage(style);

    CHuetabCommon colors;
    AddShapeColourPage(sheet, colors, rect, view, kStringFrameColor, &rect.m_crLine);

    CPageFill fill(ShapeColourTable(rect));
    fill.m_pView = view;
    sheet.AddPage(fill);

    std::unique_ptr<CPlacardCommon> position = MakeShapePositionPage(rect);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitPaintRect::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunRectSheet(*this, view);
    return 1;
}
