// The save dialog of a part template file: the file chooser with child
// template 258, which asks for the template type (a list of the 150 types,
// the position being the type number) and the template version.
#pragma once

#include <string>

#include "editor/screen/TemplateFileDialog.h"

class CDlgTemptype : public CTemplateFileDialog {
public:
    static constexpr int kTemplateId = 258;
    static constexpr int kTypeCombo = 9063;
    static constexpr int kVersionEdit = 1323;
    static constexpr int kTypeCount = 150;

    CDlgTemptype(bool openFileDialog, std::string defaultExtension, std::string fileName, uint32_t flags,
                 std::string filter, platform::gui::Window* parent = nullptr);

    // Set before the dialog runs (-1: none), read back once it has ended:
    // the chosen type and the version typed (0 for a text that is no number).
    int m_nType = -1;
    int m_nVersion = -1;

    bool OnInitDialog() override;
    void OnDestroy() override;
};

// The list text of template type `type` (0 to 149): the string-table entry
// where the type has one, else its own text.
std::string TemplateTypeText(int type);
