// A stand-in of the Project plug-in's template-upgrade exports for the
// lifecycle tests. It writes one line per call to "plugin.log" in the
// program folder it learns from the editor's services.
//
// Step i merges the leaves of the template's system screens into the
// project's: steps 1, 4 and 5 move the template's leaves behind the
// project's and swap the pairs (the project's nodes are kept), steps 2 and 3
// move the project's leaves in front of the template's (the template's
// nodes are kept). A file "break_step" in the program folder naming a step
// makes that step hand back the project's screens in both places.
// The recolouring sets the background of every screen below both roots.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/model/PluginInterface.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/ProjectPluginEntries.h"
#include "platform/Library.h"

namespace {

PluginServices* g_services = nullptr;

std::string ProgramDir()
{
    return g_services ? g_services->GetProgramDir() : std::string(".");
}

void Log(const std::string& line)
{
    if (FILE* f = std::fopen((ProgramDir() + "/plugin.log").c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

std::string Names(const CTreeNode* folder)
{
    if (!folder)
        return "(none)";
    std::string names;
    for (const auto& child : folder->m_children)
        names += (names.empty() ? "" : ",") + child->m_name.value_or("");
    return "[" + names + "]";
}

int BreakStep()
{
    std::ifstream in(ProgramDir() + "/break_step");
    int step = 0;
    in >> step;
    return step;
}

void Step(int step, CTreeNode** oldScreens, CTreeNode** oldWindows, CTreeNode** newScreens, CTreeNode** newWindows)
{
    Log("step" + std::to_string(step) + " project=" + Names(*oldScreens) + " template=" + Names(*newScreens));
    if (BreakStep() == step) {
        *newScreens = *oldScreens;
        return;
    }
    auto& project = (*oldScreens)->m_children;
    auto& templ = (*newScreens)->m_children;
    const bool keepProject = step == 1 || step == 4 || step == 5;
    if (keepProject) {
        for (auto& child : templ)
            project.push_back(std::move(child));
        templ.clear();
        std::swap(*oldScreens, *newScreens);
        std::swap(*oldWindows, *newWindows);
    } else {
        for (auto it = project.rbegin(); it != project.rend(); ++it)
            templ.insert(templ.begin(), std::move(*it));
        project.clear();
    }
}

void Recolour(CTreeNode* node, uint32_t background)
{
    if (!node)
        return;
    if (node->m_bLeaf && node->m_pPic)
        node->m_pPic->m_crBack = background;
    for (auto& child : node->m_children)
        Recolour(child.get(), background);
}

} // namespace

VELT_STDCALL(void, SetPluginServices, 4, (PluginServices * services))
{
    g_services = services;
}

#define UPGRADE_STEP(n)                                                                                          \
    VELT_STDCALL(void, OnProjectTempUpGrade##n, 16,                                                              \
                 (CTreeNode * *oldScreens, CTreeNode * *oldWindows, CTreeNode * *newScreens,                     \
                  CTreeNode * *newWindows))                                                                      \
    {                                                                                                            \
        Step(n, oldScreens, oldWindows, newScreens, newWindows);                                                 \
    }
UPGRADE_STEP(1)
UPGRADE_STEP(2)
UPGRADE_STEP(3)
UPGRADE_STEP(4)
UPGRADE_STEP(5)

VELT_STDCALL(void, OnUpdateSysViewColor, 16,
             (CTreeNode * screens, CTreeNode * windows, uint32_t background, const std::string* hmiIniPath))
{
    std::ostringstream line;
    line << "colour " << std::hex << background << " screens=" << Names(screens)
         << " hmi=" << (hmiIniPath ? hmiIniPath->substr(hmiIniPath->find_last_of('/') + 1) : "(none)");
    Log(line.str());
    Recolour(screens, background);
    Recolour(windows, background);
}
