// The property sheet of a statement: a sheet that holds the statement it
// edits and the view that asked for it, the statement's own pages first and
// the action position page last. The pages write their values back into
// the statement through the sheet's unit member when the user confirms.
//
// The outside sheet and position-page libraries plug in here: until they
// do, the sheet is our own property sheet and no position page is added.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/gui/PropertySheet.h"

class CUnit;
class UnitView;

class StatementSheet : public platform::gui::PropertySheet {
public:
    explicit StatementSheet(std::string caption, platform::gui::Window* parent = nullptr);

    CUnit* m_pUnit = nullptr;    // the statement being edited (borrowed)
    UnitView* m_pView = nullptr; // the view that asked for the sheet, or none
};

// The statement a page of a statement sheet edits; none on any other sheet.
CUnit* SheetUnitOf(const platform::gui::PropertyPage& page);
UnitView* SheetViewOf(const platform::gui::PropertyPage& page);

// What the action position page is filled with before the sheet runs.
struct ActionPositionFields {
    bool locked = false;
    int x = 0;
    int y = 0;
    bool show = true;
};

// Makes the action position page of a statement sheet; the page writes its
// fields back into the sheet's statement itself on OK or Apply.
using ActionPositionPageFactory =
    std::function<std::unique_ptr<platform::gui::PropertyPage>(const ActionPositionFields& fields)>;
// Installed by the position-page library; an empty factory (the default)
// adds no position page.
void SetActionPositionPageFactory(ActionPositionPageFactory factory);

// Builds and runs a statement sheet modally: caption string `captionId`,
// unit member `unit`, view member `view`, the given pages in order, then the
// action position page filled from the statement. Callers read nothing back.
void RunStatementSheet(CUnit& unit, UnitView* view, int captionId,
                       std::initializer_list<platform::gui::PropertyPage*> pages);
