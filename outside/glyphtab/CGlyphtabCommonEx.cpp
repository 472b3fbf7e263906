/*
 * Extends the font page with a second set of bound records, the text effects, kept apart from the
 * fonts and with a baseline m_shown of its own. OnInitDialog lets the base page set itself up,
 * then shows the first effect record; changes to the effect controls use the base's Edited, so one
 * flag covers fonts and effects. OnApply checks the effect numbers, lets the base write the fonts
 * and only then writes the effects. Records have to be bound before the page initialises.
 */
#include "outside/glyphtab/CGlyphtabCommonEx.h"

#include <cstdint>
#include <string>

#include "outside/propsy/PageFields.h"
#include "outside/propsy/PageTemplate.h"
#include "outside/swatchbox/CColorComboBox.h"
#include "platform/gui/Color.h"

namespace gui = platform::gui;

namespace {

// The colours the effect colour boxes offer (the page has no panel palette).
const std::vector<gui::ColorRef>& BasicColors()
{
    // Static because the colour boxes are handed the address of this list, which therefore stays
    // valid for as long as a page exists.
    static const std::vector<gui::ColorRef> colors = {
        gui::Rgb(0, 0, 0),       gui::Rgb(128, 0, 0),   gui::Rgb(0, 128, 0),   gui::Rgb(128, 128, 0),
        gui::Rgb(0, 0, 128),     gui::Rgb(128, 0, 128), gui::Rgb(0, 128, 128), gui::Rgb(192, 192, 192),
        gui::Rgb(128, 128, 128), gui::Rgb(255, 0, 0),   gui::Rgb(0, 255, 0),   gui::Rgb(255, 255, 0),
        gui::Rgb(0, 0, 255),     gui::Rgb(255, 0, 255), gui::Rgb(0, 255, 255), gui::Rgb(255, 255, 255),
    };
    return colors;
}

// The number fields of the page: the word each edits and its range.
struct NumberField {
    int id;
    // A member pointer, so that one table drives showing, hooking, reading and checking; a new
    // number field needs a row here and a control in the template. Both limits are inclusive.
    int32_t SELFFONTSTYLE::*word;
    int low, high;
};
constexpr NumberField kNumberFields[] = {
    {CGlyphtabCommonEx::kIdOutlineWidth, &SELFFONTSTYLE::nOutlineWidth, 1, CGlyphtabCommonEx::kMaxOutlineWidth},
    {CGlyphtabCommonEx::kIdShadowAngle, &SELFFONTSTYLE::nShadowAngle, -CGlyphtabCommonEx::kMaxShadowAngle,
     CGlyphtabCommonEx::kMaxShadowAngle},
    {CGlyphtabCommonEx::kIdShadowDistance, &SELFFONTSTYLE::nShadowDistance, 0, CGlyphtabCommonEx::kMaxShadowDistance},
};

platform::res::DialogTemplate FontExTemplate()
{
    using P = CGlyphtabCommonEx;
    propsy::TemplateBuilder b(P::kDialogId, "Font", 220, 188);
    CGlyphtabCommon::AddFontControls(b);
    b.Group("Effects", 7, 94, 206, 88);
    b.Check(P::kIdShadow, "Shadow", 14, 106, 60, 10).Static(-1, "Shadow color:", 80, 107, 55, 8);
    b.DropList(P::kIdShadowColor, 138, 105, 68, 120);
    b.Check(P::kIdOutline, "Outline", 14, 124, 60, 10).Static(-1, "Outline color:", 80, 125, 55, 8);
    b.DropList(P::kIdOutlineColor, 138, 123, 68, 120);
    b.Check(P::kIdGradient, "Gradient", 14, 142, 60, 10).Static(-1, "Outline width:", 80, 143, 55, 8);
    b.Edit(P::kIdOutlineWidth, 138, 141, 30, 12);
    b.Static(-1, "Shadow angle:", 14, 161, 55, 8).Edit(P::kIdShadowAngle, 70, 159, 30, 12);
    b.Static(-1, "Shadow distance:", 106, 161, 60, 8).Edit(P::kIdShadowDistance, 168, 159, 30, 12);
    return b.Template();
}

} // namespace

CGlyphtabCommonEx::CGlyphtabCommonEx()
    : CGlyphtabCommon(FontExTemplate()), m_shadowColor(std::make_unique<CColorComboBox>()),
      m_outlineColor(std::make_unique<CColorComboBox>())
{
    m_shadowColor->SetColorList(&BasicColors());
    m_outlineColor->SetColorList(&BasicColors());
}

