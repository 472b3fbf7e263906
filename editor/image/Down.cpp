/*
 * Starts a download on the worker thread: it binds the dialog's transfer, finds the panel's port
 * and branches to the conversation of the panel's family.
 */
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
    down.m_pDownDlg = &dialog;
    // Set before the first status text, because SetDownloadStatus picks the dialog by this flag.
    down.m_bDownloading = true;
    const ProjectData* project = down.job.project;
    // Without a project the classic conversation is chosen.
    down.m_bQDPanel = project && IsQD10Panel(project->settings.panelFolder);
    SetDownloadStatus(down, platform::res::ResString(kStrLinkingPanel));
    if (const int code = FindPanelPort(down); code != down_result::kOk) {
        ReportDownloadResult(down, code);
        return;
    }
    if (down.m_bQDPanel)
        DownloadQD(down);
    else
        DownloadClassic(down);
}

void SetDownloadStatus(const CDown& down, std::string text)
{
    const TransferState* dialog = down.m_bDownloading ? down.m_pDownDlg : down.m_pUpDlg;
    // Without a dialog the text is dropped.
    if (dialog)
        dialog->SetDownloadStatus(std::move(text));
}

