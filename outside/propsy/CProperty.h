// CProperty: the property sheet every part and statement sheet is built on.
// It is made with its caption (kept as its own copy), the host through which
// its pages reach the part, its parent window and the first page to show;
// the caller sets the part being edited and the view that asked for the
// sheet, adds the pages in the order they are to appear and runs it
// modally. The sheet writes nothing into the part itself: every value
// reaches the part through its pages and the host, on OK or Apply.
#pragma once

#include <string>

#include "outside/propsy/SheetHost.h"
#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CUnit;
class UnitView;

class CProperty : public platform::gui::PropertySheet {
public:
    // A sheet whose pages write through `host` (borrowed; it outlives the run).
    CProperty(std::string caption, SheetHost& host, platform::gui::Window* parent = nullptr, int firstPage = 0);
    // A sheet without a host: its pages show their values and write nothing
    // into a part.
    explicit CProperty(std::string caption, platform::gui::Window* parent = nullptr, int firstPage = 0);
    ~CProperty() override;

    CUnit* m_pUnit = nullptr;    // the part being edited (borrowed), or none
    UnitView* m_pView = nullptr; // the view that asked for the sheet, or none
    SheetHost& m_host;           // how the pages reach the part and the project

    // The CProperty a page sits on; null when it sits on none or on another sheet.
    static CProperty* Of(const platform::gui::PropertyPage& page);
    // The part and the view of the page's sheet; null when there is none.
    static CUnit* UnitOf(const platform::gui::PropertyPage& page);
    static UnitView* ViewOf(const platform::gui::PropertyPage& page);
    // The host of the page's sheet; null when the page sits on no CProperty.
    static SheetHost* HostOf(const platform::gui::PropertyPage& page);
};

VELT_API_END
