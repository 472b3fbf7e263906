/*
 * Turns a stored device ini path into a loaded and initialised library. The path is resolved
 * first, then the ini is read for a library name, and the name decides between a lookup in the
 * program folder and the kind's default beside the ini. The library's own initialisation has the
 * last word, and the caller receives library, handle and resolved path together.
 */
#include "editor/image/DeviceLibraryLoader.h"

#include <filesystem>

#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"

namespace {

// Both device libraries start with the same entry point.
using InitLibraryFn = int(void** context, const char* deviceIniPath);
constexpr const char* kInitLibrary = "_InitLibrary@8";

// Gives false in every case, so that a caller can report and leave in one return statement; a null
// `error` just drops the text.
bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

std::string NativeDeviceIniPath(const std::string& deviceIniPath, const std::string& programDir)
{
    // The stored form is converted before the test for an absolute path, because that test follows
    // the rules of the running platform.
    const std::string native = platform::StoredToNative(deviceIniPath);
    if (std::filesystem::path(native).is_absolute())
        return platform::ResolveCaseInsensitive(native);
    return platform::ResolveCaseInsensitive(platform::JoinPath(programDir, native));
}

std::string DeviceLibraryName(const std::string& deviceIniPath, bool runData, const DeviceLibraryKind& kind)
{
    // Opens the path as given; LoadDeviceLibrary resolves it beforehand.
    platform::IniFile ini(deviceIniPath);
    std::string name;
    if (runData)
        name = ini.GetString("descript", kind.runDataKey);
    // With `runData` set, an empty run-data key and DownLoadDll=A.dll, the result is A.dll; a
    // non-empty run-data key ends the search.
    if (name.empty())
        name = ini.GetString("descript", kind.key);
    return name;
}

bool LoadDeviceLibrary(const std::string& deviceIniPath, bool runData, const DeviceLibraryKind& kind,
                       const std::string& programDir, LoadedDeviceLibrary& out, std::string* error)
{
    const std::string folder = programDir.empty() ? platform::GetProgramDir() : programDir;
    const std::string iniPath = NativeDeviceIniPath(deviceIniPath, folder);
    const std::string name = DeviceLibraryName(iniPath, runData, kind);
    const std::string label = kind.label;
    std::string why;
    std::unique_ptr<platform::Library> library;
    if (name.empty()) {
        const std::string deviceFolder = std::filesystem::path(iniPath).parent_path().string();
        // The default name goes through MapLibraryName before it is joined to the folder, and the
        // program folder is passed on as the bound for the path.
        const std::string path = platform::ResolveCaseInsensitive(
            platform::JoinPath(deviceFolder, platform::MapLibraryName(kind.defaultLibrary)));
        library = platform::Library::OpenPath(path, folder, &why);
    } else if (!platform::IsBareFileName(name)) {
        return Fail(error, "The " + label + " library \"" + name + "\" of " + iniPath
                               + " is not a bare file name; only libraries of the program folder are loaded.");
    } else {
        library = platform::Library::Open(name, folder, &why);
    }
    // Both ways of opening meet here, with the reason for a failure in `why`.
    if (!library)
        return Fail(error, "Can not load the " + label + " library of " + iniPath + ": " + why);
    auto* init = library->Function<InitLibraryFn>(kInitLibrary);
    if (!init)
        return Fail(error, "The " + label + " library " + library->path() + " has no _InitLibrary@8.");
    void* context = nullptr;
    // Zero means refused. On this return, as on the one before, the local `library` goes out of
    // scope and is released without a terminate call.
    if (!init(&context, iniPath.c_str()))
        return Fail(error, "The " + label + " library " + library->path() + " refused the device " + iniPath + ".");
    // `out` is written only after all checks have passed, so a failed load leaves it unchanged.
    out.library = std::move(library);
    out.context = context;
    out.iniPath = iniPath;
    return true;
}
