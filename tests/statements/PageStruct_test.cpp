// The Struct statement's page, driven as a user would: the list lines, Add
// and Delete and the member they select, the type and value of the
// selected member, the limits of the record, and Cancel.
#include "editor/statements/PageStruct.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "platform/gui/testing/Drive.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::testing::Click;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;
using P = CPageStruct;

// Works the Struct page on a statement built in memory and checks both sides: what the controls
// show after each action, and which members the statement has once the sheet is closed. Inside a
// step the list follows the edits at once, while the statement changes only when OK is accepted.
// The small helpers build members and read the list, and the StructPage fixture keeps the
// statement across the runs of one test, so a second run opens on what the first one stored.
StructMember Member(int type, int value)
{
    StructMember m;
    m.m_nType = type;
    m.m_nValue = value;
    return m;
}

std::vector<std::string> Lines(PropertyPage& page)
{
    std::vector<std::string> lines;
    auto* list = page.GetList(P::kIdList);
    for (int i = 0; i < list->GetCount(); ++i)
        lines.push_back(list->GetItemText(i));
    return lines;
}

int Selection(PropertyPage& page)
{
    return page.GetList(P::kIdList)->GetCurSel();
}

// A Struct whose page a run works with `step`, then presses OK (or Cancel).
class StructPage : public SheetRunFixture {
protected:
    // Hides the fixture's Run of the same name and calls it with the one unit of this class. The
    // step is wrapped so that the modified flag is read before any edit, which tells whether
    // filling the controls alone marks the page.
    void Run(Step step, bool ok = true)
    {
        SheetRunFixture::Run(unit, {[&, step](PropertyPage& page) {
                                 modifiedBefore = page.IsModified();
                                 step(page);
                             }},
                             ok);
    }

    CUnitActStruct unit;
    // Starts as true so that a test expecting false also proves that the step was reached.
    bool modifiedBefore = true;
};

TEST(StructPageTemplate, TemplateHoldsTheListedControls)
{
    EXPECT_EQ(P().Template().controls.size(), 10u);
}

TEST_F(StructPage, ShowsTheMembersAndStoresWhatWasEdited)
{
    unit.m_nValue = 4;
    unit.m_members = {Member(StructMember::kWord, 300), Member(StructMember::kString, 3)};
    Run([](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(P::kIdIndex), "4");
        // A list line is the member's position, a tab and its value; the type is not part of it.
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"0\t300", "1\t3"}));
        EXPECT_EQ(Selection(page), 0);
        EXPECT_EQ(page.GetCombo(P::kIdType)->GetCount(), 5);
        EXPECT_EQ(page.GetCombo(P::kIdType)->GetCurSel(), StructMember::kWord);
        EXPECT_EQ(page.GetItemText(P::kIdValue), "300");
        EXPECT_TRUE(page.GetControl(P::kIdDelete)->IsEnabled());

        Select(page, P::kIdList, 1);
        EXPECT_EQ(page.GetItemText(P::kIdValue), "3");
        // The leading number of a text counts, so "12abc" gives 12. The list line follows while
        // the edit is being typed in, and the selection must survive that update.
        SetText(page, P::kIdValue, "12abc");
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"0\t300", "1\t12"}));
        EXPECT_EQ(Selection(page), 1);
        // A change of type keeps the value: the member ends up as a Dword that still holds 12.
        Select(page, P::kIdType, StructMember::kDword);
        SetText(page, P::kIdIndex, "255");
    });
    EXPECT_EQ(caption, "Struct");
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(pageTypes, (Order<CPageStruct>()));
    EXPECT_FALSE(modifiedBefore);
    EXPECT_EQ(modified, std::vector<bool>{true});
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(unit.m_nValue, 255);
    ASSERT_EQ(unit.m_members.size(), 2u);
    EXPECT_EQ(unit.m_members[0].m_nValue, 300);
    EXPECT_EQ(unit.m_members[1].m_nType, StructMember::kDword);
    EXPECT_EQ(unit.m_members[1].m_nValue, 12);
    EXPECT_EQ(unit.GetPortCount(), 4);

    // A text without a number gives 0; a value change alone marks the page.
    Run([](PropertyPage& page) { SetText(page, P::kIdValue, "x"); });
    EXPECT_EQ(modified, std::vector<bool>{true});
    // A sheet opens with the first member selected, so the typed text went to member 0 and turned
    // its 300 into 0.
    EXPECT_EQ(unit.m_members[0].m_nValue, 0);
}

