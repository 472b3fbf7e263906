#include "editor/shapes/ShapePages.h"

#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/Unit.h"
#include "platform/Paths.h"

platform::res::DialogTemplate ShapePageTemplate(int dialogId)
{
    return platform::res::DialogOrEmpty(dialogId);
}

std::unique_ptr<CPlacardCommon> MakeShapePositionPage(const CUnit& unit)
{
    const PropertyContext& context = unit.Project().plugins;
    const std::string& ini = context.hmiIniPath;
    const size_t slash = ini.find_last_of("/\\");
    auto page = std::make_unique<CPlacardCommon>(context.deviceIniPath,
                                                 slash == std::string::npos ? std::string() : ini.substr(0, slash));
    page->m_nX = unit.m_rect.x;
    page->m_nY = unit.m_rect.y;
    page->m_nWidth = unit.m_rect.w;
    page->m_nHeight = unit.m_rect.h;
    page->m_bLocked = unit.m_bLocked ? 1 : 0;
    page->m_bAnchor = unit.m_nLayoutMode == 0 ? 1 : 0;
    return page;
}

std::vector<platform::gui::ColorRef> ShapeColourTable(const CUnit& unit)
{
    const std::string& ini = unit.Project().plugins.hmiIniPath;
    if (ini.empty())
        return {};
    return SharedFunctionLibrary().GetColorTable(ini).value_or(std::vector<uint32_t>{});
}

void AddShapeColourPage(CProperty& sheet, CHuetabCommon& page, const CUnit& unit, UnitView* view, int captionId,
                        platform::gui::ColorRef* colour)
{
    sheet.AddPage(page); // on its sheet first: the host names the panel folder
    page.m_pView = view;
    page.AddItem(platform::res::ResString(captionId), colour);
    page.SetColorTable(unit.Project().plugins.hmiIniPath);
}
