// The classic panel's download after the link is up: version check,
// firmware, prepare, memory, the image built and packed, its pages, the
// system-parameter pages, the PFW blocks, end of data and finish. Every
// code that is not 0 ends it through the result report.
#include "editor/image/ClassicDownload.h"

#include <cstdio>
#include <thread>

#include "editor/image/Down.h"
#include "editor/image/DownResult.h"
#include "editor/image/DownloadTree.h"
#include "editor/image/PfwBlocks.h"
#include "editor/image/RunLength.h"
#include "editor/image/SysParamBlock.h"
#include "editor/image/TransferState.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/project/ProjectFile.h"
#include "editor/statements/UserCodeRunner.h"
#include "platform/Paths.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrPreparingData = 57713; // "Preparing Data..."
constexpr int kStrDownloading = 57714;   // "Downloading..."

struct PanelMemory {
    uint32_t imageBase = 0;
    int64_t freeBytes = 0;
};

// What the built image holds for the panel.
struct ClassicImage {
    uint32_t length = 0;         // the image before packing
    std::vector<uint8_t> packed; // run-length coded, not padded
    DownloadTreeInfo info;
};

std::string HmiIniPath(const std::string& programDir, const std::string& panelFolder)
{
    return platform::ResolveCaseInsensitive(
        platform::JoinPath(platform::JoinPath(programDir, platform::StoredToNative(panelFolder)), "hmi.ini"));
}

int EndWithText(CDown& down, std::string text)
{
    down.m_strResultText = std::move(text);
    return ReportDownloadResult(down, down_result::kOwnText);
}

// Checks the image's needs against the panel: memory (5), PSW area (11),
// the PFW ranges inside the PFW words (our own text).
int CheckImageFits(CDown& down, const ProjectData& project, const ClassicImage& image, int64_t freeBytes)
{
    const RegisterSizes& sizes = project.settings.registerSizes;
    if (int64_t{image.length} + 2 * int64_t{image.info.pfwWords} > freeBytes)
        return ReportDownloadResult(down, down_result::kPanelMemory);
    if (uint64_t{image.info.pswWords} > uint64_t{sizes.pswVisible} + sizes.pswHidden)
        return ReportDownloadResult(down, down_result::kPswLack);
    if (auto refusal = PfwRangeOutsideArea(project.pfwRanges, image.info.pfwWords))
        return EndWithText(down, *refusal);
    return down_result::kOk;
}

// Builds the image for the panel's memory and packs it; a build that fails
// ends the download with its text.
int BuildClassicImage(CDown& down, ProjectData& project, const PanelMemory& memory, const std::string& deviceIni,
                      ClassicImage& out)
{
    SetDownloadStatus(down, platform::res::ResString(kStrPreparingData));
    DownloadImageRequest request;
    request.base = memory.imageBase;
    request.capacity = memory.freeBytes;
    request.loadDeviceLibraries = true;
    request.downloadDeviceIni = deviceIni;
    ProjectFileEnv env;
    env.programDir = platform::GetProgramDir();
    std::vector<uint8_t> image;
    UserCodeRunner compiler(UserCodeTools::Read());
    DownloadBuild build;
    build.compiler = &compiler;
    build.confirmedCode = down.job.confirmedCode;
    try {
        image = AssembleDownloadImage(build, project, env, request, &out.info);
    } catch (const std::exception& e) {
        return EndWithText(down, e.what());
    }
    out.length = static_cast<uint32_t>(image.size());
    if (const int code = CheckImageFits(down, project, out, memory.freeBytes); code != down_result::kOk)
        return code;
    out.packed = RleCompress(image, project.panel.GetColorBits());
    return down_result::kOk;
}

// 0x22, the pause, 0x12 and the free bytes that the memory limit leaves.
int QueryMemory(CDown& down, uint32_t memoryLimit, PanelMemory& memory)
{
    ClassicFrameEngine engine = down.Classic();
    if (const int code = engine.ClassicPrepare(); code != down_result::kOk)
        return code;
    std::this_thread::sleep_for(down.Transfer().timings.afterPrepare);
    uint32_t freeBytes = 0;
    uint32_t usedBytes = 0;
    if (const int code = engine.ClassicMemoryQuery(memory.imageBase, freeBytes, usedBytes); code != down_result::kOk)
        return code;
    const auto free = ClassicFreeBytes(freeBytes, usedBytes, memoryLimit);
    if (!free)
        return down_result::kPanelMemory;
    memory.freeBytes = *free;
    return down_result::kOk;
}

