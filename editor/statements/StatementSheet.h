// The property sheet of a statement: a CProperty sheet that holds the
// statement it edits and the view that asked for it, with the statement's
// own pages first and the action position page (CPlacmoveCommon) last.
// Every page writes its values back into the statement itself, through the
// sheet's unit member, when the user confirms with OK or Apply.
#pragma once

#include <initializer_list>

#include "platform/gui/PropertySheet.h"

class CUnit;
class UnitView;

// The statement a page of a statement sheet edits; none on a sheet that is
// no CProperty.
CUnit* SheetUnitOf(const platform::gui::PropertyPage& page);
UnitView* SheetViewOf(const platform::gui::PropertyPage& page);

// Registers how the action position page writes its values into the unit
// of its sheet: locked flag, x and y (the unit moves as a drag moves it,
// children included, and the view repaints the old and the new place) and
// shown flag. The page's fields are the unit's own, so the writer serves
// every part shown with that page. The editor's start-up calls it;
// RunStatementSheet calls it too, so a statement sheet never runs without
// it. Calling it again is harmless.
void RegisterStatementPageSeams();

// Builds and runs a statement sheet modally, with no parent window: caption
// string `captionId`, unit member `unit`, view member `view`, the given
// pages in order, then the action position page filled from the statement
// (locked, x, y, shown). Callers read nothing back.
void RunStatementSheet(CUnit& unit, UnitView* view, int captionId,
                       std::initializer_list<platform::gui::PropertyPage*> pages);
