#include "editor/shapes/PageBlockEx.h"

#include <climits>

#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintBlockEx.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"

CPageBlockEx::CPageBlockEx() : PropertyPage(ShapePageTemplate(kDialogId)) {}

void CPageBlockEx::FillFrom(const CUnitPaintBlockEx& block)
{
    m_nBlock = block.m_nBlock;
    m_nDirection = block.m_nDirection;
}

bool CPageBlockEx::OnInitDialog()
{
    SetRadioIndex(kIdUpDown, m_nDirection);
    SetItemInt(kIdBlock, m_nBlock);
    OnChange(kIdBlock, [this] { SetModified(); });
    for (int id : {kIdUpDown, kIdDownUp, kIdLeftRight, kIdRightLeft})
        OnClick(id, [this] { SetModified(); });
    return true;
}

bool CPageBlockEx::OnApply()
{
    if (!propsy::ReadIntField(*this, kIdBlock, INT_MIN, INT_MAX, m_nBlock))
        return false;
    m_nDirection = GetRadioIndex(kIdUpDown);
    if (auto* block = dynamic_cast<CUnitPaintBlockEx*>(CProperty::UnitOf(*this))) {
        block->m_nBlock = m_nBlock;
        block->m_nDirection = m_nDirection;
        if (UnitView* view = CProperty::ViewOf(*this))
            view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    }
    return PropertyPage::OnApply();
}
