/*
 * Gathers the colours used by the members of a group, lets the user pick some of them, and appends
 * the picked ones to the group's attributes. Candidates have to be collected before the dialog is
 * shown, because its initialisation fills the left list from them; the picked entries are handed
 * over afterwards. Two linked lists hold the entries and two list boxes mirror them by position,
 * so every move or rename changes both sides. Entries point into the members by address, so the
 * members must outlive their use.
 */
#include "editor/screen/DlgUnitColorGroup.h"

#include <iterator>
#include <vector>

#include "editor/screen/DlgEdit.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::ListBox;

CDlgUnitColorGroup::CDlgUnitColorGroup(platform::gui::Window* parent)
    : Dialog(platform::res::DialogOrEmpty(kDialogId), parent)
{
}

ColorRef CDlgUnitColorGroup::EntryColor(const UnitAttr& entry)
{
    // The colour is read through the links at each call and not stored in the entry, so it follows
    // the current values.
    for (const AttrLink& link : entry.links) {
        ColorRef c = kNoColor;
        if (link.isPort && link.portValue)
            c = static_cast<ColorRef>(*link.portValue);
        else if (!link.isPort && link.attrUnit)
            c = link.attrUnit->GetAttrColor(link.attr);
        if (c != kNoColor)
            return c;
    }
    return kNoColor;
}

// Contributions of equal colour share one entry, with names run together and links collected. If A
// with caption Fill and B with caption Line use the same colour, the entry is named AFillBLine and
// has two links. Contributions without a colour also merge, since kNoColor equals kNoColor.
void CDlgUnitColorGroup::Contribute(CUnit& member, const std::string& caption, ColorRef colour, const AttrLink& link)
{
    const std::string name = member.GetName() + caption;
    for (UnitAttr& entry : m_subColors) {
        if (entry.value == 0 && EntryColor(entry) == colour) {
            entry.name += name;
            entry.links.push_back(link);
            return;
        }
    }
    UnitAttr entry;
    entry.name = name;
    entry.value = 0;
    entry.links.push_back(link);
    m_subColors.push_back(std::move(entry));
}

// Candidates are added to those already held; nothing is cleared first.
void CDlgUnitColorGroup::CollectColors(CUnit* group)
{
    if (!group)
        return;
    for (const std::unique_ptr<CUnit>& owned : group->m_memberList) {
        CUnit& member = *owned;
        std::vector<PortInfo> ports;
        member.GetPortInfo(ports);
        for (size_t i = 0; i < ports.size(); ++i) {
            // Kind 0 is the colour kind, for ports here and for the value of attributes below.
            if (ports[i].kind != 0 || !ports[i].colourValue)
                continue;
            int* value = nullptr;
            LinkRecord* link = nullptr;
            if (!member.GetPort(static_cast<int>(i), &value, &link) || !value)
                continue;
            Contribute(member, PortCaption(ports[i]), static_cast<ColorRef>(*value), AttrLink::Port(&member, value));
        }
        for (UnitAttr& attr : member.m_attrList) {
            if (attr.value != 0)
                continue;
            Contribute(member, attr.name, member.GetAttrColor(&attr), AttrLink::Attribute(&member, &attr));
        }
    }
}

void CDlgUnitColorGroup::ApplyGroupColors(CUnit* group)
{
    if (!group)
        return;
    // The splice moves the nodes themselves, so the attributes keep their addresses and link
    // lists. A second call appends nothing, while a null group leaves the chosen entries in the
    // dialog.
    group->m_attrList.splice(group->m_attrList.end(), m_groupColors);
}

void CDlgUnitColorGroup::ShowEntry(ListBox& list, const UnitAttr& entry)
{
    const int index = list.AddString(entry.name);
    list.SetItemData(index, static_cast<intptr_t>(EntryColor(entry)));
}

