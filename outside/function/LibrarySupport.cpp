/*
 * Finds the library's data files relative to the loaded library itself, and writes texts into
 * structures whose memory the caller provides. DataFile builds on LibraryFolder, so the current
 * directory is not its starting point.
 */
#include "outside/function/LibrarySupport.h"

#include "platform/Paths.h"

#include <cstring>
#include <dlfcn.h>
#include <filesystem>

namespace function_lib {

std::string LibraryFolder()
{
    Dl_info info{};
    // Asks the loader which file contains this very function; that file is the library, not the
    // program that loaded it.
    if (::dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) == 0 || info.dli_fname == nullptr)
        return platform::GetProgramDir();
    std::error_code ec;
    std::filesystem::path self = std::filesystem::weakly_canonical(info.dli_fname, ec);
    if (ec)
        self = info.dli_fname;
    return self.parent_path().string();
}

std::string DataFile(std::string_view name)
{
    std::string folder = platform::JoinPath(LibraryFolder(), function_api::kDataFolder);
    return platform::ResolveCaseInsensitive(platform::JoinPath(folder, name));
}

std::string NativePath(const char* path)
{
    if (path == nullptr || *path == '\0')
        return {};
    return platform::ResolveCaseInsensitive(platform::StoredToNative(path));
}

bool FillText(FunctionText* out, std::string_view text)
{
    if (out == nullptr || out->buffer == nullptr || out->capacity <= 0)
        return false;
    // Keeps one byte for the terminator but reports the uncut length: "German" with capacity 5
    // stores "Germ" and sets length to 6, from which the caller sees how much room it needs.
    size_t n = std::min(text.size(), static_cast<size_t>(out->capacity - 1));
    std::memcpy(out->buffer, text.data(), n);
    out->buffer[n] = '\0';
    out->length = static_cast<int32_t>(text.size());
    return true;
}

int32_t FillTextList(FunctionTextList* list, const std::vector<std::string>& texts)
{
    if (list == nullptr || list->add == nullptr)
        return 0;
    if (list->clear)
        list->clear(list->context);
    for (const std::string& text : texts)
        list->add(list->context, text.c_str());
    return static_cast<int32_t>(texts.size());
}

} // namespace function_lib
