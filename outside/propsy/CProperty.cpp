/*
 * Leads from a page to the part, view and host of its sheet. The three lookups go through Of and
 * pass its null on.
 */
#include "outside/propsy/CProperty.h"

#include <utility>

CProperty::CProperty(std::string caption, SheetHost& host, platform::gui::Window* parent, int firstPage)
    : PropertySheet(std::move(caption), parent, firstPage), m_host(host)
{
}

CProperty::CProperty(std::string caption, platform::gui::Window* parent, int firstPage)
    : CProperty(std::move(caption), SheetHost::None(), parent, firstPage)
{
}

CProperty::~CProperty() = default;

CProperty* CProperty::Of(const platform::gui::PropertyPage& page)
{
    // The cast gives null for a sheet of another class too.
    return dynamic_cast<CProperty*>(page.Sheet());
}

CUnit* CProperty::UnitOf(const platform::gui::PropertyPage& page)
{
    CProperty* sheet = Of(page);
    return sheet ? sheet->m_pUnit : nullptr;
}

UnitView* CProperty::ViewOf(const platform::gui::PropertyPage& page)
{
    CProperty* sheet = Of(page);
    return sheet ? sheet->m_pView : nullptr;
}

SheetHost* CProperty::HostOf(const platform::gui::PropertyPage& page)
{
    CProperty* sheet = Of(page);
    // On a CProperty this is never null: a sheet made without a host yields SheetHost::None().
    return sheet ? &sheet->m_host : nullptr;
}
