// The serial-settings dialog entry: the caller's settings change only when
// the dialog is closed with OK and valid, different values.
#include "FunctionTestSupport.h"

#include "outside/function/FunctionLibrary.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace function_api;

namespace {

// What the scripted dialog does with the working copy, and what it saw.
std::function<int32_t(FunctionComInfo&)> g_script;
FunctionComInfo g_shown{};
void* g_parent = nullptr;

int32_t ScriptedDialog(FunctionComInfo* settings, void* parent)
{
    g_shown = *settings;
    g_parent = parent;
    return g_script(*settings);
}

class FunctionComInfoSet : public testing::Test {
protected:
    FunctionLibrary function{VELT_BIN_DIR};
    FunctionComInfo settings{19200, 8, 2, 1, 50, 1, 1, 0, 3, 0};
    FunctionComInfo before = settings;

    void SetUp() override { ASSERT_TRUE(function.SetComInfoDialog(&ScriptedDialog)); }
    void TearDown() override { function.SetComInfoDialog(nullptr); }
    bool Unchanged() const { return std::memcmp(&settings, &before, sizeof settings) == 0; }
};

} // namespace

TEST_F(FunctionComInfoSet, OkWithNewValuesWritesThemBack)
{
    int marker = 0;
    g_script = [](FunctionComInfo& c) {
        c.baudRate = 115200;
        c.stationNo = 7;
        return 1;
    };
    EXPECT_EQ(function.OnComInfoSet(settings, &marker), 1);
    EXPECT_EQ(g_parent, &marker);
    EXPECT_EQ(settings.baudRate, 115200u);
    EXPECT_EQ(settings.stationNo, 7);
    EXPECT_EQ(settings.parity, 2u);
    EXPECT_EQ(settings.retry, 3u);
}

TEST_F(FunctionComInfoSet, CancelInvalidOrUnchangedLeavesTheSettings)
{
    struct Case {
        const char* what;
        std::function<int32_t(FunctionComInfo&)> script;
    } cases[] = {
        {"cancel after editing", [](FunctionComInfo& c) { c.baudRate = 4800; return 0; }},
        {"ok without change", [](FunctionComInfo&) { return 1; }},
        {"ok with parity 3", [](FunctionComInfo& c) { c.parity = 3; return 1; }},
        {"ok with 9 data bits", [](FunctionComInfo& c) { c.dataBits = 9; return 1; }},
        {"ok with 1000 baud", [](FunctionComInfo& c) { c.baudRate = 1000; return 1; }},
        {"ok with 3 stop bits", [](FunctionComInfo& c) { c.stopBits = 3; return 1; }},
    };
    for (const Case& c : cases) {
        g_script = c.script;
        EXPECT_EQ(function.OnComInfoSet(settings, nullptr), 0) << c.what;
        EXPECT_TRUE(Unchanged()) << c.what;
    }
}

TEST_F(FunctionComInfoSet, ValuesTheDialogCannotOfferStartAtTheDefaults)
{
    settings = FunctionComInfo{0, 0, 9, 7, 5, 2, 0, 1, 2, 4};
    g_script = [](FunctionComInfo&) { return 1; };
    // Confirming the shown values stores them: the dialog showed nothing else.
    EXPECT_EQ(function.OnComInfoSet(settings, nullptr), 1);
    EXPECT_EQ(g_shown.baudRate, 9600u);
    EXPECT_EQ(g_shown.dataBits, 8u);
    EXPECT_EQ(g_shown.parity, 0u);
    EXPECT_EQ(g_shown.stopBits, 0u); // one stop bit
    EXPECT_EQ(g_shown.waitTime, 5);
    EXPECT_EQ(g_shown.virtualStation, 4u);
    EXPECT_EQ(std::memcmp(&settings, &g_shown, sizeof settings), 0);
}

TEST_F(FunctionComInfoSet, WithoutADialogNothingChanges)
{
    function.SetComInfoDialog(nullptr);
    EXPECT_EQ(function.OnComInfoSet(settings, nullptr), 0);
    EXPECT_TRUE(Unchanged());
}
