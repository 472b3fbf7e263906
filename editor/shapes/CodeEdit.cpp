#include "editor/shapes/CodeEdit.h"

#include "platform/gui/Controls.h"
#include "platform/gui/Events.h"
#include "platform/gui/Messages.h"

bool CCodeEdit::SubclassDlgItem(int id, platform::gui::Dialog& parent)
{
    m_edit = parent.GetEdit(id);
    m_parent = &parent;
    if (!m_edit)
        return false;
    m_edit->OnMouseBefore([this](const platform::gui::MouseEvent& e) {
        if (e.action == platform::gui::MouseAction::Move || e.action == platform::gui::MouseAction::Down)
            Report();
    });
    m_edit->OnKeyAfter([this](const platform::gui::KeyEvent& e) {
        if (e.down)
            Report();
    });
    return true;
}

void CCodeEdit::Report()
{
    platform::gui::SendMessage(*m_parent, kCaretMessage, m_edit->GetCaretLine(), 0);
}
