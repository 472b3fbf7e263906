/*
 * Builds the display text of every key code once, then picks from those texts the ones a panel
 * has. The constructor fills m_texts from the names in the ini file; PanelTexts opens the same
 * file again for the panel's code list and uses the parsed codes as indices into m_texts. That
 * indexing needs no check because ParseCode lets through only codes below kCodeCount, the size of
 * the table.
 */
#include "outside/function/KeyTable.h"

#include "platform/IniFile.h"

#include <cstdio>
#include <optional>

namespace function_lib {

namespace {

std::string Trim(std::string_view s)
{
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

// A hex code 00..FE, or nothing.
std::optional<int> ParseCode(std::string_view text)
{
    std::string t = Trim(text);
    if (t.empty() || t.size() > 2)
        return std::nullopt;
    int value = 0;
    for (char c : t) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    // "0D" gives 0 * 16 + 13 = 13 and is accepted; "FF" gives 255, which is no key and has no slot
    // in the tables indexed by code.
    if (value >= KeyTable::kCodeCount)
        return std::nullopt;
    return value;
}

// The last component of a panel folder given with either separator.
std::string ModelName(std::string_view folder)
{
    // Trailing separators are skipped first, or "\Panel\QD\" would give an empty name instead of
    // "QD".
    size_t end = folder.find_last_not_of("\\/");
    if (end == std::string_view::npos)
        return {};
    size_t begin = folder.find_last_of("\\/", end);
    begin = begin == std::string_view::npos ? 0 : begin + 1;
    return std::string(folder.substr(begin, end - begin + 1));
}

} // namespace

KeyTable::KeyTable(const std::string& iniPath) : m_iniPath(iniPath)
{
    platform::IniFile ini(iniPath);
    m_texts.resize(kCodeCount);
    for (int code = 0; code < kCodeCount; ++code) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", code);
        m_texts[code] = hex;
    }
    for (const std::string& key : ini.Keys("KeyNames")) {
        auto code = ParseCode(key);
        std::string name = Trim(ini.GetString("KeyNames", key));
        // The name is appended to the hex text already in place, so code 13 becomes "0D Enter".
        // Unreadable codes and blank names leave the plain hex text.
        if (code && !name.empty())
            m_texts[*code] += " " + name;
    }
}

std::vector<int> KeyTable::ParseCodes(std::string_view list)
{
    std::vector<int> codes;
    std::vector<bool> seen(kCodeCount, false);
    auto add = [&](int code) {
        if (!seen[code]) {
            seen[code] = true;
            codes.push_back(code);
        }
    };
    size_t pos = 0;
    // A trailing comma leaves pos equal to the list's size; substr still accepts that and gives an
    // empty item, which adds no code.
    while (pos <= list.size()) {
        size_t comma = list.find(',', pos);
        std::string_view item = list.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        size_t dash = item.find('-');
        if (dash == std::string_view::npos) {
            if (auto code = ParseCode(item))
                add(*code);
        } else {
            auto first = ParseCode(item.substr(0, dash));
            auto last = ParseCode(item.substr(dash + 1));
            // Both ends are included: "30-39" adds the ten codes 48 to 57. A range with an
            // unreadable end, such as "F0-FF", is dropped whole, and a reversed one adds nothing.
            if (first && last)
                for (int code = *first; code <= *last; ++code)
                    add(code);
        }
        if (comma == std::string_view::npos)
            break;
        pos = comma + 1;
    }
    return codes;
}

std::vector<std::string> KeyTable::PanelTexts(std::string_view panelFolder) const
{
    platform::IniFile ini(m_iniPath);
    std::string model = ModelName(panelFolder);
    std::string list;
    if (!model.empty() && ini.HasKey("PanelKeys", model))
        list = ini.GetString("PanelKeys", model);
    else if (ini.HasKey("PanelKeys", "Default"))
        list = ini.GetString("PanelKeys", "Default");
    else
        return m_texts;
    std::vector<std::string> texts;
    for (int code : ParseCodes(list))
        texts.push_back(m_texts[code]);
    return texts;
}

} // namespace function_lib
