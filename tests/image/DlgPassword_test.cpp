/*
 * Checks the code dialog from two sides: the style bits of its edit field in the dialog template,
 * and the range it accepts when OK is pressed in the running dialog. Both tests start from the
 * template in the language resources, so the fixture loads these first. A refused value shows up
 * as one message in the scripted prompts.
 */
#include "editor/image/DlgPassword.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "platform/gui/Controls.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;

namespace {

class DlgPasswordTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), ""); }
    platform::res::DialogTemplate Template() const
    {
        auto found = platform::res::GetResourceModule()->Dialog(CDlgPassword::kDialogId);
        EXPECT_TRUE(found.has_value());
        // The failed EXPECT does not stop the test, so an empty template stands in rather than
        // dereferencing an empty optional.
        return found ? *found : platform::res::DialogTemplate{};
    }
    gui::testing::ScriptedPrompts prompts;
};

} // namespace

// The code field is masked and takes digits only.
TEST_F(DlgPasswordTest, TheCodeFieldIsMaskedAndTakesDigitsOnly)
{
    const platform::res::DialogTemplate tmpl = Template();
    const auto field = std::find_if(tmpl.controls.begin(), tmpl.controls.end(),
                                    [](const auto& c) { return c.id == CDlgPassword::kCodeEdit; });
    ASSERT_NE(field, tmpl.controls.end());
    EXPECT_NE(field->style & gui::edit_style::Password, 0u);
    EXPECT_NE(field->style & gui::edit_style::Number, 0u);
}

// The code starts at 0; a number past 32 bits keeps the dialog open with a
// message, the largest one closes it.
TEST_F(DlgPasswordTest, TakesACodeThatFitsThirtyTwoBits)
{
    CDlgPassword dlg(Template());
    gui::testing::ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        EXPECT_EQ(dlg.GetItemText(CDlgPassword::kCodeEdit), "0");
        // 4294967296 is 2^32, one above the largest uint32_t; the second value, 4294967295, is
        // that largest one and must come back from Code() unchanged.
        gui::testing::SetText(dlg, CDlgPassword::kCodeEdit, "4294967296");
        dlg.PressOK();
        EXPECT_EQ(prompts.Messages().size(), 1u);
        gui::testing::SetText(dlg, CDlgPassword::kCodeEdit, "4294967295");
        dlg.PressOK();
    });
    EXPECT_EQ(dlg.DoModal(), gui::result::Ok);
    EXPECT_EQ(dlg.Code(), std::numeric_limits<uint32_t>::max());
}
