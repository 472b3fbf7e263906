// The QD-series download after the link is up: the version check, the
// start, the panel's files, the run data and the finish.
#include <cstdio>
#include <optional>

#include "editor/image/Down.h"
#include "editor/image/DownResult.h"
#include "editor/image/QDFiles.h"
#include "editor/image/RunDataFile.h"
#include "editor/image/ScreenLibraryLink.h"
#include "editor/image/TransferState.h"
#include "editor/image/VersionRefusal.h"
#include "editor/model/DownloadBuild.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/ProjectFile.h"
#include "editor/statements/UserCodeRunner.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ThreadPriority.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrDownloading = 57712; // "Downloading...", with the file and the bytes
constexpr int kStrPreparingData = 57713; // "Preparing Data..."
constexpr int kStrDownloadingData = 57714; // "Downloading..."
constexpr std::string_view kPanelRunDataName = "RunData.kmd";
constexpr std::string_view kScreenLibraryName = "Screenlib.dll";
constexpr uint32_t kFileNotFound = 2;  // Win32: the local file is missing or unreadable

// A file error of the editor's side: the download ends with the file error
// text naming `name`.
int LocalFileError(CDown& down, const std::string& name, uint32_t code)
{
    down.m_strCurrentFile = name;
    down.m_nLastFileError = code;
    return down_result::kQDFileError;
}

std::string ProgressText(const std::string& name, size_t done, size_t size)
{
    char counts[40];
    std::snprintf(counts, sizeof counts, "(%zx/%zx)", done, size);
    return platform::res::ResString(kStrDownloading) + " " + name + counts;
}

// The data of the open file in chunks of the data-frame rule.
int SendQDData(CDown& down, const std::vector<uint8_t>& data, const std::string& name)
{
    const TransferState& transfer = down.Transfer();
    const auto size = static_cast<uint32_t>(data.size());
    for (uint32_t offset = 0; offset < size;) {
        const size_t length = qd::DataFrameLength(size, offset);
        if (const int code = down.QD().QDData(offset, std::span(data).subspan(offset, length)); code != 0)
            return code;
        offset += static_cast<uint32_t>(length);
        transfer.SetProgressPos(static_cast<int>(uint64_t{offset} * 100 / size));
        if (down.job.userMode != 0)
            SetDownloadStatus(down, ProgressText(name, offset, size));
    }
    return down_result::kOk;
}

} // namespace

