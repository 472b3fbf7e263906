/*
 * Shows queue settings in dialog pages and writes them back to the statement being edited. A page
 * works on its own members: they are filled before the dialog opens, OnInitDialog turns them into
 * texts and selections, and OnApply reads the controls back, checks them and stores the members in
 * the statement the sheet holds. Signed number fields share one reader, which checks a whole group
 * before it changes a member, so a refused entry leaves page and statement as they were. An
 * OnApply that finds a statement of another type, or none, returns true and stores nothing.
 */
#include "editor/statements/PageQueue.h"

#include <climits>
#include <initializer_list>
#include <string>

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActQueue.h"
#include "outside/propsy/PageFields.h"

namespace {

using platform::gui::PropertyPage;

constexpr int kMaxByte = 0xFF;
constexpr int kMaxWord = 0xFFFF;

// One signed integer edit of a page, the range its record field carries
// and the member it is read into.
struct SignedField {
    int id;
    int& member;
    int low = INT_MIN;
    int high = INT_MAX;
};

// Reads every field in order: a text that is no integer is refused as the
// framework refuses it, a number outside the field's range with the
// statement pages' refusal. On a refusal (false) no member has changed.
bool ReadSignedFields(PropertyPage& page, std::initializer_list<SignedField> fields)
{
    // The values wait here until the last field has passed. With a new Base of 5 and a Length of
    // 300 against 0..255, the Length is refused and the 5 is dropped with it.
    std::vector<int> values;
    for (const SignedField& f : fields) {
        int value = 0;
        // The full int range is asked for here, so that a 300 in a byte field gets past this read
        // and is refused below with the field's own range.
        if (!propsy::ReadIntField(page, f.id, INT_MIN, INT_MAX, value))
            return false;
        if (value < f.low || value > f.high)
            return RefuseStatementValue(page, f.id, StatementRangeText(f.low, f.high));
        values.push_back(value);
    }
    size_t i = 0;
    for (const SignedField& f : fields)
        f.member = values[i++];
    return true;
}

void ShowSigned(PropertyPage& page, std::initializer_list<std::pair<int, int>> fields)
{
    for (const auto& [id, value] : fields)
        page.SetItemText(id, std::to_string(value));
}

// The handlers keep a reference to the page, so the page must outlive them. The pages call this
// after setting their texts, so the first filling finds no handler that would mark the page
// modified.
void MarkModifiedOnChange(PropertyPage& page, std::initializer_list<int> ids)
{
    for (int id : ids)
        page.OnChange(id, [&page] { page.SetModified(true); });
}

} // namespace

// ---- CPageQueue -----------------------------------------------------------------

CPageQueue::CPageQueue() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageQueue::Fill(const CUnitActQueue& queue)
{
    m_nBase = queue.m_nBase;
    m_nLength = queue.m_nDataLength;
    m_nCount = queue.m_nValue;
    m_nHead = queue.m_nHead;
    m_nTail = queue.m_nTail;
}

bool CPageQueue::OnInitDialog()
{
    ShowSigned(*this, {{kIdBase, m_nBase}, {kIdLength, m_nLength}, {kIdCount, m_nCount}, {kIdHead, m_nHead},
                       {kIdTail, m_nTail}});
    MarkModifiedOnChange(*this, {kIdBase, kIdLength, kIdCount, kIdHead, kIdTail});
    return true;
}

bool CPageQueue::OnApply()
{
    auto* unit = dynamic_cast<CUnitActQueue*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    // The width of the length depends on the statement, so the limit is chosen per unit: a Length
    // of 256 is refused when the width is 1 and accepted otherwise.
    const bool oneByte = unit->DataLengthWidth() == 1;
    // This one edit answers for the whole dialog: when it is not there, no field is read and the
    // members go out as they were filled.
    if (GetEdit(kIdBase)
        && !ReadSignedFields(*this, {{kIdBase, m_nBase},
                                     oneByte ? SignedField{kIdLength, m_nLength, 0, kMaxByte}
                                             : SignedField{kIdLength, m_nLength},
                                     {kIdCount, m_nCount},
                                     {kIdHead, m_nHead},
                                     {kIdTail, m_nTail}}))
        return false;
    unit->m_nValue = m_nCount;
    unit->m_nDataLength = m_nLength;
    unit->m_nBase = m_nBase;
    unit->m_nHead = m_nHead;
    unit->m_nTail = m_nTail;
    return PropertyPage::OnApply();
}

// ---- CPagePick ------------------------------------------------------------------

