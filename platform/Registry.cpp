/*
 * Keeps registry-like values in one ini file of the user. Each call works out the file's path and
 * builds its own IniFile, so nothing is cached between calls. Key paths are trimmed by KeyName for
 * reading and writing alike, and a write passes through Storable and Quoted first, so that the
 * text reads back as it was given.
 */
#include "platform/Registry.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {
// Falls through in order: an absolute XDG_CONFIG_HOME, HOME, the user's entry in the password
// database, and at last /tmp.
std::string ConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
    }
    return JoinPath(home, ".config");
}

// The key path without the separators at its ends: "\SOFTWARE\X\" is "SOFTWARE\X".
std::string KeyName(std::string_view key)
{
    // For "\SOFTWARE\X\" b is 1 and e is 10, so 10 characters are kept. A key of separators and
    // spaces alone gives an empty name, which Storable refuses.
    size_t b = key.find_first_not_of("\\ ");
    size_t e = key.find_last_not_of("\\ ");
    return b == std::string_view::npos ? std::string() : std::string(key.substr(b, e - b + 1));
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool Storable(const std::string& key, std::string_view name, std::string_view value)
{
    // A name of spaces alone makes find_last_not_of return npos, and npos + 1 is 0, so the trimmed
    // name is empty. That test must come before name.front(), which needs a non-empty name.
    std::string_view trimmedName = name.substr(0, name.find_last_not_of(' ') + 1);
    return !key.empty() && key.find(']') == std::string::npos && !HasLineBreak(key) && !trimmedName.empty()
        && name.find('=') == std::string_view::npos && name.front() != ';' && name.front() != '['
        && name.front() != ' ' && !HasLineBreak(name) && !HasLineBreak(value);
}

// The text as written to the file: quoted when the reader would otherwise
// trim its spaces or take its own quotes away.
std::string Quoted(std::string_view value)
{
    bool edgeSpace = !value.empty() && (std::isspace(static_cast<unsigned char>(value.front()))
                                        || std::isspace(static_cast<unsigned char>(value.back())));
    // A value that is itself "a" with its quotes gets a second pair, and the reader then takes off
    // only the outer one.
    bool ownQuotes = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return edgeSpace || ownQuotes ? "\"" + std::string(value) + "\"" : std::string(value);
}
} // namespace

std::string RegistryFilePath() { return JoinPath(ConfigFolder(), "velt/registry.ini"); }

std::optional<std::string> ReadRegistryString(std::string_view key, std::string_view valueName)
{
    IniFile ini(RegistryFilePath());
    // Asked first so that a missing value differs from one stored as empty text.
    if (!ini.HasKey(KeyName(key), valueName))
        return std::nullopt;
    return ini.GetString(KeyName(key), valueName);
}

std::vector<std::pair<std::string, std::string>> ReadRegistryValues(std::string_view key)
{
    IniFile ini(RegistryFilePath());
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& name : ini.Keys(KeyName(key)))
        out.emplace_back(name, ini.GetString(KeyName(key), name));
    return out;
}

bool WriteRegistryString(std::string_view key, std::string_view valueName, std::string_view value)
{
    std::string section = KeyName(key);
    if (!Storable(section, valueName, value))
        return false;
    std::string path = RegistryFilePath();
    std::error_code ec;
    // The error code keeps a failure here from throwing; the answer to the caller comes from Save.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    IniFile ini(path);
    ini.SetString(section, valueName, Quoted(value));
    return ini.Save(path);
}

} // namespace platform
