#include "editor/model/PartTemplatePath.h"

#include <optional>

#include "editor/model/SharedFunctionLibrary.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr const char* kTemplateSection = "UnitTempPath";
constexpr const char* kLanguageMark = "Language";
constexpr const char* kTemplateSuffix = ".kmt";

// Replaces every "Language" of the stored path by the language folder's name;
// none when the path needs the name and the function library gives none.
std::optional<std::string> WithLanguage(std::string stored)
{
    if (stored.find(kLanguageMark) == std::string::npos)
        return stored;
    auto language = SharedFunctionLibrary().GetVeltLanguage();
    if (!language)
        return std::nullopt;
    const std::string mark = kLanguageMark;
    for (size_t at = stored.find(mark); at != std::string::npos; at = stored.find(mark, at + language->size()))
        stored.replace(at, mark.size(), *language);
    return stored;
}

} // namespace

PartTemplatePath ResolvePartTemplate(const std::string& hmiIniPath, const std::string& key, const std::string& suffix)
{
    const std::string stored = platform::ReadIniString(platform::StoredToNative(hmiIniPath), kTemplateSection, key);
    if (stored.empty())
        return {};
    const std::optional<std::string> path = WithLanguage(stored);
    if (!path)
        return {};
    const std::string programDir = platform::GetProgramDir();
    std::string file = platform::JoinPath(programDir, platform::StoredToNative(*path)) + suffix + kTemplateSuffix;
    if (!platform::IsInsideFolder(programDir, file))
        return {"", true};
    return {std::move(file), false};
}
