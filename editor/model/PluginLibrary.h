// A part plug-in library loaded for one call: the library of a template
// type as SoftWare.ini [TempDLL] names it, with the editor's services handed
// to it while it is loaded.
#pragma once

#include <memory>
#include <string>

#include "editor/model/PluginInterface.h"
#include "platform/Library.h"

// Absolute path of the plug-in of a template type: the program folder and
// the library named by key "DLLName<type>" of section [TempDLL] of
// SoftWare.ini, with the library suffix of this system. Empty when the key
// is missing or empty, or names anything but a bare file name (a path, "..",
// a name too long for the setting).
std::string GetPropertyDllName(int templateType);

class PluginLibrary {
public:
    // Loads the library at `path` (inside the program folder) and hands it
    // the services in use; none when it cannot be loaded (`error` says why).
    static std::unique_ptr<PluginLibrary> Open(const std::string& path, std::string* error = nullptr);
    // Takes the services back, then unloads the library.
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // An entry point by its decorated name; null when missing.
    template <class F> F* Function(const std::string& decorated) const
    {
        return m_library->Function<F>(decorated);
    }

private:
    explicit PluginLibrary(std::unique_ptr<platform::Library> library);
    std::unique_ptr<platform::Library> m_library;
    PluginSetServicesFn* m_setServices = nullptr;
};
