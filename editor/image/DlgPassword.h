// The Password dialog (9083): "Please Input Password" and the upload code in
// edit 9338, a masked field that takes digits only; the code starts at 0.
// The code is a check that the panel makes before it gives its project
// source away, not an encryption; it is shown nowhere and stored nowhere.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gui/Dialog.h"

class CDlgPassword : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 9083;
    static constexpr int kCodeEdit = 9338;

    explicit CDlgPassword(platform::res::DialogTemplate dialogTemplate, platform::gui::Window* parent = nullptr);

    bool OnInitDialog() override;
    // Takes the code when it is a number that fits 32 bits; else says so
    // and stays open.
    void OnOK() override;

    uint32_t Code() const { return m_code; }

private:
    uint32_t m_code = 0;
};

// Runs the Password dialog on the UI thread of `owner` and waits for it
// (called from a transfer worker): the code, or nullopt when the user
// cancelled or the dialog cannot be made.
std::optional<uint32_t> AskUploadCode(platform::gui::Window& owner);
