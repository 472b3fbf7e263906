// The classic panel's version check and firmware update. The check reads
// the panel template's hmi.ini and the PLC-port device ini only.
#include "editor/image/ClassicVersion.h"

#include <filesystem>

#include "editor/image/DeviceLibraryLoader.h"
#include "editor/image/Down.h"
#include "editor/image/DownResult.h"
#include "editor/image/TransferState.h"
#include "editor/image/VersionRefusal.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/ProjectFile.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrDownloading = 57712; // "Downloading..."

bool Fail(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
    return false;
}

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t U32At(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

std::string LastName(const std::string& nativePath)
{
    std::filesystem::path p(nativePath);
    while (!p.empty() && p.filename().empty())
        p = p.parent_path();
    return p.filename().string();
}

// The firmware file of a device: Device/<name>/<name>.Sys with the name from
// [descript] FirmwareName or the ini's folder; it must be a bare name.
bool DeviceFirmwarePath(const std::string& programDir, const std::string& storedIni, std::string& path,
                        std::string* error)
{
    const std::string ini = NativeDeviceIniPath(storedIni, programDir);
    std::string name = platform::IniFile(ini).GetString("descript", "FirmwareName");
    const bool fromKey = !name.empty();
    if (!fromKey)
        name = LastName(std::filesystem::path(ini).parent_path().string());
    if (!platform::IsBareFileName(name))
        return Fail(error, "The firmware name \"" + name + "\" of " + ini
                               + (fromKey ? " ([descript] FirmwareName)" : "") + " is no bare file name, can't Download !");
    path = platform::ResolveCaseInsensitive(
        platform::JoinPath(platform::JoinPath(platform::JoinPath(programDir, "Device"), name), name + ".Sys"));
    return true;
}

// Appends the whole file at `path` behind `used` bytes of `image`.
bool ReadInto(const std::string& path, std::vector<uint8_t>& image, size_t& used, size_t& length, std::string* error)
{
    std::string why;
    const auto bytes = platform::ReadWholeFile(path, &why);
    if (!bytes)
        return Fail(error, "The firmware file " + path + " cannot be read (" + why + "), can't Download !");
    if (bytes->size() > image.size() - used)
        return Fail(error, "The firmware files do not fit the " + std::to_string(image.size())
                               + " bytes of [Panel] HWCodeLength (at " + path + "), can't Download !");
    std::copy(bytes->begin(), bytes->end(), image.begin() + static_cast<std::ptrdiff_t>(used));
    used += bytes->size();
    length = bytes->size();
    return true;
}

} // namespace

ClassicCheckResult CheckClassicIdentity(const classic::PanelIdentity& panel, const platform::IniFile& hmi,
                                        const platform::IniFile& plcDevice)
{
    ClassicCheckResult result;
    if (hmi.GetInt("Panel", "PanelModelCode", 0) != panel.modelCode) {
        result.code = down_result::kPanelMismatch;
        return result;
    }
    if (const auto text =
            HardwareVersionMismatch(hmi, panel.hardwareVersion, panel.lowestAccepted, panel.softwareText)) {
        result.code = down_result::kCheckText;
        result.message = VersionRefusal(*text);
        return result;
    }
    if (hmi.GetInt("SW_Ver", "BootVer", 0) != panel.bootVersion
        && hmi.GetInt("Boot_Ver_" + std::to_string(panel.bootVersion), "Compatible", 0) == 0) {
        const std::string section = "HW_Ver_" + std::to_string(panel.hardwareVersion);
        result.code = down_result::kCheckText;
        result.message = VersionRefusal(RangeVersionText(hmi, hmi.GetInt("Range", section, 1)));
        return result;
    }
    result.firmwareNeeded = hmi.GetInt("SW_Ver", "SystemVer", 0) != panel.systemVersion
                            || plcDevice.GetInt("descript", "DeviceModelCode", 0) != panel.deviceModelCode
                            || plcDevice.GetInt("Device_Ver", "Version", 0) != panel.deviceVersion;
    result.memoryLimit = panel.memoryLimit;
    return result;
}

