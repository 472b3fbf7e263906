#include "editor/statements/StatementSheet.h"

#include "editor/model/Unit.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace {

// The page's values into the unit: moved like a drag from its resting
// place (a locked unit too: the user typed the place), then committed.
void WritePosition(CUnit& unit, UnitView* view, const CPlacmoveCommon& page)
{
    unit.m_bShow = page.m_bShow != 0;
    unit.m_bLocked = false;
    unit.CommitRect();
    unit.Move(view, unit.m_rect.x, unit.m_rect.y, page.m_nX, page.m_nY);
    unit.CommitRect();
    unit.m_bLocked = page.m_bLocked != 0;
}

} // namespace

CUnit* SheetUnitOf(const platform::gui::PropertyPage& page)
{
    return CProperty::UnitOf(page);
}

UnitView* SheetViewOf(const platform::gui::PropertyPage& page)
{
    return CProperty::ViewOf(page);
}

void RegisterStatementPageSeams()
{
    SetPlacmoveUnitWriter(WritePosition);
}

void RunStatementSheet(CUnit& unit, UnitView* view, int captionId,
                       std::initializer_list<platform::gui::PropertyPage*> pages)
{
    RegisterStatementPageSeams();
    CProperty sheet(platform::res::ResString(captionId), nullptr, 0);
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
