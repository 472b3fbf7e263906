// CColorListBox: an owner-drawn list box of a dialog whose items each show
// a colour swatch (the item's data) before their text.
#pragma once

#include "platform/gui/Controls.h"

namespace platform::gui {
class Dialog;
}

class CColorListBox {
public:
    static constexpr int kTextIndent = 20; // the text area starts this far right of the item
    static constexpr int kTabChars = 8;    // tab stops, in characters, with the tab-stop style

    // Takes over the list box `id` of the created dialog and draws its
    // items; false without one.
    bool SubclassDlgItem(int id, platform::gui::Dialog& parent);
    // The list while its dialog exists, else none.
    platform::gui::ListBox* List() const;

    // Draws one item on `dc` as the list asks for it.
    void DrawItem(platform::gui::Canvas& dc, const platform::gui::DrawItemInfo& item) const;

private:
    void DrawFocusRect(platform::gui::Canvas& dc, const platform::gui::Rect& r) const;

    platform::gui::Dialog* m_dialog = nullptr;
    int m_id = 0;
};
