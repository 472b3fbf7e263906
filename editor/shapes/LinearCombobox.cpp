#include "editor/shapes/LinearCombobox.h"

#include <vector>

#include "platform/gui/Canvas.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/SmoothBrush.h"

using platform::gui::SmoothColor;

const std::array<LinearPreset, kLinearPresetCount>& LinearPresets()
{
    using P = LinearPreset;
    static const std::array<LinearPreset, kLinearPresetCount> presets = {{
        {0, P::Chosen, P::None, P::White},
        {0, P::White, P::None, P::Chosen},
        {1, P::Chosen, P::None, P::White},
        {1, P::White, P::None, P::Chosen},
        {2, P::Chosen, P::None, P::White},
        {3, P::Chosen, P::None, P::White},
        {3, P::White, P::None, P::Chosen},
        {2, P::White, P::None, P::Chosen},
        {0, P::Chosen, P::White, P::Chosen},
        {0, P::White, P::Chosen, P::White},
        {1, P::Chosen, P::White, P::Chosen},
        {1, P::White, P::Chosen, P::White},
    }};
    return presets;
}

platform::gui::Bitmap CLinearCombobox::PresetPicture(int kind, platform::gui::ColorRef chosen)
{
    constexpr int kHeight = kItemHeight - 4;
    platform::gui::Bitmap b(kPictureWidth, kHeight, 32);
    b.Fill(platform::gui::kWhite);
    if (kind < 0 || kind >= kLinearPresetCount)
        return b;
    const LinearPreset& p = LinearPresets()[static_cast<size_t>(kind)];
    const platform::gui::RectF area{0, 0, kPictureWidth, kHeight};
    auto brush = platform::gui::SmoothBrush::Linear(area, static_cast<platform::gui::LinearMode>(p.direction),
                                                    {p.ColourOf(p.first, chosen), 255},
                                                    {p.ColourOf(p.last, chosen), 255});
    if (p.middle != LinearPreset::None)
        brush.SetInterpolationColors({SmoothColor{p.ColourOf(p.first, chosen), 255},
                                      SmoothColor{p.ColourOf(p.middle, chosen), 255},
                                      SmoothColor{p.ColourOf(p.last, chosen), 255}},
                                     {0.0f, 0.5f, 1.0f});
    platform::gui::Canvas dc(b);
    dc.FillRectangle(brush, area);
    return b;
}

bool CLinearCombobox::SubclassDlgItem(int id, platform::gui::Dialog& parent)
{
    m_dialog = &parent;
    m_id = id;
    platform::gui::ComboBox* combo = Combo();
    if (!combo)
        return false;
    combo->ResetContent();
    combo->SetItemHeight(kItemHeight);
    for (int kind = 0; kind < kLinearPresetCount; ++kind) {
        combo->AddString("");
        combo->SetItemPicture(kind, PresetPicture(kind, kPictureColour));
    }
    return true;
}

platform::gui::ComboBox* CLinearCombobox::Combo() const
{
    return m_dialog ? m_dialog->GetCombo(m_id) : nullptr;
}

int CLinearCombobox::GetCurSel() const
{
    const platform::gui::ComboBox* combo = Combo();
    return combo ? combo->GetCurSel() : platform::gui::kNoItem;
}

void CLinearCombobox::SetCurSel(int index)
{
    if (platform::gui::ComboBox* combo = Combo())
        combo->SetCurSel(index);
}
