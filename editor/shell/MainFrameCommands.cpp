// The main frame's commands: the bar toggles of the View menu, the Edit
// commands routed to the project tree or the screen view, and the enable
// rules of the project commands, the download and the PFW ranges.
#include <QMdiArea>
#include <QTreeWidgetItem>

#include "editor/image/CodeConfirmation.h"
#include "editor/image/DlgDown.h"
#include "editor/image/DlgPassword.h"
#include "editor/image/DlgUpload.h"
#include "editor/image/Down.h"
#include "editor/image/Upload.h"
#include "editor/image/TransferState.h"
#include "editor/project/NodeClipboard.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/DlgPfwData.h"
#include "editor/shell/DlgSetPFWData.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/statements/ConfirmedCode.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/UiThread.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::CommandState;

namespace {

constexpr int kCmdViewProjectBar = 32771;
constexpr int kCmdViewStatusBar = 59393;
constexpr int kCmdViewAdvance = 32908;
constexpr int kCmdViewAdvance2 = 32977;

constexpr int kCmdEditCopy = 57634;
constexpr int kCmdEditCut = 57635;
constexpr int kCmdEditPaste = 57637;
constexpr int kCmdEditReplace = 57641;
constexpr int kCmdTreeCut = 32870;
constexpr int kCmdNewScreen = 32874;
constexpr int kCmdTreeInsert = 32913;
constexpr int kCmdFileSetting = 32905;

constexpr int kCmdFileSave = 57603;
constexpr int kCmdFileClose = 32846;
constexpr int kCmdFileSaveAs = 32848;
constexpr int kCmdDownload = 32878;
constexpr int kCmdUpload = 33027;
constexpr int kCmdPfwSet = 32857;
constexpr int kCmdRunOffLine = 32798;
constexpr int kCmdRunOnLine = 32779;
constexpr int kCmdBuildScada = 32807;

constexpr int kCmdWindowArrange = 57649;
constexpr int kCmdWindowCascade = 57650;
constexpr int kCmdWindowTile = 57651;

} // namespace

void CMainFrame::MapCommands()
{
    MapViewToggles();
    MapEditCommands();
    MapProjectCommands();
    MapRecentFileCommands();
    OnCommand(kCmdWindowCascade, [this] { ClientArea()->cascadeSubWindows(); });
    OnCommand(kCmdWindowTile, [this] { ClientArea()->tileSubWindows(); });
    OnCommand(kCmdWindowArrange, [this] { ClientArea()->tileSubWindows(); });
}

void CMainFrame::MapViewToggles()
{
    const auto toggle = [this](int command, platform::gui::Window* bar, bool advanced) {
        OnCommand(command, [this, bar] { ShowControlBar(*bar, !bar->IsVisible()); });
        OnUpdate(command, [bar, advanced](CommandState& s) {
            s.enabled = !advanced || Options().userMode != 0;
            s.check = bar->IsVisible() ? 1 : 0;
        });
    };
    for (const FrameToolBarSpec& barEntry : kFrameToolBars) {
        const int command = barEntry.viewCommand;
        const int resource = barEntry.resourceId;
        // The bars exist only after OnCreate: look the bar up when asked.
        OnCommand(command, [this, resource] {
            if (platform::gui::ToolBar* bar = FindToolBar(resource))
                ShowControlBar(*bar, !bar->IsVisible());
        });
        if (command == 9025)
            continue; // no enable rule of its own
        const bool advanced = command == kCmdViewAdvance || command == kCmdViewAdvance2;
        OnUpdate(command, [this, resource, advanced](CommandState& s) {
            platform::gui::ToolBar* bar = FindToolBar(resource);
            s.enabled = bar && (!advanced || Options().userMode != 0);
            s.check = bar && bar->IsVisible() ? 1 : 0;
        });
    }
    toggle(kCmdViewProjectBar, &m_projectBar, false);
    toggle(kCmdViewStatusBar, &m_statusBar, false);
}

// ---- Edit commands ----------------------------------------------------------------

