// The window dialog (dialog 198 "Window"): id, name, size, message,
// background colour and frame of a pop-up window. A new window is offered
// the next free id and refused an id that is taken or lies above 61000; a
// window larger than the panel is refused. Each refusal keeps the dialog
// open. User windows have ids up to 60000, system-template windows from
// 60001 to 61000, and an id is checked against the windows of its own range.
#pragma once

#include <string>
#include <vector>

#include "outside/swatchbox/CColorComboBox.h"
#include "platform/gui/Color.h"
#include "platform/gui/Dialog.h"

class CTreeNode;

class CDlgWin : public platform::gui::Dialog {
public:
    static constexpr int kDialogId = 198;
    static constexpr int kIdEdit = 1323, kNameEdit = 1000, kWidthEdit = 1233, kHeightEdit = 1234,
                         kMessageEdit = 1097, kColorCombo = 1156, kFrameCombo = 17011;
    static constexpr int kStrWindowName = 197;       // "Window%d"
    static constexpr int kStrInvalidId = 57705;      // "Invalid window ID"
    static constexpr int kStrIdTooBig = 57706;       // "Window ID is Bigger than 61000"
    static constexpr int kStrIdUsed = 57707;         // "A same screen ID is existed"
    static constexpr int kStrTooLarge = 57708;       // "Window's size is bigger than panel"
    static constexpr int kStrNewScreen = 57693;      // "New Screen"
    static constexpr int kStrWindow = 57612;         // "Window"
    static constexpr int kLastWindowId = 61000;

    // What the checks compare with: the panel's size and the two window
    // folders (either may be null).
    struct Bounds {
        int panelWidth = 0;
        int panelHeight = 0;
        const CTreeNode* userWindows = nullptr;
        const CTreeNode* systemWindows = nullptr;
    };

    // `existing`: the window is in the project already; its id is shown
    // but not edited and not checked.
    CDlgWin(platform::res::DialogTemplate dialogTemplate, Bounds bounds, bool existing,
            const std::vector<platform::gui::ColorRef>* colours, platform::gui::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // The id offered for a new window: `id` (1 when unassigned) moved up past
    // the system-template windows above 60000, then past the user windows
    // up to 60000.
    static int ProposeId(int id, const Bounds& bounds);
    // The string id of the message refusing these values, or 0.
    int Refusal() const;

    int m_nId = 0;
    std::string m_name;
    int m_nWidth = 100;
    int m_nHeight = 80;
    std::string m_message;
    platform::gui::ColorRef m_crBack = 0xFFFFFF;
    int m_nFrame = 1;

private:
    void ReadFields();

    Bounds m_bounds;
    bool m_existing;
    const std::vector<platform::gui::ColorRef>* m_colours;
    CColorComboBox m_colour;
};
