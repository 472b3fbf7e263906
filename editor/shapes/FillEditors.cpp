#include "editor/shapes/FillEditors.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "editor/shapes/ShapePages.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Controls.h"
#include "platform/gui/SmoothBrush.h"

using platform::gui::Bitmap;

namespace {

std::string TwoDigits(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// A small sample of a hatch style, black on white.
Bitmap HatchSample(int style)
{
    Bitmap b(16, 16, 32);
    b.Fill(platform::gui::kWhite);
    platform::gui::Canvas dc(b);
    dc.FillRectangle(platform::gui::SmoothBrush::Hatch(style, {platform::gui::kBlack, 255},
                                                       {platform::gui::kWhite, 255}),
                     {0, 0, 16, 16});
    return b;
}

} // namespace

FillEditor::FillEditor(int dialogId, const std::vector<ColorRef>* colours)
    : Dialog(ShapePageTemplate(dialogId)), m_colours(colours)
{
}

void FillEditor::AttachColour(CColorComboBox& combo, int id, ColorRef colour)
{
    if (!combo.SubclassDlgItem(id, *this))
        return;
    combo.SetColorList(m_colours);
    combo.SetCurColor(colour);
}

// ---- Solid ------------------------------------------------------------------------------

bool CPageFillSolid::OnInitDialog()
{
    AttachColour(m_combo, kIdColor, m_crColor);
    return true;
}

void CPageFillSolid::ReadControls()
{
    if (m_combo.IsAttached())
        m_crColor = m_combo.GetCurColor();
}

// ---- Dot --------------------------------------------------------------------------------

bool CPageFillDot::OnInitDialog()
{
    if (auto* slider = GetRange(kIdDensity)) {
        slider->SetRange(1, 8);
        slider->SetPos(std::clamp(m_nDensity, 1, 8));
    }
    SetItemInt(kIdValue, m_nDensity);
    On(kIdDensity, platform::gui::Notify::Change, [this] {
        if (auto* slider = GetRange(kIdDensity))
            SetItemInt(kIdValue, slider->GetPos());
    });
    return true;
}

void CPageFillDot::ReadControls()
{
    if (auto* slider = GetRange(kIdDensity))
        m_nDensity = slider->GetPos();
}

// ---- Meek -------------------------------------------------------------------------------

bool CPageFillMeek::OnInitDialog()
{
    AttachColour(m_combo, kIdColor, m_crColor);
    if (auto* slider = GetRange(kIdRatio)) {
        slider->SetRange(-100, 100);
        slider->SetPos(std::clamp(m_nRatio, -100, 100));
    }
    ShowRatio();
    On(kIdRatio, platform::gui::Notify::Change, [this] {
        ReadControls();
        ShowRatio();
    });
    return true;
}

void CPageFillMeek::ShowRatio()
{
    SetItemText(kIdValue, std::to_string(m_nRatio) + "%");
}

void CPageFillMeek::ReadControls()
{
    if (m_combo.IsAttached())
        m_crColor = m_combo.GetCurColor();
    if (auto* slider = GetRange(kIdRatio))
        m_nRatio = slider->GetPos();
}

// ---- Hatch ------------------------------------------------------------------------------

bool CPageFillHatch::OnInitDialog()
{
    if (auto* list = GetListView(kIdStyles)) {
        for (int style = 0; style < platform::gui::kHatchStyleCount; ++style) {
            list->InsertItem(style, TwoDigits(style));
            list->SetItemIcon(style, HatchSample(style));
        }
        list->SetSelectedItem(std::clamp(m_nStyle, 0, platform::gui::kHatchStyleCount - 1));
    }
    AttachColour(m_fore, kIdFore, m_crFore);
    AttachColour(m_back, kIdBack, m_crBack);
    SetItemInt(kIdOriginX, m_nOriginX);
    SetItemInt(kIdOriginY, m_nOriginY);
    return true;
}

void CPageFillHatch::ReadControls()
{
    if (auto* list = GetListView(kIdStyles); list && list->GetSelectedItem() >= 0)
        m_nStyle = list->GetSelectedItem();
    if (m_fore.IsAttached())
        m_crFore = m_fore.GetCurColor();
    if (m_back.IsAttached())
        m_crBack = m_back.GetCurColor();
    if (const auto x = GetItemInt(kIdOriginX))
        m_nOriginX = static_cast<int>(std::clamp<long long>(*x, -0x7FFFFFFF, 0x7FFFFFFF));
    if (const auto y = GetItemInt(kIdOriginY))
        m_nOriginY = static_cast<int>(std::clamp<long long>(*y, -0x7FFFFFFF, 0x7FFFFFFF));
}
