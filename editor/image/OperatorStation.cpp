/*
 * Lists the files of a PC operator station and copies them from the runtime folder into the
 * station folder. The list is a fixed part, then one ini per device named in Device/Device.ini,
 * then the sorted inis of Panel. Packing creates the subfolders first, copies entry by entry and
 * gathers the failures, so the caller must look at the result to learn whether the station is
 * complete.
 */
#include "editor/image/OperatorStation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// The fixed part of the list; the runtime's shared libraries of ours follow
// `simtera`, since it does not start without them.
const char* const kFixedFiles[] = {
    "RunData.kmd",       "Screenlib.so",   "SoftWare.ini",         "simtera",          "libvelt_platform.so",
    "libvelt_common.so", "libvelt_gui.so", "libvelt_resources.so", "Device/Common.so", "Device/Anydev.so",
    "Device/Device.ini",
};

// Compares only the extension, so "A.INI" matches, while a file named just ".ini" has no extension
// and does not. The cast to unsigned char is needed because tolower is undefined for negative
// values.
bool IsIniName(const std::string& name)
{
    std::string ext = fs::path(name).extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".ini";
}

void AddDeviceFiles(const std::string& runtimeFolder, StationFileList& list)
{
    const platform::IniFile devices((fs::path(runtimeFolder) / "Device" / "Device.ini").string());
    // The numbering must have no gaps: with Device0, Device1 and Device3 set, the loop ends at the
    // empty Device2 and Device3 is not reached.
    for (int i = 0;; ++i) {
        const std::string name = devices.GetString("TypeName", "Device" + std::to_string(i));
        if (name.empty())
            break;
        if (platform::IsBareFileName(name))
            list.files.push_back("Device/" + name + ".ini");
        else
            list.refused.push_back(name);
    }
}

void AddPanelFiles(const std::string& runtimeFolder, StationFileList& list)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms keep a missing or unreadable Panel folder from throwing; the loop just
    // ends with the names found so far.
    for (fs::directory_iterator it(fs::path(runtimeFolder) / "Panel", ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && IsIniName(name))
            names.push_back(name);
    }
    // Directory order is unspecified; sorting makes the copy order repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        list.files.push_back("Panel/" + name);
}

// Copies one file, keeping the source's permissions (the runtime stays executable).
std::string CopyStationFile(const fs::path& from, const fs::path& to)
{
    // An empty text means success. An error in setting the permissions is reported although the
    // content is already copied.
    const platform::FileResult copied = platform::CopyWholeFile(from.string(), to.string());
    if (!copied)
        return copied.error;
    std::error_code ec;
    fs::permissions(to, fs::status(from, ec).permissions(), ec);
    return ec ? "cannot set the permissions of " + to.string() + ": " + ec.message() : std::string();
}

} // namespace

StationFileList OperatorStationFiles(const std::string& runtimeFolder)
{
    StationFileList list;
    list.files.assign(std::begin(kFixedFiles), std::end(kFixedFiles));
    AddDeviceFiles(runtimeFolder, list);
    AddPanelFiles(runtimeFolder, list);
    return list;
}

std::string StationPackResult::Message() const
{
    if (failures.empty())
        return {};
    std::string text = "The operator station is incomplete:";
    for (const std::string& line : failures)
        text += "\n" + line;
    return text;
}

StationPackResult PackOperatorStation(const std::string& runtimeFolder, const std::string& stationFolder)
{
    StationPackResult result;
    const fs::path source(runtimeFolder), target(stationFolder);
    // Must come before the copying, since listed files lie in both folders. A folder that already
    // exists is no error.
    for (const char* folder : {"Device", "Panel"}) {
        std::error_code ec;
        fs::create_directories(target / folder, ec);
        if (ec)
            result.failures.push_back("cannot create " + (target / folder).string() + ": " + ec.message());
    }
    const StationFileList list = OperatorStationFiles(runtimeFolder);
    for (const std::string& file : list.files) {
        const std::string error = CopyStationFile(source / file, target / file);
        if (!error.empty())
            result.failures.push_back(error);
    }
    for (const std::string& name : list.refused)
        result.failures.push_back("device name \"" + name + "\" is not a plain file name: not copied");
    return result;
}
