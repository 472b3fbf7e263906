// The pages of Call Window and the window statement, driven as a user
// would: what they show, the mode buttons that only Open enables, the
// modified flag after every kind of change, Apply writing the statement,
// the refusal of an id beyond the records' u16, and the sheets' captions
// and parents.
#include "editor/statements/PageWindow.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "editor/statements/UnitActWindow.h"
#include "platform/gui/testing/Drive.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::testing::Click;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;

// Runs the sheets of the Call Window and window statements and checks what their pages show, when
// they count as modified and what they store. Besides OK, some steps press Apply from inside the
// sheet, which writes the statement while the page stays open and clears its modified flag. Runs
// that end in Cancel leave the statement alone unless Apply came first, so one statement can serve
// several of them. The helper reduces the three mode buttons to one answer and reports a failure
// when they disagree.
class WindowPages : public SheetRunFixture {
protected:
    static bool ModesEnabled(PropertyPage& page)
    {
        const bool hide = page.GetControl(CPageWindow::kIdHide)->IsEnabled();
        EXPECT_EQ(page.GetControl(CPageWindow::kIdShow)->IsEnabled(), hide);
        EXPECT_EQ(page.GetControl(CPageWindow::kIdIndependence)->IsEnabled(), hide);
        return hide;
    }
};

TEST(WindowPageTemplates, AreComplete)
{
    EXPECT_EQ(CPageCall().Template().controls.size(), 4u);
    EXPECT_EQ(CPageWindow().Template().controls.size(), 8u);
}

TEST_F(WindowPages, CallPageShowsAndAppliesTheIdAndThePopChoice)
{
    CUnitActCall call;
    call.m_nValue = 12;
    call.m_nPop = CUnitActCall::kHide;
    Run(call, {[&](PropertyPage& page) {
        platform::gui::PropertySheet& sheet = *page.Sheet();
        EXPECT_EQ(page.GetItemText(CPageCall::kIdWindow), "12");
        EXPECT_EQ(page.GetCombo(CPageCall::kIdPop)->GetCount(), 2);
        // The stored choice is also the position in the box: kPop is 0 and kHide is 1.
        EXPECT_EQ(page.GetCombo(CPageCall::kIdPop)->GetCurSel(), 1);
        EXPECT_FALSE(page.IsModified());
        SetText(page, CPageCall::kIdWindow, "65535");
        EXPECT_TRUE(page.IsModified()) << "typing the id marks the page";
        EXPECT_TRUE(sheet.IsApplyEnabled());
        sheet.PressApply();
        // Read inside the step, while the sheet is still open, so the value can only have come
        // from Apply.
        EXPECT_EQ(call.m_nValue, 65535);
        EXPECT_EQ(call.m_nPop, CUnitActCall::kHide);
        EXPECT_FALSE(page.IsModified());
        // Apply has cleared the flag, so this second change has to set it again. It is not applied
        // here, and the OK that ends the run stores it.
        Select(page, CPageCall::kIdPop, 0);
        EXPECT_TRUE(page.IsModified());
    }});
    EXPECT_EQ(pageTypes, (Order<CPageCall>()));
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(caption, "Call Window");
    // This sheet stands over no window, whereas the window statement's sheet stands over the
    // frame.
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(call.m_nPop, CUnitActCall::kPop);
}

TEST_F(WindowPages, BothPagesRefuseAnIdTheirU16CannotCarry)
{
    CUnitActCall call;
    CUnitActWnd wnd;
    // Both statements keep the id in the m_nValue of their common base, so one loop can drive them
    // through a base pointer and the id of the edit.
    const std::pair<CUnitAct*, int> cases[] = {{&call, CPageCall::kIdWindow}, {&wnd, CPageWindow::kIdWindow}};
    for (const auto& [unit, id] : cases) {
        SCOPED_TRACE(unit->GetName());
        unit->m_nValue = 7;
        for (const char* text : {"65536", "abc"}) {
            SCOPED_TRACE(text);
            const size_t before = prompts.Messages().size();
            // A plain copy for the lambda, since a structured binding cannot be captured before
            // C++20.
            const int edit = id;
            Run(*unit, {[edit, text](PropertyPage& page) { SetText(page, edit, text); }});
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(unit->m_nValue, 7);
            ASSERT_EQ(prompts.Messages().size(), before + 1);
            if (std::string(text) == "65536") {
                EXPECT_NE(prompts.Messages().back().text.find("0~65535"), std::string::npos);
            }
        }
    }
}

