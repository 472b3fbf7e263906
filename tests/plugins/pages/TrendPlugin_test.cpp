// A trend map of the real-time trend template: the template's plug-in shows
// its sheet, and the map never opens its own after it.
#include <filesystem>
#include <memory>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/parts/UnitTrend.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kRealTrendType = 31;

class TrendPlugin : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        static void* kept =
            ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }
    static void TearDownTestSuite() { platform::res::SetResourceModule(nullptr); }

    void SetUp() override
    {
        namespace fs = std::filesystem;
        ASSERT_FALSE(dir.path().empty());
        fs::copy_file(TEMPLATE_PLUG_PATH, dir / "TestTemplatePlug.so");
        fs::copy_file(std::string(VELT_BIN_DIR) + "/function.so", dir / "function.so");
        dir.Write("SoftWare.ini", "[TempDLL]\r\nDLLName" + std::to_string(kRealTrendType) + "=TestTemplatePlug\r\n");
        project.plugins.hmiIniPath = dir.Write("Panel/QD/hmi.ini", "[UnitTempPath]\r\n");
        project.plugins.pickSaveUnits = [this](const CUnit&) { return &pickSave; };
        platform::SetProgramDirForTesting(dir.path());
        ReloadSharedFunctionLibrary();
        map.BindProject(&project);
    }
    void TearDown() override
    {
        pickSave.clear();
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    testing_support::TempFolder dir;
    ProjectContext project;
    UnitList pickSave;
    CUnitTrend map;
    platform::gui::testing::ModalScript script;
};

TEST_F(TrendPlugin, TheTemplatesSheetRunsInPlaceOfTheMapsOwn)
{
    map.m_nKind = (1 << 16) | kRealTrendType;
    EXPECT_EQ(map.ShowProperties(nullptr), 1);
    EXPECT_EQ(map.m_strName, "edited by plug-in");
    EXPECT_TRUE(script.Captions().empty()) << "the map's own sheet ran: " << script.Captions().front();
}

TEST_F(TrendPlugin, AMapOfNoTemplateOpensItsOwnSheet)
{
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(map.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Trend Map"});
    EXPECT_TRUE(map.m_strName.empty());
}

} // namespace
