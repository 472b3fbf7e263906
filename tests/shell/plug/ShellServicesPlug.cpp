// A plug-in that asks the editor's services what a property plug-in asks
// and writes the answers, one per line, to "services.log" in the program
// folder the services name. It links nothing of the editor's model.
#include <cstdio>
#include <string>

#include "editor/model/PluginInterface.h"
#include "platform/Library.h"

namespace {

PluginServices* g_services = nullptr;

} // namespace

VELT_STDCALL(void, SetPluginServices, 4, (PluginServices * services))
{
    g_services = services;
}

VELT_STDCALL(int32_t, OnShowProperty, 16, (CUnit * unit, const char*, const char*, void*))
{
    if (!g_services || !unit)
        return 0;
    PluginServices& s = *g_services;
    std::string log;
    log += "program=" + s.GetProgramDir() + "\n";
    log += "panel=" + s.GetPanelPath() + "\n";
    log += "main=" + s.GetMainDeviceIniPath() + "\n";
    log += "slave=" + s.GetSlaveDeviceIniPath() + "\n";
    log += "bits=" + std::to_string(s.GetColorBits()) + "\n";
    log += "palette=" + std::to_string(s.GetColorArray().size()) + "\n";
    log += "mainObjects=" + std::to_string(s.GetMainDeviceObjects()->size()) + "\n";
    log += "slaveObjects=" + std::string(s.GetSlaveDeviceObjects() ? "list" : "none") + "\n";
    log += "panelObjects=" + std::to_string(s.GetPanelObjects()->size()) + "\n";
    log += "userMode=" + std::to_string(s.GetUserMode()) + "\n";
    log += "view=" + std::string(s.GetActiveView() ? "open" : "none") + "\n";
    std::unique_ptr<CUnit> copy = s.CloneUnit(*unit);
    log += "clone=" + (copy ? copy->m_strName : std::string("(none)")) + "\n";
    log += "bytes=" + std::to_string(s.UnitToBytes(*unit).size()) + "\n";
    const std::string path = s.GetProgramDir() + "/services.log";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(log.c_str(), f);
        std::fclose(f);
    }
    unit->m_strName = "seen by plug-in";
    return 1;
}
