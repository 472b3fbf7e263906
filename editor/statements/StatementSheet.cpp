#include "editor/statements/StatementSheet.h"

#include "editor/model/ProjectContext.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitSheetHost.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

CUnit* SheetUnitOf(const platform::gui::PropertyPage& page)
{
    return CProperty::UnitOf(page);
}

UnitView* SheetViewOf(const platform::gui::PropertyPage& page)
{
    return CProperty::ViewOf(page);
}

void RunStatementSheet(CUnit& unit, UnitView* view, int captionId,
                       std::initializer_list<platform::gui::PropertyPage*> pages)
{
    RunStatementSheet(unit, view, platform::res::ResString(captionId), pages);
}

void RunStatementSheet(CUnit& unit, UnitView* view, const std::string& caption,
                       std::initializer_list<platform::gui::PropertyPage*> pages)
{
    UnitSheetHost host(unit.Project().panelPath);
    CProperty sheet(caption, host, nullptr, 0);
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;
    CPlacmoveCommon position;
    position.m_bLocked = unit.m_bLocked ? 1 : 0;
    position.m_nX = unit.m_rect.x;
    position.m_nY = unit.m_rect.y;
    position.m_bShow = unit.m_bShow ? 1 : 0;
    for (platform::gui::PropertyPage* page : pages)
        sheet.AddPage(*page);
    sheet.AddPage(position);
    sheet.DoModal();
}