// The image header and pages, with the progress; in user mode each page's
// address in the status.
int SendImage(CDown& down, const ClassicImage& image, int64_t freeBytes)
{
    const TransferState& transfer = down.Transfer();
    const std::string downloading = platform::res::ResString(kStrDownloading);
    const size_t pages = ClassicPageCount(image.packed.size());
    SetDownloadStatus(down, downloading);
    transfer.SetProgressRange(0, static_cast<int>(pages));
    transfer.SetProgressPos(0);
    transfer.ShowProgress(true);
    ClassicFrameEngine engine = down.Classic();
    const int code = engine.ClassicImageHeader(image.length, static_cast<uint32_t>(freeBytes),
                                               static_cast<uint32_t>(image.packed.size()));
    if (code != down_result::kOk)
        return code;
    const bool userMode = down.job.userMode != 0;
    return engine.ClassicSendImageAndData(classic::kDataPage, 0, image.packed, [&](uint32_t done) {
        transfer.SetProgressPos(static_cast<int>(done));
        if (userMode) {
            char text[64];
            std::snprintf(text, sizeof text, " (%x/%x)", (done - 1) * static_cast<uint32_t>(classic::kPageBytes),
                          image.length);
            SetDownloadStatus(down, downloading + text);
        }
    });
}

// The PFW blocks: every header first, then, when all succeeded, the pages
// of each block at the image length + 2 x its first register.
int SendPfwBlocks(CDown& down, const PfwRangeList& ranges, uint32_t imageLength)
{
    const std::vector<PfwBlock> blocks = MakePfwBlocks(ranges);
    ClassicFrameEngine engine = down.Classic();
    for (const PfwBlock& block : blocks)
        if (const int code = engine.ClassicPfwBlockHeader(block.first, block.Count()); code != down_result::kOk)
            return code;
    for (const PfwBlock& block : blocks)
        if (const int code = engine.ClassicSendImageAndData(classic::kDataPage, imageLength + 2 * block.first,
                                                            block.Bytes());
            code != down_result::kOk)
            return code;
    return down_result::kOk;
}

// From the image header to the end of data.
int SendImageAndData(CDown& down, const ProjectData& project, const ClassicImage& image, int64_t freeBytes)
{
    if (const int code = SendImage(down, image, freeBytes); code != down_result::kOk)
        return code;
    const std::string hmiIni = HmiIniPath(platform::GetProgramDir(), project.settings.panelFolder);
    const PanelFormat format = MakePanelFormat(project.panel, project.settings.panelFolder, hmiIni);
    const SysParamBlock block = BuildSysParamBlock(project.settings, format);
    ClassicFrameEngine engine = down.Classic();
    if (const int code = engine.ClassicSendImageAndData(classic::kSystemPage, image.length, block);
        code != down_result::kOk)
        return code;
    if (const int code = SendPfwBlocks(down, project.pfwRanges, image.length); code != down_result::kOk)
        return code;
    return engine.ClassicEndOfData();
}

} // namespace

std::optional<int64_t> ClassicFreeBytes(uint32_t freeBytes, uint32_t usedBytes, uint32_t memoryLimit)
{
    const int64_t free = memoryLimit != 0 ? int64_t{memoryLimit} - int64_t{usedBytes} : int64_t{freeBytes};
    if (free <= 0)
        return std::nullopt;
    return free;
}

std::string NetworkDeviceIni(uint32_t networkMode, const std::string& programDir)
{
    const char* name = networkMode == kNetworkHost ? "Multi_Host" : networkMode == kNetworkSlave ? "Multi_Slave" : nullptr;
    if (!name)
        return {};
    return programDir + "\\Device\\" + name + "\\" + name + ".ini";
}

// The swapped device ini of a multi-panel network stays with this download;
// the project keeps its own path, so that nothing (an autosave) can store
// the swapped one.
int DownloadClassic(CDown& down)
{
    if (!down.job.project)
        return ReportDownloadResult(down, down.Classic().ClassicFinish());
    ProjectData& project = *down.job.project;
    const std::string deviceIni = NetworkDeviceIni(project.settings.networkMode, platform::GetProgramDir());

    uint32_t memoryLimit = 0;
    bool firmwareNeeded = false;
    std::string message;
    if (const int code = CheckClassicVersion(down, memoryLimit, firmwareNeeded, message); code != down_result::kOk)
        return ReportCheckResult(down, code, message);
    if (firmwareNeeded)
        if (const int code = ClassicFirmwareUpdate(down, deviceIni.empty() ? project.settings.downloadDeviceIni : deviceIni);
            code != down_result::kOk)
            return ReportDownloadResult(down, code);

    PanelMemory memory;
    if (const int code = QueryMemory(down, memoryLimit, memory); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    ClassicImage image;
    if (const int code = BuildClassicImage(down, project, memory, deviceIni, image); code != down_result::kOk)
        return code; // reported
    if (const int code = SendImageAndData(down, project, image, memory.freeBytes); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    return ReportDownloadResult(down, down.Classic().ClassicFinish());
}
