// The Code page driven headless on the statement's sheet: the caret line
// that the code edit reports, the line breaks and code page between the edit
// and the statement, a check compile on Apply that keeps no object, and a
// failing compile that shows its errors and keeps the sheet open without
// losing the typed code, and the typed code confirmed as seen.
#include "editor/statements/PageCode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/statements/ConfirmedCode.h"
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitActCode.h"
#include "editor/statements/UserCodeRunner.h"
#include "platform/Text.h"
#include "platform/gui/Messages.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/TempFolder.h"
#include "support/UserCodeFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::gui::PropertySheet;
using platform::gui::testing::ModalScript;
using platform::gui::testing::ScriptedPrompts;
using platform::gui::testing::SetText;

constexpr int kCaptionCode = 57996; // "Code"

class PageCodeTest : public testing::Test {
protected:
    void SetUp() override
    {
        testing_support::MakeUserCodeFolders(folder.path());
        code = folder.path() + "/Code";
    }

    // Runs the statement's sheet with the page filled from the statement.
    void RunSheet(const std::function<void(CPageCode&, PropertySheet&)>& step)
    {
        CPageCode page;
        page.m_strName = platform::GbkToUtf8(statement.m_strName);
        page.m_strCode = CodeTextForEdit(statement.m_strCode);
        page.m_compiler = &compiler;
        page.m_userCodeDir = code;
        page.m_confirmed = &confirmed;
        script.ThenSheet([&](PropertySheet& sheet) { step(page, sheet); });
        RunStatementSheet(statement, nullptr, kCaptionCode, {&page});
        EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
        EXPECT_EQ(script.Pending(), 0);
    }

    testing_support::TempFolder folder;
    std::string code;
    UserCodeRunner compiler{UserCodeTools{}};
    ConfirmedCode confirmed{folder / "ConfirmedCode.txt"};
    CUnitActCode statement;
    ModalScript script;
    ScriptedPrompts prompts;
};

TEST_F(PageCodeTest, CaretLineIsShownOneBased)
{
    RunSheet([](CPageCode& page, PropertySheet& sheet) {
        for (int line : {0, 4}) {
            ASSERT_TRUE(platform::gui::SendMessage(page, 1131, line, 0));
            EXPECT_EQ(page.GetItemText(CPageCode::kIdCaretLine), std::to_string(line + 1));
        }
        EXPECT_FALSE(page.IsModified());
        sheet.PressCancel();
    });
}

TEST_F(PageCodeTest, PassingApplyStoresTheStatementAndKeepsNoCheckObject)
{
    statement.m_strName = "Old";
    statement.m_strCode = "PSW(1) = 1;\r\nPSW(2) = 2;";
    RunSheet([&](CPageCode& page, PropertySheet& sheet) {
        EXPECT_EQ(page.GetItemText(CPageCode::kIdCode), "PSW(1) = 1;\r\nPSW(2) = 2;");
        SetText(page, CPageCode::kIdName, "Pumpe");
        SetText(page, CPageCode::kIdCode, "PSW(3) = 3;\nPSW(4) = 4; // 温度");
        EXPECT_TRUE(page.IsModified());
        sheet.PressOK();
        EXPECT_EQ(sheet.Result(), platform::gui::result::Ok);
    });
    EXPECT_EQ(statement.m_strName, "Pumpe");
    EXPECT_EQ(statement.m_strCode, platform::Utf8ToGbk("PSW(3) = 3;\r\nPSW(4) = 4; // 温度"));
    EXPECT_EQ(statement.m_nValue, 0);
    EXPECT_TRUE(compiler.Last().compiled) << compiler.Last().failure;
    EXPECT_FALSE(fs::exists(code + "/Release/f0.obj"));
    EXPECT_TRUE(prompts.Messages().empty());
    // Typed on the page: seen by the user, no question at the next build.
    EXPECT_TRUE(confirmed.Contains(statement.m_strName, statement.m_strCode));
}

TEST_F(PageCodeTest, FailingApplyShowsTheErrorsAndKeepsTheSheetOpen)
{
    RunSheet([&](CPageCode& page, PropertySheet& sheet) {
        SetText(page, CPageCode::kIdCode, "not_declared = 1;\nPSW(1) = 1;");
        sheet.PressOK();
        EXPECT_NE(sheet.Result(), platform::gui::result::Ok); // still open
        sheet.PressCancel();
    });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("Line1: error: "), std::string::npos) << prompts.Messages()[0].text;
    EXPECT_EQ(testing_support::ReadText(code + "/CompileError.txt"), compiler.Last().errorList);
    // The typed code stays in the statement, also after Cancel.
    EXPECT_EQ(statement.m_strCode, "not_declared = 1;\r\nPSW(1) = 1;");
    EXPECT_FALSE(fs::exists(code + "/Release/f0.obj"));
}

TEST_F(PageCodeTest, NameLongerThanItsCountIsRefused)
{
    RunSheet([&](CPageCode& page, PropertySheet& sheet) {
        page.m_strName.clear();
        // 200 characters of two bytes each in the project's code page.
        std::string name;
        for (int i = 0; i < 200; ++i)
            name += "温";
        SetText(page, CPageCode::kIdName, name);
        SetText(page, CPageCode::kIdCode, "PSW(1) = 1;");
        sheet.PressOK();
        EXPECT_NE(sheet.Result(), platform::gui::result::Ok); // still open
        sheet.PressCancel();
    });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("400 bytes"), std::string::npos) << prompts.Messages()[0].text;
    EXPECT_EQ(statement.m_strName, "");
}

} // namespace

namespace {

// The statement's own sheet: "Code" with the Code page filled from the
// statement and the position page.
TEST(UnitActCodeSheet, ShowsTheCodePageFilledFromTheStatement)
{
    CUnitActCode statement;
    statement.m_strName = "Fill";
    statement.m_strCode = "PSW(1) = 1;\r\nPSW(2) = 2;";
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Code");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        auto* page = dynamic_cast<CPageCode*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetItemText(CPageCode::kIdName), "Fill");
        EXPECT_EQ(page->GetItemText(CPageCode::kIdCode), "PSW(1) = 1;\r\nPSW(2) = 2;");
        sheet.PressCancel();
    });
    EXPECT_EQ(statement.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
    EXPECT_EQ(script.Pending(), 0);
}

} // namespace
