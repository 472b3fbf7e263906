// The UI thread's side of CRunMainWnd: the mouse on the window (the drag
// outside the LCD, the press and release of touch units inside it), the
// context menu and its commands, and the pop-up input that workers ask for.
#include "runtime/RunMainWnd.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/UiThread.h"
#include "runtime/OperateLog.h"
#include "runtime/RunAboutDlg.h"
#include "runtime/RunComPortDlg.h"
#include "runtime/RunInputDlg.h"
#include "runtime/RunInputRequest.h"
#include "runtime/RunTouchUnit.h"

namespace {

using platform::gui::Point;

constexpr int kRunModeWithComPorts = 1; // only this run mode offers "Com Port"
constexpr const char* kSoftwareIni = "SoftWare.ini";

} // namespace

void CRunMainWnd::OnMouse(const platform::gui::MouseEvent& e)
{
    using platform::gui::MouseAction;
    using platform::gui::MouseButton;
    if (e.action == MouseAction::Down && e.button == MouseButton::Left)
        OnLButtonDown(e.pos);
    else if (e.action == MouseAction::Move)
        OnMouseMove(e.pos);
    else if (e.action == MouseAction::Up && e.button == MouseButton::Left)
        OnLButtonUp(e.pos);
    else if (e.action == MouseAction::Up && e.button == MouseButton::Right) {
        const Point at = m_window.Position();
        OnContextMenu({at.x + e.pos.x, at.y + e.pos.y});
    }
}

// ---- Touch input -------------------------------------------------------------------------

void CRunMainWnd::OnLButtonDown(Point client)
{
    const platform::gui::Rect lcd = m_data.GetLcdRect();
    m_window.CaptureMouse();
    if (!lcd.Contains(client)) {
        const Point at = m_window.Position();
        m_drag = {true, {at.x + client.x, at.y + client.y}, at};
        return;
    }
    std::vector<CRunTouchUnit*> units;
    {
        const std::lock_guard lock(m_ctx.touchLock);
        units = m_ctx.touchList;
    }
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const Point hit = (*it)->HitTest(&m_ctx, client.x - lcd.left, client.y - lcd.top);
        if (hit.x >= 0 && hit.y >= 0) {
            (*it)->OnPress(&m_ctx, &hit);
            return;
        }
    }
}

void CRunMainWnd::OnMouseMove(Point client)
{
    if (!m_drag.active)
        return;
    const Point at = m_window.Position();
    const Point now{at.x + client.x, at.y + client.y};
    m_window.MoveTo({m_drag.origin.x + now.x - m_drag.grab.x, m_drag.origin.y + now.y - m_drag.grab.y});
}

void CRunMainWnd::OnLButtonUp(Point client)
{
    m_window.ReleaseMouse();
    if (m_drag.active) {
        OnMouseMove(client);
        m_drag.active = false;
        return;
    }
    if (CRunTouchUnit* pressed = m_ctx.pressedUnit.load())
        pressed->OnRelease(&m_ctx);
}

// ---- Context menu ------------------------------------------------------------------------

void CRunMainWnd::OnContextMenu(Point screen)
{
    const platform::res::Menu* menu = m_resources ? m_resources->FindMenu(kMenuContext) : nullptr;
    if (!menu)
        return;
    platform::gui::PopupMenu popup(*menu, 0);
    if (m_runMode != kRunModeWithComPorts)
        popup.RemoveItem(kCommandComPort);
    popup.Track(screen, m_commands, &m_window);
}

bool CRunMainWnd::OnCommand(int id)
{
    return m_commands.Execute(id);
}

void CRunMainWnd::InitCommands()
{
    m_commands.OnCommand(kCommandLog, [this] { CommandLog(); });
    m_commands.OnCommand(kCommandAbout, [this] {
        if (auto dialogTemplate = m_resources ? m_resources->Dialog(kDialogAbout) : std::nullopt)
            CRunAboutDlg(*dialogTemplate, kRunVersion).DoModal();
    });
    m_commands.OnCommand(kCommandComPort, [this] {
        if (auto dialogTemplate = m_resources ? m_resources->Dialog(kDialogComPort) : std::nullopt)
            CRunComPortDlg(*dialogTemplate, platform::JoinPath(platform::GetProgramDir(), kSoftwareIni)).DoModal();
    });
    // As the close box, once the menu is gone.
    m_commands.OnCommand(kCommandExit, [this] { platform::gui::PostToUiThread(m_window, [this] { m_window.RequestClose(); }); });
}

// Operate.log in the viewer, the path as its one argument; a viewer that
// does not start changes nothing.
void CRunMainWnd::CommandLog()
{
    m_viewers.erase(std::remove_if(m_viewers.begin(), m_viewers.end(),
                                   [](const std::unique_ptr<platform::Process>& p) { return !p->IsRunning(); }),
                    m_viewers.end());
    const std::string log = platform::JoinPath(platform::GetProgramDir(), kOperateLogName);
    if (auto viewer = platform::Process::Start({kLogViewer, log}))
        m_viewers.push_back(std::move(viewer));
}

// ---- Pop-up input ------------------------------------------------------------------------

void CRunMainWnd::OnInputRequest()
{
    RunInputRequest* request = m_ctx.inputRequester.load();
    if (!request || m_inputDlg)
        return;
    std::optional<platform::res::DialogTemplate> dialogTemplate;
    if (m_ctx.stop.load() == 0 && m_resources)
        dialogTemplate = m_resources->Dialog(kDialogInput);
    if (!dialogTemplate) {
        request->Finish(kInputCancel);
        return;
    }
    const Point at = m_window.Position();
    const platform::gui::Rect lcd = m_data.GetLcdRect();
    CRunInputDlg dialog(*dialogTemplate, request->m_rect.Offset(at.x + lcd.left, at.y + lcd.top),
                        request->m_nMaxLength);
    m_inputDlg = &dialog;
    const int result = dialog.DoModal();
    m_inputDlg = nullptr;
    request->Finish(result == platform::gui::result::Ok ? kInputOk : kInputCancel, dialog.Text());
    if (m_ctx.stop.load() != 0)
        return;
    if (CRunTouchUnit* pressed = m_ctx.pressedUnit.load())
        pressed->OnRelease(&m_ctx);
}

void CRunMainWnd::CancelInput()
{
    if (m_inputDlg)
        m_inputDlg->EndDialog(platform::gui::result::Cancel);
    if (RunInputRequest* request = m_ctx.inputRequester.load())
        request->Finish(kInputCancel);
}