TEST_F(WindowPages, ATemplateCallWithoutItsPlugInGetsItsOwnSheet)
{
    CUnitActCall call;
    call.m_nKind = 5; // template type 5: no plug-in library in the test program's folder
    Run(call, {[](PropertyPage&) {}}, false);
    EXPECT_EQ(caption, "Call Window");
    EXPECT_EQ(pageTypes, (Order<CPageCall>()));
}

TEST_F(WindowPages, OnlyOpenEnablesTheModeButtons)
{
    struct Case {
        uint8_t act;
        bool enabled;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE("action " + std::to_string(c.act));
        CUnitActWnd wnd;
        wnd.m_byAct = c.act;
        Run(wnd, {[&](PropertyPage& page) {
            EXPECT_EQ(ModesEnabled(page), c.enabled);
            EXPECT_EQ(page.GetCombo(CPageWindow::kIdAct)->GetCurSel(), c.act);
            // A new statement starts in Show mode, and the page shows that even when the buttons
            // are disabled.
            EXPECT_EQ(page.GetRadioIndex(CPageWindow::kIdHide), CUnitActWnd::kModeShow);
            // Moves to the opposite case: from Open to action 2, or from another action back to
            // Open. The buttons must follow the choice at once, in both directions.
            Select(page, CPageWindow::kIdAct, c.enabled ? 2 : 0);
            EXPECT_EQ(ModesEnabled(page), !c.enabled);
            EXPECT_TRUE(page.IsModified());
        }}, false);
    }
}

TEST_F(WindowPages, EveryChangeMarksTheWindowPageAndApplyWritesTheStatement)
{
    CUnitActWnd wnd;
    wnd.m_nValue = 4;
    wnd.m_rect = UnitRect{10, 20, 30, 12};
    const std::function<void(PropertyPage&)> changes[] = {
        [](PropertyPage& page) { SetText(page, CPageWindow::kIdWindow, "5"); },
        [](PropertyPage& page) { Select(page, CPageWindow::kIdAct, 2); },
        [](PropertyPage& page) { Click(page, CPageWindow::kIdHide); },
        [](PropertyPage& page) { Click(page, CPageWindow::kIdShow); },
        [](PropertyPage& page) { Click(page, CPageWindow::kIdIndependence); },
    };
    // One run per change, each ended by Cancel. The statement stays as it was, so the next page
    // opens unmodified and its flag can only come from its own change. Clicking Show counts as a
    // change even though that mode is already set.
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        Run(wnd, {[&](PropertyPage& page) {
            EXPECT_FALSE(page.IsModified());
            changes[i](page);
            EXPECT_TRUE(page.IsModified());
            EXPECT_TRUE(page.Sheet()->IsApplyEnabled());
        }}, false);
    }

    // Drops the repaints noted so far, so that those found at the end belong to the run that
    // applies.
    view.repaints.clear();
    Run(wnd, {[](PropertyPage& page) {
        SetText(page, CPageWindow::kIdWindow, "300");
        // The mode has to be picked before the action, because action 2 disables the mode buttons.
        // The mode is still stored although its buttons are disabled when Apply is pressed.
        Click(page, CPageWindow::kIdIndependence);
        Select(page, CPageWindow::kIdAct, 2);
        page.Sheet()->PressApply();
        EXPECT_FALSE(page.IsModified());
    }}, false);
    EXPECT_EQ(caption, "Window Status");
    EXPECT_EQ(parent, &frame);
    // The run ended in Cancel, so these values were written by Apply, and Cancel does not take
    // them back.
    EXPECT_EQ(wnd.m_nValue, 300);
    EXPECT_EQ(wnd.m_byAct, CUnitActWnd::kHold);
    EXPECT_EQ(wnd.m_byMode, CUnitActWnd::kModeIndependence);
    EXPECT_FALSE(view.repaints.empty()) << "Apply repaints the statement in the view";
}

} // namespace
