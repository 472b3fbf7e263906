// CProperty: the property sheet every part and statement sheet is built on.
// It is made with its caption (kept as its own copy), its parent window and
// the first page to show; the caller sets the part being edited and the view
// that asked for the sheet, adds the pages in the order they are to appear
// and runs it modally. The sheet writes nothing into the part itself: every
// value reaches the part through its pages, on OK or Apply.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CUnit;
class UnitView;

class CProperty : public platform::gui::PropertySheet {
public:
    CProperty(std::string caption, platform::gui::Window* parent = nullptr, int firstPage = 0);
    ~CProperty() override;

    CUnit* m_pUnit = nullptr;    // the part being edited (borrowed), or none
    UnitView* m_pView = nullptr; // the view that asked for the sheet, or none

    // The CProperty a page sits on; null when it sits on none or on another sheet.
    static CProperty* Of(const platform::gui::PropertyPage& page);
    // The part and the view of the page's sheet; null when there is none.
    static CUnit* UnitOf(const platform::gui::PropertyPage& page);
    static UnitView* ViewOf(const platform::gui::PropertyPage& page);
};
