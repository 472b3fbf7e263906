// The pages of Call Window and the window statement, driven as a user
// would: what they show, the mode buttons that only Open enables, the
// modified flag after every kind of change, Apply writing the statement,
// the refusal of an id beyond the records' u16, and the sheets' captions
// and parents.
#include "editor/statements/PageWindow.h"

#include <gtest/gtest.h>

#include "StatementTestSupport.h"
#include "editor/model/ProjectContext.h"
#include "editor/statements/UnitActWindow.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::PropertySheet;
using platform::gui::testing::Click;
using platform::gui::testing::ModalScript;
using platform::gui::testing::ScriptedPrompts;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;

class WindowPages : public ::testing::Test {
protected:
    WindowPages() { project.plugins.parentWindow = &frame; }

    // Runs the statement's sheet with `step` on its first page; `step`
    // presses the sheet's buttons itself (a sheet left open is cancelled).
    void Run(CUnit& unit, std::function<void(PropertySheet&, PropertyPage&)> step)
    {
        unit.BindProject(&project);
        script.ThenSheet([&, step](PropertySheet& sheet) {
            caption = sheet.Caption();
            parent = sheet.ParentWindow();
            ASSERT_EQ(sheet.GetPageCount(), 2);
            EXPECT_NE(dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(1)), nullptr);
            step(sheet, *sheet.GetPage(0));
        });
        EXPECT_EQ(unit.ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty());
        EXPECT_EQ(script.Pending(), 0);
    }

    bool ModesEnabled(PropertyPage& page)
    {
        const bool hide = page.GetControl(CPageWindow::kIdHide)->IsEnabled();
        EXPECT_EQ(page.GetControl(CPageWindow::kIdShow)->IsEnabled(), hide);
        EXPECT_EQ(page.GetControl(CPageWindow::kIdIndependence)->IsEnabled(), hide);
        return hide;
    }

    ProjectContext project;
    platform::gui::Window frame;
    ScriptedPrompts prompts;
    ModalScript script;
    RecordingView view;
    std::string caption;
    platform::gui::Window* parent = nullptr;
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
    Run(call, [&](PropertySheet& sheet, PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(CPageCall::kIdWindow), "12");
        EXPECT_EQ(page.GetCombo(CPageCall::kIdPop)->GetCount(), 2);
        EXPECT_EQ(page.GetCombo(CPageCall::kIdPop)->GetCurSel(), 1);
        EXPECT_FALSE(page.IsModified());
        SetText(page, CPageCall::kIdWindow, "65535");
        EXPECT_TRUE(page.IsModified()) << "typing the id marks the page";
        EXPECT_TRUE(sheet.IsApplyEnabled());
        sheet.PressApply();
        EXPECT_EQ(call.m_nValue, 65535);
        EXPECT_EQ(call.m_nPop, CUnitActCall::kHide);
        EXPECT_FALSE(page.IsModified());
        Select(page, CPageCall::kIdPop, 0);
        EXPECT_TRUE(page.IsModified());
        sheet.PressOK();
    });
    EXPECT_EQ(caption, "Call Window");
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(call.m_nPop, CUnitActCall::kPop);
}

TEST_F(WindowPages, BothPagesRefuseAnIdTheirU16CannotCarry)
{
    CUnitActCall call;
    CUnitActWnd wnd;
    const std::pair<CUnitAct*, int> cases[] = {{&call, CPageCall::kIdWindow}, {&wnd, CPageWindow::kIdWindow}};
    for (const auto& [unit, id] : cases) {
        SCOPED_TRACE(unit->GetName());
        unit->m_nValue = 7;
        for (const char* text : {"65536", "abc"}) {
            SCOPED_TRACE(text);
            const size_t before = prompts.Messages().size();
            const int edit = id;
            Run(*unit, [edit, text](PropertySheet& sheet, PropertyPage& page) {
                SetText(page, edit, text);
                sheet.PressOK();
                EXPECT_NE(sheet.Result(), platform::gui::result::Ok) << "the sheet stays open";
            });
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
    Run(call, [](PropertySheet& sheet, PropertyPage& page) {
        EXPECT_NE(dynamic_cast<CPageCall*>(&page), nullptr);
        sheet.PressCancel();
    });
    EXPECT_EQ(caption, "Call Window");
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
        Run(wnd, [&](PropertySheet&, PropertyPage& page) {
            EXPECT_EQ(ModesEnabled(page), c.enabled);
            EXPECT_EQ(page.GetCombo(CPageWindow::kIdAct)->GetCurSel(), c.act);
            EXPECT_EQ(page.GetRadioIndex(CPageWindow::kIdHide), CUnitActWnd::kModeShow);
            Select(page, CPageWindow::kIdAct, c.enabled ? 2 : 0);
            EXPECT_EQ(ModesEnabled(page), !c.enabled);
            EXPECT_TRUE(page.IsModified());
        });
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
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        Run(wnd, [&](PropertySheet& sheet, PropertyPage& page) {
            EXPECT_FALSE(page.IsModified());
            changes[i](page);
            EXPECT_TRUE(page.IsModified());
            EXPECT_TRUE(sheet.IsApplyEnabled());
        });
    }

    view.repaints.clear();
    Run(wnd, [](PropertySheet& sheet, PropertyPage& page) {
        SetText(page, CPageWindow::kIdWindow, "300");
        Click(page, CPageWindow::kIdIndependence);
        Select(page, CPageWindow::kIdAct, 2);
        sheet.PressApply();
    });
    EXPECT_EQ(caption, "Window Status");
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(wnd.m_nValue, 300);
    EXPECT_EQ(wnd.m_byAct, CUnitActWnd::kHold);
    EXPECT_EQ(wnd.m_byMode, CUnitActWnd::kModeIndependence);
    EXPECT_FALSE(view.repaints.empty()) << "Apply repaints the statement in the view";
}

} // namespace
