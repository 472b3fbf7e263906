// The polygon block's sheet: the block page, the colour page and the
// position page. It has no line page: the block's outline is always one
// pixel wide.
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/shapes/PageBlockEx.h"
#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintBlockEx.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kCaptionBlock = 129;      // "Block"
constexpr int kStringBlockFrame = 57833; // "Frame Color"
constexpr int kStringBackColor = 388;    // "Back Color"
constexpr int kStringBlockColor = 126;   // "Block Color"

} // namespace

int RunBlockExSheet(CUnitPaintBlockEx& block, UnitView* view)
{
    using platform::res::ResString;
    UnitSheetHost host(block.Project().panelPath);
    CProperty sheet(ResString(kCaptionBlock), host);
    sheet.m_pUnit = &block;
    sheet.m_pView = view;

    CPageBlockEx page;
    page.FillFrom(block);
    sheet.AddPage(page);

    CHuetabCommon colors;
    sheet.AddPage(colors); // on its sheet first: the host names the panel folder
    colors.m_pView = view;
    colors.AddItem(ResString(kStringBlockFrame), &block.m_crLine);
    colors.AddItem(ResString(kStringBackColor), &block.m_fill.word[0]);
    colors.AddItem(ResString(kStringBlockColor), &block.m_crBlock);
    colors.SetColorTable(block.Project().plugins.hmiIniPath);

    std::unique_ptr<CPlacardCommon> position = MakeShapePositionPage(block);
    sheet.AddPage(*position);

    return sheet.DoModal();
}

int CUnitPaintBlockEx::ShowProperties(UnitView* view)
{
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    RunBlockExSheet(*this, view);
    return 1;
}
