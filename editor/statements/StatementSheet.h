// The property sheet of a statement: a CProperty sheet that holds the
// statement it edits and the view that asked for it, with the statement's
// own pages first and the action position page (CPlacmoveCommon) last.
// Every page writes its values back into the statement, through the sheet's
// unit member and its host, when the user confirms with OK or Apply.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/gui/PropertySheet.h"

class CUnit;
class UnitView;

// The statement a page of a statement sheet edits; none on a sheet that is
// no CProperty.
CUnit* SheetUnitOf(const platform::gui::PropertyPage& page);
UnitView* SheetViewOf(const platform::gui::PropertyPage& page);

// Builds and runs a statement sheet modally, with no parent window: caption
// string `captionId`, unit member `unit`, view member `view`, the given
// pages in order, then the action position page filled from the statement
// (locked, x, y, shown). Callers read nothing back.
void RunStatementSheet(CUnit& unit, UnitView* view, int captionId,
                       std::initializer_list<platform::gui::PropertyPage*> pages);
// The same with the caption's text.
void RunStatementSheet(CUnit& unit, UnitView* view, const std::string& caption,
                       std::initializer_list<platform::gui::PropertyPage*> pages);
