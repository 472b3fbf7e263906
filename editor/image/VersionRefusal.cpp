#include "editor/image/VersionRefusal.h"

#include "platform/IniFile.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrOrAdvance = 57722; // " or advance version"
constexpr int kStrTo = 57723;        // " to "
constexpr int kStrPleaseUse = 57724; // "Please use "
constexpr int kStrSoftware = 57725;  // " software !"

} // namespace

std::string AdvanceVersionText(std::string_view version)
{
    return std::string(version) + platform::res::ResString(kStrOrAdvance);
}

std::string RangeVersionText(const platform::IniFile& hmi, int range)
{
    const std::string section = "Range_" + std::to_string(range);
    const std::string low = hmi.GetString(section, "Soft_Ver_Lo");
    const std::string high = hmi.GetString(section, "Soft_Ver_Hi");
    if (low == high)
        return low;
    return low + platform::res::ResString(kStrTo) + high;
}

std::string VersionRefusal(std::string_view versionText)
{
    return platform::res::ResString(kStrPleaseUse) + std::string(versionText) + platform::res::ResString(kStrSoftware);
}

std::optional<std::string> HardwareVersionMismatch(const platform::IniFile& hmi, int hardwareVersion,
                                                   int lowestAccepted, std::string_view softwareText)
{
    const int templateVersion = hmi.GetInt("Panel", "Panel_HW_Ver", 0);
    if (templateVersion == hardwareVersion)
        return std::nullopt;
    if (templateVersion < hardwareVersion) {
        if (lowestAccepted != 0 && templateVersion >= lowestAccepted)
            return std::nullopt;
        return AdvanceVersionText(softwareText);
    }
    const std::string section = "HW_Ver_" + std::to_string(hardwareVersion);
    if (hmi.GetInt(section, "Compatible", 0) != 0)
        return std::nullopt;
    return RangeVersionText(hmi, hmi.GetInt("Range", section, 1));
}
