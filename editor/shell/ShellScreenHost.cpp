#include "editor/shell/ShellScreenHost.h"

#include <QMainWindow>

#include "editor/shell/ComboToolBars.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ShellGlobals.h"

std::vector<CPicDoc*> CShellScreenHost::Documents() const
{
    CMultiDocTemplate* docs = m_app.GetDocTemplate();
    return docs ? docs->Documents() : std::vector<CPicDoc*>{};
}

CProject* CShellScreenHost::Project()
{
    CMainFrame* frame = m_app.GetMainFrame();
    return frame ? &frame->Project() : nullptr;
}

CPicView* CShellScreenHost::GetActiveView() const
{
    CMainFrame* frame = m_app.GetMainFrame();
    return frame ? frame->GetActiveView() : nullptr;
}

QComboBox* CShellScreenHost::ComboOf(int toolBarId) const
{
    CMainFrame* frame = m_app.GetMainFrame();
    auto* bar = dynamic_cast<CComboToolBar*>(frame ? frame->FindToolBar(toolBarId) : nullptr);
    return bar ? bar->FlatCombo() : nullptr;
}

QComboBox* CShellScreenHost::ZoomCombo() const
{
    return ComboOf(CZoomToolBar::kResourceId);
}

QComboBox* CShellScreenHost::StateCombo() const
{
    return ComboOf(CStatusToolBar::kResourceId);
}

void CShellScreenHost::SetStatusText(int pane, const std::string& utf8)
{
    if (CMainFrame* frame = m_app.GetMainFrame())
        frame->StatusBar().SetPaneText(pane, utf8);
}

void CShellScreenHost::SelectTreeItem(void* item)
{
    if (CMainFrame* frame = m_app.GetMainFrame())
        frame->SelectTreeItem(item);
}

bool CShellScreenHost::SendTreeCommand(int id)
{
    CMainFrame* frame = m_app.GetMainFrame();
    return frame && frame->ProjectBar().Execute(id);
}

EditFocus& CShellScreenHost::EditFocusOwner()
{
    return ::EditFocusOwner();
}

EditorOptions& CShellScreenHost::Options()
{
    return ::Options();
}

std::optional<QFont> CShellScreenHost::TextFont() const
{
    CMainFrame* frame = m_app.GetMainFrame();
    if (QMainWindow* window = frame ? frame->MainWindow() : nullptr)
        return window->font();
    return std::nullopt;
}

std::string CShellScreenHost::ProgramDir() const
{
    return m_app.GetProgramDir();
}

platform::gui::Timers* CShellScreenHost::FrameTimers()
{
    CMainFrame* frame = m_app.GetMainFrame();
    return frame ? &frame->Timers() : nullptr;
}

PluginServices& CShellScreenHost::Services()
{
    return m_app;
}

platform::gui::CommandTarget* CShellScreenHost::FrameCommands()
{
    return m_app.GetMainFrame();
}

platform::gui::CommandTarget* CShellScreenHost::AppCommands()
{
    return &m_app;
}
