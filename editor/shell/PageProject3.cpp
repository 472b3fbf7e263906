/*
 * Shows the picture of the model chosen on the panel page and takes over the typed texts on
 * Finish, which an empty name holds back.
 */
#include "editor/shell/PageProject3.h"

#include "editor/shell/PageProject1.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace gui = platform::gui;
using platform::res::ResString;

CPageProject3::CPageProject3(const CPageProject1* panelPage)
    : PropertyPage(WizardTemplate(kTemplateId)), m_panelPage(panelPage)
{
}

bool CPageProject3::OnInitDialog()
{
    m_picture.Attach(*this);
    return true;
}

bool CPageProject3::OnSetActive()
{
    if (Sheet())
        Sheet()->SetWizardButtons(gui::wizard_buttons::Back | gui::wizard_buttons::Finish);
    // Fetched on every activation, because the user can go Back, choose another model and return.
    // Without a panel page an empty picture is shown.
    m_picture.Show(m_panelPage ? m_panelPage->GetPreview() : gui::Bitmap());
    return true;
}

bool CPageProject3::OnWizardFinish()
{
    if (GetItemText(kIdName).empty()) {
        gui::MessageBox(ResString(kStrNameEmpty), ResString(kStrNewProject),
                        gui::prompt_style::Ok | gui::prompt_style::IconStop);
        if (gui::Control* name = GetControl(kIdName))
            name->SetFocus();
        return false;
    }
    m_name = GetItemText(kIdName);
    m_author = GetItemText(kIdAuthor);
    m_remark = GetItemText(kIdRemark);
    return true;
}
