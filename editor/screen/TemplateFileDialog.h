// The platform's file dialog with a child template of the resource library
// below the file chooser: the base of the template file dialogs. The child's
// controls are this dialog's; a derived dialog fills them in OnInitDialog and
// reads them back in OnDestroy, which run when the file dialog opens and ends.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/Dialog.h"
#include "platform/gui/Prompt.h"

class CTemplateFileDialog : public platform::gui::Dialog {
public:
    // The file dialog's arguments (open or save, default extension, file
    // name, flags of platform::gui::file_flags, filter "Name|*.ext|", parent),
    // with child template `childTemplateId`, which is always shown.
    CTemplateFileDialog(int childTemplateId, bool openFileDialog, std::string defaultExtension,
                        std::string fileName, uint32_t flags, std::string filter,
                        platform::gui::Window* parent = nullptr);

    // Runs the file dialog with the child: result::Ok (1) when a file was
    // chosen, result::Cancel (2) otherwise.
    int DoModal();
    // The chosen file; empty until one was chosen.
    const std::string& GetPathName() const { return m_path; }
    // The title and the other fields of the file dialog, before it runs.
    platform::gui::FileRequest& Request() { return m_request; }

protected:
    // The control's text as a decimal number; 0 when it is none or does not
    // fit an int.
    int GetItemDecimal(int id) const;

private:
    platform::gui::FileRequest m_request;
    std::string m_path;
};
