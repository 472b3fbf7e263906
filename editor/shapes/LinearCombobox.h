// The twelve preset gradients of the linear editor and CLinearCombobox, the
// "Kind" combo that shows each preset as a small picture. A preset names a
// direction and which colours are the chosen colour C and which are white.
#pragma once

#include <array>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Color.h"

namespace platform::gui {
class ComboBox;
class Dialog;
} // namespace platform::gui

struct LinearPreset {
    enum Colour { None, White, Chosen };
    int direction;   // 0 Hor, 1 Ver, 2 Top/Left, 3 Bottom/Right
    Colour first;
    Colour middle;   // None: two colours; else a middle stop at 0.5
    Colour last;

    platform::gui::ColorRef ColourOf(Colour c, platform::gui::ColorRef chosen) const
    {
        return c == Chosen ? chosen : platform::gui::kWhite;
    }
};

inline constexpr int kLinearPresetCount = 12;
const std::array<LinearPreset, kLinearPresetCount>& LinearPresets();

class CLinearCombobox {
public:
    static constexpr int kItemHeight = 40;
    static constexpr int kPictureWidth = 72;
    // The colour the item pictures show as C.
    static constexpr platform::gui::ColorRef kPictureColour = 0x800000;

    // Takes over the combo box `id` of the created dialog and gives it the
    // twelve empty items, each drawn as its preset; false without that combo.
    bool SubclassDlgItem(int id, platform::gui::Dialog& parent);
    int GetCurSel() const;
    void SetCurSel(int index);
    // The combo while its dialog exists, else none.
    platform::gui::ComboBox* Combo() const;

    // The picture of preset `kind` with C in `chosen`.
    static platform::gui::Bitmap PresetPicture(int kind, platform::gui::ColorRef chosen);

private:
    platform::gui::Dialog* m_dialog = nullptr;
    int m_id = 0;
};
