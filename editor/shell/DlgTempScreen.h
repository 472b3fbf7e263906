// The save dialog of a screen template file: the file chooser with child
// template 283, which asks for the template version.
#pragma once

#include "editor/screen/TemplateFileDialog.h"

class CDlgTempScreen : public CTemplateFileDialog {
public:
    static constexpr int kTemplateId = 283;
    static constexpr int kVersionEdit = 1323;

    CDlgTempScreen(bool openFileDialog, std::string defaultExtension, std::string fileName, uint32_t flags,
                   std::string filter, platform::gui::Window* parent = nullptr);

    // The version typed in the dialog once it has ended (0 for a text that
    // is no number); 0 before.
    int GetVersion() const { return m_nVersion; }

    bool OnInitDialog() override;
    void OnDestroy() override;

private:
    int m_nVersion = 0;
};
