// The key codes a panel can have and the names shown for them, read from the
// library's keys.ini:
//   [KeyNames]   <code in hex>=<name>       e.g. 0D=Enter
//   [PanelKeys]  <panel model folder>=<codes>, Default=<codes>
// where <codes> lists hex codes and ranges ("08,0D,30-39"). Every code from
// 00 to FE has a text, "0D Enter" or "41" when it has no name; 255 is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace function_lib {

class KeyTable {
public:
    static constexpr int kCodeCount = 255;

    explicit KeyTable(const std::string& iniPath);

    // The text of every key code, index = code.
    const std::vector<std::string>& AllTexts() const { return m_texts; }
    // The texts of the keys of the panel in `panelFolder` (its last path
    // component names the model): its own list, else the default list, else
    // every code.
    std::vector<std::string> PanelTexts(std::string_view panelFolder) const;

    // The codes named by a list such as "08,0D,30-39", in order, without
    // repeats; entries that are not codes below 255 are left out.
    static std::vector<int> ParseCodes(std::string_view list);

private:
    std::string m_iniPath;
    std::vector<std::string> m_texts;
};

} // namespace function_lib
