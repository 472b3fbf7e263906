// A rectangle of a template kind: the template's plug-in shows its sheet,
// and the rectangle never opens its own after it.
#include <filesystem>
#include <memory>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kTemplateType = 5;

class ShapePlugin : public ::testing::Test {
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
        fs::copy_file(TEMPLATE_PLUG_PATH, dir / "TestTemplatePlug.so");
        fs::copy_file(std::string(VELT_BIN_DIR) + "/function.so", dir / "function.so");
        dir.Write("SoftWare.ini", "[TempDLL]\r\nDLLName" + std::to_string(kTemplateType) + "=TestTemplatePlug\r\n");
        project.plugins.hmiIniPath = dir.Write("Panel/QD/hmi.ini", "[UnitTempPath]\r\n");
        platform::SetProgramDirForTesting(dir.path());
        ReloadSharedFunctionLibrary();
        rect.BindProject(&project);
    }
    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    testing_support::TempFolder dir;
    ProjectContext project;
    CUnitPaintRect rect;
    platform::gui::testing::ModalScript script;
};

TEST_F(ShapePlugin, TheTemplatesSheetRunsInPlaceOfTheRectanglesOwn)
{
    rect.m_nKind = (1 << 16) | kTemplateType;
    EXPECT_EQ(rect.ShowProperties(nullptr), 1);
    EXPECT_EQ(rect.m_strName, "edited by plug-in");
    EXPECT_TRUE(script.Captions().empty()) << "the rectangle's own sheet ran: " << script.Captions().front();
}

TEST_F(ShapePlugin, ARectangleOfNoTemplateOpensItsOwnSheet)
{
    script.ThenSheet([](platform::gui::PropertySheet& sheet) { sheet.PressCancel(); });
    EXPECT_EQ(rect.ShowProperties(nullptr), 1);
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Rectangle"});
}

} // namespace
