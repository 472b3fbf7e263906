#include "editor/shell/ProjectPlugin.h"

#include "editor/shell/ProgramPaths.h"
#include "platform/IniFile.h"
#include "platform/Library.h"

std::unique_ptr<PluginLibrary> OpenProjectPlugin(const std::string& programDir, const std::string& hmiIniPath,
                                                 std::string* error)
{
    const platform::IniFile hmi(hmiIniPath);
    const std::string library = hmi.GetString("TempDll", "DLLSysTemp").substr(0, kMaxIniValue);
    if (library.empty()) {
        if (error)
            *error = "the panel template names no Project plug-in";
        return nullptr;
    }
    std::string why;
    auto plugin = PluginLibrary::Open(platform::MapLibraryName(BelowProgramDir(programDir, library)), &why);
    if (!plugin && error)
        *error = "the Project plug-in cannot be loaded (" + why + ")";
    return plugin;
}
