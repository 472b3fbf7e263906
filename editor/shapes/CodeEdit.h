// CCodeEdit: an edit control that tells its parent where the caret is. It
// sends the parent message 1131 with the caret's zero-based line and 0 when
// the pointer moves over it or presses in it (before the edit's own
// handling), and after the edit's own handling of each key press.
#pragma once

#include "platform/gui/Dialog.h"

class CCodeEdit {
public:
    static constexpr int kCaretMessage = 1131; // WM_USER + 107

    // Takes over edit box `id` of the created dialog `parent`; false when it has none.
    bool SubclassDlgItem(int id, platform::gui::Dialog& parent);

private:
    void Report();

    platform::gui::EditBox* m_edit = nullptr;
    platform::gui::Dialog* m_parent = nullptr;
};
