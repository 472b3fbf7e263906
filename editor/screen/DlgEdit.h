// CDlgEdit: the one-line text dialog (219 "Input") that names parts,
// attributes and colour groups. The text is taken as typed.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

class CDlgEdit : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 219;
    static constexpr int kIdContent = 1000;

    explicit CDlgEdit(platform::gui::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_strContent; // UTF-8
};
