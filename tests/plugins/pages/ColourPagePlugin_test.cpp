// A plug-in whose sheet is the outside colour page, run on a text part
// through the editor's property dispatch: the colour chosen on its page
// reaches the part, its captions are the editor's resource strings, and the
// plug-in shares the editor's resource module, prompt responder and page
// libraries (one copy of each in the process). A plug-in that is missing or
// lacks its entry point leaves the part its own sheet.
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include "editor/model/PluginLibrary.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/PageTextData.h"
#include "editor/parts/UnitText.h"
#include "outside/huetab/CHuetabCommon.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"

namespace {

namespace gui = platform::gui;
namespace res = platform::res;
using gui::testing::ModalScript;

constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
constexpr uint32_t kOdd = 0x123456; // in no palette
constexpr int kStringBackColor = 136;

// Template types as SoftWare.ini names their libraries.
constexpr int kColourPageType = 70;   // the colour page plug-in
constexpr int kNoEntryPointType = 71; // a library without a sheet entry point
constexpr int kMissingType = 72;      // a library that is not there

struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect&) override { ++repaints; }
    void SetCursor(int) override {}
    int repaints = 0;
};

// The shared libraries of the program folder loaded in this process: file
// name, and every path it is loaded from.
std::map<std::string, std::vector<std::string>> LoadedProgramLibraries()
{
    std::map<std::string, std::vector<std::string>> loaded;
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const std::filesystem::path path(info->dlpi_name ? info->dlpi_name : "");
            if (path.filename().string().rfind("libvelt_", 0) == 0)
                (*static_cast<std::map<std::string, std::vector<std::string>>*>(data))[path.filename()].push_back(
                    path.parent_path());
            return 0;
        },
        &loaded);
    return loaded;
}

class ColourPagePlugin : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterTextParts(UnitRegistry::Global());
        // The libraries the function library brings in stay in place while
        // the tests load copies of it.
        static void* kept =
            ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }
    static void TearDownTestSuite() { res::SetResourceModule(nullptr); }

    void SetUp() override
    {
        namespace fs = std::filesystem;
        ASSERT_FALSE(dir.path().empty());
        fs::copy_file(COLOUR_PLUG_PATH, dir / "ColourPagePlug.so");
        fs::copy_file(std::string(VELT_BIN_DIR) + "/function.so", dir / "function.so");
        dir.Write("SoftWare.ini", "[TempDLL]\r\nDLLName" + std::to_string(kColourPageType) +
                                      "=ColourPagePlug\r\nDLLName" + std::to_string(kNoEntryPointType) +
                                      "=function\r\nDLLName" + std::to_string(kMissingType) + "=NotThere\r\n");
        hmiIni = dir.Write("Panel/QD/hmi.ini", Palette({kRed, kGreen, kBlue}));
        platform::SetProgramDirForTesting(dir.path());
        ReloadSharedFunctionLibrary();
        project.plugins.hmiIniPath = hmiIni;
        text.BindProject(&project);
        text.m_crBack = kOdd;
        text.m_crFore = kGreen;
    }
    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    static std::string Palette(const std::vector<uint32_t>& colors)
    {
        std::string ini = "[generate]\ncolors=" + std::to_string(colors.size()) + "\n";
        for (size_t i = 0; i < colors.size(); ++i)
            ini += "[color" + std::to_string(i) + "]\nred=" + std::to_string(colors[i] & 0xFF) +
                   "\ngreen=" + std::to_string((colors[i] >> 8) & 0xFF) +
                   "\nblue=" + std::to_string((colors[i] >> 16) & 0xFF) + "\n";
        return ini;
    }

    // The colour page of the plug-in's sheet; throws when the sheet has none.
    static CHuetabCommon& ColourPage(gui::PropertySheet& sheet)
    {
        auto* page = sheet.GetPageCount() == 1 ? dynamic_cast<CHuetabCommon*>(sheet.GetPage(0)) : nullptr;
        if (!page)
            throw std::logic_error("the sheet is not the plug-in's colour sheet");
        return *page;
    }

    void OpenWithTemplateType(int type) { text.m_nKind = (1 << 16) | type; }

    testing_support::TempFolder dir;
    std::string hmiIni;
    ProjectContext project;
    CUnitText text;
    ModalScript script;
};

