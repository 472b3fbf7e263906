// The value page: how it reads a value text back for decimal and
// hexadecimal statements, the range the record can carry, and the screen
// jump's sheet run as a user would.
#include "editor/statements/PageAct.h"

#include <gtest/gtest.h>

#include "StatementTestSupport.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActJump.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using platform::gui::PropertySheet;
using platform::gui::testing::ModalScript;
using platform::gui::testing::ScriptedPrompts;
using Result = CPageAct::ReadResult;

// No Stored row yields this number, so finding it afterwards proves that the page left the value
// alone.
constexpr int kOld = 1234;

struct ReadCase {
    int typeId;
    int width;     // bytes of the value in the statement's record
    const char* text;
    Result result;
    int value;     // the value afterwards
};

// Text without a number differs by class: "zz" stores 0 in the decimal jump but is Kept in the
// hexadecimal statements. A number outside the range is Refused, and both Kept and Refused leave
// the old value. The width decides for the same text: "abc" is 2748, too large for one byte but
// stored in four.
const ReadCase kReadCases[] = {
    // Screen jump: decimal, u16.
    {StatementType::Jump, 2, "41", Result::Stored, 41},
    {StatementType::Jump, 2, "0x41", Result::Stored, 0},
    {StatementType::Jump, 2, "zz", Result::Stored, 0},
    {StatementType::Jump, 2, " -7x", Result::Refused, kOld},
    {StatementType::Jump, 2, "abc", Result::Stored, 0},
    {StatementType::Jump, 2, "65535", Result::Stored, 65535},
    {StatementType::Jump, 2, "65536", Result::Refused, kOld},
    // Open password: decimal, u32.
    {StatementType::OpenPassword, 4, " -7x", Result::Stored, -7},
    {StatementType::OpenPassword, 4, "+12", Result::Stored, 12},
    {StatementType::OpenPassword, 4, "2147483648", Result::Refused, kOld},
    // User input: hexadecimal, u8.
    {StatementType::Input, 1, "41", Result::Stored, 65},
    {StatementType::Input, 1, "0x41", Result::Stored, 65},
    {StatementType::Input, 1, "zz", Result::Kept, kOld},
    {StatementType::Input, 1, " -7x", Result::Refused, kOld},
    {StatementType::Input, 1, "abc", Result::Refused, kOld},
    {StatementType::Input, 1, "1a", Result::Stored, 26},
    {StatementType::Input, 1, "", Result::Kept, kOld},
    // Location command input: hexadecimal, u32.
    {StatementType::DatalocationInput, 4, "zz", Result::Kept, kOld},
    {StatementType::DatalocationInput, 4, " -7x", Result::Stored, -7},
    {StatementType::DatalocationInput, 4, "abc", Result::Stored, 0xABC},
    {StatementType::DatalocationInput, 4, "ffffffff", Result::Stored, -1},
    {StatementType::DatalocationInput, 4, "100000000", Result::Refused, kOld},
};

TEST(PageAct, ReadsTheValueTextByTheStatementsClass)
{
    for (const ReadCase& c : kReadCases) {
        CPageAct page;
        // The width sets the accepted range: with 2 bytes 65535 is stored and 65536 refused, and "
        // -7x" is refused because the range starts at 0.
        page.SetUnsignedWidth(c.width);
        // Replaces the range set from the width, which must happen before the read; the lower
        // bound has to be negative for " -7x" to be stored as -7. The row with 2147483648 lies
        // below this upper bound and is still refused, so it checks the signed 32-bit limit
        // instead.
        if (c.typeId == StatementType::OpenPassword) { // a signed field takes the default range
            page.m_nMin = INT32_MIN;
            page.m_nMax = UINT32_MAX;
        }
        int value = kOld;
        EXPECT_EQ(page.ReadValue(c.typeId, c.text, value), c.result) << c.typeId << " \"" << c.text << "\"";
        EXPECT_EQ(value, c.value) << c.typeId << " \"" << c.text << "\"";
    }
}