std::optional<std::vector<uint8_t>> BuildClassicFirmware(const FirmwareSources& sources, std::string* error)
{
    const std::string hmiPath = panel::PanelIniPath(sources.programDir, sources.panelFolder);
    const int size = platform::IniFile(hmiPath).GetInt("Panel", "HWCodeLength", 0);
    if (size % 4 != 0 || size <= static_cast<int>(kFirmwarePanelLengthAt + 4)) {
        Fail(error, "[Panel] HWCodeLength of " + hmiPath + " (" + std::to_string(size)
                        + ") is no multiple of 4 larger than the firmware's header words, can't Download !");
        return std::nullopt;
    }
    std::vector<uint8_t> image(static_cast<size_t>(size), 0);
    const std::string panelDir =
        platform::JoinPath(sources.programDir, platform::StoredToNative(sources.panelFolder));
    const std::string panelFile = platform::ResolveCaseInsensitive(platform::JoinPath(panelDir, LastName(panelDir) + ".Sys"));
    size_t used = 0, panelLength = 0, plcLength = 0, downloadLength = 0;
    std::string plcFile, downloadFile;
    if (!ReadInto(panelFile, image, used, panelLength, error)
        || !DeviceFirmwarePath(sources.programDir, sources.plcDeviceIni, plcFile, error)
        || !ReadInto(plcFile, image, used, plcLength, error))
        return std::nullopt;
    const bool third = !sources.downloadDeviceIni.empty();
    if (third && (!DeviceFirmwarePath(sources.programDir, sources.downloadDeviceIni, downloadFile, error)
                  || !ReadInto(downloadFile, image, used, downloadLength, error)))
        return std::nullopt;
    PutU32(image, kFirmwarePanelLengthAt, static_cast<uint32_t>(panelLength));
    PutU32(image, kFirmwarePairLengthAt, third ? static_cast<uint32_t>(panelLength + plcLength) : 0);
    uint32_t sum = 0;
    for (size_t at = 0; at + 4 < image.size(); at += 4)
        sum += U32At(image, at);
    PutU32(image, image.size() - 4, ~sum);
    return image;
}

int CheckClassicVersion(CDown& down, uint32_t& memoryLimit, bool& firmwareNeeded, std::string& message)
{
    const std::string programDir = platform::GetProgramDir();
    const ProjectSettings* settings = down.job.project ? &down.job.project->settings : nullptr;
    const platform::IniFile hmi(panel::PanelIniPath(programDir, settings ? settings->panelFolder : std::string()));
    const std::string plcIni = settings && !settings->plcDeviceIni.empty()
                                   ? NativeDeviceIniPath(settings->plcDeviceIni, programDir)
                                   : std::string();
    const ClassicCheckResult result =
        CheckClassicIdentity(classic::PanelIdentity::From(down.m_panelIdentity), hmi, platform::IniFile(plcIni));
    memoryLimit = result.memoryLimit;
    firmwareNeeded = result.firmwareNeeded;
    message = result.message;
    return result.code;
}

int ClassicFirmwareUpdate(CDown& down, const std::string& downloadDeviceIni)
{
    if (!down.job.project)
        return down_result::kOk;
    const ProjectSettings& settings = down.job.project->settings;
    const FirmwareSources sources{platform::GetProgramDir(), settings.panelFolder, settings.plcDeviceIni,
                                  downloadDeviceIni};
    const std::optional<std::vector<uint8_t>> firmware = BuildClassicFirmware(sources, &down.m_strResultText);
    if (!firmware)
        return down_result::kOwnText;
    const TransferState& transfer = down.Transfer();
    SetDownloadStatus(down, platform::res::ResString(kStrDownloading));
    transfer.SetProgressRange(0, static_cast<int>(ClassicPageCount(firmware->size())));
    transfer.SetProgressPos(0);
    transfer.ShowProgress(true);
    ClassicFrameEngine engine = down.Classic();
    if (const int code = engine.ClassicFirmwareStart(static_cast<uint32_t>(firmware->size())); code != down_result::kOk)
        return code;
    return engine.ClassicFirmwarePages(*firmware, [&](uint32_t done) { transfer.SetProgressPos(static_cast<int>(done)); });
}
