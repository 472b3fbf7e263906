/*
 * Loads shared libraries from inside a given folder and looks up their entry points. Open turns a
 * stored name into an absolute path and passes it to OpenPath, which checks the folder, finds the
 * actual spelling and calls dlopen. The resulting Library owns the handle and closes it on
 * destruction, so pointers obtained from Symbol must not be used after that.
 */
#include "platform/Library.h"

#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <dlfcn.h>

namespace platform {

// Suffixes match in any case, and an existing ".so" keeps its spelling: "Pump.DLL" gives
// "Pump.so", "x.SO" stays, and "x.1" gives "x.1.so".
std::string MapLibraryName(std::string_view name)
{
    std::string n(name);
    auto endsWith = [&](std::string_view suffix) {
        return n.size() >= suffix.size()
            && std::equal(suffix.begin(), suffix.end(), n.end() - static_cast<long>(suffix.size()),
                          [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a))
                                  == std::tolower(static_cast<unsigned char>(b));
                          });
    };
    if (endsWith(".dll"))
        return n.substr(0, n.size() - 4) + ".so";
    if (endsWith(".so"))
        return n;
    return n + ".so";
}

std::string MapSymbolName(std::string_view decorated)
{
    std::string s(decorated);
    std::replace(s.begin(), s.end(), '@', '$');
    return s;
}

std::unique_ptr<Library> Library::Open(std::string_view name, const std::string& folder, std::string* error)
{
    std::string base = folder.empty() ? GetProgramDir() : folder;
    std::string stored = StoredToNative(name);
    // Checked on the converted name, since that is what gets joined to the folder. Two dots in a
    // row are refused anywhere, even within a file name such as "a..b".
    if (stored.empty() || stored.front() == '/' || stored.find("..") != std::string::npos) {
        if (error)
            *error = "library name refused: " + std::string(name);
        return nullptr;
    }
    return OpenPath(JoinPath(base, MapLibraryName(stored)), base, error);
}

std::unique_ptr<Library> Library::OpenPath(const std::string& absolutePath, const std::string& folder,
                                           std::string* error)
{
    std::string base = folder.empty() ? GetProgramDir() : folder;
    if (absolutePath.empty() || absolutePath.front() != '/' || !IsInsideFolder(base, absolutePath)) {
        if (error)
            *error = "library outside " + base + " refused: " + absolutePath;
        return nullptr;
    }
    auto found = FindCaseInsensitive(absolutePath);
    if (!found) {
        if (error)
            *error = "library not found: " + absolutePath;
        return nullptr;
    }
    // The spelling found may be a link of its own.
    if (*found != absolutePath && !IsInsideFolder(base, *found)) {
        if (error)
            *error = "library outside " + base + " refused: " + *found;
        return nullptr;
    }
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
    // the library's symbols from resolving references in libraries loaded later.
    void* handle = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error) {
            // Fetched once into a variable, because dlerror clears its message when read.
            const char* why = ::dlerror();
            *error = why ? why : ("cannot load " + *found);
        }
        return nullptr;
    }
    return std::unique_ptr<Library>(new Library(handle, *found));
}

Library::~Library()
{
    if (m_handle)
        ::dlclose(m_handle);
}

void* Library::Symbol(std::string_view decorated) const
{
    ::dlerror();
    return ::dlsym(m_handle, MapSymbolName(decorated).c_str());
}

} // namespace platform
