// The pages of the character input part and the input value statement,
// driven as a user would: the sheets and their position pages, what the
// pages show, what OK and Apply write, the refusals of numbers their byte
// fields cannot carry, and the selection rules of the result list.
#include "editor/statements/PageInput.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "editor/statements/UnitActCharacterInput.h"
#include "editor/statements/UnitActInputdata.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/testing/Drive.h"

namespace {

using platform::gui::PropertyPage;
using platform::gui::testing::Click;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;
using PI = CPageInputdata;

// Gives the sheet runs a project with known ini paths, and adds a short form of Run for sheets
// where one step on the first page is enough.
class InputPages : public SheetRunFixture {
protected:
    InputPages()
    {
        // The position page must later report the folder of this path, "/panels/QC20", but the
        // device path below in full.
        project.plugins.hmiIniPath = "/panels/QC20/hmi.ini";
        project.plugins.deviceIniPath = "/devices/Plc.ini";
    }

    // One step on the first page of a sheet.
    void Run(CUnit& unit, Step step, bool ok = true) { SheetRunFixture::Run(unit, {std::move(step)}, ok); }
};

TEST(InputPageTemplates, AreComplete)
{
    EXPECT_EQ(CPageInputchar().Template().controls.size(), 2u);
    EXPECT_EQ(CPageInputdata().Template().controls.size(), 18u);
}

// One step is passed for each page, in page order: the first edits the length, the second reads
// the position page and moves the part. Both edits have to arrive in the statement from the same
// run.
TEST_F(InputPages, CharacterInputSheetEndsWithThePartsPositionPage)
{
    CUnitActCharacterInput input;
    input.m_rect = UnitRect{10, 20, 30, 40};
    input.m_bLocked = true;
    input.m_nLayoutMode = 0;
    input.m_nBufferSize = 16;
    std::vector<std::string> paths;
    std::vector<int> fields;
    SheetRunFixture::Run(input, {[](PropertyPage& page) {
                                     EXPECT_EQ(page.GetItemText(CPageInputchar::kIdLength), "16");
                                     EXPECT_FALSE(page.IsModified());
                                     // 255 is the largest length that one byte holds, so it must
                                     // still be accepted.
                                     SetText(page, CPageInputchar::kIdLength, "255");
                                     EXPECT_TRUE(page.IsModified());
                                 },
                                 [&](PropertyPage& page) {
                                     // The cast to a reference throws std::bad_cast if the second
                                     // page has another type, so the fields below cannot be read
                                     // from a wrong page.
                                     auto& placard = dynamic_cast<CPlacardCommon&>(page);
                                     paths = {placard.DeviceIniPath(), placard.PanelFolder()};
                                     // Copied out while the page is open, because the comparison
                                     // happens after the sheet has run.
                                     fields = {placard.m_nX,      placard.m_nY,       placard.m_nWidth,
                                               placard.m_nHeight, placard.m_bLocked, placard.m_bAnchor};
                                     SetText(page, CPlacardCommon::kIdX, "50");
                                 }});
    EXPECT_EQ(caption, "Character Input");
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(pageTypes, (std::vector<std::string>{typeid(CPageInputchar).name(), typeid(CPlacardCommon).name()}));
    EXPECT_EQ(paths, (std::vector<std::string>{"/devices/Plc.ini", "/panels/QC20"}));
    EXPECT_EQ(fields, (std::vector<int>{10, 20, 30, 40, 1, 1}));
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(input.m_nBufferSize, 255);
    // Just x was typed, so 10 becomes 50 while y, width and height keep 20, 30 and 40.
    EXPECT_EQ(input.m_rect, (UnitRect{50, 20, 30, 40})) << "the position page moves the part";
}

// 256 is the first number above the byte. Text that holds no number is refused too, instead of
// being stored as 0.
TEST_F(InputPages, TheLengthIsRefusedAboveItsByte)
{
    CUnitActCharacterInput input;
    input.m_nBufferSize = 16;
    for (const char* text : {"300", "256", "abc"}) {
        SCOPED_TRACE(text);
        // The messages pile up over the loop, so each round compares with the count before it and
        // expects exactly one more.
        const size_t before = prompts.Messages().size();
        Run(input, [text](PropertyPage& page) { SetText(page, CPageInputchar::kIdLength, text); });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(input.m_nBufferSize, 16);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        if (std::string(text) == "300") {
            EXPECT_NE(prompts.Messages().back().text.find("0~255"), std::string::npos);
        }
    }
}

TEST_F(InputPages, InputValuePageShowsAndWritesTheStatement)
{
    CUnitActInputdata input;
    input.m_nMode = CUnitActInputdata::kNumeric;
    input.m_nFormat = 2;
    input.m_nTotalDigits = 7;
    input.m_nFloatDigits = 2;
    input.m_nSource = CUnitActInputdata::kSpellInput;
    Run(input, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(PI::kIdNumeric), 0);
        // The index within the format group is the format number itself: 2 selects kIdDec here,
        // and the click on kIdUnsigned below ends as 3 in the statement.
        EXPECT_EQ(page.GetRadioIndex(PI::kIdDec), 2);
        EXPECT_EQ(page.GetItemText(PI::kIdTotal), "7");
        EXPECT_EQ(page.GetItemText(PI::kIdFloatDigits), "2");
        EXPECT_EQ(page.GetCombo(PI::kIdSource)->GetCurSel(), 1);
        EXPECT_EQ(page.GetCombo(PI::kIdResult)->GetCount(), 2);
        EXPECT_FALSE(page.IsModified());
        Click(page, PI::kIdText);
        Click(page, PI::kIdUnsigned);
        SetText(page, PI::kIdTotal, "12");
        Select(page, PI::kIdSource, 0);
        EXPECT_TRUE(page.IsModified());
        // Apply writes the page and clears its modified mark while the sheet stays open.
        page.Sheet()->PressApply();
        EXPECT_FALSE(page.IsModified());
    });
    EXPECT_EQ(caption, "Input Value");
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(pageTypes, (Order<CPageInputdata>()));
    EXPECT_EQ(input.m_nMode, CUnitActInputdata::kText);
    EXPECT_EQ(input.m_nFormat, 3);
    EXPECT_EQ(input.m_nTotalDigits, 12);
    // Not touched on the page, so it must survive the switch from numeric to text mode.
    EXPECT_EQ(input.m_nFloatDigits, 2);
    EXPECT_EQ(input.m_nSource, CUnitActInputdata::kUserInput);
}

