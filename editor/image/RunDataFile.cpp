#include "editor/image/RunDataFile.h"

#include <array>
#include <string_view>

#include "editor/image/DeviceLibraryLoader.h"
#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/model/DownloadContext.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/PfwRangeList.h"
#include "editor/project/ProjectFile.h"
#include "platform/Bytes.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

constexpr std::array<uint8_t, 11> kPanelMagic{'Q', 'u', 'e', 'l', 'm', 'a', 'r', 'H', 'm', 'i', 0};

// An ini number as the u16 field stores it (-1, the default, as 0xFFFF).
uint16_t IniU16(const std::string& path, std::string_view section, std::string_view key)
{
    return static_cast<uint16_t>(platform::ReadIniInt(path, section, key, -1));
}

std::string ProgramDirOf(const ProjectFileEnv& env)
{
    return env.programDir.empty() ? platform::GetProgramDir() : env.programDir;
}

void WritePieces(platform::ByteWriter& out, const RunDataPieces& pieces)
{
    out.bytes(pieces.image);
    out.bytes(pieces.block);
    out.bytes(pieces.ranges);
}

} // namespace

uint16_t RunDataDeviceType(const std::string& deviceIni, const std::string& programDir)
{
    if (deviceIni.empty())
        return kNoRunDataValue;
    return IniU16(NativeDeviceIniPath(deviceIni, programDir), "descript", "DeviceType");
}

uint16_t RunDataModelCode(const std::string& programDir, const std::string& panelFolder)
{
    return IniU16(panel::PanelIniPath(programDir, panelFolder), "Panel", "PanelModelCode");
}

RunDataPieces BuildRunDataPieces(DownloadBuild& build, ProjectData& project, const ProjectFileEnv& env,
                                 bool loadDeviceLibraries)
{
    const std::string programDir = ProgramDirOf(env);
    RunDataPieces pieces;
    pieces.plcDeviceType = RunDataDeviceType(project.settings.plcDeviceIni, programDir);
    pieces.downloadDeviceType = RunDataDeviceType(project.settings.downloadDeviceIni, programDir);
    DownloadImageRequest request;
    request.base = 0;
    request.capacity = kRunDataCapacity;
    request.loadDeviceLibraries = loadDeviceLibraries;
    pieces.image = AssembleDownloadImage(build, project, env, request);
    const PanelFormat format = MakePanelFormat(project.panel, project.settings.panelFolder,
                                               panel::PanelIniPath(programDir, project.settings.panelFolder));
    pieces.block = BuildSysParamBlock(project.settings, format);
    platform::ByteWriter ranges;
    WritePfwRanges(ranges, project.pfwRanges);
    pieces.ranges = ranges.take();
    return pieces;
}

std::vector<uint8_t> RunDataBytes(uint8_t runMode, uint16_t modelCode, const RunDataPieces& pieces)
{
    platform::ByteWriter out;
    out.bytes(kRunDataMagic.data(), kRunDataMagic.size());                          // magic, no NUL
    out.u8(runMode);                                                      // run mode
    out.u16(modelCode);                                                   // panel model code
    out.u16(pieces.plcDeviceType);                                        // PLC device (port 2)
    out.u16(pieces.downloadDeviceType);                                   // download-port device (port 1)
    WritePieces(out, pieces);                                             // image, block, ranges
    return out.take();
}

std::vector<uint8_t> PanelRunDataBytes(const RunDataPieces& pieces)
{
    platform::ByteWriter out;
    out.bytes(kPanelMagic);                                               // magic and NUL
    out.u16(pieces.plcDeviceType);
    out.u16(pieces.downloadDeviceType);
    WritePieces(out, pieces);
    return out.take();
}

size_t PanelRunDataSize(const RunDataPieces& pieces, const ProjectData& project)
{
    size_t size = kPanelMagic.size() + 4 + pieces.image.size() + kSysParamBlockSize + 4;
    for (const PfwRange& range : project.pfwRanges)
        size += 8 + 2 * (size_t{range.last} - range.first + 1);
    return size;
}