TEST_F(StructPage, AddGoesAfterTheSelectionAndDeleteKeepsThePosition)
{
    Run([](PropertyPage& page) {
        EXPECT_TRUE(Lines(page).empty());
        EXPECT_FALSE(page.GetControl(P::kIdDelete)->IsEnabled());
        Click(page, P::kIdAdd); // none selected: at 0
        EXPECT_EQ(Selection(page), 0);
        EXPECT_TRUE(page.GetControl(P::kIdDelete)->IsEnabled());
        SetText(page, P::kIdValue, "10");
        Click(page, P::kIdAdd);
        SetText(page, P::kIdValue, "30");
        // The list holds 10 and 30 at this point. Going back to the first line makes the next Add
        // insert at position 1, which gives 10, 0, 30 until 20 is typed over the 0.
        Select(page, P::kIdList, 0);
        Click(page, P::kIdAdd); // after the first
        EXPECT_EQ(Selection(page), 1);
        EXPECT_EQ(page.GetCombo(P::kIdType)->GetCurSel(), StructMember::kBool);
        EXPECT_EQ(page.GetItemText(P::kIdValue), "0");
        SetText(page, P::kIdValue, "20");
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"0\t10", "1\t20", "2\t30"}));

        Click(page, P::kIdDelete); // the middle one: the next takes its place
        EXPECT_EQ(Lines(page), (std::vector<std::string>{"0\t10", "1\t30"}));
        EXPECT_EQ(Selection(page), 1);
        EXPECT_EQ(page.GetItemText(P::kIdValue), "30");
        Click(page, P::kIdDelete); // the last one: the new last is selected
        EXPECT_EQ(Selection(page), 0);
        EXPECT_EQ(page.GetItemText(P::kIdValue), "10");
        Click(page, P::kIdDelete); // none left
        EXPECT_TRUE(Lines(page).empty());
        EXPECT_EQ(page.GetItemText(P::kIdValue), "");
        EXPECT_EQ(page.GetCombo(P::kIdType)->GetCurSel(), -1);
        EXPECT_FALSE(page.GetControl(P::kIdDelete)->IsEnabled());
        // Adding has to work again after the list was emptied, when no line is selected and the
        // type box is blank.
        Click(page, P::kIdAdd);
        SetText(page, P::kIdValue, "5");
    });
    EXPECT_FALSE(stayedOpen);
    ASSERT_EQ(unit.m_members.size(), 1u);
    EXPECT_EQ(unit.m_members[0].m_nValue, 5);
}

TEST_F(StructPage, AddStopsAt253Members)
{
    // One member short of the limit, so that a single Add reaches it.
    unit.m_members.assign(CUnitActStruct::kMaxMembers - 1, Member(StructMember::kBool, 0));
    Run([](PropertyPage& page) {
        EXPECT_TRUE(page.GetControl(P::kIdAdd)->IsEnabled());
        Click(page, P::kIdAdd);
        EXPECT_EQ(page.GetList(P::kIdList)->GetCount(), CUnitActStruct::kMaxMembers);
        EXPECT_FALSE(page.GetControl(P::kIdAdd)->IsEnabled());
        // The Add button must be updated on Delete as well as on Add, or the page would stay
        // locked once it had been full.
        Click(page, P::kIdDelete);
        EXPECT_TRUE(page.GetControl(P::kIdAdd)->IsEnabled());
        Click(page, P::kIdAdd);
    });
    EXPECT_EQ(static_cast<int>(unit.m_members.size()), CUnitActStruct::kMaxMembers);
}

TEST_F(StructPage, WhatTheRecordCannotHoldIsRefusedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        std::function<void(PropertyPage&)> step;
        const char* message; // a part of the message
    };
    const Case cases[] = {
        {"an Index of 256", [](PropertyPage& page) { SetText(page, P::kIdIndex, "256"); }, "0~255"},
        {"a Byte of 256",
         [](PropertyPage& page) {
             // No line is selected first, because the page opens on member 0; that is why the
             // message names Item0.
             Select(page, P::kIdType, StructMember::kByte);
             SetText(page, P::kIdValue, "256");
         },
         "Item0"},
        {"a Word of 70000",
         [](PropertyPage& page) {
             // The second member is already a Word, whose 16 bits end at 65535.
             Select(page, P::kIdList, 1);
             SetText(page, P::kIdValue, "70000");
         },
         "Item1"},
        {"a String of 600 bytes",
         [](PropertyPage& page) {
             // The type is changed before the value, so the 600 is checked as the size of a String
             // and not as the value of a Bool.
             Select(page, P::kIdType, StructMember::kString);
             SetText(page, P::kIdValue, "600");
         },
         "words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The statement is set afresh for each case, so the checks below compare with known values
        // and not with the outcome of an earlier pass.
        unit.m_nValue = 1;
        unit.m_members = {Member(StructMember::kBool, 1), Member(StructMember::kWord, 2)};
        const size_t before = prompts.Messages().size();
        Run(c.step);
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(c.message), std::string::npos) << prompts.Messages().back().text;
        EXPECT_EQ(unit.m_nValue, 1);
        ASSERT_EQ(unit.m_members.size(), 2u);
        EXPECT_EQ(unit.m_members[0].m_nType, StructMember::kBool);
        EXPECT_EQ(unit.m_members[1].m_nValue, 2);
    }
}

TEST_F(StructPage, CancelLeavesTheStatementAsItWas)
{
    unit.m_members = {Member(StructMember::kBool, 1), Member(StructMember::kWord, 2)};
    CUnit* var = unit.AppendAttached(std::make_unique<TestVar>());
    // The unit owns the variable and the member's link only points to it. Member and variable
    // therefore have to stay or go together.
    unit.m_members[1].m_link.var = var;
    Run(
        [](PropertyPage& page) {
            Select(page, P::kIdList, 1);
            Click(page, P::kIdDelete);
            Click(page, P::kIdAdd);
            SetText(page, P::kIdIndex, "9");
        },
        false);
    EXPECT_EQ(unit.m_nValue, 0);
    ASSERT_EQ(unit.m_members.size(), 2u);
    // The step deleted this member and added a new one in its place, so the member count alone
    // would not reveal a change. The link does, as it still leads to the original variable.
    EXPECT_EQ(unit.m_members[1].m_link.var, var);
    EXPECT_EQ(unit.m_attachList.size(), 1u);

    // OK with the same edits deletes the removed member's variable.
    Run([](PropertyPage& page) {
        Select(page, P::kIdList, 1);
        Click(page, P::kIdDelete);
    });
    ASSERT_EQ(unit.m_members.size(), 1u);
    // The variable left along with its member, so var points to nothing valid from here on and
    // must not be used.
    EXPECT_TRUE(unit.m_attachList.empty());
}

} // namespace
