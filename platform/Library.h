// Libraries loaded at run time: plug-ins, the function library, device libraries.
//
// A library is loaded only by absolute path inside a given folder (the program
// folder by default); the name from a settings file must be a bare file name.
// "x.dll" is looked up as "x.so", and a name without a suffix gets ".so".
// Entry points keep their decorated standard-call names ("_OnSysSet@36"); the
// GNU linker reserves '@', so they are exported and looked up with '$' in its
// place ("_OnSysSet$36"). A missing library or entry point is "not there".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

// "x.dll" -> "x.so", "x" -> "x.so", "x.so" stays.
std::string MapLibraryName(std::string_view name);
// "_OnSysSet@36" -> "_OnSysSet$36"; a plain name stays as it is.
std::string MapSymbolName(std::string_view decorated);

class Library {
public:
    // Loads `name` (a bare file name, or a path relative to `folder` without "..")
    // from `folder`; empty `folder` means the program folder. Nothing when the
    // name is refused or the library is missing or broken; `error` says why.
    static std::unique_ptr<Library> Open(std::string_view name, const std::string& folder = {},
                                         std::string* error = nullptr);
    // Loads by an absolute path that must lie inside `folder` (program folder by default).
    static std::unique_ptr<Library> OpenPath(const std::string& absolutePath, const std::string& folder = {},
                                             std::string* error = nullptr);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The entry point by its decorated or plain name; null when missing.
    void* Symbol(std::string_view decorated) const;
    template <class F> F* Function(std::string_view decorated) const
    {
        return reinterpret_cast<F*>(Symbol(decorated));
    }
    const std::string& path() const { return m_path; }
    // The loader's own handle, for a library that looks entry points up itself.
    void* NativeHandle() const { return m_handle; }

private:
    Library(void* handle, std::string path) : m_handle(handle), m_path(std::move(path)) {}
    void* m_handle;
    std::string m_path;
};

} // namespace platform

// Exports a C entry point under its decorated standard-call name:
//   VELT_STDCALL(int, OnSysSet, 36, (void* a, int b)) { ... }
// defines `OnSysSet` and exports it as "_OnSysSet$36", found by
// Library::Symbol("_OnSysSet@36").
#define VELT_STDCALL(ret, name, bytes, params)                                                     \
    extern "C" __attribute__((visibility("default"))) ret name params __asm__("_" #name "$" #bytes); \
    extern "C" ret name params
// Exports a plain C entry point.
#define VELT_EXPORT extern "C" __attribute__((visibility("default")))

VELT_API_END