TEST_F(ColourPagePlugin, TheColourChosenOnItsPageReachesThePartThroughTheDispatch)
{
    OpenWithTemplateType(kColourPageType);
    script.ThenSheet([](gui::PropertySheet& sheet) {
        CHuetabCommon& page = ColourPage(sheet);
        EXPECT_EQ(sheet.Caption(), "Text");
        EXPECT_EQ(page.ColorTable(), (std::vector<uint32_t>{kRed, kGreen, kBlue}));
        gui::testing::Select(page, CHuetabCommon::kIdItems, 0);
        gui::testing::Select(page, CHuetabCommon::kIdColor, 2);
        sheet.PressOK();
    });
    RecordingView view;
    EXPECT_EQ(text.ShowProperties(&view), 1);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(script.Captions().size(), 1u) << "the part's own sheet ran as well";
    EXPECT_EQ(text.m_crBack, kBlue);
    EXPECT_EQ(text.m_crFore, kGreen);
    // The part's old and new places are repainted.
    EXPECT_EQ(view.repaints, 2);

    // Cancel writes nothing.
    script.ThenSheet([](gui::PropertySheet& sheet) {
        CHuetabCommon& page = ColourPage(sheet);
        gui::testing::Select(page, CHuetabCommon::kIdItems, 1);
        gui::testing::Select(page, CHuetabCommon::kIdColor, 0);
        sheet.PressCancel();
    });
    text.ShowProperties(nullptr);
    EXPECT_EQ(text.m_crFore, kGreen);
    EXPECT_EQ(text.m_crBack, kBlue);
}

TEST_F(ColourPagePlugin, ThePageShowsTheStringsOfTheEditorsResourceModule)
{
    // The editor's module with a string of its own: the plug-in can only
    // show it by reading the editor's module.
    std::shared_ptr<const res::ResourceModule> editors = res::GetResourceModule();
    ASSERT_NE(editors, nullptr);
    res::ResourceSet set = editors->Set();
    set.strings[kStringBackColor] = "Back colour of this editor";
    res::SetResourceModule(res::ResourceModule::FromSet(std::move(set)));

    OpenWithTemplateType(kColourPageType);
    std::string shown;
    script.ThenSheet([&](gui::PropertySheet& sheet) {
        shown = ColourPage(sheet).GetListView(CHuetabCommon::kIdItems)->GetItemText(0, 0);
        sheet.PressCancel();
    });
    text.ShowProperties(nullptr);
    res::SetResourceModule(editors);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(shown, "Back colour of this editor");
}

TEST_F(ColourPagePlugin, ThePluginSharesTheEditorsModuleResponderAndLibraries)
{
    struct SharedStateReport {
        const void* resourceModule = nullptr;
        int messageAnswer = 0;
    };
    using ReportFn = void(int, SharedStateReport*);

    auto plugin = PluginLibrary::Open(GetPropertyDllName(kColourPageType));
    ASSERT_NE(plugin, nullptr);
    auto* report = plugin->Function<ReportFn>("ReportSharedState");
    ASSERT_NE(report, nullptr);
    gui::testing::ScriptedPrompts prompts;
    prompts.Answer(gui::result::No);
    SharedStateReport seen;
    report(kStringBackColor, &seen);

    EXPECT_EQ(seen.resourceModule, res::GetResourceModule().get());
    // The plug-in's message box reached this process's responder.
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, res::ResString(kStringBackColor));
    EXPECT_EQ(seen.messageAnswer, gui::result::No);

    // Each shared library is loaded once, from the program folder of the build.
    const auto loaded = LoadedProgramLibraries();
    for (const char* name : {"libvelt_platform.so", "libvelt_resources.so", "libvelt_gui.so", "libvelt_propsy.so",
                             "libvelt_swatchbox.so", "libvelt_huetab.so"}) {
        ASSERT_EQ(loaded.count(name), 1u) << name << " is not loaded";
        EXPECT_EQ(loaded.at(name).size(), 1u) << name;
    }
    for (const auto& [name, folders] : loaded)
        for (const auto& folder : folders)
            EXPECT_TRUE(std::filesystem::equivalent(folder, VELT_BIN_DIR)) << name << " from " << folder;
}

TEST_F(ColourPagePlugin, AMissingPluginOrEntryPointLeavesThePartItsOwnSheet)
{
    for (int type : {kNoEntryPointType, kMissingType}) {
        SCOPED_TRACE(type);
        OpenWithTemplateType(type);
        ModalScript own;
        own.ThenSheet([](gui::PropertySheet& sheet) {
            EXPECT_NE(dynamic_cast<CPageTextData*>(sheet.GetPage(0)), nullptr);
            sheet.PressCancel();
        });
        EXPECT_EQ(text.ShowProperties(nullptr), 1);
        EXPECT_EQ(own.Pending(), 0);
        EXPECT_EQ(own.Captions().size(), 1u);
        EXPECT_TRUE(own.Errors().empty());
    }
}

} // namespace
