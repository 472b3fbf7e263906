// The key's sheet driven headless: the pages, the enabling by kind and by
// "&Setting", and the key code Apply stores, with the key lists of a
// function library in a program folder of the test's own, and of one
// without the key entry points.
#include <filesystem>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "ContainerSupport.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/parts/PageKey.h"
#include "editor/parts/UnitKey.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"

namespace {

namespace gui = platform::gui;
using gui::PropertySheet;
using gui::testing::Click;
using gui::testing::ModalScript;
using gui::testing::Select;

class KeySheet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The libraries the function library brings in stay loaded for the
        // run while the tests load and unload their own copies.
        static void* kept = ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }

    void SetUp() override { UseFunctionLibrary(std::string(VELT_BIN_DIR) + "/function.so"); }
    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    // The library at `path` as the program folder's function library, with
    // keys 0D "Enter" and 1B "Esc" on every panel.
    void UseFunctionLibrary(const std::string& path)
    {
        namespace fs = std::filesystem;
        // Through a new file and a rename: the library loaded from the old
        // file keeps its pages.
        const std::string part = dir / "function.so.part";
        fs::copy_file(path, part, fs::copy_options::overwrite_existing);
        fs::rename(part, dir / "function.so");
        dir.Write("Function/keys.ini", "[KeyNames]\r\n0D=Enter\r\n1B=Esc\r\n[PanelKeys]\r\nDefault=0D,1B\r\n");
        platform::SetProgramDirForTesting(dir.path());
        ReloadSharedFunctionLibrary();
    }

    // Runs the key's sheet with `step` on its key page, then OK.
    void RunSheet(CUnitKey& key, const std::function<void(CPageKey&)>& step)
    {
        ModalScript script;
        script.ThenSheet([&](PropertySheet& sheet) {
            auto* page = dynamic_cast<CPageKey*>(sheet.GetPage(0));
            ASSERT_NE(page, nullptr);
            step(*page);
            sheet.PressOK();
        });
        EXPECT_EQ(key.ShowProperties(nullptr), 1);
        EXPECT_EQ(script.Captions(), std::vector<std::string>{"Key "});
        EXPECT_TRUE(script.Errors().empty());
    }

    testing_support::TempFolder dir;
};

// Which of width, height, "&Setting" and the code are enabled.
std::string Enabled(const CPageKey& page)
{
    std::string shown;
    for (int id : {CPageKey::kIdWidth, CPageKey::kIdHeight, CPageKey::kIdSetting, CPageKey::kIdCode})
        shown += page.GetControl(id)->IsEnabled() ? '1' : '0';
    return shown;
}

TEST_F(KeySheet, ThePagesAreTheKeyPageAndTheActionPositionPage)
{
    CUnitKey key;
    key.m_rect = {5, 6, 30, 20};
    AddMember<FilledMember>(key);
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        ASSERT_EQ(sheet.GetPageCount(), 2);
        EXPECT_NE(dynamic_cast<CPageKey*>(sheet.GetPage(0)), nullptr);
        auto* position = dynamic_cast<CPlacmoveCommon*>(sheet.GetPage(1));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->m_nX, 5);
        EXPECT_EQ(position->m_nY, 6);
        sheet.PressCancel();
    });
    key.ShowProperties(nullptr);
}

TEST_F(KeySheet, TheEnablingFollowsTheKindAndTheSettingCheck)
{
    CUnitKey key;
    key.m_rect = {0, 0, 30, 20};
    RunSheet(key, [](CPageKey& page) {
        EXPECT_EQ(page.GetItemText(CPageKey::kIdWidth), "30");
        EXPECT_EQ(page.GetItemText(CPageKey::kIdHeight), "20");
        EXPECT_EQ(Enabled(page), "1100");          // a touch key
        gui::testing::SetText(page, CPageKey::kIdWidth, "44");
        Select(page, CPageKey::kIdKind, CPageKey::kKindEnter);
        EXPECT_TRUE(page.IsModified());
        EXPECT_EQ(Enabled(page), "0011");          // an enter key with a code
        Click(page, CPageKey::kIdSetting);
        EXPECT_EQ(Enabled(page), "0010");          // "&Setting": no code
        Select(page, CPageKey::kIdKind, CPageKey::kKindTouch);
        EXPECT_EQ(Enabled(page), "1100");
        Select(page, CPageKey::kIdKind, CPageKey::kKindEnter);
        EXPECT_EQ(Enabled(page), "0010");          // the check still set
        Click(page, CPageKey::kIdSetting);
        EXPECT_EQ(Enabled(page), "0011");
    });
    EXPECT_EQ(key.m_bTouchKey, 0);
    EXPECT_EQ(key.m_rect.w, 44);
}

TEST_F(KeySheet, TheKeyCodeApplyStores)
{
    struct Case {
        const char* name;
        int touch;
        int code;      // the key's code before the sheet
        int chosen;    // the item of 1007 chosen (-1: none), after "Extra" is added
        bool setting;  // "&Setting" clicked
        int stored;
    };
    const Case cases[] = {
        {"an enter key's chosen code", 0, 0x0D, 1, false, 0x1B},
        {"the code shown is kept", 0, 0x1B, -1, false, 0x1B},
        {"Setting on an enter key", 0, 0x0D, -1, true, 255},
        {"a touch key", 1, 0x0D, -1, false, 255},
        {"a text missing from the full list", 0, 0x0D, 2, false, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitKey key;
        key.m_bTouchKey = c.touch;
        key.m_byKeyCode = c.code;
        RunSheet(key, [&](CPageKey& page) {
            gui::ComboBox* codes = page.GetCombo(CPageKey::kIdCode);
            ASSERT_EQ(codes->GetCount(), 2);
            EXPECT_EQ(codes->GetLBText(0), "0D Enter");
            EXPECT_EQ(codes->GetText(), c.code == 0x1B ? "1B Esc" : "0D Enter");
            ASSERT_EQ(page.m_allCodes.size(), 255u);
            codes->AddString("Extra");
            if (c.chosen >= 0)
                Select(page, CPageKey::kIdCode, c.chosen);
            if (c.setting)
                Click(page, CPageKey::kIdSetting);
        });
        EXPECT_EQ(key.m_byKeyCode, c.stored);
    }
}

TEST_F(KeySheet, AKeyWithoutCodeShowsSettingChecked)
{
    CUnitKey key;
    key.m_bTouchKey = 0;
    key.m_byKeyCode = 255;
    RunSheet(key, [](CPageKey& page) {
        EXPECT_EQ(page.IsButtonChecked(CPageKey::kIdSetting), 1);
        EXPECT_EQ(page.GetCombo(CPageKey::kIdCode)->GetCurSel(), -1);
        EXPECT_EQ(Enabled(page), "0010");
    });
    EXPECT_EQ(key.m_byKeyCode, 255);
}

TEST_F(KeySheet, ALibraryWithoutTheKeyEntriesLeavesBothListsEmpty)
{
    UseFunctionLibrary(FUNCTION_STUB_PATH);
    ASSERT_TRUE(SharedFunctionLibrary().IsLoaded());
    CUnitKey key;
    key.m_bTouchKey = 0;
    key.m_byKeyCode = 0x0D;
    RunSheet(key, [](CPageKey& page) {
        EXPECT_EQ(page.GetCombo(CPageKey::kIdCode)->GetCount(), 0);
        EXPECT_TRUE(page.m_allCodes.empty());
    });
    EXPECT_EQ(key.m_byKeyCode, 255);
    EXPECT_EQ(key.m_bTouchKey, 0);
}

} // namespace
