// Settings files with the private-profile rules the editor and the catalogue
// rely on: sections and keys match without regard to case, values are
// trimmed, a missing key answers the caller's default, and a write creates
// the file and the section while keeping every other line as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

class IniFile {
public:
    IniFile() = default;
    // Reads the file (looked up without regard to case); a missing file is empty.
    explicit IniFile(const std::string& path);

    bool Load(const std::string& path);
    // Writes the lines back (atomic replace); false when the file cannot be written.
    bool Save(const std::string& path) const;

    bool HasSection(std::string_view section) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key, std::string_view def = "") const;
    // The leading decimal number of the value, as the private-profile reader
    // takes it ("12abc" is 12, "-3" is -3); `def` when the key is missing or
    // holds no number.
    int GetInt(std::string_view section, std::string_view key, int def = 0) const;
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Line {
        std::string text;     // the line as read, kept for untouched lines
        std::string section;  // section header name, when this line is one
        std::string key;      // key of a "key=value" line
        std::string value;    // trimmed value
        bool isSection = false;
        bool isEntry = false;
    };
    const Line* Find(std::string_view section, std::string_view key) const;
    void Parse(const std::string& content);

    std::vector<Line> m_lines;
    std::string m_lineEnd = "\r\n"; // the file's own line ending, kept on save
};

// One-call forms for code that reads or writes a single key.
std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view def = "");
int ReadIniInt(const std::string& path, std::string_view section, std::string_view key, int def = 0);
// Creates the file and the section when needed; false when it cannot be written.
bool WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value);

} // namespace platform

VELT_API_END
