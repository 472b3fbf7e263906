#include "editor/shapes/PageArc.h"

#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintArc.h"
#include "outside/propsy/CProperty.h"

CPageArc::CPageArc() : PropertyPage(ShapePageTemplate(kDialogId)) {}

void CPageArc::FillFrom(const CUnitPaintArc& arc)
{
    m_nStartX = arc.m_ptStart.x;
    m_nStartY = arc.m_ptStart.y;
    m_nEndX = arc.m_ptEnd.x;
    m_nEndY = arc.m_ptEnd.y;
    m_nStartAngle = arc.m_wStartAngle;
    m_nEndAngle = arc.m_wEndAngle;
}

bool CPageArc::OnInitDialog()
{
    const std::pair<int, const int*> edits[] = {
        {kIdStartX, &m_nStartX}, {kIdStartY, &m_nStartY},         {kIdEndX, &m_nEndX},
        {kIdEndY, &m_nEndY},     {kIdStartAngle, &m_nStartAngle}, {kIdEndAngle, &m_nEndAngle},
    };
    for (const auto& edit : edits) {
        const int id = edit.first;
        const int* value = edit.second;
        SetItemInt(id, *value);
        OnKillFocus(id, [this, id, value] {
            if (GetItemText(id).empty())
                SetItemInt(id, *value);
        });
    }
    return true;
}

CPagePie::CPagePie() : PropertyPage(ShapePageTemplate(kDialogId)) {}

bool CPagePie::OnInitDialog()
{
    CheckButton(kIdPie, m_bPie ? 1 : 0);
    OnClick(kIdPie, [this] { SetModified(); });
    return true;
}

bool CPagePie::OnApply()
{
    m_bPie = IsButtonChecked(kIdPie) ? 1 : 0;
    if (auto* arc = dynamic_cast<CUnitPaintArc*>(CProperty::UnitOf(*this))) {
        arc->m_bPie = m_bPie;
        if (UnitView* view = CProperty::ViewOf(*this))
            view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    }
    SetModified(false);
    return true;
}
