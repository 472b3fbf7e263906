#include "editor/statements/PageDevice.h"

#include <string>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActDevice.h"

namespace {

constexpr int64_t kMaxByte = 0xFF;

void ModifiedByClicks(platform::gui::PropertyPage& page, std::initializer_list<int> ids)
{
    for (int id : ids)
        page.OnClick(id, [&page] { page.SetModified(true); });
}

} // namespace

// ---- CPageBeep ------------------------------------------------------------------

CPageBeep::CPageBeep() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageBeep::OnInitDialog()
{
    SetRadioIndex(kIdOne, m_nMode);
    SetRadioIndex(kIdOpen, m_nSpring);
    ModifiedByClicks(*this, {kIdOne, kIdContinue, kIdOpen, kIdClose});
    return true;
}

bool CPageBeep::OnApply()
{
    auto* unit = dynamic_cast<CUnitActBeep*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetButton(kIdOne)) {
        m_nMode = GetRadioIndex(kIdOne);
        m_nSpring = GetRadioIndex(kIdOpen);
    }
    unit->m_nValue = m_nSpring;
    unit->m_byMode = static_cast<uint8_t>(m_nMode);
    return PropertyPage::OnApply();
}

// ---- CPageLcd -------------------------------------------------------------------

CPageLcd::CPageLcd() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageLcd::OnInitDialog()
{
    SetRadioIndex(kIdOpen, m_nMode);
    ModifiedByClicks(*this, {kIdOpen, kIdClose});
    return true;
}

bool CPageLcd::OnApply()
{
    auto* unit = dynamic_cast<CUnitActLcd*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetButton(kIdOpen))
        m_nMode = GetRadioIndex(kIdOpen);
    unit->m_nValue = m_nMode;
    return PropertyPage::OnApply();
}

// ---- CPageRtc -------------------------------------------------------------------

CPageRtc::CPageRtc() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageRtc::OnInitDialog()
{
    if (auto* list = GetCombo(kIdKind)) {
        FillInitialList(*this, kIdKind);
        while (list->GetCount() > CUnitActRtc::kFields)
            list->DeleteString(list->GetCount() - 1);
        list->SetCurSel(m_nKind);
    }
    SetItemText(kIdValue, std::to_string(m_nValue));
    OnSelChange(kIdKind, [this] { SetModified(true); });
    OnChange(kIdValue, [this] { SetModified(true); });
    return true;
}

bool CPageRtc::OnApply()
{
    auto* unit = dynamic_cast<CUnitActRtc*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdValue)) {
        const ValueTextResult r = ParseValueText(GetItemText(kIdValue), OperandFormat::Dec);
        if (!r.ok() || r.value < 0 || r.value > kMaxByte)
            return RefuseStatementValue(*this, kIdValue, StatementRangeText(0, kMaxByte));
        m_nValue = static_cast<int>(r.value);
        if (auto* list = GetCombo(kIdKind))
            m_nKind = list->GetCurSel();
    }
    if (!PropertyPage::OnApply())
        return false;
    unit->m_byField = static_cast<uint8_t>(m_nKind);
    unit->m_nValue = m_nValue;
    return true;
}
