/*
 * Moves the settings of two kinds of input unit between dialog controls and the unit behind the
 * sheet. Each page shows its members in OnInitDialog, and in OnApply reads the controls back,
 * range-checks the numbers, writes the unit and finishes with the base OnApply. A refused number
 * returns before the unit is written and before the base call.
 */
#include "editor/statements/PageInput.h"

#include <string>

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActCharacterInput.h"
#include "editor/statements/UnitActInputdata.h"

namespace {

using platform::gui::PropertyPage;

// The largest number one byte holds: 255 is accepted, 256 is refused.
constexpr int64_t kMaxByte = 0xFF;

// The selection of list `id`; -1 without one (or without the list).
int SelectionOf(const PropertyPage& page, int id)
{
    auto* list = page.GetCombo(id);
    return list ? list->GetCurSel() : -1;
}

// The list gets its items first, because the index refers to an item that must already be there.
void FillAndSelect(PropertyPage& page, int id, int index)
{
    if (auto* list = page.GetCombo(id)) {
        FillInitialList(page, id);
        list->SetCurSel(index);
    }
}

} // namespace

// ---- CPageInputchar -------------------------------------------------------------

CPageInputchar::CPageInputchar() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageInputchar::OnInitDialog()
{
    SetItemText(kIdLength, std::to_string(m_nLength));
    MarkModifiedOn(*this, {}, {kIdLength});
    return true;
}

bool CPageInputchar::OnApply()
{
    auto* unit = dynamic_cast<CUnitActCharacterInput*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    // When the page has no length edit, the member goes to the unit as it was filled in.
    if (GetEdit(kIdLength) && !ReadStatementUnsigned(*this, kIdLength, kMaxByte, m_nLength))
        return false;
    unit->m_nBufferSize = m_nLength;
    return PropertyPage::OnApply();
}

// ---- CPageInputdata -------------------------------------------------------------

CPageInputdata::CPageInputdata() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageInputdata::OnInitDialog()
{
    SetRadioIndex(kIdNumeric, m_nMode);
    SetRadioIndex(kIdDec, m_nFormat);
    // The list has two choices, so a stored result of 3 selects item 1. Apply reads the selection
    // back, and the unit then holds 1 instead of 3.
    FillAndSelect(*this, kIdResult, m_nResult != 0 ? 1 : 0);
    SetItemText(kIdTotal, std::to_string(m_nTotalDigits));
    SetItemText(kIdFloatDigits, std::to_string(m_nFloatDigits));
    FillAndSelect(*this, kIdSource, m_nSource);
    MarkModifiedOn(*this, {kIdNumeric, kIdText, kIdDec, kIdHex, kIdFloat, kIdUnsigned}, {kIdTotal, kIdFloatDigits},
                   {kIdResult, kIdSource});
    return true;
}

bool CPageInputdata::OnApply()
{
    auto* unit = dynamic_cast<CUnitActInputdata*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdTotal)) {
        // Both counts are read into locals, so a bad fraction count does not leave a new total in
        // the members. Mode, format, source and result are also taken over only after both counts
        // pass.
        int total = 0;
        int fraction = 0;
        if (!ReadStatementUnsigned(*this, kIdTotal, kMaxByte, total)
            || !ReadStatementUnsigned(*this, kIdFloatDigits, kMaxByte, fraction))
            return false;
        m_nTotalDigits = total;
        m_nFloatDigits = fraction;
        m_nMode = GetRadioIndex(kIdNumeric);
        m_nFormat = GetRadioIndex(kIdDec);
        m_nSource = SelectionOf(*this, kIdSource);
        m_nResult = SelectionOf(*this, kIdResult);
    }
    unit->m_nResult = m_nResult;
    unit->m_nMode = m_nMode;
    unit->m_nFormat = m_nFormat;
    unit->m_nTotalDigits = m_nTotalDigits;
    unit->m_nFloatDigits = m_nFloatDigits;
    unit->m_nSource = m_nSource;
    return PropertyPage::OnApply();
}
