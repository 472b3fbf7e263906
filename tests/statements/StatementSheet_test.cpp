// The statement sheet run as a user would: the screen jump's sheet shows the
// position page with the statement's place and flags, writes what the user
// edited into the statement on Apply and OK, and nothing on Cancel.
#include "editor/statements/StatementSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StatementTestSupport.h"
#include "editor/statements/PageAct.h"
#include "editor/statements/UnitActJump.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::PropertySheet;
using platform::gui::testing::Check;
using platform::gui::testing::ModalScript;
using platform::gui::testing::ScriptedPrompts;
using platform::gui::testing::SetText;
using P = CPlacmoveCommon;

// Each test gets its own unlocked, shown jump at (30, 40), sized 50 by 14. Expectations inside a
// step run while the sheet is open; those after Run see what closing it left behind.
class StatementSheetTest : public ::testing::Test {
protected:
    StatementSheetTest()
    {
        jump.m_nValue = 12;
        jump.m_rect = UnitRect{30, 40, 50, 14};
        jump.m_bLocked = false;
        jump.m_bShow = true;
        // The rectangle was assigned directly, so it is committed here; the cancel test expects
        // m_rcCommit to equal m_rect without any Apply.
        jump.CommitRect();
    }

    // The position page of the running sheet, shown.
    static PropertyPage& PositionPage(PropertySheet& sheet)
    {
        // The position page comes last, which is index 1 of 2 for the jump. The returned page
        // belongs to the sheet, so use it only inside the step.
        const int last = sheet.GetPageCount() - 1;
        EXPECT_TRUE(sheet.SetActivePage(last));
        return *sheet.GetPage(last);
    }

    // Runs the jump's sheet with `step` and checks that the script held.
    void Run(std::function<void(PropertySheet&)> step)
    {
        // The step is queued first because ShowProperties runs the whole sheet before it returns.
        // The step must close the sheet itself, and the result is 1 after Cancel as well as after
        // OK.
        script.ThenSheet(std::move(step));
        EXPECT_EQ(jump.ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty());
        // Nothing pending means the step was consumed; otherwise its expectations might never have
        // run.
        EXPECT_EQ(script.Pending(), 0);
    }

    ScriptedPrompts prompts;
    ModalScript script;
    RecordingView view;
    CUnitActJump jump;
};

TEST_F(StatementSheetTest, SheetIsAPropertySheetOfTheStatementAndItsView)
{
    Run([&](PropertySheet& sheet) {
        auto* property = dynamic_cast<CProperty*>(&sheet);
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(property->m_pUnit, &jump);
        EXPECT_EQ(property->m_pView, &view);
        ASSERT_EQ(sheet.GetPageCount(), 2);
        EXPECT_NE(dynamic_cast<CPageAct*>(sheet.GetPage(0)), nullptr);
        EXPECT_NE(dynamic_cast<P*>(sheet.GetPage(1)), nullptr);
        EXPECT_EQ(SheetUnitOf(*sheet.GetPage(1)), &jump);
        EXPECT_EQ(SheetViewOf(*sheet.GetPage(0)), &view);
        sheet.PressCancel();
    });
}

TEST_F(StatementSheetTest, PositionPageShowsThePlaceAndTheFlags)
{
    struct Case {
        bool locked;
        bool shown;
    };
    // The two flags are opposite in each case, so a page that mixed up the two boxes would fail.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        jump.m_bLocked = c.locked;
        jump.m_bShow = c.shown;
        Run([&](PropertySheet& sheet) {
            PropertyPage& page = PositionPage(sheet);
            EXPECT_EQ(page.GetItemText(P::kIdX), "30");
            EXPECT_EQ(page.GetItemText(P::kIdY), "40");
            EXPECT_EQ(page.IsButtonChecked(P::kIdLocked), c.locked ? 1 : 0);
            EXPECT_EQ(page.IsButtonChecked(P::kIdShow), c.shown ? 1 : 0);
            sheet.PressCancel();
        });
    }
}