CGlyphtabCommonEx::~CGlyphtabCommonEx() = default;

void CGlyphtabCommonEx::InitDlgText(CUnit* textPart, int mode)
{
    m_pTextUnit = textPart;
    m_nTextMode = mode;
}

// The pointer is kept, so the record must outlive the last OnApply. The index counts effects only
// and is unrelated to the one AddLogfont returns.
int CGlyphtabCommonEx::AddTextEffect(SELFFONTSTYLE* style)
{
    if (!style)
        return -1;
    m_effects.push_back(style);
    return static_cast<int>(m_effects.size()) - 1;
}

bool CGlyphtabCommonEx::OnInitDialog()
{
    // Runs first because it clears the edited flag. The effects are set up even when no font is
    // bound.
    CGlyphtabCommon::OnInitDialog();
    const int ids[] = {kIdShadow,      kIdOutline,      kIdGradient,   kIdOutlineWidth,
                       kIdShadowColor, kIdOutlineColor, kIdShadowAngle, kIdShadowDistance};
    if (m_effects.empty()) {
        for (int id : ids)
            EnableItem(id, false);
        return true;
    }
    m_shown = *m_effects.front();
    CheckButton(kIdShadow, m_shown.bShadow ? 1 : 0);
    CheckButton(kIdOutline, m_shown.bOutline ? 1 : 0);
    CheckButton(kIdGradient, m_shown.bGradient ? 1 : 0);
    for (const NumberField& f : kNumberFields)
        SetItemInt(f.id, m_shown.*f.word);
    m_shadowColor->SetCurColor(m_shown.crShadow);
    m_outlineColor->SetCurColor(m_shown.crOutline);
    m_shadowColor->SubclassDlgItem(kIdShadowColor, *this);
    m_outlineColor->SubclassDlgItem(kIdOutlineColor, *this);
    for (int id : {kIdShadow, kIdOutline, kIdGradient})
        OnClick(id, [this] { Edited(); });
    for (const NumberField& f : kNumberFields)
        OnChange(f.id, [this] { Edited(); });
    OnSelChange(kIdShadowColor, [this] { Edited(); });
    OnSelChange(kIdOutlineColor, [this] { Edited(); });
    return true;
}

// Starts from the baseline, so the words without a control (3 and 9 to 16) are carried over
// unchanged.
SELFFONTSTYLE CGlyphtabCommonEx::EditedEffect() const
{
    SELFFONTSTYLE s = m_shown;
    // A switch that stays on keeps its stored value: 2 stays 2, while 0 becomes 1 when ticked.
    // Unticked gives 0.
    s.bShadow = IsButtonChecked(kIdShadow) == 1 ? (m_shown.bShadow ? m_shown.bShadow : 1) : 0;
    s.bOutline = IsButtonChecked(kIdOutline) == 1 ? (m_shown.bOutline ? m_shown.bOutline : 1) : 0;
    s.bGradient = IsButtonChecked(kIdGradient) == 1 ? (m_shown.bGradient ? m_shown.bGradient : 1) : 0;
    for (const NumberField& f : kNumberFields)
        if (auto v = GetItemInt(f.id); v && *v >= f.low && *v <= f.high)
            s.*f.word = static_cast<int32_t>(*v);
    s.crShadow = m_shadowColor->GetCurColor();
    s.crOutline = m_outlineColor->GetCurColor();
    return s;
}

// Compares text first, so a stored value outside the range does not block the page while it is
// left alone: an outline width of 20 passes as "20", but typing 21 is refused because the limit is
// 16.
bool CGlyphtabCommonEx::NumberFieldsValid()
{
    for (const NumberField& f : kNumberFields) {
        int value = 0;
        if (GetItemText(f.id) != std::to_string(m_shown.*f.word)
            && !propsy::ReadIntField(*this, f.id, f.low, f.high, value))
            return false;
    }
    return true;
}

bool CGlyphtabCommonEx::OnApply()
{
    // Read before the base OnApply, which clears the flag once it has written its fonts.
    const bool edited = IsEdited() && !m_effects.empty();
    // Checked ahead of the base call, so that a bad number leaves the fonts unwritten as well.
    if (edited && !NumberFieldsValid())
        return false;
    const SELFFONTSTYLE s = edited ? EditedEffect() : m_shown;
    // The base can still refuse the height; returning here keeps the effects unwritten too.
    if (!CGlyphtabCommon::OnApply())
        return false;
    if (edited) {
        for (SELFFONTSTYLE* style : m_effects)
            *style = s;
        m_shown = s;
    }
    return true;
}