bool CDlgUnitColorGroup::OnInitDialog()
{
    // The controls are attached first, since List() is what the filling and the button states work
    // through.
    m_listSub.SubclassDlgItem(kIdSubList, *this);
    m_listGroup.SubclassDlgItem(kIdGroupList, *this);
    if (ListBox* sub = m_listSub.List())
        for (const UnitAttr& entry : m_subColors)
            ShowEntry(*sub, entry);
    // The same two routines serve both directions, with the source and target pairs exchanged.
    OnClick(kIdAdd, [this] { MoveSelected(m_listSub, m_subColors, m_listGroup, m_groupColors); });
    OnClick(kIdAddAll, [this] { MoveAll(m_listSub, m_subColors, m_listGroup, m_groupColors); });
    OnClick(kIdDel, [this] { MoveSelected(m_listGroup, m_groupColors, m_listSub, m_subColors); });
    OnClick(kIdDelAll, [this] { MoveAll(m_listGroup, m_groupColors, m_listSub, m_subColors); });
    OnClick(kIdRenameSub, [this] { Rename(m_listSub, m_subColors); });
    OnClick(kIdRenameGroup, [this] { Rename(m_listGroup, m_groupColors); });
    OnSelChange(kIdSubList, [this] { UpdateButtons(); });
    OnSelChange(kIdGroupList, [this] { UpdateButtons(); });
    UpdateButtons();
    return true;
}

void CDlgUnitColorGroup::MoveSelected(CColorListBox& from, std::list<UnitAttr>& fromEntries, CColorListBox& to,
                                      std::list<UnitAttr>& toEntries)
{
    ListBox* source = from.List();
    ListBox* target = to.List();
    if (!source || !target)
        return;
    const int index = source->GetCurSel();
    // No selection gives a negative index. Otherwise the row number is the entry's position, so
    // the boxes must keep insertion order.
    if (index >= 0 && static_cast<size_t>(index) < fromEntries.size()) {
        auto it = std::next(fromEntries.begin(), index);
        source->DeleteString(index);
        source->SetCurSel(platform::gui::kNoItem);
        // The node moves to the tail, matching the row ShowEntry appends. Moving row 1 of A, B, C
        // leaves A, C and puts B last on the other side.
        toEntries.splice(toEntries.end(), fromEntries, it);
        ShowEntry(*target, toEntries.back());
    }
    UpdateButtons();
}

void CDlgUnitColorGroup::MoveAll(CColorListBox& from, std::list<UnitAttr>& fromEntries, CColorListBox& to,
                                 std::list<UnitAttr>& toEntries)
{
    ListBox* source = from.List();
    ListBox* target = to.List();
    if (!source || !target)
        return;
    if (source->GetCount() > 0) {
        source->ResetContent();
        // The rows are added before the splice, which leaves fromEntries empty.
        for (const UnitAttr& entry : fromEntries)
            ShowEntry(*target, entry);
        toEntries.splice(toEntries.end(), fromEntries);
    }
    UpdateButtons();
}

void CDlgUnitColorGroup::Rename(CColorListBox& box, std::list<UnitAttr>& entries)
{
    ListBox* list = box.List();
    if (!list)
        return;
    const int index = list->GetCurSel();
    if (index < 0 || static_cast<size_t>(index) >= entries.size())
        return;
    UnitAttr& entry = *std::next(entries.begin(), index);
    CDlgEdit edit;
    edit.m_strContent = entry.name;
    if (edit.DoModal() != platform::gui::result::Ok)
        return;
    entry.name = edit.m_strContent;
    // The text is replaced by deleting the row and inserting it at the same index, so the colour
    // data and the selection have to be set again. With the row selected once more, the button
    // states still hold.
    list->DeleteString(index);
    list->InsertString(index, entry.name);
    list->SetItemData(index, static_cast<intptr_t>(EntryColor(entry)));
    list->SetCurSel(index);
}

// Single moves and renames need a selected row, the move-all buttons a non-empty list. A list box
// that is absent disables its buttons.
void CDlgUnitColorGroup::UpdateButtons()
{
    const ListBox* sub = m_listSub.List();
    const ListBox* group = m_listGroup.List();
    const bool subChosen = sub && sub->GetCurSel() >= 0;
    const bool groupChosen = group && group->GetCurSel() >= 0;
    EnableItem(kIdAdd, subChosen);
    EnableItem(kIdRenameSub, subChosen);
    EnableItem(kIdAddAll, sub && sub->GetCount() > 0);
    EnableItem(kIdDel, groupChosen);
    EnableItem(kIdRenameGroup, groupChosen);
    EnableItem(kIdDelAll, group && group->GetCount() > 0);
}
