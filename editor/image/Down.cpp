#include "editor/image/Down.h"

#include "editor/image/DownResult.h"
#include "editor/image/TransferState.h"
#include "editor/model/DownloadContext.h"
#include "editor/project/ProjectFile.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrLinkingPanel = 57711; // "Linking panel..."

} // namespace

void DownloadThread(CDown& down, TransferState& dialog)
{
    down.g_pDownDlg = &dialog;
    down.g_bDownloading = true;
    const ProjectData* project = down.job.project;
    down.g_bQDPanel = project && IsQD10Panel(project->settings.panelFolder);
    SetDownloadStatus(down, platform::res::ResString(kStrLinkingPanel));
    if (const int code = FindPanelPort(down); code != down_result::kOk) {
        ReportDownloadResult(down, code);
        return;
    }
    if (down.g_bQDPanel)
        DownloadQD(down);
    else
        DownloadClassic(down);
}

void SetDownloadStatus(const CDown& down, std::string text)
{
    const TransferState* dialog = down.g_bDownloading ? down.g_pDownDlg : down.g_pUpDlg;
    if (dialog)
        dialog->SetDownloadStatus(std::move(text));
}

