// The sheet of the filled shapes (rectangle, rounded rectangle, ellipse):
// the line page, the shape's own page, the colour page, the fill page and
// the position page.
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/PageFill.h"
#include "editor/shapes/PageLineStyle.h"
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaint.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"

int RunFilledShapeSheet(CUnitPaint& shape, UnitView* view, const std::string& caption,
                        platform::gui::PropertyPage* ownPage, const std::function<void(CHuetabCommon&)>& addColors)
{
    UnitSheetHost host(shape.Project().panelPath);
    CProperty sheet(caption, host);
    sheet.m_pUnit = &shape;
    sheet.m_pView = view;

    CPageLineStyle style;
    style.FillFrom(shape);
    sheet.AddPage(style);
    if (ownPage)
        sheet.AddPage(*ownPage);

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.m_pView = view;
    addColors(colors);
    colors.SetColorTable(shape.Project().plugins.hmiIniPath);

    CPageFill fill(ShapeColourTable(shape));
    fill.m_pView = view;
    sheet.AddPage(fill);

    std::unique_ptr<CPlacardCommon> position = MakeShapePositionPage(shape);
    sheet.AddPage(*position);

    return sheet.DoModal();
}
