/*
 * Edits a list of typed values through one list box and a type and value field for the selected
 * line. The changes go to m_members, and a list line has the same position as its member, so the
 * selection serves as the index into m_members. Adding or deleting refills the list, shows a
 * member and sets the buttons again; editing a value refills the list around the same selection.
 * OnApply checks the index, then each member, then the total size, and only then passes the list
 * to the statement.
 */
#include "editor/statements/PageStruct.h"

#include <climits>
#include <string>

#include "common/ValueText.h"
#include "editor/statements/StatementSheet.h"
#include "outside/propsy/PageFields.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kMaxIndex = 0xFF; // the Index is one byte in the record
constexpr int kCaptionItem = 104; // "Item%d"
const char* const kTypeNames[] = {"Bool", "Byte", "Word", "DWord", "String"};

// The leading decimal integer of a text, 0 when there is none; a number
// beyond 32 bits stops at the largest one of its sign.
int LeadingValue(const std::string& text)
{
    // A value of 3000000000 becomes 2147483647 here instead of wrapping to a negative number;
    // whether it suits the member's type is left to OnApply.
    const int64_t v = LeadingDecimal(text).value_or(0);
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// "Item%d" with the member's position.
std::string MemberCaption(int index)
{
    std::string caption = platform::res::ResString(kCaptionItem);
    const size_t at = caption.find("%d");
    // A caption without the placeholder gets the number at its end, so the message still names the
    // member.
    if (at == std::string::npos)
        return caption + std::to_string(index);
    return caption.replace(at, 2, std::to_string(index));
}

// The values a member's type can carry, as the refusal names them.
std::string RangeOf(int type)
{
    // This gives only the words of the message; ValueFits makes the decision, so a change to one
    // needs the same change in the other. A byte's bounds cover its signed and unsigned readings,
    // hence -128 to 255.
    switch (type) {
    case StructMember::kBool:
    case StructMember::kByte: return StatementRangeText(-0x80, 0xFF);
    case StructMember::kWord: return StatementRangeText(-0x8000, 0xFFFF);
    default: return StatementRangeText(0, 0xFFFF);
    }
}

void Warn(const std::string& text)
{
    platform::gui::MessageBox(text, {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
}

} // namespace

CPageStruct::CPageStruct() : PropertyPage(StatementPageTemplate(kDialogId)) {}

void CPageStruct::SetMembers(const StructMemberList& source)
{
    // The copy is emptied first, so source must not be m_members itself.
    m_members.clear();
    m_members.insert(m_members.end(), source.begin(), source.end());
}

bool CPageStruct::OnInitDialog()
{
    SetItemText(kIdIndex, std::to_string(m_nIndex));
    FillInitialList(*this, kIdType);
    FillList(-1);
    if (!m_members.empty())
        ShowMember(0);
    EnableButtons();
    OnChange(kIdIndex, [this] { SetModified(true); });
    OnSelChange(kIdList, [this] {
        if (Selected() >= 0)
            ShowMember(Selected());
    });
    OnSelChange(kIdType, [this] { OnTypeChange(); });
    OnChange(kIdValue, [this] { OnValueChange(); });
    OnClick(kIdAdd, [this] { OnAdd(); });
    OnClick(kIdDelete, [this] { OnDelete(); });
    return true;
}

int CPageStruct::Selected() const
{
    auto* list = GetList(kIdList);
    const int sel = list ? list->GetCurSel() : -1;
    // A selection outside the list of members counts as none, so a result of 0 or more can index
    // m_members without another check.
    return sel >= 0 && sel < static_cast<int>(m_members.size()) ? sel : -1;
}

void CPageStruct::FillList(int selection)
{
    auto* list = GetList(kIdList);
    if (!list)
        return;
    list->ResetContent();
    for (size_t i = 0; i < m_members.size(); ++i)
        list->AddString(std::to_string(i) + "\t" + std::to_string(m_members[i].m_nValue));
    list->SetCurSel(selection);
}

void CPageStruct::ShowMember(int index)
{
    const StructMember& m = m_members[static_cast<size_t>(index)];
    if (auto* list = GetList(kIdList))
        list->SetCurSel(index);
    if (auto* type = GetCombo(kIdType))
        type->SetCurSel(m.m_nType);
    EnableItem(kIdDelete, true);
    SetItemText(kIdValue, std::to_string(m.m_nValue));
}

void CPageStruct::EnableButtons()
{
    EnableItem(kIdAdd, static_cast<int>(m_members.size()) < CUnitActStruct::kMaxMembers);
    EnableItem(kIdDelete, Selected() >= 0);
}

void CPageStruct::OnAdd()
{
    if (static_cast<int>(m_members.size()) >= CUnitActStruct::kMaxMembers)
        return;
    const int at = Selected() + 1; // after the selection, or at 0
    m_members.insert(m_members.begin() + at, StructMember{});
    FillList(at);
    ShowMember(at);
    EnableButtons();
    SetModified(true);
}

void CPageStruct::OnDelete()
{
    const int sel = Selected();
    if (sel < 0)
        return;
    m_members.erase(m_members.begin() + sel);
    FillList(-1);
    if (m_members.empty()) {
        SetItemText(kIdValue, "");
        if (auto* type = GetCombo(kIdType))
            type->SetCurSel(-1);
    } else {
        // The member that moved into the gap is shown, or the new last one: deleting 2 of 0..2
        // leaves two members and shows min(2, 1) = 1, deleting 0 shows the new 0.
        ShowMember(std::min(sel, static_cast<int>(m_members.size()) - 1));
    }
    EnableButtons();
    SetModified(true);
}

void CPageStruct::OnTypeChange()
{
    const int sel = Selected();
    auto* type = GetCombo(kIdType);
    if (sel < 0 || !type)
        return;
    m_members[static_cast<size_t>(sel)].m_nType = type->GetCurSel();
    SetModified(true);
}

void CPageStruct::OnValueChange()
{
    const int sel = Selected();
    if (sel < 0)
        return;
    m_members[static_cast<size_t>(sel)].m_nValue = LeadingValue(GetItemText(kIdValue));
    // The line shows the value, so the list is rebuilt; sel is passed on because emptying the list
    // drops the selection.
    FillList(sel);
    SetModified(true);
}

int CPageStruct::FirstMemberThatDoesNotFit() const
{
    for (size_t i = 0; i < m_members.size(); ++i)
        if (!m_members[i].ValueFits())
            return static_cast<int>(i);
    return -1;
}

bool CPageStruct::OnApply()
{
    auto* unit = dynamic_cast<CUnitActStruct*>(SheetUnitOf(*this));
    if (!unit)
        return true;
    if (GetEdit(kIdIndex)) {
        int index = 0;
        if (!propsy::ReadIntField(*this, kIdIndex, INT_MIN, INT_MAX, index))
            return false;
        if (index < 0 || index > kMaxIndex)
            return RefuseStatementValue(*this, kIdIndex, StatementRangeText(0, kMaxIndex));
        m_nIndex = index;
    }
    // m_nIndex may already hold the new number at this point; the statement gets it only when both
    // checks on the members have passed.
    if (const int bad = FirstMemberThatDoesNotFit(); bad >= 0) {
        const StructMember& m = m_members[static_cast<size_t>(bad)];
        // The type comes from a list selection and may be -1, so it is checked before it indexes
        // the five names.
        const std::string type = m.m_nType >= 0 && m.m_nType < 5 ? kTypeNames[m.m_nType] : "member";
        Warn(MemberCaption(bad) + ": the value " + std::to_string(m.m_nValue) + " does not fit a " + type + " ("
             + RangeOf(m.m_nType) + ").");
        if (GetList(kIdList))
            ShowMember(bad);
        return false;
    }
    if (const int words = CUnitActStruct::DataWords(m_members); words > CUnitActStruct::kMaxDataWords) {
        Warn("The members take " + std::to_string(words) + " words of data; a Struct statement holds "
             + std::to_string(CUnitActStruct::kMaxDataWords) + " at most.");
        return false;
    }
    unit->SetMembers(m_members);
    unit->m_nValue = m_nIndex;
    InvalidateSheetUnit(*this);
    return PropertyPage::OnApply();
}
