/*
 * Opens the communication settings dialog through the function library's exported call and
 * compares the whole settings record before and after. The dialog is modal, so the script that
 * works it has to be queued before the call that opens it. A separate test calls an export of the
 * Addrpane library directly, without a dialog.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "OutsideTestSupport.h"
#include "outside/function/FunctionLibrary.h"
#include "outside/propsy/ComInfoDialog.h"
#include "platform/Library.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

using namespace platform::gui;
using namespace platform::gui::testing;
using propsy::ComInfoDialog;

namespace {

// The dialog reached the way the editor's pages reach it: through the
// function library's _OnComInfoSet@8.
class ComInfoDialogTest : public ::testing::Test {
protected:
    ComInfoDialogTest() { InitGuiTesting(); }
    void SetUp() override
    {
        // These checks stand in SetUp because ASSERT macros return from the function, which a
        // constructor does not allow; a fatal failure here also keeps the test body from running.
        ASSERT_TRUE(function.IsLoaded()) << function.LoadError();
        ASSERT_TRUE(propsy::RegisterComInfoDialog(function));
    }
    // Undoes the registration made in SetUp, so that no test leaves its dialog registered for the
    // next.
    void TearDown() override { function.SetComInfoDialog(nullptr); }

    function_api::FunctionLibrary function{VELT_BIN_DIR};
    ModalScript script;
    FunctionComInfo settings{19200, 8, 2, 0, 50, 1, 1, 0, 3, 0};
};

TEST_F(ComInfoDialogTest, ShowsTheSettingsAndOkStoresTheChoice)
{
    script.ThenDialog([](Dialog& d) {
        EXPECT_EQ(d.GetItemText(ComInfoDialog::kIdBaudRate), "19200");
        EXPECT_EQ(d.GetItemText(ComInfoDialog::kIdDataBits), "8");
        EXPECT_EQ(d.GetItemText(ComInfoDialog::kIdParity), "Even");
        EXPECT_EQ(d.GetItemText(ComInfoDialog::kIdStopBits), "1");
        SelectText(d, ComInfoDialog::kIdBaudRate, "115200");
        SelectText(d, ComInfoDialog::kIdParity, "Odd");
        SelectText(d, ComInfoDialog::kIdStopBits, "2");
        d.PressOK();
    });
    FunctionComInfo expected = settings;
    expected.baudRate = 115200;
    // The dialog shows texts but the record stores codes: "Odd" is stored as 1 and two stop bits
    // as 2.
    expected.parity = 1;
    expected.stopBits = 2;
    // The call returns 1 after OK and 0 after Cancel. Comparing all the bytes also proves that
    // fields the script never touched come back unchanged.
    EXPECT_EQ(function.OnComInfoSet(settings, nullptr), 1);
    EXPECT_EQ(std::memcmp(&settings, &expected, sizeof settings), 0);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Communication"});
}

TEST_F(ComInfoDialogTest, CancelLeavesTheSettings)
{
    const FunctionComInfo before = settings;
    script.ThenDialog([](Dialog& d) {
        // An edit is made before cancelling, since an untouched dialog would leave the record
        // equal even if edits were written at once.
        SelectText(d, ComInfoDialog::kIdDataBits, "7");
        d.PressCancel();
    });
    EXPECT_EQ(function.OnComInfoSet(settings, nullptr), 0);
    EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0);
}

TEST(AddrpaneLibrary, AnswersWhetherAVirtualStationIsNeeded)
{
    std::string error;
    auto library = platform::Library::Open("Addrpane", VELT_BIN_DIR, &error);
    ASSERT_TRUE(library) << error;
    using Fn = int32_t(int32_t, int32_t);
    // The name is looked up exactly as written. In the 32-bit Windows stdcall form the number
    // after @ is the size of the arguments in bytes, here two int32_t, so 8.
    Fn* need = library->Function<Fn>("_GetIsNeedVirStaNum@8");
    ASSERT_NE(need, nullptr);
    // Either argument being nonzero is enough for the answer 1; only the pair of zeros gives 0.
    EXPECT_EQ(need(0, 0), 0);
    EXPECT_EQ(need(3, 0), 1);
    EXPECT_EQ(need(0, 1), 1);
}

} // namespace
