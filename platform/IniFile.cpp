/*
 * Holds a settings file as a list of lines, each with its original text and, for headers and
 * entries, the parsed section, key and value. Load finds the file and Parse fills the list;
 * lookups go through the parsed fields, while Save writes only the texts. SetString is the one
 * place that changes a line, and it must keep text and parsed fields in step. The free functions
 * at the end load the file anew on each call, so code that needs several keys does better with one
 * IniFile.
 */
#include "platform/IniFile.h"

#include "platform/Files.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
// The cast to unsigned char matters here and in the other character tests: isspace and its
// relatives are undefined for negative char values, which bytes above 127 can be.
std::string Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Keeps a written text on its one line: a line break in it would start a new entry.
std::string OneLine(std::string_view s)
{
    std::string out(s);
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
}

// The value a reader sees for the text after '=': trimmed, one pair of quotes removed.
std::string ValueOf(std::string_view raw)
{
    std::string value = Trim(raw);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // Blanks inside the quotes survive, as trimming came first: the text " x " in quotes keeps its
    // spaces.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}
} // namespace

IniFile::IniFile(const std::string& path) { Load(path); }

bool IniFile::Load(const std::string& path)
{
    // Cleared before the lookup, so a failed load leaves an empty object and not the previous
    // file's lines.
    m_lines.clear();
    m_lineEnd = "\r\n";
    auto found = FindCaseInsensitive(path);
    if (!found)
        return false;
    std::ifstream in(*found, std::ios::binary);
    if (!in)
        return false;
    std::stringstream ss;
    ss << in.rdbuf();
    Parse(ss.str());
    return true;
}

// Splits the content into lines and classifies each as header, entry or other. Comments, blank
// lines and text without '=' are stored too, so that Save can write them back.
void IniFile::Parse(const std::string& content)
{
    size_t firstEnd = content.find('\n');
    // The first line break decides for the whole file: "a\nb" gives "\n", "a\r\nb" gives "\r\n",
    // and content without any break gets "\r\n".
    m_lineEnd = firstEnd != std::string::npos && (firstEnd == 0 || content[firstEnd - 1] != '\r') ? "\n" : "\r\n";
    std::string current;
    size_t start = 0;
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string text = content.substr(start, end - start);
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        // Content ending in a line break leaves an empty piece after it, which is not a line:
        // "a=1\n" yields one line, not two.
        if (!(end == content.size() && text.empty())) {
            Line line;
            line.text = text;
            std::string t = Trim(text);
            // Text after the first ']' is ignored for the name, so "[Main] extra" opens section
            // "Main". A '[' without a closing ']' falls through and may still be an entry if it
            // holds '='.
            if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string::npos) {
                line.isSection = true;
                line.section = Trim(t.substr(1, t.find(']') - 1));
                current = line.section;
            } else if (!t.empty() && t[0] != ';' && t.find('=') != std::string::npos) {
                line.isEntry = true;
                line.section = current;
                // Only the first '=' separates, so "a=b=c" has key "a" and value "b=c". Entries
                // ahead of any header belong to the section with the empty name.
                line.key = Trim(t.substr(0, t.find('=')));
                line.value = ValueOf(t.substr(t.find('=') + 1));
            } else {
                line.section = current;
            }
            m_lines.push_back(std::move(line));
        }
        if (end == content.size())
            break;
        start = end + 1;
    }
}

bool IniFile::Save(const std::string& path) const
{
    std::string out;
    for (const auto& line : m_lines) {
        // Each line gets the ending chosen in Parse, the last one included.
        out += line.text;
        out += m_lineEnd;
    }
    return WriteFileAtomic(ResolveCaseInsensitive(path), out).ok;
}

// The first match wins when a key is repeated, the same entry SetString would change. The pointer
// goes into m_lines, so it is good only until the list changes.
const IniFile::Line* IniFile::Find(std::string_view section, std::string_view key) const
{
    for (const auto& line : m_lines)
        if (line.isEntry && SameIgnoringCase(line.section, Trim(section)) && SameIgnoringCase(line.key, Trim(key)))
            return &line;
    return nullptr;
}