CPagePick::CPagePick() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPagePick::Fill(const CUnitActQueuePick& pick)
{
    // The statement keeps the count as a signed int and the page shows it unsigned: a stored -1
    // becomes 4294967295 here, and OnApply casts it back to the same 32 bits.
    m_dwCount = static_cast<uint32_t>(pick.m_nValue);
    m_nPickingUnits = pick.m_wPickingCount;
    m_nLength = pick.m_nDataLength;
    m_nBitType = pick.m_byBitType;
    m_nBase = pick.m_nBase;
    m_nHead = pick.m_nHead;
    m_nTail = pick.m_nTail;
    m_nStringLength = pick.m_wLength;
}

bool CPagePick::OnInitDialog()
{
    SetItemText(kIdCount, std::to_string(m_dwCount));
    ShowSigned(*this, {{kIdPickingUnits, m_nPickingUnits}, {kIdLength, m_nLength}, {kIdBase, m_nBase},
                       {kIdHead, m_nHead}, {kIdTail, m_nTail}, {kIdStringLength, m_nStringLength}});
    if (auto* list = GetCombo(kIdBitType)) {
        FillInitialList(*this, kIdBitType);
        list->SetCurSel(m_nBitType);
    }
    OnSelChange(kIdBitType, [this] { SetModified(true); });
    MarkModifiedOnChange(*this, {kIdCount, kIdPickingUnits, kIdLength, kIdBase, kIdHead, kIdTail, kIdStringLength});
    return true;
}

bool CPagePick::OnApply()
{
    auto* unit = dynamic_cast<CUnitActQueuePick*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdCount)) {
        // The count waits in a local while the other fields are checked; stored at once, it would
        // stay changed when a later field is refused.
        uint32_t count = 0;
        if (!propsy::ReadUnsignedField(*this, kIdCount, count))
            return false;
        if (!ReadSignedFields(*this, {{kIdPickingUnits, m_nPickingUnits, 0, kMaxWord},
                                      {kIdLength, m_nLength, 0, kMaxByte},
                                      {kIdBase, m_nBase},
                                      {kIdHead, m_nHead},
                                      {kIdTail, m_nTail},
                                      {kIdStringLength, m_nStringLength, 0, kMaxWord}}))
            return false;
        m_dwCount = count;
        if (auto* list = GetCombo(kIdBitType))
            m_nBitType = list->GetCurSel();
    }
    unit->m_nValue = static_cast<int>(m_dwCount);
    unit->m_wPickingCount = m_nPickingUnits & 0xFFFF;
    unit->m_nDataLength = m_nLength;
    // Only the low byte is kept, so the -1 of a list with no selection is stored as 255.
    unit->m_byBitType = static_cast<uint8_t>(m_nBitType);
    unit->m_nBase = m_nBase;
    unit->m_nHead = m_nHead;
    unit->m_nTail = m_nTail;
    unit->m_wLength = static_cast<uint16_t>(m_nStringLength);
    return PropertyPage::OnApply();
}

// ---- CPageLocate ----------------------------------------------------------------

CPageLocate::CPageLocate() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageLocate::OnInitDialog()
{
    ShowSigned(*this, {{kIdCounts, m_nCounts}, {kIdFunctionId, m_nFunctionId}});
    MarkModifiedOnChange(*this, {kIdCounts, kIdFunctionId});
    return true;
}

bool CPageLocate::OnApply()
{
    auto* unit = dynamic_cast<CUnitActQueueLocate*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdCounts) && !ReadSignedFields(*this, {{kIdCounts, m_nCounts}, {kIdFunctionId, m_nFunctionId}}))
        return false;
    unit->m_nCounts = m_nCounts;
    unit->m_nControl = m_nFunctionId;
    return PropertyPage::OnApply();
}

// ---- CPageSearch ----------------------------------------------------------------

CPageSearch::CPageSearch() : PropertyPage(StatementPageTemplate(kDialogId)) {}

bool CPageSearch::OnInitDialog()
{
    // The index is the button's place in the group, not an id offset: 0 is Forward although its id
    // is the higher of the two.
    SetRadioIndex(kIdForward, m_nDirection);
    for (int id : {kIdForward, kIdBack})
        OnClick(id, [this] { SetModified(true); });
    return true;
}

bool CPageSearch::OnApply()
{
    auto* unit = dynamic_cast<CUnitActQueueSearch*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetButton(kIdForward))
        m_nDirection = GetRadioIndex(kIdForward);
    unit->m_byDirection = static_cast<uint8_t>(m_nDirection);
    return PropertyPage::OnApply();
}
