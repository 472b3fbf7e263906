// The property sheet of a statement: a CProperty sheet that holds the
// statement it edits and the view that asked for it, with the statement's
// own pages first and the action position page (CPlacmoveCommon) last.
// Every page writes its values back into the statement, through the sheet's
// unit member and its host, when the user confirms with OK or Apply.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/gui/PropertySheet.h"
#include "platform/resources/ResourceModule.h"

class CUnit;
class UnitView;

// The dialog template of a statement page from the resource library: the
// template of that id, or an empty one of that id when the library has none.
platform::res::DialogTemplate StatementPageTemplate(int dialogId);

// Fills the list `controlId` of a created page with the template's initial
// items (the combo lists of the resource library), as the dialog's initial
// data gives them.
void FillInitialList(platform::gui::PropertyPage& page, int controlId);

// Marks the page modified on a click of each of `clicked`, a change of the
// text of each of `changed` and a selection change of each of `selected`.
void MarkModifiedOn(platform::gui::PropertyPage& page, std::initializer_list<int> clicked,
                    std::initializer_list<int> changed, std::initializer_list<int> selected = {});

// The statement a page of a statement sheet edits; none on a sheet that is
// no CProperty.
CUnit* SheetUnitOf(const platform::gui::PropertyPage& page);
UnitView* SheetViewOf(const platform::gui::PropertyPage& page);
// Repaints the box of the page's statement in the sheet's view (when the
// sheet has a statement and a view).
void InvalidateSheetUnit(const platform::gui::PropertyPage& page);

// A sheet's caption: a string of the resource library, or a fixed text.
struct SheetCaption {
    SheetCaption(int id) : stringId(id) {}
    SheetCaption(const char* fixed) : text(fixed) {}
    SheetCaption(std::string fixed) : text(std::move(fixed)) {}
    int stringId = 0;
    std::string text;
    // The caption as shown.
    std::string Text() const;
};

// The window a statement sheet stands over: none, or the view's, which is
// the window that parents the sheets of the statement's project.
enum class SheetParent { None, View };

// The position page a statement sheet ends with: the action position page
// of a statement box, or the standard position page of a screen part.
enum class SheetPosition { Action, Placard };

// Builds and runs a statement sheet modally: caption `caption`, parent
// window by `parent`, unit member `unit`, view member `view`, the given
// pages in order, then the position page filled from the unit: the action
// position page (locked, x, y, shown), or the standard one made with the
// main device's ini path and the panel folder (x, y, width, height, locked,
// anchored when the unit follows its parent). Callers read nothing back.
void RunStatementSheet(CUnit& unit, UnitView* view, const SheetCaption& caption,
                       std::initializer_list<platform::gui::PropertyPage*> pages,
                       SheetParent parent = SheetParent::None, SheetPosition position = SheetPosition::Action);

// The refusal of a statement page for a number its record cannot carry:
// the message "Invalid Value" with the range the field can carry (`range`,
// as "min~max"), then the focus on the edit `editId`. Answers false, for
// OnApply to return: the sheet stays open and the old value is kept.
bool RefuseStatementValue(platform::gui::PropertyPage& page, int editId, const std::string& range);
// The unsigned number of edit `editId` when it is at most `max`: a text
// that is no unsigned 32-bit number gets the number fields' message, a
// larger number the statement pages' refusal (false, `value` untouched).
bool ReadStatementUnsigned(platform::gui::PropertyPage& page, int editId, int64_t max, int& value);
// The range text of an integer field: "min~max", in hexadecimal digits
// (of the 32-bit patterns) when `hex`.
std::string StatementRangeText(int64_t min, int64_t max, bool hex = false);
// The range of a 32-bit field read in a format: signed for Dec, the
// unsigned patterns for Hex and Unsigned, the finite floats for Float.
std::string StatementRangeText(int format);

// Reads a page's operand text into a 32-bit operand by its format code, as
// the C library's scanning reads "%d", "%x", "%f" (stored as the float's
// bits) or "%u": a leading number is stored, a text without one leaves the
// value, and a format outside 0..3 reads nothing. False for a number the
// operand cannot carry (the value is left).
bool ScanOperandText(const std::string& text, int format, int& value);

// An operand's text as the pages of typed operands show it: "%x" for Hex,
// "%f" of the bits for Float, "%d" for Dec and Unsigned; empty for a
// format outside 0..3.
std::string TypedOperandText(int value, int format);
// Reads an operand text the way those pages scan it: Hex puts
// "0x" before the text and reads it as "%x", Float reads "%f" and stores
// the float's bits, Dec and Unsigned read "%i" (a leading 0x hexadecimal,
// a leading 0 octal); a format outside 0..3 reads nothing. A text without
// a number leaves the value. False for a number beyond 32 bits (the value
// is left).
bool ScanTypedOperandText(const std::string& text, int format, int& value);
// The range of that scan in a format, for its refusal.
std::string TypedOperandRangeText(int format);

// One operand text of a page, the format it is read in, the field it is
// read into (a copy the caller writes back) and its edit.
struct TypedOperandScan {
    const std::string& text;
    int format;
    int& value;
    int editId;
};
// Reads each text into its field in order, or refuses the first number
// beyond 32 bits with the statement pages' refusal (false; the texts after
// it are not read).
bool ScanTypedOperands(platform::gui::PropertyPage& page, std::initializer_list<TypedOperandScan> scans);
