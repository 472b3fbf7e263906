// A fixture that runs a statement's sheet as a user would: each page in
// turn is shown and worked by its step, then OK (or Cancel) is pressed; a
// sheet that stays open after OK is cancelled and reported. It records the
// sheet's caption, parent window and page classes, and which pages the
// steps marked modified.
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
