// The ellipse's sheet: the line page, the colour page with the fill flag,
// the fill colour and the frame colour, the fill page and the position page.
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintEllipse.h"
#include "outside/huetab/CHuetabCommon.h"
#include "platform/resources/ResourceModule.h"

int RunEllipseSheet(CUnitPaintEllipse& ellipse, UnitView* view)
{
    using platform::res::ResString;
    return RunFilledShapeSheet(ellipse, view, ResString(CUnitPaintEllipse::kSheetCaption), nullptr,
                               [&](CHuetabCommon& colors) {
                                   colors.SetCheckBox(ResString(kStringFill), 0, 1);
                                   colors.AppendCheck(&ellipse.m_bFill, 1);
                                   colors.AddItem(ResString(kStringFillColor), &ellipse.m_fill.word[0], 1);
                                   colors.AddItem(ResString(kStringFrameColor), &ellipse.m_crLine);
                               });
}

int CUnitPaintEllipse::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunEllipseSheet(*this, view);
    return 1;
}
