#include "editor/parts/PagePrint.h"

#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitPrint.h"
#include "outside/propsy/CProperty.h"

CPagePrint::CPagePrint() : PropertyPage(PartPageTemplate(kDialogId)) {}

bool CPagePrint::OnInitDialog()
{
    SetRadioIndex(kIdLeftRight, m_nDirection);
    for (int id : {kIdLeftRight, kIdRightLeft})
        OnClick(id, [this] { SetModified(); });
    return true;
}

bool CPagePrint::OnApply()
{
    if (const int direction = GetRadioIndex(kIdLeftRight); direction >= 0)
        m_nDirection = direction;
    if (auto* unit = dynamic_cast<CUnitPrint*>(CProperty::UnitOf(*this)))
        unit->m_nDirection = m_nDirection;
    SetModified(false);
    return true;
}
