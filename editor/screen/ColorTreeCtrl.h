// CColorTreeCtrl: a dialog's tree control whose chosen items are drawn in
// colours of their own. Four colour lists each hold a colour and the items
// drawn in it; an item in several lists takes the colour of the last one.
// The selected item keeps the selection look.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/gui/Color.h"
#include "platform/gui/Controls.h"

namespace platform::gui {
class Dialog;
}

class CColorTreeCtrl {
public:
    static constexpr int kListCount = 4;

    // Takes over the tree control `id` of the created dialog; false without one.
    bool SubclassDlgItem(int id, platform::gui::Dialog& parent);
    // The tree while its dialog exists, else none.
    platform::gui::TreeView* Tree() const;

    // Gives the list its colour (the list's first element).
    void SetColor(int list, platform::gui::ColorRef colour);
    // Empties the list of its items; the colour stays.
    void ClearColorList(int list);
    // Appends the item when the list has its colour.
    void AddColorItem(int list, platform::gui::TreeItem item);
    // Takes the item out of the list; an item not in it is ignored.
    void RemoveColorItem(int list, platform::gui::TreeItem item);
    bool InColorList(int list, platform::gui::TreeItem item) const;
    std::optional<platform::gui::ColorRef> ListColor(int list) const;
    const std::vector<platform::gui::TreeItem>& ColorItems(int list) const;

    // Deletes the item with everything below it, and takes them out of
    // every list, so that no list names an item that is gone.
    void DeleteItem(platform::gui::TreeItem item);
    // Draws every listed item but the selected one in its list's colour
    // (lists 0 to 3, a later one winning), every other item in the tree's
    // own, and repaints.
    void Repaint();

private:
    struct ColorList {
        std::optional<platform::gui::ColorRef> colour;
        std::vector<platform::gui::TreeItem> items;
    };
    void ForgetItem(platform::gui::TreeItem item);
    void PaintItems(platform::gui::TreeItem parent, platform::gui::TreeItem selected);

    platform::gui::Dialog* m_dialog = nullptr;
    int m_id = 0;
    std::array<ColorList, kListCount> m_colorLists;
};
