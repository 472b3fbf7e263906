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
//
// The system-settings sheet logs the record it is given, read at the
// record's fixed offsets, and answers as the file "sysset.txt" in the
// program folder scripts it, one "key=value" per line: result (0 Cancel,
// else OK), hmi, plc and download (the paths handed back), color (hex),
// start, pfw, psb, baud (of the PLC port) and name.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "editor/model/PluginInterface.h"
#include "editor/project/SysSetInfo.h"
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

std::map<std::string, std::string> SysSetScript()
{
    std::map<std::string, std::string> script;
    std::ifstream in(ProgramDir() + "/sysset.txt");
    for (std::string line; std::getline(in, line);)
        if (const size_t eq = line.find('='); eq != std::string::npos)
            script[line.substr(0, eq)] = line.substr(eq + 1);
    return script;
}

template <class T> T At(const void* record, size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

// The record's fields by their offsets: the values, then the pointers at this
// platform's width from 144.
std::string DescribeRecord(const SysSetInfo* info)
{
    const void* r = info;
    const size_t p = sizeof(void*);
    const auto* pfw = At<const uint16_t*>(r, 144);
    const auto* name = At<const std::string*>(r, 144 + 2 * p);
    const auto* author = At<const std::string*>(r, 144 + 3 * p);
    std::ostringstream line;
    line << "sysset start=" << At<uint32_t>(r, 0) << " pw1=" << At<uint32_t>(r, 4) << " pw9=" << At<uint32_t>(r, 36)
         << " saver=" << At<uint16_t>(r, 40) << " action=" << At<uint16_t>(r, 42) << " net=" << At<uint32_t>(r, 44)
         << " color=" << std::hex << At<uint32_t>(r, 48) << std::dec << " dlbaud=" << At<uint32_t>(r, 52)
         << " plcbaud=" << At<uint32_t>(r, 88) << " plcstation=" << At<uint16_t>(r, 88 + 18)
         << " pfw=" << At<uint32_t>(r, 124) << " psb=" << At<uint32_t>(r, 140)
         << " pfw0=" << (pfw ? pfw[0] : 0) << " name=" << (name ? *name : "") << " author=" << (author ? *author : "");
    return line.str();
}

} // namespace

VELT_STDCALL(int, OnSysSet, 36,
             (CTreeNode * screens, CTreeNode* /*windows*/, int /*reserved1*/, int /*reserved2*/, SysSetInfo* info,
              void* /*parent*/, std::string* hmiIniPath, std::string* plcDeviceIni, std::string* downloadDeviceIni))
{
    Log(DescribeRecord(info) + " screens=" + Names(screens));
    Log("paths hmi=" + *hmiIniPath + " plc=" + *plcDeviceIni + " download=" + *downloadDeviceIni);
    std::map<std::string, std::string> script = SysSetScript();
    if (script["result"] == "0")
        return 0;
    if (script.count("hmi"))
        *hmiIniPath = script["hmi"];
    if (script.count("plc"))
        *plcDeviceIni = script["plc"];
    if (script.count("download"))
        *downloadDeviceIni = script["download"];
    if (script.count("color"))
        info->backgroundColor = static_cast<uint32_t>(std::stoul(script["color"], nullptr, 16));
    if (script.count("start"))
        info->startScreen = static_cast<uint32_t>(std::stoul(script["start"]));
    if (script.count("pfw"))
        info->registerSizes.pfwWords = static_cast<uint32_t>(std::stoul(script["pfw"]));
    if (script.count("psb"))
        info->registerSizes.psbSize = static_cast<uint32_t>(std::stoul(script["psb"]));
    if (script.count("baud"))
        info->plcPort.BaudRate = static_cast<uint32_t>(std::stoul(script["baud"]));
    if (script.count("name"))
        *info->projectName = script["name"];
    return 1;
}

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
