/*
 * Runs the font property page from the first bound font to the write-back. OnInitDialog copies
 * that font into m_shown, the baseline, and fills the controls; a user's change goes through
 * Edited, which repaints the sample. EditedFont lays the controls over the baseline, and both the
 * sample and OnApply take their font from it. Fonts have to be bound before the page initialises:
 * with none bound the controls are disabled and no handler is hooked.
 */
#include "outside/glyphtab/CGlyphtabCommon.h"

#include <cstdlib>

#include <QFontDatabase>

#include "outside/propsy/PageFields.h"
#include "outside/propsy/PageTemplate.h"
#include "platform/Text.h"
#include "platform/gui/Canvas.h"

namespace gui = platform::gui;

namespace {

constexpr const char* kSampleText = "AaBbYyZz 123";
constexpr int kBold = 700;
constexpr int kNormal = 400;

platform::res::DialogTemplate FontTemplate()
{
    propsy::TemplateBuilder b(CGlyphtabCommon::kDialogId, "Font", 220, 130);
    CGlyphtabCommon::AddFontControls(b);
    return b.Template();
}

bool Checked(const gui::Dialog& d, int id)
{
    return d.IsButtonChecked(id) == 1;
}

} // namespace

// The sample ends at 58 + 30 = 88 and the derived page starts its effects group at 94, so a taller
// layout here has to move that group too.
void CGlyphtabCommon::AddFontControls(propsy::TemplateBuilder& b)
{
    b.Static(-1, "Font:", 7, 9, 40, 8).Combo(kIdFace, 50, 7, 160, 100);
    b.Static(-1, "Height:", 7, 27, 40, 8).Edit(kIdHeight, 50, 25, 40, 12);
    b.Check(kIdBold, "Bold", 7, 44, 50, 10).Check(kIdItalic, "Italic", 60, 44, 50, 10);
    b.Check(kIdUnderline, "Underline", 113, 44, 50, 10).Check(kIdStrikeOut, "Strikeout", 166, 44, 50, 10);
    b.Custom(kIdSample, 7, 58, 206, 30);
}

CGlyphtabCommon::CGlyphtabCommon() : PropertyPage(FontTemplate()) {}

CGlyphtabCommon::CGlyphtabCommon(const platform::res::DialogTemplate& dialogTemplate) : PropertyPage(dialogTemplate) {}

CGlyphtabCommon::~CGlyphtabCommon() = default;

// Keeps the pointer, not a copy, so the font must outlive the page's last OnApply. Null is refused
// with -1 and takes no index.
int CGlyphtabCommon::AddLogfont(gui::LogFont* font)
{
    if (!font)
        return -1;
    m_fonts.push_back(font);
    return static_cast<int>(m_fonts.size()) - 1;
}

bool CGlyphtabCommon::OnInitDialog()
{
    m_edited = false;
    if (m_fonts.empty()) {
        for (int id : {kIdFace, kIdHeight, kIdBold, kIdItalic, kIdUnderline, kIdStrikeOut})
            EnableItem(id, false);
        return true;
    }
    m_shown = *m_fonts.front();
    // Filled before the handlers are hooked, so that setting the texts does not mark the page
    // changed through them.
    ShowFont();
    OnChange(kIdFace, [this] { Edited(); });
    OnSelChange(kIdFace, [this] { Edited(); });
    OnChange(kIdHeight, [this] { Edited(); });
    for (int id : {kIdBold, kIdItalic, kIdUnderline, kIdStrikeOut})
        OnClick(id, [this] { Edited(); });
    if (auto* sample = Get<gui::CustomControl>(kIdSample))
        sample->SetPainter([this](gui::Canvas& dc) { DrawSample(dc); });
    return true;
}

void CGlyphtabCommon::ShowFont()
{
    if (gui::ComboBox* face = GetCombo(kIdFace)) {
        for (const QString& family : QFontDatabase::families())
            face->AddString(family.toStdString());
        m_shownFace = platform::GbkToUtf8(m_shown.Face());
        face->SetText(m_shownFace);
    }
    // The sign is dropped for display: -16 and 16 both show as 16.
    m_shownHeight = std::to_string(std::abs(m_shown.height));
    SetItemText(kIdHeight, m_shownHeight);
    CheckButton(kIdBold, m_shown.weight >= kBold ? 1 : 0);
    CheckButton(kIdItalic, m_shown.italic ? 1 : 0);
    CheckButton(kIdUnderline, m_shown.underline ? 1 : 0);
    CheckButton(kIdStrikeOut, m_shown.strikeOut ? 1 : 0);
}

// Replaces only the fields whose control differs from what was shown. A weight of 900 shows as
// bold and stays 900 while the box is ticked; unticking it gives 400.
gui::LogFont CGlyphtabCommon::EditedFont() const
{
    gui::LogFont f = m_shown;
    if (!IsCreated())
        return f;
    if (const std::string face = GetItemText(kIdFace); face != m_shownFace)
        f.SetFace(platform::Utf8ToGbk(face));
    if (GetItemText(kIdHeight) != m_shownHeight)
        if (auto h = GetItemInt(kIdHeight); h && *h >= 1 && *h <= kMaxHeight)
            f.height = -static_cast<int32_t>(*h);
    if (Checked(*this, kIdBold) != (m_shown.weight >= kBold))
        f.weight = Checked(*this, kIdBold) ? kBold : kNormal;
    if (Checked(*this, kIdItalic) != (m_shown.italic != 0))
        f.italic = Checked(*this, kIdItalic);
    if (Checked(*this, kIdUnderline) != (m_shown.underline != 0))
        f.underline = Checked(*this, kIdUnderline);
    if (Checked(*this, kIdStrikeOut) != (m_shown.strikeOut != 0))
        f.strikeOut = Checked(*this, kIdStrikeOut);
    return f;
}

bool CGlyphtabCommon::OnApply()
{
    if (!m_edited || m_fonts.empty())
        return true;
    // EditedFont would pass over a bad height silently, so a changed one is checked first and
    // stops the apply before a font is written.
    if (GetItemText(kIdHeight) != m_shownHeight) {
        int height = 0;
        if (!propsy::ReadIntField(*this, kIdHeight, 1, kMaxHeight, height))
            return false;
    }
    const gui::LogFont f = EditedFont();
    // The whole record is copied, so differences between the bound fonts are lost even in fields
    // the user left alone.
    for (gui::LogFont* font : m_fonts)
        *font = f;
    m_shown = f;
    m_shownFace = GetItemText(kIdFace);
    m_shownHeight = GetItemText(kIdHeight);
    m_edited = false;
    return true;
}

void CGlyphtabCommon::Edited()
{
    m_edited = true;
    SetModified();
    if (gui::Control* sample = GetControl(kIdSample))
        sample->Invalidate();
}

void CGlyphtabCommon::DrawSample(gui::Canvas& dc) const
{
    const gui::Rect r = {0, 0, dc.Target().Width(), dc.Target().Height()};
    dc.FillRect(r, gui::Brush::Solid(gui::kWhite));
    dc.SelectFont(EditedFont());
    dc.SetTextColor(gui::kBlack);
    dc.SetBkMode(gui::BackgroundMode::Transparent);
    gui::Rect text = r;
    dc.DrawText(kSampleText, text, gui::draw_text::Center | gui::draw_text::VCenter | gui::draw_text::SingleLine);
}
