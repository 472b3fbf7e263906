#include "editor/statements/PageCounter.h"

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActCounter.h"
#include "editor/statements/UnitActEdge.h"

namespace {

using platform::gui::PropertyPage;

constexpr int64_t kMaxWord = 0xFFFF; // the assign value and the period are u16 in their records

// The unsigned number of edit `id` that fits a u16; false (refused, the
// page stays open) for other text or a larger number.
bool ReadWord(PropertyPage& page, int id, int& value)
{
    return ReadStatementUnsigned(page, id, kMaxWord, value);
}

// 1 for the first radio button of a group (index 0), else 0.
int OpenValue(int index)
{
    return index == 0 ? 1 : 0;
}

} // namespace

// ---- CPageCounter ---------------------------------------------------------------

CPageCounter::CPageCounter() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageCounter::OnInitDialog()
{
    SetRadioIndex(kIdCountOpen, m_nCountSel);
    SetRadioIndex(kIdResetOpen, m_nResetSel);
    SetItemText(kIdValue, std::to_string(static_cast<uint32_t>(m_nAssign)));
    MarkModifiedOn(*this, {kIdCountOpen, kIdCountClose, kIdResetOpen, kIdResetClose}, {kIdValue});
    return true;
}

bool CPageCounter::OnApply()
{
    auto* unit = dynamic_cast<CUnitActCounter*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdValue)) {
        int assign = 0;
        if (!ReadWord(*this, kIdValue, assign))
            return false;
        m_nAssign = assign;
        m_nCountSel = GetRadioIndex(kIdCountOpen);
        m_nResetSel = GetRadioIndex(kIdResetOpen);
    }
    unit->m_nCount = OpenValue(m_nCountSel);
    unit->m_nReset = OpenValue(m_nResetSel);
    unit->m_nValue = m_nAssign;
    return PropertyPage::OnApply();
}

// ---- CPageEdge ------------------------------------------------------------------

CPageEdge::CPageEdge() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageEdge::OnInitDialog()
{
    if (auto* list = GetCombo(kIdType)) {
        FillInitialList(*this, kIdType);
        list->SetCurSel(m_nType);
    }
    SetItemText(kIdValue, std::to_string(m_nValue));
    OnSelChange(kIdType, [this] { SetModified(true); });
    MarkModifiedOn(*this, {}, {kIdValue});
    return true;
}

bool CPageEdge::OnApply()
{
    auto* unit = dynamic_cast<CUnitActEdge*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdValue)) {
        const ValueTextResult r = ParseValueText(GetItemText(kIdValue), OperandFormat::Dec);
        if (!r.ok())
            return RefuseStatementValue(*this, kIdValue, StatementRangeText(INT32_MIN, INT32_MAX));
        m_nValue = r.Bits();
        if (auto* list = GetCombo(kIdType))
            m_nType = list->GetCurSel();
    }
    unit->m_byEdgeType = static_cast<uint8_t>(m_nType);
    unit->m_nValue = m_nValue != 0 ? 1 : 0;
    InvalidateSheetUnit(*this);
    return PropertyPage::OnApply();
}

// ---- CPagePulse -----------------------------------------------------------------

CPagePulse::CPagePulse() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPagePulse::OnInitDialog()
{
    SetRadioIndex(kIdPermit, m_nPermitSel);
    SetRadioIndex(kIdOn, m_nSourceSel);
    SetItemText(kIdPeriod, std::to_string(static_cast<uint32_t>(m_nPeriod)));
    CheckButton(kIdRunNow, m_bRunNow ? 1 : 0);
    MarkModifiedOn(*this, {kIdPermit, kIdForbid, kIdOn, kIdOff, kIdRunNow}, {kIdPeriod});
    return true;
}

bool CPagePulse::OnApply()
{
    auto* unit = dynamic_cast<CUnitActPulse*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdPeriod)) {
        int period = 0;
        if (!ReadWord(*this, kIdPeriod, period))
            return false;
        m_nPeriod = period;
        m_nPermitSel = GetRadioIndex(kIdPermit);
        m_nSourceSel = GetRadioIndex(kIdOn);
        m_bRunNow = IsButtonChecked(kIdRunNow) ? 1 : 0;
    }
    unit->m_nPermit = OpenValue(m_nPermitSel);
    unit->m_nSource = OpenValue(m_nSourceSel);
    unit->m_nValue = m_nPeriod;
    unit->m_bRunNow = m_bRunNow;
    return PropertyPage::OnApply();
}
