#include "editor/shapes/PageRoundRect.h"

#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintRectRound.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"

CPageRoundRect::CPageRoundRect() : PropertyPage(ShapePageTemplate(kDialogId)) {}

bool CPageRoundRect::OnInitDialog()
{
    SetItemInt(kIdCorner, m_nCorner);
    OnChange(kIdCorner, [this] { SetModified(); });
    return true;
}

bool CPageRoundRect::OnApply()
{
    if (!propsy::ReadIntField(*this, kIdCorner, kMinCorner, kMaxCorner, m_nCorner))
        return false;
    if (auto* round = dynamic_cast<CUnitPaintRectRound*>(CProperty::UnitOf(*this)))
        round->m_nCorner = m_nCorner;
    SetModified(false);
    return true;
}
