#include "editor/screen/PicDoc.h"

#include <QMdiSubWindow>

#include "editor/project/Pic.h"
#include "editor/screen/DocTemplate.h"
#include "editor/screen/ScreenHost.h"

// ---- Child frame ---------------------------------------------------------------

void CChildFrame::Close()
{
    if (m_window)
        m_window->close();
}

// ---- Document --------------------------------------------------------------------

CPicDoc::CPicDoc(CPic& pic, void* treeItem) : m_pic(pic), m_treeItem(treeItem)
{
    MapCommands();
}

CPicDoc::~CPicDoc()
{
    if (m_view)
        m_view->m_doc = nullptr;
}

ScreenHost* CPicDoc::Host() const
{
    return m_template ? &m_template->Host() : nullptr;
}

void CPicDoc::CloseFrame()
{
    // The screen may be going away: cut the view off from it at once, and
    // let the window go when the event loop next runs.
    if (m_view) {
        m_view->m_doc = nullptr;
        m_view = nullptr;
    }
    if (m_frame && m_frame->Window()) {
        m_frame->Window()->hide();
        m_frame->Window()->deleteLater();
    }
    m_frame.reset();
    if (m_template)
        m_template->Retire(*this); // the last thing: it may free this document
}

void CPicDoc::SetScrollSizes(int width, int height)
{
    if (m_view)
        m_view->SetScrollSizes(width, height);
}

void CPicDoc::Repaint()
{
    if (m_view)
        m_view->InvalidateAll();
}
