/*
 * Assembles the property sheet of a container and runs it modally. The pages are objects of
 * RunContainerSheet or its caller that the sheet takes by reference, so they have to live until
 * DoModal returns. The variable and colour pages first join the sheet, then scan the container,
 * and leave again when their count is 0.
 */
#include "editor/parts/ContainerSheet.h"

#include <memory>

#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "editor/parts/PositionPage.h"
#include "editor/variables/VarSheetHost.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "outside/subvarix/CSubvarixCommon.h"

namespace {

// Adds the page; takes it off again when `found` finds nothing for it.
template <class Page, class Found>
void AddWhenFound(CProperty& sheet, Page& page, Found&& found)
{
    sheet.AddPage(page); // on its sheet first: the host answers it
    if (found(page) == 0)
        sheet.RemovePage(page);
}

// Copies the unit's state into the page, with both flags brought to 0 or 1.
std::unique_ptr<CPlacmoveCommon> MakeActionPositionPage(const CUnit& unit)
{
    auto page = std::make_unique<CPlacmoveCommon>();
    page->m_nX = unit.m_rect.x;
    page->m_nY = unit.m_rect.y;
    page->m_bLocked = unit.m_bLocked ? 1 : 0;
    page->m_bShow = unit.m_bShow ? 1 : 0;
    return page;
}

} // namespace

int RunContainerSheet(CUnit& container, UnitView* view, const std::string& caption,
                      platform::gui::PropertyPage* own, ContainerPosition position, SheetParent parent)
{
    const ProjectContext& project = container.Project();
    VarSheetHost host(project.panelPath, project.devices);
    auto* window = parent == SheetParent::View ? static_cast<platform::gui::Window*>(project.plugins.parentWindow)
                                               : nullptr;
    CProperty sheet(caption, host, window);
    // Pages reach the unit and the view through their sheet, so both are set before the first page
    // is added.
    sheet.m_pUnit = &container;
    sheet.m_pView = view;
    if (own)
        sheet.AddPage(*own);

    CSubvarixCommon vars(project.plugins.deviceIniPath, PanelFolderOf(project.plugins));
    AddWhenFound(sheet, vars, [&](CSubvarixCommon& page) {
        page.AddUnit(&container);
        return page.GetVarCount();
    });

    CHuetabCommon colors;
    AddWhenFound(sheet, colors, [&](CHuetabCommon& page) {
        // View, unit and colour table are handed over before the count is asked for, as the count
        // decides whether the page stays.
        page.m_pView = view;
        page.AddUnit(&container);
        page.SetColorTable(project.panelPath);
        return page.GetFloatColorCount();
    });

    // Declared outside the branches so that the chosen page outlives the modal run.
    std::unique_ptr<platform::gui::PropertyPage> place;
    if (position == ContainerPosition::Placard)
        place = MakePositionPage(container);
    else
        place = MakeActionPositionPage(container);
    sheet.AddPage(*place);
    return sheet.DoModal();
}
