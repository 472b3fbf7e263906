// The rectangle's sheet: the line page, the colour page with the frame
// colour, the fill page and the position page.
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintRect.h"
#include "outside/huetab/CHuetabCommon.h"
#include "platform/resources/ResourceModule.h"

int RunRectSheet(CUnitPaintRect& rect, UnitView* view, platform::gui::PropertyPage* ownPage)
{
    return RunFilledShapeSheet(rect, view, rect.GetName(), ownPage, [&](CHuetabCommon& colors) {
        colors.AddItem(platform::res::ResString(kStringFrameColor), &rect.m_crLine);
    });
}

int CUnitPaintRect::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunRectSheet(*this, view);
    return 1;
}