// Runs a jump's sheet with a scripted user and keeps what the user saw in members, so that the
// tests can check it after the sheet has closed.
class PageActSheet : public ::testing::Test {
protected:
    // Runs the jump's sheet: types `text` into the value edit and presses OK.
    void RunWithText(CUnitActJump& jump, const std::string& text)
    {
        // The step must be queued before ShowProperties, which runs the sheet and returns once it
        // is closed.
        script.ThenSheet([&, text](PropertySheet& sheet) {
            captions.push_back(sheet.Caption());
            auto* page = dynamic_cast<CPageAct*>(sheet.GetPage(0));
            ASSERT_NE(page, nullptr);
            // Caption, value and modified flag are read before typing, as they describe the page
            // as it was filled from the statement.
            pageCaption = page->GetItemText(CPageAct::kIdCaption);
            shownValue = page->GetItemText(CPageAct::kIdValue);
            modifiedBeforeTyping = page->IsModified();
            page->GetEdit(CPageAct::kIdValue)->TypeText(text);
            modified = page->IsModified();
            sheet.PressOK();
            // A refused value leaves the sheet without an Ok result. It then has to be cancelled
            // here, or the modal run would not end.
            stayedOpen = sheet.Result() != platform::gui::result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        // The result is 1 on both ways out, also when the refused sheet was closed by Cancel.
        EXPECT_EQ(jump.ShowProperties(nullptr), 1);
        EXPECT_TRUE(script.Errors().empty());
    }

    ScriptedPrompts prompts;
    ModalScript script;
    std::vector<std::string> captions;
    std::string pageCaption;
    std::string shownValue;
    bool modified = false;
    // Starts as true, the opposite of what the test expects, so a step that did not run cannot
    // pass for an unmodified page.
    bool modifiedBeforeTyping = true;
    bool stayedOpen = false;
};

TEST_F(PageActSheet, JumpSheetShowsTheValueAndStoresTheTypedOne)
{
    CUnitActJump jump;
    jump.m_nValue = 12;
    RunWithText(jump, "41");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], "Screen Jump");
    EXPECT_EQ(pageCaption, "Jump ID");
    EXPECT_EQ(shownValue, "12");
    EXPECT_FALSE(modifiedBeforeTyping);
    EXPECT_TRUE(modified);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(jump.m_nValue, 41);
    EXPECT_TRUE(prompts.Messages().empty());
}

// 70000 is above 65535, the most a two-byte record value holds. The refusal must show one message
// naming the range, keep the sheet open and leave the 12 in the statement.
TEST_F(PageActSheet, NumberTheRecordCannotCarryIsRefusedWithAMessage)
{
    CUnitActJump jump;
    jump.m_nValue = 12;
    RunWithText(jump, "70000");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(jump.m_nValue, 12);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("Invalid Value"), std::string::npos);
    EXPECT_NE(prompts.Messages()[0].text.find("0~65535"), std::string::npos);
}

// Scripts its own step because RunWithText presses OK first, which would store the 99 before any
// Cancel.
TEST_F(PageActSheet, CancelLeavesTheValue)
{
    CUnitActJump jump;
    jump.m_nValue = 12;
    script.ThenSheet([](PropertySheet& sheet) {
        auto* page = dynamic_cast<CPageAct*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        page->GetEdit(CPageAct::kIdValue)->TypeText("99");
        sheet.PressCancel();
    });
    jump.ShowProperties(nullptr);
    EXPECT_EQ(jump.m_nValue, 12);
}

TEST_F(PageActSheet, PositionPageComesLastFilledFromTheStatement)
{
    // The defaults are the opposite of what the test expects, or differ from it: unlocked, at 0,0
    // and shown, against locked, at 30,40 and hidden. A page that was not filled therefore fails
    // each check.
    struct Fields {
        int locked = 0, x = 0, y = 0, show = 1;
    };
    struct Seen {
        Fields fields;
        int pages = 0;
        bool lastIsPosition = false;
        CUnit* unit = nullptr;
    } seen;
    CUnitActJump jump;
    jump.m_rect = UnitRect{30, 40, 10, 10};
    jump.m_bLocked = true;
    jump.m_bShow = false;
    script.ThenSheet([&](PropertySheet& sheet) {
        seen.pages = sheet.GetPageCount();
        // The position page is looked up by the last index rather than by 1, so its place at the
        // end is checked apart from the page count.
        auto* position = dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(seen.pages - 1));
        seen.lastIsPosition = position != nullptr;
        if (position)
            seen.fields = {position->m_bLocked, position->m_nX, position->m_nY, position->m_bShow};
        // Taken from the first page while the sheet is still open; it must be the very statement
        // that opened the sheet, hence the comparison of addresses below.
        seen.unit = SheetUnitOf(*sheet.GetPage(0));
        sheet.PressCancel();
    });
    jump.ShowProperties(nullptr);
    EXPECT_EQ(seen.pages, 2);
    EXPECT_TRUE(seen.lastIsPosition);
    EXPECT_EQ(seen.unit, &jump);
    EXPECT_TRUE(seen.fields.locked);
    EXPECT_EQ(seen.fields.x, 30);
    EXPECT_EQ(seen.fields.y, 40);
    EXPECT_FALSE(seen.fields.show);
}

TEST(PageActTemplate, TemplateHoldsTheCaptionAndTheValueEdit)
{
    CPageAct page;
    const auto& controls = page.Template().controls;
    // Stops the test on a wrong count, since the checks below index both controls.
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(page.Template().caption, "Object");
    EXPECT_EQ(controls[0].id, CPageAct::kIdCaption);
    EXPECT_EQ(controls[0].kind, platform::res::ControlKind::Static);
    EXPECT_EQ(controls[1].id, CPageAct::kIdValue);
    EXPECT_EQ(controls[1].kind, platform::res::ControlKind::Edit);
}

} // namespace