void CMainFrame::MapEditCommands()
{
    OnCommand(kCmdEditCopy, [this] { OnEditCopy(); });
    OnCommand(kCmdEditCut, [this] { OnEditCut(); });
    OnCommand(kCmdEditPaste, [this] { OnEditPaste(); });
    OnCommand(kCmdEditReplace, [this] { OnEditReplace(); });
    const auto copyEnabled = [this] {
        switch (EditFocusOwner()) {
        case EditFocus::ScreenView: {
            CPicDoc* doc = GetActiveDocument();
            return doc && doc->HasSelection();
        }
        case EditFocus::ProjectTree: {
            // Screens and windows only: a print window has no copy, and an
            // alarm window's format goes into no folder.
            const int kind = m_projectBar.GetNodeKind(m_projectBar.SelectedItem());
            return kind == CMyBar::KindScreen || kind == CMyBar::KindWindow;
        }
        default: return false;
        }
    };
    OnUpdate(kCmdEditCopy, [copyEnabled](CommandState& s) { s.enabled = copyEnabled(); });
    OnUpdate(kCmdEditCut, [copyEnabled](CommandState& s) { s.enabled = copyEnabled(); });
    OnUpdate(kCmdEditPaste, [this](CommandState& s) {
        switch (EditFocusOwner()) {
        case EditFocus::ScreenView: s.enabled = platform::gui::ClipboardHasFormat("UnitCopy"); break;
        case EditFocus::ProjectTree: {
            QTreeWidgetItem* item = m_projectBar.SelectedItem();
            s.enabled = (item && item == m_projectBar.ScreenFolderItem() &&
                         platform::gui::ClipboardHasFormat(kPicNodeFormat)) ||
                        (item && item == m_projectBar.WindowFolderItem() &&
                         platform::gui::ClipboardHasFormat(kWinNodeFormat));
            break;
        }
        default: s.enabled = false;
        }
    });
}

void CMainFrame::OnEditCopy()
{
    switch (EditFocusOwner()) {
    case EditFocus::ProjectTree: m_projectBar.CopyNode(); break;
    case EditFocus::ScreenView:
        if (CPicDoc* doc = GetActiveDocument())
            doc->CopyParts();
        break;
    default: platform::gui::MessageBox(kCopyErrorMessage);
    }
}

void CMainFrame::OnEditCut()
{
    switch (EditFocusOwner()) {
    case EditFocus::ProjectTree: m_projectBar.Execute(kCmdTreeCut); break;
    case EditFocus::ScreenView:
        if (CPicDoc* doc = GetActiveDocument())
            doc->CutParts();
        break;
    default: platform::gui::MessageBox(kCopyErrorMessage);
    }
}

void CMainFrame::OnEditPaste()
{
    switch (EditFocusOwner()) {
    case EditFocus::ProjectTree: m_projectBar.Execute(CMyBar::kCmdPaste); break;
    case EditFocus::ScreenView:
        if (CPicDoc* doc = GetActiveDocument())
            doc->PasteParts();
        break;
    default: break;
    }
}

void CMainFrame::OnEditReplace()
{
    if (m_replaceDialog)
        m_replaceDialog();
}

void CMainFrame::OnNewScreen()
{
    m_projectBar.Execute(kCmdTreeInsert);
}

// ---- Project commands ---------------------------------------------------------------

void CMainFrame::MapProjectCommands()
{
    const auto whileOpen = [this](CommandState& s) { s.enabled = IsProjectTreeEnabled(); };
    // The File commands of the project's life (menu 129 names Close and
    // Save As by ids of its own).
    OnCommand(ProjectLifecycle::kCmdFileNew, [this] { m_lifecycle.NewProject(); });
    OnCommand(ProjectLifecycle::kCmdFileOpen, [this] { m_lifecycle.OpenProject(); });
    for (int id : {ProjectLifecycle::kCmdFileClose, kCmdFileClose})
        OnCommand(id, [this] { m_lifecycle.CloseProject(); });
    OnCommand(kCmdFileSave, [this] { m_lifecycle.SaveProject(); });
    for (int id : {ProjectLifecycle::kCmdFileSaveAs, kCmdFileSaveAs})
        OnCommand(id, [this] { m_lifecycle.SaveProjectAs(); });
    OnUpdate(kCmdFileClose, whileOpen);
    OnCommand(kCmdDownload, [this] { OnDownload(); });
    OnCommand(kCmdUpload, [this] { OnUpload(); });
    OnCommand(kCmdRunOnLine, [this] { OnRunOnLine(); });
    OnCommand(kCmdRunOffLine, [this] { OnRunOffLine(); });
    OnCommand(kCmdBuildScada, [this] { OnBuildScada(); });
    OnCommand(kCmdPfwSet, [this] { OnPfwSet(); });
    OnUpdate(kCmdPfwSet, whileOpen);
    OnCommand(kCmdNewScreen, [this] { OnNewScreen(); });
    OnUpdate(kCmdNewScreen, whileOpen);
    OnCommand(kCmdFileSetting, [this] { OnFileSetting(); });
    OnUpdate(kCmdFileSetting, whileOpen);
    // While a screen window is active the application's rules answer;
    // otherwise Save and Save As follow the project, the build commands are off.
    for (int id : {kCmdFileSave, kCmdFileSaveAs})
        OnUpdate(id, [this, id, whileOpen](CommandState& s) {
            if (GetActiveView() && m_app.Update(id, s))
                return;
            whileOpen(s);
        });
    for (int id : {kCmdDownload, kCmdRunOffLine, kCmdRunOnLine, kCmdBuildScada})
        OnUpdate(id, [this, id](CommandState& s) {
            if (GetActiveView() && m_app.Update(id, s))
                return;
            s.enabled = false;
        });
}

