/*
 * Adds a version field to the file chooser; it starts at 0 each time the dialog opens.
 */
#include "editor/shell/DlgTempScreen.h"

CDlgTempScreen::CDlgTempScreen(bool openFileDialog, std::string defaultExtension, std::string fileName,
                               uint32_t flags, std::string filter, platform::gui::Window* parent)
    : CTemplateFileDialog(kTemplateId, openFileDialog, std::move(defaultExtension), std::move(fileName), flags,
                          std::move(filter), parent)
{
}

bool CDlgTempScreen::OnInitDialog()
{
    m_nVersion = 0;
    SetItemInt(kVersionEdit, m_nVersion);
    return true;
}

void CDlgTempScreen::OnDestroy()
{
    // Read here because the edit control is gone once the window is destroyed.
    m_nVersion = GetItemDecimal(kVersionEdit);
}
