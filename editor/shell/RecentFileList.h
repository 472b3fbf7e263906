// RecentFileList: the most recently used project files, newest first, kept
// in one registry key as the values File1, File2, ... (an empty or missing
// value ends nothing: it is skipped). A file named again moves to the top;
// two names of one file (compared after making them absolute and plain)
// are one entry; the oldest entries fall off beyond the limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class RecentFileList {
public:
    RecentFileList(std::string registryKey, size_t limit);

    // Puts the file at the top; false when the path is empty or holds a line break.
    bool Add(const std::string& path);
    // Takes the file out; false when it was not in the list.
    bool Remove(const std::string& path);
    const std::vector<std::string>& Entries() const { return m_entries; }
    size_t Limit() const { return m_limit; }
    const std::string& RegistryKey() const { return m_key; }

    // Reads the values File1..File<limit>; the list read before is dropped.
    void Load();
    // Writes every value File1..File<limit>, the unused ones empty; false
    // when one could not be stored.
    bool Save() const;

    // The form two paths are compared in: absolute, without "." and "..".
    static std::string ComparablePath(const std::string& path);

private:
    std::string m_key;
    size_t m_limit;
    std::vector<std::string> m_entries;
};
