#include "editor/statements/StatementSheet.h"

#include <utility>

#include "editor/model/Unit.h"
#include "platform/resources/ResourceModule.h"

namespace {

ActionPositionPageFactory& PositionFactory()
{
    static ActionPositionPageFactory factory;
    return factory;
}

const StatementSheet* StatementSheetOf(const platform::gui::PropertyPage& page)
{
    return dynamic_cast<const StatementSheet*>(page.Sheet());
}

} // namespace

StatementSheet::StatementSheet(std::string caption, platform::gui::Window* parent)
    : PropertySheet(std::move(caption), parent)
{
}

CUnit* SheetUnitOf(const platform::gui::PropertyPage& page)
{
    const StatementSheet* sheet = StatementSheetOf(page);
    return sheet ? sheet->m_pUnit : nullptr;
}

UnitView* SheetViewOf(const platform::gui::PropertyPage& page)
{
    const StatementSheet* sheet = StatementSheetOf(page);
    return sheet ? sheet->m_pView : nullptr;
}

void SetActionPositionPageFactory(ActionPositionPageFactory factory)
{
    PositionFactory() = std::move(factory);
}

void RunStatementSheet(CUnit& unit, UnitView* view, int captionId,
                       std::initializer_list<platform::gui::PropertyPage*> pages)
{
    StatementSheet sheet(platform::res::ResString(captionId));
    sheet.m_pUnit = &unit;
    sheet.m_pView = view;
    for (platform::gui::PropertyPage* page : pages)
        sheet.AddPage(*page);
    std::unique_ptr<platform::gui::PropertyPage> position;
    if (PositionFactory()) {
        position = PositionFactory()(ActionPositionFields{unit.m_bLocked, unit.m_rect.x, unit.m_rect.y,
                                                          unit.m_bShow});
        if (position)
            sheet.AddPage(*position);
    }
    sheet.DoModal();
}
