#include "editor/image/Upload.h"

#include <array>
#include <utility>
#include <vector>

#include "editor/image/Down.h"
#include "editor/image/DownResult.h"
#include "editor/image/ProjectSource.h"
#include "editor/image/TransferState.h"
#include "editor/model/DownloadContext.h"
#include "editor/project/ProjectFile.h"
#include "platform/Paths.h"
#include "platform/gui/Dialog.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrLinkingPanel = 57711; // "Linking panel..."
constexpr int kStrUpLoading = 58017;    // "Up Loading..."

// The upload's own texts by result code.
constexpr std::array<std::pair<int, int>, 7> kUploadStrings{{
    {down_result::kOk, 58018},            // "Upload Success!"
    {down_result::kCancelled, 58016},     // "Upload Cancel"
    {down_result::kTimeOut, 57727},       // "Time out, check cable please !"
    {down_result::kPasswordError, 58013}, // "Password Error!"
    {down_result::kLackProject, 58014},   // "Lack Project!"
    {8, 58015},                           // "Cancel Upload?"
    {down_result::kNoComPort, 57851},     // "No useful com port !"
}};

int EndWithText(CDown& down, std::string text)
{
    down.m_strResultText = std::move(text);
    return FinishUpload(down, down_result::kOwnText);
}

// The upload end, then the port closed: the panel is free again.
void ReleasePanel(CDown& down)
{
    TransferState& transfer = down.Transfer();
    if (transfer.port.IsOpen())
        down.Classic().ClassicUploadEnd();
    transfer.port.Close();
}

// The code the panel asks for, checked by the panel: 0, or the code that
// ends the upload.
int CheckUploadCode(CDown& down)
{
    const std::optional<uint32_t> code = down.job.askUploadCode ? down.job.askUploadCode() : std::nullopt;
    if (!code)
        return down_result::kCancelled;
    bool accepted = false;
    if (const int result = down.Classic().ClassicUploadCheck(*code, accepted); result != down_result::kOk)
        return result;
    return accepted ? down_result::kOk : down_result::kPasswordError;
}

// From the upload query to the last page; the zipped source in `zip`.
int ReadSource(CDown& down, std::vector<uint8_t>& zip)
{
    ClassicFrameEngine engine = down.Classic();
    classic::UploadSource& source = down.m_uploadRecord;
    if (const int code = engine.ClassicUploadQuery(source); code != down_result::kOk)
        return code;
    if (!source.HasSource())
        return down_result::kLackProject;
    if (source.zipLength > down.job.uploadLimit) {
        down.m_strResultText = "The panel's project source has " + std::to_string(source.zipLength)
                               + " bytes, more than the " + std::to_string(down.job.uploadLimit)
                               + " bytes an upload reads (Option.dat [software] UploadLimit), can't Upload !";
        return down_result::kOwnText;
    }
    if (source.NeedsCode())
        if (const int code = CheckUploadCode(down); code != down_result::kOk)
            return code;
    zip.assign(source.zipLength, 0);
    return engine.ClassicUploadPages(zip);
}

} // namespace

std::string UploadResultText(const CDown& down, int code)
{
    for (const auto& [result, id] : kUploadStrings)
        if (result == code)
            return platform::res::ResString(id);
    return DownloadResultText(down, code);
}

int FinishUpload(CDown& down, int code)
{
    ReleasePanel(down);
    FinishDownload(down, UploadResultText(down, code));
    return code;
}

// A QD-series panel is refused before any port is opened: the upload
// speaks the classic protocol only, which such a panel never answers.
void UploadThread(CDown& down, TransferState& dialog)
{
    down.m_pUpDlg = &dialog;
    down.m_bDownloading = false;
    const ProjectData* project = down.job.project;
    if (project && IsQD10Panel(project->settings.panelFolder)) {
        EndWithText(down, "A QD-series panel keeps no project source for an upload, can't Upload !");
        return;
    }
    down.m_bQDPanel = false;
    SetDownloadStatus(down, platform::res::ResString(kStrLinkingPanel));
    if (const int code = FindPanelPort(down); code != down_result::kOk) {
        FinishUpload(down, code);
        return;
    }
    SetDownloadStatus(down, platform::res::ResString(kStrUpLoading));
    std::vector<uint8_t> zip;
    if (const int code = ReadSource(down, zip); code != down_result::kOk) {
        FinishUpload(down, code);
        return;
    }
    ReleasePanel(down);
    std::string error;
    const std::optional<std::string> unpacked =
        UnpackUploadedSource(zip, platform::GetProgramDir(), down.job.uploadLimit, &error);
    if (!unpacked) {
        EndWithText(down, error);
        return;
    }
    down.m_strUploadedProject = *unpacked;
    FinishDownload(down, UploadResultText(down, down_result::kOk));
    dialog.EndDialog(platform::gui::result::Ok);
}
