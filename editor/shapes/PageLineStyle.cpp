/*
 * Moves the outline's style and width, and a straight line's light, between the page's members,
 * its controls and the sheet's shape. FillFrom has to run before the dialog opens, because
 * OnInitDialog shows what the members hold. OnApply reads the numeric fields back and writes the
 * shape only when they have passed.
 */
#include "editor/shapes/PageLineStyle.h"

#include <climits>

#include "editor/shapes/ShapePages.h"
#include "editor/shapes/UnitPaintLine.h"
#include "outside/propsy/CProperty.h"
#include "outside/propsy/PageFields.h"
#include "platform/resources/ResourceModule.h"

CPageLineStyle::CPageLineStyle() : PropertyPage(ShapePageTemplate(kDialogId)) {}

void CPageLineStyle::FillFrom(const CUnitPaint& unit)
{
    // Only the low byte is the width: 0x0103 gives 3.
    m_nWidth = unit.m_nLineWidth & 0xFF;
    m_nStyle = unit.m_nLineStyle;
    if (const auto* line = dynamic_cast<const CUnitPaintLine*>(&unit))
        m_nLight = line->Light();
}

bool CPageLineStyle::EditsLine() const
{
    const CUnit* unit = CProperty::UnitOf(*this);
    // Compares the unit's type, so the light is shown and read only for a unit that reports the
    // line's own type.
    return unit && unit->GetType() == CUnitPaintLine::kClassType;
}

bool CPageLineStyle::OnInitDialog()
{
    if (auto* pattern = GetCombo(kIdPattern)) {
        pattern->AddString(platform::res::ResString(kStringRealLine));
        pattern->AddString(platform::res::ResString(kStringDashLine));
        pattern->SetCurSel(m_nStyle != 0 ? 1 : 0);
    }
    EnableItem(kIdPattern);
    SetItemInt(kIdWidth, m_nWidth);
    SetItemInt(kIdLight, m_nLight);
    if (!EditsLine()) {
        ShowItem(kIdLightText, false);
        ShowItem(kIdLight, false);
    }
    OnSelChange(kIdPattern, [this] {
        if (auto* pattern = GetCombo(kIdPattern))
            m_nStyle = pattern->GetCurSel() != 0 ? 2 : 0;
        SetModified();
    });
    for (int id : {kIdWidth, kIdLight})
        OnChange(id, [this] { SetModified(); });
    return true;
}

bool CPageLineStyle::OnApply()
{
    const bool line = EditsLine();
    // The fields are checked before the shape is written, so a refused value leaves it unchanged.
    if (!propsy::ReadIntField(*this, kIdWidth, kMinWidth, kMaxWidth, m_nWidth))
        return false;
    if (line && !propsy::ReadIntField(*this, kIdLight, INT_MIN, INT_MAX, m_nLight))
        return false;
    if (auto* shape = dynamic_cast<CUnitPaint*>(CProperty::UnitOf(*this))) {
        shape->m_nLineStyle = m_nStyle;
        shape->m_nLineWidth = m_nWidth;
        if (auto* asLine = dynamic_cast<CUnitPaintLine*>(shape); asLine && line)
            asLine->SetLight(m_nLight);
        if (UnitView* view = CProperty::ViewOf(*this))
            view->InvalidateRect(UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF});
    }
    SetModified(false);
    return true;
}
