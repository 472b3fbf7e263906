// The texts with which the version checks of both panel families refuse a
// download: the software version the user should take instead, and the
// refusal built around it.
#pragma once

#include <optional>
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

// The hardware-version comparison of both checks: the template's [Panel]
// Panel_HW_Ver against the panel's `hardwareVersion`. Equal: accepted. A
// lower template: accepted when the panel's `lowestAccepted` is not 0 and
// the template is at least that, else the version text is the panel's own
// `softwareText` or a later one. A higher template: accepted when
// [HW_Ver_<panel's>] Compatible is set, else the version text is the range
// [Range] HW_Ver_<panel's> names (default 1). Nullopt when accepted.
std::optional<std::string> HardwareVersionMismatch(const platform::IniFile& hmi, int hardwareVersion,
                                                   int lowestAccepted, std::string_view softwareText);
