// A fixture that runs a statement's sheet as a user would: each page in
// turn is shown and worked by its step, then OK (or Cancel) is pressed; a
// sheet that stays open after OK is cancelled and reported. It records the
// sheet's caption, parent window and page classes, and which pages the
// steps marked modified. The statement page tests run theirs through
// StatementPages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "StatementTestSupport.h"
#include "editor/model/ProjectContext.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

class SheetRunFixture : public ::testing::Test {
protected:
    using Step = std::function<void(platform::gui::PropertyPage&)>;

    SheetRunFixture() { project.plugins.parentWindow = &frame; }

    void Run(CUnit& unit, std::vector<Step> steps, bool ok = true)
    {
        using platform::gui::PropertySheet;
        unit.BindProject(&project);
        script.ThenSheet([&, steps, ok](PropertySheet& sheet) {
            caption = sheet.Caption();
            parent = sheet.ParentWindow();
            pageTypes.clear();
            for (int i = 0; i < sheet.GetPageCount(); ++i)
                pageTypes.push_back(typeid(*sheet.GetPage(i)).name());
            modified.clear();
            for (size_t i = 0; i < steps.size(); ++i) {
                sheet.SetActivePage(static_cast<int>(i));
                platform::gui::PropertyPage& page = *sheet.GetPage(static_cast<int>(i));
                const bool before = page.IsModified();
                steps[i](page);
                modified.push_back(!before && page.IsModified());
            }
            if (!ok) {
                sheet.PressCancel();
                return;
            }
            sheet.PressOK();
            stayedOpen = sheet.Result() != platform::gui::result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        EXPECT_EQ(unit.ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty());
    }

    // The page classes of a sheet: the given ones, then the position page.
    template <class... Pages>
    static std::vector<std::string> Order()
    {
        return {typeid(Pages).name()..., typeid(CPlacmoveCommon).name()};
    }

    ProjectContext project;
    platform::gui::Window frame;
    platform::gui::testing::ScriptedPrompts prompts;
    platform::gui::testing::ModalScript script;
    RecordingView view;
    std::string caption;
    platform::gui::Window* parent = nullptr;
    std::vector<std::string> pageTypes;
    std::vector<bool> modified;
    bool stayedOpen = false;
};

// The fixture of the statement page tests: a statement's sheet of one page
// and the position page, run with a step on its first page and then OK. It
// records whether that page was modified before and after the step. Each
// test file derives a suite of its own from it.
class StatementPages : public SheetRunFixture {
protected:
    // The sheet stands over the frame, or over no window when not `overView`.
    void Run(CUnit& unit, Step step, bool overView = true)
    {
        unit.m_rect = UnitRect{10, 20, 30, 12};
        SheetRunFixture::Run(unit, {[this, step](platform::gui::PropertyPage& page) {
                                 modifiedBefore = page.IsModified();
                                 step(page);
                                 modifiedAfter = page.IsModified();
                             }});
        EXPECT_EQ(pageTypes.size(), 2u);
        EXPECT_EQ(pageTypes.back(), typeid(CPlacmoveCommon).name());
        EXPECT_EQ(parent, overView ? &frame : nullptr);
    }

    bool modifiedBefore = true;
    bool modifiedAfter = false;
};
