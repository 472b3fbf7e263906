// The polyline's sheet: the line page, the colour page, the vertex page,
// for a polygon the fill page, and the position page.
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/PagePolygon.h"
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintFold.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kCaptionFold = 57840;    // "Fold"
constexpr int kCaptionPolygon = 167;   // "Polygon"
constexpr int kStringColor = 130;      // "Color"

void AddColourItems(CHuetabCommon& colors, CUnitPaintFold& fold)
{
    using platform::res::ResString;
    if (fold.m_bOpen) {
        colors.AddItem(ResString(kStringColor), &fold.m_crLine);
        return;
    }
    colors.SetCheckBox(ResString(kStringFill), 0, 1); // the fill colour changes while the box is checked
    colors.AppendCheck(&fold.m_bFill, 1);
    colors.AddItem(ResString(kStringFillColor), &fold.m_fill.word[0]);
    colors.AddItem(ResString(kStringFrameColor), &fold.m_crLine);
}

} // namespace

int RunFoldSheet(CUnitPaintFold& fold, UnitView* view)
{
    const bool open = fold.m_bOpen != 0;
    UnitSheetHost host(fold.Project().panelPath);
    CProperty sheet(platform::res::ResString(open ? kCaptionFold : kCaptionPolygon), host);
    sheet.m_pUnit = &fold;
    sheet.m_pView = view;

    CPageLineStyle style;
    style.FillFrom(fold);
    sheet.AddPage(style);

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.m_pView = view;
    AddColourItems(colors, fold);
    colors.SetColorTable(fold.Project().plugins.hmiIniPath);

    CPagePolygon vertices;
    vertices.FillFrom(fold);
    sheet.AddPage(vertices);

    CPageFill fill(ShapeColourTable(fold));
    fill.m_pView = view;
    if (!open)
        sheet.AddPage(fill);

    std::unique_ptr<CPlacardCommon> position = MakeShapePositionPage(fold);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitPaintFold::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunFoldSheet(*this, view);
    return 1;
}
