#include "editor/shell/RecentFileList.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Registry.h"

namespace {

std::string ValueName(size_t index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

RecentFileList::RecentFileList(std::string registryKey, size_t limit) : m_key(std::move(registryKey)), m_limit(limit)
{
}

std::string RecentFileList::ComparablePath(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec)
        absolute = path;
    return absolute.lexically_normal().string();
}

bool RecentFileList::Add(const std::string& path)
{
    // A line break cannot be held in a registry value.
    if (path.empty() || m_limit == 0 || path.find_first_of("\r\n") != std::string::npos)
        return false;
    const std::string entry = ComparablePath(path);
    Remove(entry);
    m_entries.insert(m_entries.begin(), entry);
    if (m_entries.size() > m_limit)
        m_entries.resize(m_limit);
    return true;
}

bool RecentFileList::Remove(const std::string& path)
{
    const std::string wanted = ComparablePath(path);
    const auto before = m_entries.size();
    std::erase_if(m_entries, [&](const std::string& entry) { return ComparablePath(entry) == wanted; });
    return m_entries.size() != before;
}

void RecentFileList::Load()
{
    m_entries.clear();
    for (size_t i = 0; i < m_limit; ++i) {
        const auto file = platform::ReadRegistryString(m_key, ValueName(i));
        if (!file || file->empty())
            continue;
        // A value stored twice (by hand) is one entry, at its newer place.
        const std::string entry = ComparablePath(*file);
        if (std::none_of(m_entries.begin(), m_entries.end(), [&](const std::string& e) { return e == entry; }))
            m_entries.push_back(entry);
    }
}

bool RecentFileList::Save() const
{
    bool stored = true;
    for (size_t i = 0; i < m_limit; ++i)
        stored = platform::WriteRegistryString(m_key, ValueName(i), i < m_entries.size() ? m_entries[i] : "") && stored;
    return stored;
}
