/*
 * Edits a rotate animation through page members that stand between the controls and the statement.
 * OnInitDialog copies the members to the controls, and OnApply goes the other way: controls to
 * members, then validation of the state list, then members to the statement. The statement is
 * first written after the last check, so a refusal at any point leaves it unchanged.
 * ParseStateList and StateListText convert the list between its text and its numbers.
 */
#include "editor/statements/PageAnimalRotate.h"

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActAnimal.h"

namespace {

constexpr int64_t kMaxField = 0xFFFF; // period, range values and states are u16 in the record

} // namespace

std::vector<int64_t> ParseStateList(std::string_view text)
{
    std::vector<int64_t> states;
    size_t from = 0;
    // The body runs before the test, so an empty text still yields one part, read as 0. "3,,5"
    // gives 3, 0, 5, and "1,2," gives 1, 2 because the position after the last comma equals the
    // text size.
    do {
        const size_t comma = text.find(',', from);
        const std::string_view part = text.substr(from, comma == std::string_view::npos ? comma : comma - from);
        states.push_back(LeadingDecimal(part).value_or(0));
        from = comma == std::string_view::npos ? text.size() + 1 : comma + 1;
    } while (from < text.size());
    return states;
}

std::string StateListText(const std::vector<int>& states)
{
    std::string text;
    for (size_t i = 0; i < states.size(); ++i) {
        if (i > 0)
            text += ',';
        text += std::to_string(states[i]);
    }
    return text;
}

CPageAnimalRotate::CPageAnimalRotate() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageAnimalRotate::EnableForMode(int mode)
{
    EnableItem(kIdStates, mode != 1);
    EnableItem(kIdStart, mode != 0);
    EnableItem(kIdEnd, mode != 0);
}

bool CPageAnimalRotate::OnInitDialog()
{
    SetItemText(kIdPeriod, std::to_string(m_nPeriod));
    SetItemText(kIdStart, std::to_string(m_nStart));
    SetItemText(kIdEnd, std::to_string(m_nEnd));
    SetItemText(kIdStates, m_strStates);
    SetRadioIndex(kIdRandom, m_nMode);
    CheckButton(kIdEnable, m_bEnable ? 1 : 0);
    CheckButton(kIdRepeat, m_bRepeat ? 1 : 0);
    CheckButton(kIdWrap, m_bWrap ? 1 : 0);
    CheckButton(kIdReset, m_bReset ? 1 : 0);
    // The mode starts as -1 until it is filled in; the enabled states are then left as the
    // template has them.
    if (m_nMode == 0 || m_nMode == 1)
        EnableForMode(m_nMode);
    EnableItem(kIdWrap, m_bRepeat != 0);
    // The handlers are attached after the fields are filled, so filling them cannot mark the page
    // modified through these callbacks.
    OnClick(kIdRandom, [this] { EnableForMode(0); });
    OnClick(kIdContinue, [this] { EnableForMode(1); });
    OnClick(kIdRepeat, [this] {
        EnableItem(kIdWrap, IsButtonChecked(kIdRepeat));
        SetModified(true);
    });
    for (int id : {kIdEnable, kIdWrap, kIdReset})
        OnClick(id, [this] { SetModified(true); });
    for (int id : {kIdStates, kIdPeriod, kIdStart, kIdEnd})
        OnChange(id, [this] { SetModified(true); });
    return true;
}

bool CPageAnimalRotate::ReadNumber(int id, int& value)
{
    const ValueTextResult r = ParseValueText(GetItemText(id), OperandFormat::Dec);
    // An edit without a number is refused here, not read as 0 as a part of the state list is.
    if (!r.ok() || r.value < 0 || r.value > kMaxField)
        return RefuseStatementValue(*this, id, StatementRangeText(0, kMaxField));
    value = static_cast<int>(r.value);
    return true;
}

bool CPageAnimalRotate::OnApply()
{
    auto* unit = dynamic_cast<CUnitActAnimalRotate*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    // The numbers stay in locals until the list has been checked too, so a refused state leaves
    // m_nPeriod, m_nStart and m_nEnd as they were.
    int period = m_nPeriod, start = m_nStart, end = m_nEnd;
    if (GetEdit(kIdPeriod)) {
        if (!ReadNumber(kIdPeriod, period))
            return false;
        const int mode = GetRadioIndex(kIdRandom);
        // With no radio selected, the statement keeps the mode it has.
        m_nMode = mode >= 0 ? mode : unit->Mode();
        // Start and End are read only in range mode, so text left in the disabled edits cannot
        // block a list.
        if (m_nMode == 1 && (!ReadNumber(kIdStart, start) || !ReadNumber(kIdEnd, end)))
            return false;
        m_strStates = GetItemText(kIdStates);
        m_bEnable = IsButtonChecked(kIdEnable) ? 1 : 0;
        m_bRepeat = IsButtonChecked(kIdRepeat) ? 1 : 0;
        m_bWrap = IsButtonChecked(kIdWrap) ? 1 : 0;
        m_bReset = IsButtonChecked(kIdReset) ? 1 : 0;
    }
    std::vector<int> states;
    if (m_nMode != 1) {
        const std::vector<int64_t> parsed = ParseStateList(m_strStates);
        if (parsed.size() > CUnitActAnimalRotate::kMaxStates)
            return RefuseStatementValue(*this, kIdStates, StatementRangeText(1, CUnitActAnimalRotate::kMaxStates));
        // Each state is compared as a 64-bit number before it is narrowed: 65536 is refused, not
        // cut down to 0.
        for (int64_t state : parsed) {
            if (state < 0 || state > kMaxField)
                return RefuseStatementValue(*this, kIdStates, StatementRangeText(0, kMaxField));
            states.push_back(static_cast<int>(state));
        }
    }
    m_nPeriod = period;
    m_nStart = start;
    m_nEnd = end;
    unit->m_nPermit = m_bEnable;
    unit->m_bRepeat = m_bRepeat;
    unit->m_bWrap = m_bWrap;
    unit->m_nValue = m_bReset;
    unit->m_nPeriod = m_nPeriod;
    unit->SetMode(m_nMode);
    // Only the half belonging to the chosen mode is written; the other half of the statement is
    // not touched here.
    if (m_nMode == 1) {
        unit->m_nStart = m_nStart;
        unit->m_nEnd = m_nEnd;
    } else {
        unit->SetStates(std::move(states));
    }
    return PropertyPage::OnApply();
}