// ---- Download ---------------------------------------------------------------------

void CMainFrame::OnDownload()
{
    if (!m_project.IsOpen() || m_transferRunning)
        return;
    const auto* resources = platform::res::GetResourceModule().get();
    const auto dialogTemplate = resources ? resources->Dialog(CDlgDown::kDialogId) : std::nullopt;
    if (!dialogTemplate)
        return;
    // Code from elsewhere is compiled only once the user has seen it; the
    // worker asks nothing.
    ConfirmedCode confirmed(ConfirmedCode::DefaultPath());
    if (!ConfirmProjectCode(m_project.Data(), confirmed))
        return;
    DownloadJob job;
    job.project = &m_project.Data();
    job.confirmedCode = &confirmed;
    job.defaultComPort = Options().defaultComPort;
    job.userMode = Options().userMode;
    job.keepDefaultPort = [this](const std::string& port) {
        platform::gui::PostToUiThread(*this, [port] { Options().defaultComPort = port; });
    };
    CDown down(std::move(job));
    TransferState transfer;
    CDlgDown dialog(*dialogTemplate, transfer, [&down](TransferState& state) { DownloadThread(down, state); }, this);
    // The worker reads the project while the dialog is up: the timers leave it alone.
    m_transferRunning = true;
    dialog.DoModal();
    m_transferRunning = false;
}

// ---- PFW initial values -----------------------------------------------------------

// The ranges belong to the open project: without one there is nothing to edit.
// The dialog's changes stay; the close prompt sees them in the project's bytes.
void CMainFrame::OnPfwSet()
{
    if (!m_project.IsOpen() || m_transferRunning)
        return;
    const auto* resources = platform::res::GetResourceModule().get();
    const auto dialogTemplate = resources ? resources->Dialog(CDlgPfwData::kDialogId) : std::nullopt;
    if (!dialogTemplate)
        return;
    CDlgPfwData dialog(*dialogTemplate, m_project.Data().pfwRanges, m_project.Settings().registerSizes.pfwWords,
                       resources->Dialog(CDlgSetPFWData::kDialogId), this);
    dialog.DoModal();
}

// ---- Upload -----------------------------------------------------------------------

void CMainFrame::OnUpload()
{
    if (m_transferRunning)
        return;
    const auto* resources = platform::res::GetResourceModule().get();
    const auto dialogTemplate = resources ? resources->Dialog(CDlgUpload::kDialogId) : std::nullopt;
    if (!dialogTemplate)
        return;
    DownloadJob job;
    job.project = m_project.IsOpen() ? &m_project.Data() : nullptr; // none: a classic panel is sought
    job.defaultComPort = Options().defaultComPort;
    job.userMode = Options().userMode;
    job.uploadLimit = Options().uploadLimit;
    job.keepDefaultPort = [this](const std::string& port) {
        platform::gui::PostToUiThread(*this, [port] { Options().defaultComPort = port; });
    };
    job.askUploadCode = [this] { return AskUploadCode(*this); };
    CDown down(std::move(job));
    TransferState transfer;
    CDlgUpload dialog(*dialogTemplate, transfer, [&down](TransferState& state) { UploadThread(down, state); }, this);
    m_transferRunning = true;
    const int result = dialog.DoModal();
    m_transferRunning = false;
    if (result == platform::gui::result::Ok && !down.m_strUploadedProject.empty())
        m_lifecycle.OpenUploadedProjectFile(down.m_strUploadedProject);
}
