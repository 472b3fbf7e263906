// The fixture of the statement page tests: a statement in a project whose
// sheets stand over a frame window, its sheet run with a step on its first
// page and then OK. Each test file derives a suite of its own from it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StatementTestSupport.h"
#include "editor/model/ProjectContext.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

// A statement in a project whose sheets stand over `frame`; each run
// records the sheet's caption and parent and whether OK closed it.
class StatementPages : public ::testing::Test {
protected:
    StatementPages() { project.plugins.parentWindow = &frame; }

    // Runs the statement's sheet with `step` on its first page, then OK
    // (a sheet that stays open is cancelled and reported). The sheet stands
    // over the frame, or over no window when not `overView`.
    void Run(CUnit& unit, std::function<void(platform::gui::PropertyPage&)> step, bool overView = true)
    {
        unit.BindProject(&project);
        unit.m_rect = UnitRect{10, 20, 30, 12};
        script.ThenSheet([&, step](platform::gui::PropertySheet& sheet) {
            caption = sheet.Caption();
            parent = sheet.ParentWindow();
            pages = sheet.GetPageCount();
            lastIsPosition = dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(pages - 1)) != nullptr;
            platform::gui::PropertyPage& page = *sheet.GetPage(0);
            modifiedBefore = page.IsModified();
            step(page);
            modifiedAfter = page.IsModified();
            sheet.PressOK();
            stayedOpen = sheet.Result() != platform::gui::result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        EXPECT_EQ(unit.ShowProperties(&view), 1);
        EXPECT_TRUE(script.Errors().empty());
        EXPECT_EQ(pages, 2);
        EXPECT_TRUE(lastIsPosition);
        EXPECT_EQ(parent, overView ? &frame : nullptr);
    }

    ProjectContext project;
    platform::gui::Window frame;
    platform::gui::testing::ScriptedPrompts prompts;
    platform::gui::testing::ModalScript script;
    RecordingView view;
    std::string caption;
    platform::gui::Window* parent = nullptr;
    int pages = 0;
    bool lastIsPosition = false;
    bool modifiedBefore = true;
    bool modifiedAfter = false;
    bool stayedOpen = false;
};

