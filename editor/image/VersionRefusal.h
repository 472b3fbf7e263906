// The texts with which the version checks of both panel families refuse a
// download: the software version the user should take instead, and the
// refusal built around it.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class IniFile;
}

// The panel's own software version, or a later one: `version` + " or advance version".
std::string AdvanceVersionText(std::string_view version);
// The software range `range` of the template (hmi.ini [Range_<range>]):
// Soft_Ver_Lo alone when it equals Soft_Ver_Hi, else Lo + " to " + Hi.
std::string RangeVersionText(const platform::IniFile& hmi, int range);
// "Please use " + `versionText` + " software !".
std::string VersionRefusal(std::string_view versionText);
