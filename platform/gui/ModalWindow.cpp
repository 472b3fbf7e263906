/*
 * Runs a dialog modally and keeps its result, either in Qt's event loop or by handing the window
 * to a process-wide hook.
 */
#include "platform/gui/ModalWindow.h"

#include <QDialog>

namespace platform::gui {

namespace {
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}
} // namespace

ModalHook SetModalHook(ModalHook hook)
{
    return std::exchange(Hook(), std::move(hook));
}

void ModalWindow::EndModal(int result)
{
    // Only the first call in a run counts; later ones cannot change the result.
    if (!m_running || m_ended)
        return;
    m_result = result;
    m_ended = true;
    if (m_dialog)
        m_dialog->done(result);
}

int ModalWindow::RunModal(QDialog& dialog)
{
    m_dialog = &dialog;
    m_running = true;
    m_ended = false;
    m_result = result::Cancel;
    if (ModalHook hook = Hook()) {
        dialog.show();
        hook(*this);
        if (!m_ended)
            PressCancel();
        // PressCancel may leave the run open, so it is ended here.
        if (!m_ended)
            EndModal(result::Cancel);
        dialog.hide();
    } else {
        dialog.exec();
    }
    m_running = false;
    m_dialog = nullptr;
    return m_result;
}

} // namespace platform::gui
