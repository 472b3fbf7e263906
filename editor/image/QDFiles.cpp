#include "editor/image/QDFiles.h"

#include <charconv>

#include "editor/image/DeviceLibraryLoader.h"
#include "editor/project/ProjectSettings.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

// Win32 codes of a driver that cannot be named.
constexpr uint32_t kFileNotFound = 2;
constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kInvalidName = 123;

std::string LocalPath(const std::string& programDir, std::string_view folder, std::string_view name)
{
    return platform::ResolveCaseInsensitive(
        platform::JoinPath(platform::JoinPath(programDir, folder), name));
}

// The driver that Device.ini [DllFileName] names for the device's type.
bool ResolveDriver(const std::string& programDir, const std::string& deviceIni, QDFile& file,
                   QDFileRefusal& refusal)
{
    const int type = platform::ReadIniInt(NativeDeviceIniPath(deviceIni, programDir), "descript", "DeviceType");
    const std::string key = "Device" + std::to_string(type);
    const std::string list = LocalPath(programDir, qd::kDeviceFolder, "Device.ini");
    const std::string name = platform::ReadIniString(list, "DllFileName", key);
    if (name.empty()) {
        refusal = {"Device.ini [DllFileName] " + key, kFileNotFound};
        return false;
    }
    if (!platform::IsBareFileName(name)) {
        refusal = {name, kInvalidName};
        return false;
    }
    const std::string folder = platform::JoinPath(programDir, qd::kDeviceFolder);
    const std::string path = LocalPath(programDir, qd::kDeviceFolder, name);
    if (!platform::IsInsideFolder(folder, path)) {
        refusal = {name, kAccessDenied};
        return false;
    }
    file = {name, path, false};
    return true;
}

} // namespace

bool ResolveQDFiles(const std::string& programDir, const ProjectSettings& settings, std::vector<QDFile>& out,
                    QDFileRefusal& refusal)
{
    out.clear();
    std::vector<QDFile> files;
    for (const qd::FileEntry& entry : qd::kDownloadFiles) {
        QDFile file;
        switch (entry.source) {
        case qd::FileSource::Fixed:
            file = {std::string(entry.panelName), LocalPath(programDir, entry.folder, entry.panelName), false};
            break;
        case qd::FileSource::PlcDriver:
            if (!ResolveDriver(programDir, settings.plcDeviceIni, file, refusal))
                return false;
            break;
        case qd::FileSource::DownloadDriver:
            if (settings.downloadDeviceIni.empty())
                continue;
            if (!ResolveDriver(programDir, settings.downloadDeviceIni, file, refusal))
                return false;
            break;
        }
        file.nibbleSwap = entry.nibbleSwap;
        files.push_back(std::move(file));
    }
    out = std::move(files);
    return true;
}

std::string FileNameOf(std::string_view path)
{
    const size_t cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

uint32_t LocalFileVersion(const std::string& versionIni, const std::string& name)
{
    const std::string text = platform::ReadIniString(versionIni, qd::kVersionSection, name);
    uint32_t version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

void NibbleSwap(std::span<uint8_t> data)
{
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        const uint8_t a = data[i];
        const uint8_t b = data[i + 1];
        data[i] = static_cast<uint8_t>((b & 0xF0) | (a >> 4));
        data[i + 1] = static_cast<uint8_t>((b << 4) | (a & 0x0F));
    }
}
