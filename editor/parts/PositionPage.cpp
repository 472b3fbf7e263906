#include "editor/parts/PositionPage.h"

#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitSheetHost.h"
#include "outside/propsy/CProperty.h"

std::string PanelFolderOf(const PropertyContext& context)
{
    const std::string& path = context.hmiIniPath;
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::unique_ptr<CPlacardCommon> MakePositionPage(const CUnit& unit)
{
    const PropertyContext& context = unit.Project().plugins;
    auto page = std::make_unique<CPlacardCommon>(context.deviceIniPath, PanelFolderOf(context));
    page->m_nX = unit.m_rect.x;
    page->m_nY = unit.m_rect.y;
    page->m_nWidth = unit.m_rect.w;
    page->m_nHeight = unit.m_rect.h;
    page->m_bLocked = unit.m_bLocked ? 1 : 0;
    page->m_bAnchor = unit.m_nLayoutMode == 0 ? 1 : 0;
    return page;
}

int RunPositionSheet(CUnit& unit, UnitView* view)
{
    if (unit.GetTemplateType() >= 0 && unit.CUnit::ShowProperties(view) == 1)
        return 1;
    UnitSheetHost host(unit.Project().panelPath);
    CProperty sheet(unit.GetName(), host);
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;
    const std::unique_ptr<CPlacardCommon> position = MakePositionPage(unit);
    sheet.AddPage(*position);
    sheet.DoModal();
    return 1;
}
