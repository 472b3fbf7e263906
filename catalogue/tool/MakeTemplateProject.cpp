// Writes the template project of one panel model of the sample catalogue: the
// project a new project starts from, with an empty screen 1 "Main" of the
// panel's size and no devices.
//
//   velt_template_project <program folder> <language folder> <panel folder> <output file>
//
// The panel folder is given with '/' ("/Panel/QC20/QC20-57") and stored as
// projects store it ("\Panel\QC20\QC20-57").
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "editor/panel/LoadPanelIni.h"
#include "editor/project/Pic.h"
#include "editor/project/ProjectFile.h"
#include "editor/project/TreeNode.h"
#include "platform/Files.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <program folder> <language folder> <panel folder> <output file>\n", argv[0]);
        return 2;
    }
    const ProjectFileEnv env{argv[1], argv[2]};
    std::string panelFolder = argv[3];
    std::replace(panelFolder.begin(), panelFolder.end(), '/', '\\');
    try {
        ProjectData d;
        const panel::PanelIniReport report = panel::LoadPanelIni(panel::PanelIniPath(env.programDir, panelFolder), d.panel);
        if (report.NeedsMessage()) {
            std::fprintf(stderr, "%s: the panel's hmi.ini gives no usable screen size\n", panelFolder.c_str());
            return 1;
        }
        const PicDefaults defaults{d.panel.GetScreenWidth(), d.panel.GetScreenHeight(), d.panel.GetBackground()};
        d.roots = ProjectRoots::CreateEmpty(defaults);
        auto main = std::make_unique<CPic>(defaults);
        main->m_nId = 1;
        d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf(std::string("Main"), std::move(main)));
        d.settings.panelFolder = panelFolder;
        d.settings.backgroundColor = d.panel.GetBackground();
        d.settings.startScreen = 1;
        d.settings.templateVersion = 10; // the newest panel template version
        d.settings.pfwInitialValues.assign(d.settings.registerSizes.pfwWords, 0);
        if (const platform::FileResult written = platform::WriteFileAtomic(argv[4], WriteProjectBytes(d, env));
            !written) {
            std::fprintf(stderr, "%s\n", written.error.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", panelFolder.c_str(), e.what());
        return 1;
    }
    return 0;
}
