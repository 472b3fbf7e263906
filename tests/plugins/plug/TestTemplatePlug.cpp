// A part plug-in for the dispatch and upgrade tests. It writes one line per
// call to "plugin.log" in the program folder it learns from the editor's
// services, edits the part it is given, and answers the upgrade steps 1 to 3.
//
// The upgrade steps follow the part's link id: the low four bits name a step
// that fails (0 none), bits 4..7 how it fails (0 answers 0, 1 leaves null in
// the second pointer, 2 points both at the same unit), bit 8 keeps the
// user's part (the pointers are swapped). A failing step first hangs a copy
// of the old unit under the new one, so that the editor has something to free.
#include <cstdio>

#include <dlfcn.h>
#include <string>

#include "editor/model/PluginInterface.h"
#include "outside/function/FunctionApi.h"
#include "platform/Library.h"

namespace {

PluginServices* g_services = nullptr;

void Log(const std::string& line)
{
    if (!g_services)
        return;
    std::string path = g_services->GetProgramDir() + "/plugin.log";
    if (FILE* f = std::fopen(path.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

std::string Text(const char* s)
{
    return s ? s : "(null)";
}

// What the services answer for the part, before it is edited.
std::string ServiceFacts(const CUnit& unit)
{
    size_t bytes = g_services->UnitToBytes(unit).size();
    std::unique_ptr<CUnit> copy = g_services->CloneUnit(unit);
    return " bytes=" + std::to_string(bytes) + " clone=" + (copy ? copy->m_strName : "(none)");
}

// The name of the part's first member as the function library's FindUnit
// reaches it, with the library loaded from the program folder.
std::string FoundFirstMember(CUnit& unit)
{
    std::string path = g_services->GetProgramDir() + "/function.so";
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return "(no library)";
    std::string name = "(none)";
    if (auto* find = reinterpret_cast<FunctionFindUnit*>(::dlsym(library, "FindUnit"))) {
        if (auto* found = reinterpret_cast<CUnit*>(find(reinterpret_cast<FunctionUnit*>(&unit), 1, 1)))
            name = found->m_strName;
    }
    ::dlclose(library);
    return name;
}

void Edit(CUnit& unit)
{
    unit.m_strName = "edited by plug-in";
    unit.m_rect.w += 10;
}

int32_t Step(int version, CUnit** oldUnit, CUnit** newTemplate)
{
    CUnit* from = *oldUnit;
    CUnit* to = *newTemplate;
    Log("step" + std::to_string(version) + " old=" + from->m_strName + " new=" + to->m_strName);
    const int failStep = from->m_nLinkId & 0xF;
    const int failMode = (from->m_nLinkId >> 4) & 0xF;
    const bool keepUser = (from->m_nLinkId & 0x100) != 0;
    if (failStep == version) {
        if (auto copy = g_services->CloneUnit(*from))
            to->m_memberList.push_back(std::move(copy));
        if (failMode == 1)
            *newTemplate = nullptr;
        else if (failMode == 2)
            *newTemplate = from;
        return failMode == 0 ? 0 : 1;
    }
    if (keepUser) {
        from->m_nKind = to->m_nKind;
        from->m_nOption = from->m_nOption * 10 + version;
        *oldUnit = to;
        *newTemplate = from;
        return 1;
    }
    to->m_rect = from->m_rect;
    to->m_nLinkId = from->m_nLinkId;
    to->m_nOption = from->m_nOption * 10 + version;
    return 1;
}

} // namespace

VELT_STDCALL(void, SetPluginServices, 4, (PluginServices * services))
{
    if (!services)
        Log("services released");
    g_services = services;
    if (services)
        Log("services");
}

VELT_STDCALL(int32_t, OnShowProperty, 16,
             (CUnit * unit, const char* hmiIniPath, const char* deviceIniPath, void* parent))
{
    char parentText[32];
    std::snprintf(parentText, sizeof parentText, "%p", parent);
    Log("show16 type=" + std::to_string(unit->m_nKind & 0xFFFF) + " hmi=" + Text(hmiIniPath) + " device=" +
        Text(deviceIniPath) + " parent=" + parentText + ServiceFacts(*unit) + " find=" + FoundFirstMember(*unit));
    Edit(*unit);
    return 1;
}

// Adds a partner (a copy of the part) to the PickSave list and deletes a
// unit named "remove me" from it.
// Both sheet entry points share one name, so this one names its symbol itself.
extern "C" __attribute__((visibility("default"))) int32_t OnShowPropertyPick(
    CUnit* unit, UnitList* pickSave, const char* hmiIniPath, const char* deviceIniPath,
    void* parent) __asm__("_OnShowProperty$20");
extern "C" int32_t OnShowPropertyPick(CUnit* unit, UnitList* pickSave, const char* hmiIniPath,
                                      const char* deviceIniPath, void*)
{
    Log("show20 type=" + std::to_string(unit->m_nKind & 0xFFFF) + " list=" + std::to_string(pickSave->size()) +
        " hmi=" + Text(hmiIniPath) + " device=" + Text(deviceIniPath) + ServiceFacts(*unit));
    pickSave->remove_if([](const std::unique_ptr<CUnit>& u) { return u->m_strName == "remove me"; });
    if (auto partner = g_services->CloneUnit(*unit)) {
        partner->m_strName = "partner";
        pickSave->push_back(std::move(partner));
    }
    Edit(*unit);
    return 1;
}

VELT_STDCALL(int32_t, UpGradeTo1, 8, (CUnit * *oldUnit, CUnit** newTemplate))
{
    return Step(1, oldUnit, newTemplate);
}

VELT_STDCALL(int32_t, UpGradeTo2, 8, (CUnit * *oldUnit, CUnit** newTemplate))
{
    return Step(2, oldUnit, newTemplate);
}

VELT_STDCALL(int32_t, UpGradeTo3, 8, (CUnit * *oldUnit, CUnit** newTemplate))
{
    return Step(3, oldUnit, newTemplate);
}