TEST_F(InputPages, EveryControlThatChangesTheStatementMarksThePage)
{
    CUnitActInputdata input;
    const std::function<void(PropertyPage&)> changes[] = {
        [](PropertyPage& page) { Click(page, PI::kIdNumeric); },
        [](PropertyPage& page) { Click(page, PI::kIdText); },
        [](PropertyPage& page) { Click(page, PI::kIdDec); },
        [](PropertyPage& page) { Click(page, PI::kIdHex); },
        [](PropertyPage& page) { Click(page, PI::kIdFloat); },
        [](PropertyPage& page) { Click(page, PI::kIdUnsigned); },
        [](PropertyPage& page) { Select(page, PI::kIdResult, 1); },
        [](PropertyPage& page) { SetText(page, PI::kIdTotal, "3"); },
        [](PropertyPage& page) { SetText(page, PI::kIdFloatDigits, "1"); },
        [](PropertyPage& page) { Select(page, PI::kIdSource, 1); },
    };
    // Each change gets a sheet run of its own. In a shared run the mark left by the first change
    // would hide a later control that fails to set it.
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        Run(
            input,
            [&](PropertyPage& page) {
                EXPECT_FALSE(page.IsModified());
                changes[i](page);
                EXPECT_TRUE(page.IsModified());
                EXPECT_TRUE(page.Sheet()->IsApplyEnabled());
            },
            false);
    }
}

// The list has two entries, so a stored 5 is shown as entry 1. Running the sheet without touching
// the list then writes that selection back, and the 5 becomes 1.
TEST_F(InputPages, TheResultListShowsErrorForEveryChoiceButZeroAndApplyTakesItsSelection)
{
    struct Case {
        int result;
        int shown;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 1}}) {
        SCOPED_TRACE(c.result);
        CUnitActInputdata input;
        input.m_nResult = c.result;
        Run(input, [&](PropertyPage& page) {
            EXPECT_EQ(page.GetCombo(PI::kIdResult)->GetCurSel(), c.shown);
        });
        EXPECT_EQ(input.m_nResult, c.shown);
    }
    CUnitActInputdata input;
    Run(input, [](PropertyPage& page) { Select(page, PI::kIdResult, 1); });
    EXPECT_EQ(input.m_nResult, CUnitActInputdata::kResultError);
}

TEST_F(InputPages, DigitCountsAreRefusedAboveTheirByte)
{
    CUnitActInputdata input;
    for (int id : {PI::kIdTotal, PI::kIdFloatDigits}) {
        for (const char* text : {"256", "x"}) {
            SCOPED_TRACE(std::to_string(id) + " " + text);
            const size_t before = prompts.Messages().size();
            Run(input, [id, text](PropertyPage& page) {
                // Adds a valid mode change next to the bad number. The statement must stay in text
                // mode, which shows that a refusal holds back the whole page and not just the
                // wrong field.
                Click(page, PI::kIdNumeric);
                SetText(page, id, text);
            });
            EXPECT_TRUE(stayedOpen);
            // 4 and 0 are the values of a new statement. It is shared by all four runs, so a write
            // in an earlier run would show up here as well.
            EXPECT_EQ(input.m_nTotalDigits, 4);
            EXPECT_EQ(input.m_nFloatDigits, 0);
            EXPECT_EQ(input.m_nMode, CUnitActInputdata::kText) << "nothing is written";
            ASSERT_EQ(prompts.Messages().size(), before + 1);
        }
    }
}

} // namespace
