/*
 * Puts child views into the attached main frame; without a frame the result is null.
 */
#include "editor/shell/DocTemplate.h"

#include "platform/gui/FrameWindow.h"

QMdiSubWindow* CMultiDocTemplate::AddChildWindow(QWidget* view, const std::string& title)
{
    return m_frame ? m_frame->AddChild(view, title) : nullptr;
}
