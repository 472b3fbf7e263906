// CDlgUnitColorGroup: the colour groups dialog (134 "Group"). It offers the
// colours a new group's members use, every colour port and colour
// attribute of every member, those of one colour merged into one
// candidate; the user moves the candidates that become named attributes of
// the group to the right-hand list and may rename them. Each chosen
// attribute then feeds every port and attribute it was collected from.
#pragma once

#include <list>
#include <string>

#include "editor/model/Unit.h"
#include "editor/model/UnitAttr.h"
#include "editor/screen/ColorListBox.h"
#include "platform/gui/Dialog.h"

class CDlgUnitColorGroup : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 134;
    static constexpr int kIdSubList = 1002;
    static constexpr int kIdGroupList = 1007;
    static constexpr int kIdAdd = 3003;
    static constexpr int kIdAddAll = 1003;
    static constexpr int kIdDel = 3004;
    static constexpr int kIdDelAll = 1005;
    static constexpr int kIdRenameSub = 3008;
    static constexpr int kIdRenameGroup = 9040;

    explicit CDlgUnitColorGroup(platform::gui::Window* parent = nullptr);
    // The entries still held go with their link lists: the candidates not
    // chosen, and the chosen ones not handed to a group.
    ~CDlgUnitColorGroup() override = default;

    // Fills the candidates from the group's members, in member order: first
    // each member's colour ports, then its colour attributes.
    void CollectColors(CUnit* group);
    int GetSubCount() const { return static_cast<int>(m_subColors.size()); }
    // Moves the chosen entries, head first, to the end of the group's
    // attribute list; afterwards none is chosen.
    void ApplyGroupColors(CUnit* group);
    // The first colour other than kNoColor over the entry's links; kNoColor
    // when none gives one.
    static ColorRef EntryColor(const UnitAttr& entry);

    bool OnInitDialog() override;
    void UpdateButtons();

    CColorListBox m_listGroup;          // control 1007, "Group Color"
    CColorListBox m_listSub;            // control 1002, "Subunit Color"
    std::list<UnitAttr> m_subColors;    // the candidates, in the left list's order
    std::list<UnitAttr> m_groupColors;  // the chosen, in the right list's order

private:
    // Adds the contribution of `member` with colour `colour` under `caption`.
    void Contribute(CUnit& member, const std::string& caption, ColorRef colour, const AttrLink& link);
    // Appends the entry to the list box with its colour as item data.
    static void ShowEntry(platform::gui::ListBox& list, const UnitAttr& entry);
    void MoveSelected(CColorListBox& from, std::list<UnitAttr>& fromEntries, CColorListBox& to,
                      std::list<UnitAttr>& toEntries);
    void MoveAll(CColorListBox& from, std::list<UnitAttr>& fromEntries, CColorListBox& to,
                 std::list<UnitAttr>& toEntries);
    void Rename(CColorListBox& box, std::list<UnitAttr>& entries);
};