TEST_F(StatementSheetTest, ApplyAndOkWriteTheEditedPlaceAndLock)
{
    Run([&](PropertySheet& sheet) {
        PropertyPage& page = PositionPage(sheet);
        SetText(page, P::kIdX, "-5");
        SetText(page, P::kIdY, "120");
        Check(page, P::kIdLocked);
        EXPECT_EQ(jump.m_rect, (UnitRect{30, 40, 50, 14})); // nothing before Apply
        EXPECT_FALSE(jump.m_bLocked);
        sheet.PressApply();
        // Only the corner moves; the width 50 and height 14 stay.
        EXPECT_EQ(jump.m_rect, (UnitRect{-5, 120, 50, 14}));
        EXPECT_EQ(jump.m_rcCommit, jump.m_rect);
        EXPECT_TRUE(jump.m_bLocked);
        EXPECT_TRUE(jump.m_bShow);
        // The view repaints the old and the new place.
        ASSERT_EQ(view.repaints.size(), 2u);
        // The repainted area begins one grip half-size left of the statement, first for the old x
        // of 30, then for the new x of -5.
        EXPECT_EQ(view.repaints[0].x, 30 - kGripHalfSize);
        EXPECT_EQ(view.repaints[1].x, -5 - kGripHalfSize);

        // A locked statement still takes the place typed for it.
        SetText(page, P::kIdX, "7");
        Check(page, P::kIdShow, false);
        sheet.PressOK();
    });
    // OK writes pending edits without a separate Apply: x is the 7 just typed, y the 120 applied
    // earlier.
    EXPECT_EQ(jump.m_rect, (UnitRect{7, 120, 50, 14}));
    EXPECT_TRUE(jump.m_bLocked);
    EXPECT_FALSE(jump.m_bShow);
    EXPECT_EQ(jump.m_nValue, 12);
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(StatementSheetTest, StatementMovesWithItsChildren)
{
    auto child = std::make_unique<TestOnePort>(StatementType::Jump);
    child->m_rect = UnitRect{35, 60, 20, 10};
    child->CommitRect();
    // The raw pointer is taken before the move, which hands the child to the jump and leaves the
    // unique_ptr null.
    CUnit* member = child.get();
    jump.m_memberList.push_back(std::move(child));
    jump.CommitRect();
    Run([&](PropertySheet& sheet) {
        PropertyPage& page = PositionPage(sheet);
        SetText(page, P::kIdX, "130");
        SetText(page, P::kIdY, "20");
        sheet.PressOK();
    });
    EXPECT_EQ(jump.m_rect, (UnitRect{130, 20, 50, 14}));
    // The jump moves by (100, -20) and the child by the same amount: 35 becomes 135 and 60 becomes
    // 40, its size unchanged.
    EXPECT_EQ(member->m_rect, (UnitRect{135, 40, 20, 10}));
}

TEST_F(StatementSheetTest, CancelAndUneditedOkLeaveTheStatement)
{
    // Both flags start set, so clearing the boxes below is a real edit that Cancel has to drop.
    jump.m_bLocked = true;
    Run([&](PropertySheet& sheet) {
        PropertyPage& page = PositionPage(sheet);
        SetText(page, P::kIdX, "1");
        SetText(page, P::kIdY, "2");
        Check(page, P::kIdLocked, false);
        Check(page, P::kIdShow, false);
        // An edit on the other page shows that Cancel discards the whole sheet, not just the
        // active page.
        SetText(*sheet.GetPage(0), CPageAct::kIdValue, "99");
        sheet.PressCancel();
    });
    Run([&](PropertySheet& sheet) {
        PositionPage(sheet); // shown, confirmed without a change
        sheet.PressOK();
    });
    EXPECT_EQ(jump.m_rect, (UnitRect{30, 40, 50, 14}));
    EXPECT_EQ(jump.m_rcCommit, jump.m_rect);
    EXPECT_TRUE(jump.m_bLocked);
    EXPECT_TRUE(jump.m_bShow);
    EXPECT_EQ(jump.m_nValue, 12);
    // This covers both runs: neither the cancelled edits nor an OK without changes asks for a
    // repaint.
    EXPECT_TRUE(view.repaints.empty());
}

} // namespace
