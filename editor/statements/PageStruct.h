// CPageStruct (dialog 297): the Struct statement's Index and its member
// list, edited on the page's working copy: a list line per member
// ("%d\t%d", its position from 0 and its value), the selected member's type
// and value, Add and Delete. Every change marks the page modified; Apply
// hands the copy to the statement, Cancel leaves the statement as it was.
#pragma once

#include "editor/statements/UnitActStruct.h"
#include "platform/gui/PropertySheet.h"

class CPageStruct : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 297;
    static constexpr int kIdIndex = 1299;
    static constexpr int kIdList = 1129;
    static constexpr int kIdType = 9014; // "Bool", "Byte", "Word", "DWord", "String"
    static constexpr int kIdValue = 1323;
    static constexpr int kIdAdd = 3003;
    static constexpr int kIdDelete = 3004;

    CPageStruct();

    int m_nIndex = 0;
    StructMemberList m_members; // the working copy

    // Empties the working copy and appends a copy of every member.
    void SetMembers(const StructMemberList& source);

    bool OnInitDialog() override;
    // Refuses an Index outside 0..255, a member whose value does not fit
    // its type, and a list of more than 255 words of data, each with a
    // message, and writes nothing; else hands the members and the Index to
    // the statement.
    bool OnApply() override;

private:
    // The list refilled from the working copy, selecting `selection`.
    void FillList(int selection);
    // Selects member `index` and shows its type and value.
    void ShowMember(int index);
    int Selected() const;
    void EnableButtons();
    void OnAdd();
    void OnDelete();
    void OnTypeChange();
    void OnValueChange();
    // The first member whose value does not fit its type, or -1.
    int FirstMemberThatDoesNotFit() const;
};
