// The template projects the sample catalogue gives each panel model: what
// File New starts from.
#include <gtest/gtest.h>

#include <string>

#include "editor/project/Pic.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "platform/Files.h"

namespace {

// One panel model with the size its main screen must have. The model is named twice: with
// backslashes as the project stores it, and as the file to open below VELT_BIN_DIR.
struct Model {
    const char* folder; // as stored in projects
    const char* path;   // below the language folder
    int width, height;
};

TEST(CatalogueTemplateProjects, EachModelStartsWithAnEmptyMainScreenOfItsSize)
{
    const Model models[] = {
        {"\\Panel\\QC20\\QC20-57", "/en/Panel/QC20/QC20-57/project.vqj", 320, 240},
        {"\\Panel\\QD10\\QD10-70", "/en/Panel/QD10/QD10-70/project.vqj", 800, 480},
    };
    for (const Model& m : models) {
        SCOPED_TRACE(m.folder);
        std::string error;
        const auto bytes = platform::ReadWholeFile(std::string(VELT_BIN_DIR) + m.path, &error);
        // A failed ASSERT leaves the whole test, so the models after it are not checked; the error
        // text says why the file could not be read.
        ASSERT_TRUE(bytes) << error;
        const ProjectData d = ReadProjectBytes(*bytes, ProjectFileEnv{VELT_BIN_DIR, "en"});
        EXPECT_EQ(d.settings.panelFolder, m.folder);
        EXPECT_EQ(d.settings.templateVersion, 10);
        // Start screen 1 is the id of the Main screen checked below.
        EXPECT_EQ(d.settings.startScreen, 1u);
        EXPECT_TRUE(d.settings.plcDeviceIni.empty());
        // Asserted, not just expected, because front() on an empty list is undefined.
        ASSERT_EQ(d.roots.screen->m_children.size(), 1u);
        const CTreeNode& main = *d.roots.screen->m_children.front();
        EXPECT_EQ(main.m_name, std::optional<std::string>("Main"));
        ASSERT_TRUE(main.m_pPic);
        EXPECT_EQ(main.m_pPic->m_nId, 1);
        EXPECT_EQ(main.m_pPic->m_nWidth, m.width);
        EXPECT_EQ(main.m_pPic->m_nHeight, m.height);
        EXPECT_TRUE(d.roots.window->m_children.empty());
    }
}

} // namespace
