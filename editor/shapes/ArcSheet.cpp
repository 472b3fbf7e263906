// The arc's sheet: the line page, the arc and pie pages, the fill page of a
// pie, the colour page and the position page.
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/PageArc.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintArc.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

int RunArcSheet(CUnitPaintArc& arc, UnitView* view)
{
    UnitSheetHost host(arc.Project().panelPath);
    CProperty sheet(platform::res::ResString(arc.m_bPie ? CUnitPaintArc::kPieString : CUnitPaintArc::kNameString),
                    host);
    sheet.m_pUnit = &arc;
    sheet.m_pView = view;

    CPageLineStyle style;
    style.FillFrom(arc);
    sheet.AddPage(style);

    CPageArc points;
    points.FillFrom(arc);
    sheet.AddPage(points);

    CPagePie pie;
    pie.m_bPie = arc.m_bPie;
    sheet.AddPage(pie);

    CPageFill fill(ShapeColourTable(arc));
    fill.m_pView = view;
    if (arc.m_bPie)
        sheet.AddPage(fill);

    CHuetabCommon colors;
    AddShapeColourPage(sheet, colors, arc, view, kStringFrameColor, &arc.m_crLine);

    std::unique_ptr<CPlacardCommon> position = MakeShapePositionPage(arc);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitPaintArc::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunArcSheet(*this, view);
    return 1;
}