int CheckQDVersion(CDown& down)
{
    qd::PanelInfo panel;
    if (const int code = down.QD().QDIdentity(panel); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    const std::string panelFolder = down.job.project ? down.job.project->settings.panelFolder : std::string();
    const platform::IniFile hmi(panel::PanelIniPath(platform::GetProgramDir(), panelFolder));
    if (hmi.GetInt("Panel", "PanelModelCode", 0) != panel.modelCode)
        return ReportDownloadResult(down, down_result::kPanelMismatch);
    if (const auto versionText =
            HardwareVersionMismatch(hmi, panel.hardwareVersion, panel.lowestAccepted, panel.softwareText))
        return ReportCheckResult(down, down_result::kCheckText, VersionRefusal(*versionText));
    return down_result::kOk;
}

int SendQDFile(CDown& down, const QDFile& file)
{
    const std::string name = file.panelName.empty() ? FileNameOf(file.localPath) : file.panelName;
    down.m_strCurrentFile = name;
    // The local copy is read first, so that a missing one ends the download
    // before the panel opens the file.
    std::optional<std::vector<uint8_t>> data = platform::ReadWholeFile(file.localPath);
    if (!data || data->size() > UINT32_MAX)
        return LocalFileError(down, name, kFileNotFound);
    ByteCommandEngine qd = down.QD();
    uint32_t panelVersion = 0;
    if (const int code = qd.QDOpen(name, panelVersion); code != down_result::kOk)
        return code;
    // A version of 0 is no version: the panel lacks the file, or Version.ini
    // does not name it. Such a file is always sent.
    const std::string versionIni = platform::ResolveCaseInsensitive(platform::JoinPath(
        platform::JoinPath(platform::GetProgramDir(), qd::kPlatformFolder), qd::kVersionFile));
    const uint32_t localVersion = LocalFileVersion(versionIni, name);
    if (localVersion != 0 && localVersion == panelVersion)
        return qd.QDSkip();
    if (const int code = qd.QDSize(static_cast<uint32_t>(data->size())); code != down_result::kOk)
        return code;
    const TransferState& transfer = down.Transfer();
    transfer.SetProgressRange(0, 100);
    transfer.SetProgressPos(0);
    transfer.ShowProgress(true);
    const platform::RaisedThreadPriority raised;
    if (file.nibbleSwap)
        NibbleSwap(*data);
    if (const int code = SendQDData(down, *data, name); code != down_result::kOk)
        return code;
    return qd.QDClose();
}

bool LinkScreenLibrary(const std::vector<uint32_t>& functionNumbers)
{
    if (functionNumbers.empty())
        return false;
    ScreenLibraryLink link;
    link.variant = LinkVariant::QDPanel;
    link.programDir = platform::GetProgramDir();
    link.numbers = functionNumbers;
    link.tools = UserCodeTools::Read();
    std::string error;
    return link.Run(error);
}

// The pieces go as one stream: a data frame carries no length, so the panel
// can only tell the frames of continuous 1018-byte chunks apart.
int WritePanelRunData(CDown& down)
{
    if (!down.job.project)
        return down_result::kOk;
    ProjectData& project = *down.job.project;
    SetDownloadStatus(down, platform::res::ResString(kStrPreparingData));
    UserCodeRunner compiler(UserCodeTools::Read());
    DownloadBuild build;
    build.compiler = &compiler;
    build.confirmedCode = down.job.confirmedCode;
    build.userCodeOnPanel = true;
    ProjectFileEnv env;
    env.programDir = platform::GetProgramDir();
    std::vector<uint8_t> data;
    try {
        data = PanelRunDataBytes(BuildRunDataPieces(build, project, env, true));
    } catch (const std::exception& e) {
        down.m_strResultText = e.what();
        return ReportDownloadResult(down, down_result::kOwnText);
    }
    SetDownloadStatus(down, platform::res::ResString(kStrDownloadingData));
    const std::string name(kPanelRunDataName);
    down.m_strCurrentFile = name;
    ByteCommandEngine qd = down.QD();
    uint32_t panelVersion = 0; // not consulted: the run data always goes
    if (const int code = qd.QDOpen(name, panelVersion); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    if (const int code = qd.QDSizeWithLongWait(static_cast<uint32_t>(data.size())); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    const TransferState& transfer = down.Transfer();
    transfer.SetProgressRange(0, 100);
    transfer.SetProgressPos(0);
    transfer.ShowProgress(true);
    if (const int code = SendQDData(down, data, name); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    if (const int code = qd.QDClose(); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    if (const int code = qd.QDSkip(); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    if (LinkScreenLibrary(build.functionNumbers)) {
        const QDFile library{std::string(kScreenLibraryName), PanelScreenLibrary(env.programDir), false};
        if (const int code = SendQDFile(down, library); code != down_result::kOk)
            return ReportDownloadResult(down, code);
    }
    return down_result::kOk;
}

int DownloadQD(CDown& down)
{
    if (const int code = CheckQDVersion(down); code != down_result::kOk)
        return code;
    if (const int code = down.QD().QDStart(); code != down_result::kOk)
        return ReportDownloadResult(down, code);
    std::vector<QDFile> files;
    QDFileRefusal refusal;
    if (!down.job.project || !ResolveQDFiles(platform::GetProgramDir(), down.job.project->settings, files, refusal))
        return ReportDownloadResult(down, LocalFileError(down, refusal.name, refusal.code));
    for (const QDFile& file : files)
        if (const int code = SendQDFile(down, file); code != down_result::kOk)
            return ReportDownloadResult(down, code);
    if (const int code = WritePanelRunData(down); code != down_result::kOk)
        return code;
    return ReportDownloadResult(down, down.QD().QDFinish());
}
