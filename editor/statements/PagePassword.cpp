/*
 * Edits a password level on one page, and an input state with an item count on the other. Each
 * page shows its members in OnInitDialog, and in OnApply reads the controls, writes the statement
 * and ends with the base OnApply. On the password page one number carries both settings: level 0
 * means no password, so the check box is derived from the level on opening and folded back into it
 * on Apply.
 */
#include "editor/statements/PagePassword.h"

#include <string>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActOnePort.h"
#include "editor/statements/UnitActSpell.h"
#include "platform/resources/ResourceModule.h"

// ---- CPagePassword --------------------------------------------------------------

CPagePassword::CPagePassword() : PropertyPage(StatementPageTemplate(kDialogId)) {}

// Reads m_bPassword, not the check box, so the member must be brought up to date before this is
// called.
void CPagePassword::EnableLevel()
{
    EnableItem(kIdLevel, m_bPassword != 0);
}

bool CPagePassword::OnInitDialog()
{
    m_bPassword = m_nLevel != 0 ? 1 : 0;
    CheckButton(kIdPassword, m_bPassword);
    if (auto* list = GetCombo(kIdLevel)) {
        const std::string level = platform::res::ResString(kStrLevel);
        for (int i = 1; i <= CUnitActPassword::kMaxLevel; ++i)
            list->AddString(level + std::to_string(i));
        // Levels start at 1 and list indexes at 0: level 3 selects index 2, and Apply turns index
        // 2 back into 3.
        list->SetCurSel(m_bPassword ? m_nLevel - 1 : 0);
    }
    EnableLevel();
    OnClick(kIdPassword, [this] {
        // Unchecking the box only disables the list and leaves its selection alone, so checking it
        // again brings back the level chosen before.
        m_bPassword = IsButtonChecked(kIdPassword) ? 1 : 0;
        EnableLevel();
        SetModified(true);
    });
    OnSelChange(kIdLevel, [this] { SetModified(true); });
    return true;
}

bool CPagePassword::OnApply()
{
    auto* unit = dynamic_cast<CUnitActPassword*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetButton(kIdPassword)) {
        m_bPassword = IsButtonChecked(kIdPassword) ? 1 : 0;
        const int sel = GetCombo(kIdLevel) ? GetCombo(kIdLevel)->GetCurSel() : -1;
        // With the box checked but no list or no selection, -1 + 1 gives 0, which is stored as no
        // password.
        m_nLevel = m_bPassword ? sel + 1 : 0;
    }
    unit->m_nValue = m_nLevel;
    InvalidateSheetUnit(*this);
    return PropertyPage::OnApply();
}

// ---- CPageSpell -----------------------------------------------------------------

CPageSpell::CPageSpell() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageSpell::OnInitDialog()
{
    SetRadioIndex(kIdChinese, m_nStatus);
    SetItemText(kIdCount, std::to_string(m_nCount));
    for (int id : {kIdChinese, kIdCapital, kIdNormal})
        OnClick(id, [this] { SetModified(true); });
    OnChange(kIdCount, [this] { SetModified(true); });
    return true;
}

bool CPageSpell::OnApply()
{
    auto* unit = dynamic_cast<CUnitActSpell*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdCount)) {
        const ValueTextResult r = ParseValueText(GetItemText(kIdCount), OperandFormat::Dec);
        // The range is tested before the cast to int and before ResetItems. That order matters
        // because resetting discards the values and links of the present items, which a refused
        // count must not do.
        if (!r.ok() || r.value < 0 || r.value > CUnitActSpell::kMaxItems)
            return RefuseStatementValue(*this, kIdCount, StatementRangeText(0, CUnitActSpell::kMaxItems));
        m_nCount = static_cast<int>(r.value);
        m_nStatus = GetRadioIndex(kIdChinese);
    }
    unit->m_nValue = m_nStatus;
    unit->ResetItems(static_cast<size_t>(m_nCount));
    return PropertyPage::OnApply();
}
