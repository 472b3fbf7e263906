/*
 * Copies the page's public members into the controls when the dialog opens and back into them on
 * OK. A caller therefore fills the members before RunPrintWindowSheet and takes them as the answer
 * when it returns true.
 */
#include "editor/shell/PagePrintWindow.h"

#include "editor/shell/DialogInt.h"
#include "outside/propsy/CNoApplySheet.h"
#include "platform/resources/ResourceModule.h"

CPagePrintWindow::CPagePrintWindow(platform::res::DialogTemplate dialogTemplate)
    : PropertyPage(std::move(dialogTemplate)), m_name(platform::res::ResString(kStrName))
{
}

bool CPagePrintWindow::OnInitDialog()
{
    SetItemText(kNameEdit, m_name);
    SetItemInt(kWidthEdit, m_nWidth);
    SetItemInt(kHeightEdit, m_nHeight);
    SetItemText(kMessageEdit, m_message);
    // Any other value, such as kNoDirection, sets no radio button here; OnOK turns a missing
    // choice back into kNoDirection.
    if (m_nDirection == 0 || m_nDirection == 1)
        SetRadioIndex(kLeftRight, m_nDirection);
    return true;
}

void CPagePrintWindow::OnOK()
{
    m_name = GetItemText(kNameEdit);
    m_nWidth = DialogInt(GetItemInt(kWidthEdit));
    m_nHeight = DialogInt(GetItemInt(kHeightEdit));
    m_message = GetItemText(kMessageEdit);
    const int direction = GetRadioIndex(kLeftRight);
    m_nDirection = direction == 0 || direction == 1 ? direction : kNoDirection;
}

bool RunPrintWindowSheet(CPagePrintWindow& page, platform::gui::Window* parent)
{
    CNoApplySheet sheet("Print", parent);
    sheet.AddPage(page);
    return sheet.DoModal() == platform::gui::result::Ok;
}