bool IniFile::HasSection(std::string_view section) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) {
        return l.isSection && SameIgnoringCase(l.section, Trim(section));
    });
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }

std::string IniFile::GetString(std::string_view section, std::string_view key, std::string_view def) const
{
    const Line* line = Find(section, key);
    return line ? line->value : std::string(def);
}

int IniFile::GetInt(std::string_view section, std::string_view key, int def) const
{
    const Line* line = Find(section, key);
    if (!line)
        return def;
    const std::string& v = line->value;
    size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+'))
        negative = v[i++] == '-';
    // A sign must be followed directly by a digit: "-" and "- 3" both answer the default.
    if (i >= v.size() || !std::isdigit(static_cast<unsigned char>(v[i])))
        return def;
    long long n = 0;
    while (i < v.size() && std::isdigit(static_cast<unsigned char>(v[i]))) {
        n = n * 10 + (v[i++] - '0');
        // Capping at each digit keeps n small enough that the next multiplication cannot overflow,
        // however long the number is.
        if (n > 0xFFFFFFFFLL)
            n = 0xFFFFFFFFLL;
    }
    // Values wrap to 32 bits: "4294967295" answers -1, as does any larger number because of the
    // cap, and "-3" stays -3.
    return static_cast<int>(static_cast<uint32_t>(negative ? -n : n));
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view rawValue)
{
    // Line breaks become blanks before trimming, so those at either end of a name disappear
    // altogether.
    std::string sec = Trim(OneLine(section)), k = Trim(OneLine(key)), value = OneLine(rawValue);
    for (auto& line : m_lines) {
        if (line.isEntry && SameIgnoringCase(line.section, sec) && SameIgnoringCase(line.key, k)) {
            // Keeps the key as spelled in the file. The text holds the value as given, quotes
            // included, while the parsed value loses them, just as if the line had been read back.
            line.text = line.key + "=" + value;
            line.value = ValueOf(value);
            return;
        }
    }
    Line entry;
    entry.isEntry = true;
    entry.section = sec;
    entry.key = k;
    entry.value = ValueOf(value);
    entry.text = k + "=" + value;
    // After the last entry of the section, or a new section at the end.
    int last = -1;
    // Comments and blank lines are not counted, so with "[A]", "x=1", a blank line and "[B]", a
    // new key of A goes to index 2, ahead of the blank line. A header without entries counts as
    // well, placing the key right below it.
    for (size_t i = 0; i < m_lines.size(); ++i)
        if ((m_lines[i].isSection || m_lines[i].isEntry) && SameIgnoringCase(m_lines[i].section, sec))
            last = static_cast<int>(i);
    if (last >= 0) {
        m_lines.insert(m_lines.begin() + last + 1, std::move(entry));
        return;
    }
    Line header;
    header.isSection = true;
    header.section = sec;
    header.text = "[" + sec + "]";
    m_lines.push_back(std::move(header));
    m_lines.push_back(std::move(entry));
}

// In file order; a header that occurs twice is listed twice.
std::vector<std::string> IniFile::Sections() const
{
    std::vector<std::string> out;
    for (const auto& line : m_lines)
        if (line.isSection)
            out.push_back(line.section);
    return out;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const
{
    std::vector<std::string> out;
    for (const auto& line : m_lines)
        if (line.isEntry && SameIgnoringCase(line.section, Trim(section)))
            out.push_back(line.key);
    return out;
}

std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key, std::string_view def)
{
    return IniFile(path).GetString(section, key, def);
}

int ReadIniInt(const std::string& path, std::string_view section, std::string_view key, int def)
{
    return IniFile(path).GetInt(section, key, def);
}

bool WriteIniString(const std::string& path, std::string_view section, std::string_view key, std::string_view value)
{
    // A file that exists but cannot be read is left alone: writing the one key
    // would replace everything else it holds.
    IniFile ini;
    if (!ini.Load(path) && FindCaseInsensitive(path))
        return false;
    ini.SetString(section, key, value);
    return ini.Save(path);
}

} // namespace platform
