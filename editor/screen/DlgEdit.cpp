/*
 * Copies m_strContent into the edit on opening and back only on OK, so cancelling leaves the
 * caller's text alone.
 */
#include "editor/screen/DlgEdit.h"

#include "platform/resources/ResourceModule.h"

CDlgEdit::CDlgEdit(platform::gui::Window* parent) : Dialog(platform::res::DialogOrEmpty(kDialogId), parent) {}

bool CDlgEdit::OnInitDialog()
{
    SetItemText(kIdContent, m_strContent);
    return true;
}

void CDlgEdit::OnOK()
{
    m_strContent = GetItemText(kIdContent);
    EndDialog(platform::gui::result::Ok);
}
