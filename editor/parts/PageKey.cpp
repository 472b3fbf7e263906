/*
 * Edits a key part as either a touch key with a size or an enter key with a key code. The combo
 * box offers the panel's own key names while the part stores a position in the full list, so
 * OnInitDialog and OnApply translate between the two by the name's text. ShowKind and
 * SettingClicked keep enabled just the controls that matter for the present choice. m_allCodes is
 * loaded in OnInitDialog and has to be there before a name can be turned into a code.
 */
#include "editor/parts/PageKey.h"

#include <algorithm>
#include <iterator>

#include "editor/model/SharedFunctionLibrary.h"
#include "editor/parts/ContainerSheet.h"
#include "editor/parts/PartPageTemplate.h"
#include "editor/parts/UnitKey.h"
#include "editor/statements/StatementSheet.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;

CPageKey::CPageKey() : PropertyPage(PartPageTemplate(kDialogId)) {}

void CPageKey::FillFrom(const CUnitKey& unit)
{
    m_nKind = unit.m_bTouchKey ? kKindTouch : kKindEnter;
    m_nWidth = unit.m_rect.w;
    m_nHeight = unit.m_rect.h;
    m_nKeyCode = unit.m_byKeyCode;
}

bool CPageKey::OnInitDialog()
{
    // The check stands for "no code", so it is derived from the stored code and not kept in the
    // part.
    m_bSetting = m_nKeyCode == CUnitKey::kNoKeyCode ? 1 : 0;
    FillInitialList(*this, kIdKind);
    SetItemInt(kIdWidth, m_nWidth);
    SetItemInt(kIdHeight, m_nHeight);
    CheckButton(kIdSetting, m_bSetting);

    const function_api::FunctionLibrary& function = SharedFunctionLibrary();
    const SheetHost* host = CProperty::HostOf(*this);
    const std::string panelFolder = host ? host->PanelFolder() : std::string();
    gui::ComboBox* codes = GetCombo(kIdCode);
    // The box is emptied only once the library has delivered names; without them its content stays
    // as it was.
    if (codes)
        if (const auto names = function.PanelKeyNames(panelFolder)) {
            codes->ResetContent();
            for (const std::string& name : *names)
                codes->AddString(name);
        }
    if (codes)
        codes->SetCurSel(-1); // no code chosen unless the key's is found below
    // If the full list cannot be loaded it stays empty, and the bounds test below then leaves the
    // box without a selection.
    m_allCodes = function.LoadAllKeyCode().value_or(std::vector<std::string>{});
    // The code is an index into the full list, not into the box, so its name is looked up there
    // and then searched for in the box.
    if (codes && !m_bSetting && m_nKeyCode >= 0 && m_nKeyCode < static_cast<int>(m_allCodes.size()))
        codes->SetCurSel(codes->FindStringExact(m_allCodes[static_cast<size_t>(m_nKeyCode)]));

    if (gui::ComboBox* kind = GetCombo(kIdKind))
        kind->SetCurSel(m_nKind);
    // Must follow the selection of the kind and the setting of the check, since it reads both from
    // the controls.
    ShowKind();

    OnSelChange(kIdKind, [this] {
        ShowKind();
        SetModified();
    });
    OnClick(kIdSetting, [this] { SettingClicked(); });
    for (int edit : {kIdWidth, kIdHeight})
        OnChange(edit, [this] { SetModified(); });
    OnSelChange(kIdCode, [this] { SetModified(); });
    return true;
}

void CPageKey::ShowKind()
{
    const gui::ComboBox* kind = GetCombo(kIdKind);
    const bool enter = kind && kind->GetCurSel() == kKindEnter;
    EnableItem(kIdWidth, !enter);
    EnableItem(kIdHeight, !enter);
    EnableItem(kIdSetting, enter);
    // The code box needs both the enter kind and a cleared "Setting" check.
    EnableItem(kIdCode, enter && !IsButtonChecked(kIdSetting));
}

void CPageKey::SettingClicked()
{
    // The kind needs no test here, because ShowKind enables this check for the enter kind alone.
    EnableItem(kIdCode, !IsButtonChecked(kIdSetting));
    SetModified();
}

int CPageKey::CodeOfName(const std::string& name) const
{
    const auto found = std::find(m_allCodes.begin(), m_allCodes.end(), name);
    if (found == m_allCodes.end())
        return CUnitKey::kNoKeyCode;
    return static_cast<int>(std::distance(m_allCodes.begin(), found));
}

bool CPageKey::OnApply()
{
    OnOK();
    if (const gui::ComboBox* kind = GetCombo(kIdKind); kind && kind->GetCurSel() >= 0)
        m_nKind = kind->GetCurSel();
    m_nWidth = EditInt(*this, kIdWidth, m_nWidth);
    m_nHeight = EditInt(*this, kIdHeight, m_nHeight);
    m_bSetting = IsButtonChecked(kIdSetting) ? 1 : 0;
    // Starts from "none", so a touch key, a set check or a missing choice all store 255; only a
    // chosen name replaces it below.
    m_nKeyCode = CUnitKey::kNoKeyCode;
    const gui::ComboBox* codes = GetCombo(kIdCode);
    if (m_nKind == kKindEnter && !m_bSetting && codes && codes->GetCount() > 0) {
        const int chosen = codes->GetCurSel();
        // The position in the box is not the code: a name third in the panel's list but eleventh
        // in the full list gives code 10.
        if (chosen >= 0 && chosen < static_cast<int>(m_allCodes.size()))
            m_nKeyCode = CodeOfName(codes->GetLBText(chosen));
    }
    auto* unit = dynamic_cast<CUnitKey*>(CProperty::UnitOf(*this));
    if (unit) {
        unit->m_rect.w = m_nWidth;
        unit->m_rect.h = m_nHeight;
        // Follows both size assignments, so the rectangle is committed with its new width and
        // height together.
        unit->CommitRect();
        unit->m_bTouchKey = m_nKind == kKindTouch ? 1 : 0;
        unit->m_byKeyCode = m_nKeyCode;
        if (UnitView* view = CProperty::ViewOf(*this))
            view->InvalidateRect(kWholeView);
    }
    SetModified(false);
    return true;
}

int CUnitKey::ShowProperties(UnitView* view)
{
    // A key with a template type of 0 or more gets the base class's properties first, and the
    // "Key" page only if those do not answer 1.
    if (GetTemplateType() >= 0 && CUnit::ShowProperties(view) == 1)
        return 1;
    CPageKey page;
    page.FillFrom(*this);
    RunContainerSheet(*this, view, platform::res::ResString(kSheetCaption), &page, ContainerPosition::Placmove);
    return 1;
}
