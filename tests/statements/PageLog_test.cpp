// The log page driven headless on a statement sheet: the typed text goes
// into the log statement on OK, an emptied edit stores an empty text, and
// Cancel stores nothing.
#include "editor/statements/PageLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitLog.h"
#include "platform/Text.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

using platform::gui::PropertySheet;
using platform::gui::testing::ModalScript;
using platform::gui::testing::SetText;

// Runs the log statement's page in its sheet and looks at what reaches the statement. For each run
// a fresh page gets the statement's text as UTF-8, and the queued step takes over once the sheet
// is up, types, and closes it with OK or Cancel. The first test carries one statement through
// three runs, so each run also shows what the one before it left behind.
constexpr int kCaptionLog = 57876; // "LOG"

// Runs the log statement's sheet with the page filled from the statement.
void RunLogSheet(CUnitLog& log, ModalScript& script, const std::function<void(CPageLog&, PropertySheet&)>& step)
{
    CPageLog page;
    page.m_strContent = platform::GbkToUtf8(log.m_strContent);
    // The step is queued before the sheet is run, because the script works the sheet from inside
    // that call. The lambda refers to the local page, which outlives the run.
    script.ThenSheet([&](PropertySheet& sheet) { step(page, sheet); });
    RunStatementSheet(log, nullptr, kCaptionLog, {&page});
    EXPECT_TRUE(script.Errors().empty()) << script.Errors().front();
    // A step still pending would mean that no sheet took it, and its expectations would have been
    // skipped silently.
    EXPECT_EQ(script.Pending(), 0);
}

TEST(PageLog, TheTypedTextIsStoredAndAnEmptyEditStoresAnEmptyText)
{
    CUnitLog log;
    EXPECT_TRUE(log.m_strContent.empty());
    EXPECT_EQ(log.GetPortCount(), 0);
    ModalScript script;
    RunLogSheet(log, script, [](CPageLog& page, PropertySheet& sheet) {
        EXPECT_EQ(page.GetItemText(CPageLog::kIdContent), "");
        EXPECT_FALSE(page.IsModified());
        SetText(page, CPageLog::kIdContent, "Pump 2 started");
        EXPECT_TRUE(page.IsModified());
        sheet.PressOK();
    });
    EXPECT_EQ(log.m_strContent, "Pump 2 started");

    RunLogSheet(log, script, [](CPageLog& page, PropertySheet& sheet) {
        EXPECT_EQ(page.GetItemText(CPageLog::kIdContent), "Pump 2 started");
        SetText(page, CPageLog::kIdContent, "x");
        sheet.PressCancel();
    });
    // Cancel dropped the typed "x", so the text from the first run is still there.
    EXPECT_EQ(log.m_strContent, "Pump 2 started");

    RunLogSheet(log, script, [](CPageLog& page, PropertySheet& sheet) {
        SetText(page, CPageLog::kIdContent, "");
        sheet.PressOK();
    });
    EXPECT_EQ(log.m_strContent, "");
}

TEST(PageLog, TheTextIsStoredInTheProjectCodePage)
{
    CUnitLog log;
    ModalScript script;
    RunLogSheet(log, script, [](CPageLog& page, PropertySheet& sheet) {
        SetText(page, CPageLog::kIdContent, "温度高");
        sheet.PressOK();
    });
    // The statement holds GBK while the page works in UTF-8: these three characters are 9 bytes in
    // the edit and 6 in the statement.
    EXPECT_EQ(log.m_strContent, platform::Utf8ToGbk("温度高"));
    EXPECT_EQ(platform::GbkToUtf8(log.m_strContent), "温度高");
}

} // namespace
