// The main frame's share in the project's life: what the File commands ask
// of the frame (tree, menu, screens, timers), the first screen after a load
// and the autosave.
#include <QTreeWidgetItem>

#include "editor/panel/PanelSettings.h"
#include "editor/project/Pic.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ShellGlobals.h"

bool CMainFrame::ReadProjectFile(const std::string& path)
{
    ProjectFileEnv env = m_project.Env();
    env.programDir = m_app.GetProgramDir();
    if (!m_app.LanguageFolder().empty())
        env.languageFolder = m_app.LanguageFolder();
    m_project.SetEnv(env);
    return m_lifecycle.OpenProjectFile(path);
}

bool CMainFrame::CloseProject()
{
    return m_lifecycle.CloseProject();
}

void CMainFrame::ProjectOpened()
{
    m_projectBar.SetShell(m_app.GetProgramDir(), m_app.LanguageFolder(), ViewOpener());
    m_projectBar.FillProjectTree(m_project);
    m_projectBar.EnableTree(true);
    ShowMenu(m_app.ProjectMenu());
    if (Options().savePeriod > 0)
        m_timers.Set(kTimerAutoSave, Options().savePeriod);
    UpdateCommandUI();
}

void CMainFrame::ProjectClosing()
{
    if (CMultiDocTemplate* docs = m_app.GetDocTemplate())
        docs->CloseAllDocuments();
    UpdateRouteTargets();
    m_projectBar.ClearTree();
    m_projectBar.EnableTree(false);
    m_timers.Kill(kTimerOpenFirstScreen);
    ShowMenu(m_app.EmptyProjectMenu());
    UpdateCommandUI();
}

PicViewOpener* CMainFrame::ViewOpener()
{
    return m_app.GetDocTemplate();
}

void* CMainFrame::FindTreeItem(const CTreeNode& leaf)
{
    return leaf.m_pPic ? m_projectBar.FindPicItem(*leaf.m_pPic) : nullptr;
}

void CMainFrame::SelectTreeItem(void* item)
{
    m_projectBar.SelectItem(static_cast<QTreeWidgetItem*>(item));
    UpdateRouteTargets();
}

void CMainFrame::OnTimer(int id)
{
    // While a transfer's worker reads the project, the timers leave it alone:
    // the first screen opens at a later tick, the autosave skips its period.
    if (m_transferRunning) {
        if (id == kTimerAutoSave)
            m_lastAutoSave = {AutoSaveOutcome::Skipped, {}};
        return;
    }
    if (id == kTimerOpenFirstScreen) {
        m_timers.Kill(kTimerOpenFirstScreen);
        OpenFirstScreen();
    } else if (id == kTimerAutoSave) {
        // Only an open project is saved, so a file that failed to open is
        // never written over. Failures are not shown; the next period tries again.
        if (!m_project.IsOpen()) {
            m_lastAutoSave = {AutoSaveOutcome::Skipped, {}};
            return;
        }
        m_lastAutoSave = AutoSaveProject(
            ProjectPath(), [this](const std::string& temp) { return m_project.WriteProjectFile(temp); },
            m_autoSaveFolder);
    }
}
