// A program folder whose SoftWare.ini names the test template plug-in for
// one template type (5 unless the test names another): a part of that type
// shows the plug-in's sheet (which names the part "edited by plug-in") in
// place of its own.
#pragma once

#include <filesystem>
#include <string>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/ProjectContext.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/resources/ResourceModule.h"

class TemplatePlugFolder : public ::testing::Test {
protected:
    static constexpr int kTemplateType = 5;
    static constexpr int kTemplateKind = (1 << 16) | kTemplateType;

    explicit TemplatePlugFolder(int pluggedType = kTemplateType) : m_pluggedType(pluggedType) {}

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
        dir.Write("SoftWare.ini", "[TempDLL]\r\nDLLName" + std::to_string(m_pluggedType) + "=TestTemplatePlug\r\n");
        project.plugins.hmiIniPath = dir.Write("Panel/QD/hmi.ini", "[UnitTempPath]\r\n");
        platform::SetProgramDirForTesting(dir.path());
        ReloadSharedFunctionLibrary();
    }
    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    testing_support::TempFolder dir;
    ProjectContext project;
    platform::gui::testing::ModalScript script;

private:
    int m_pluggedType;
};
