// The scroll text's position page and its sheet.
#include "editor/parts/PageHorsePosition.h"

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitSheetHost.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitScrollText.h"
#include "outside/propsy/CProperty.h"

CPageHorsePosition::CPageHorsePosition() : PropertyPage(PartPageTemplate(kDialogId)) {}

// Just the vertical place and the height are taken; the band's x and width are neither shown nor
// changed by this page.
void CPageHorsePosition::FillFrom(const CUnitScrollText& unit)
{
    m_nPosY = unit.m_rect.y;
    m_nHeight = unit.m_rect.h;
}

bool CPageHorsePosition::OnInitDialog()
{
    SetItemInt(kIdPosY, m_nPosY);
    SetItemInt(kIdHeight, m_nHeight);
    for (int id : {kIdPosY, kIdHeight})
        OnChange(id, [this] { SetModified(); });
    return true;
}

bool CPageHorsePosition::OnApply()
{
    // A refusal by the base class ends the Apply before any member or the part is touched.
    if (!PropertyPage::OnApply())
        return false;
    // Without a created page there are no controls to read; the values from FillFrom are then
    // written back as they are.
    if (IsCreated()) {
        m_nPosY = EditInt(*this, kIdPosY, m_nPosY);
        m_nHeight = EditInt(*this, kIdHeight, m_nHeight);
    }
    auto* unit = dynamic_cast<CUnitScrollText*>(CProperty::UnitOf(*this));
    // A sheet whose part is not a scroll text counts as applied, with nothing written.
    if (!unit)
        return true;
    unit->m_rect.y = m_nPosY;
    unit->m_rect.h = m_nHeight; // a typed height is kept, not dropped
    if (UnitView* view = CProperty::ViewOf(*this))
        view->InvalidateRect(kWholeView);
    return true;
}

// ---- The sheet ------------------------------------------------------------------------------

int CUnitScrollText::ShowProperties(UnitView* view)
{
    // For a template type of 0 or more the base class's properties come first; this sheet opens
    // only if they answer something other than 1.
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    UnitSheetHost host(Project().panelPath);
    CProperty sheet(GetName(), host);
    sheet.m_pUnit = this;
    sheet.m_pView = view;
    CPageHorsePosition position;
    position.FillFrom(*this);
    sheet.AddPage(position);
    sheet.DoModal();
    return 1;
}
