// CGlyphtabCommon: the font page. AddLogfont binds the fonts it edits in
// place: the page shows the first and, on OK or Apply when the user changed
// something, writes the edited font into every bound one (so that several
// texts take the same font). Cancel writes nothing.
//
// The page edits the face, the character height in pixels, bold, italic,
// underline and strike-out; a field the user leaves alone keeps its stored
// value (a weight of 0 stays 0 unless the bold box is clicked).
#pragma once

#include <string>
#include <vector>

#include "platform/gui/LogFont.h"
#include "platform/gui/PropertySheet.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace propsy {
class TemplateBuilder;
}

class CGlyphtabCommon : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 30500;
    static constexpr int kIdFace = 1101;   // editable combo box of the installed families
    static constexpr int kIdHeight = 1102; // character height in pixels
    static constexpr int kIdBold = 1103;
    static constexpr int kIdItalic = 1104;
    static constexpr int kIdUnderline = 1105;
    static constexpr int kIdStrikeOut = 1106;
    static constexpr int kIdSample = 1107; // the sample text in the edited font
    static constexpr int kMaxHeight = 1000;

    CGlyphtabCommon();
    ~CGlyphtabCommon() override;

    // Binds one font edited in place; its index.
    int AddLogfont(platform::gui::LogFont* font);
    int GetFontCount() const { return static_cast<int>(m_fonts.size()); }

    // The font as the controls show it now (the first bound font with the
    // user's changes; a height that is no number keeps the stored one).
    platform::gui::LogFont EditedFont() const;

    bool OnInitDialog() override;
    bool OnApply() override;

    // Adds the font controls to a page's template (derived pages add theirs after).
    static void AddFontControls(propsy::TemplateBuilder& b);

protected:
    explicit CGlyphtabCommon(const platform::res::DialogTemplate& dialogTemplate);
    // Marks the page changed and redraws the sample.
    void Edited();
    bool IsEdited() const { return m_edited; }
    virtual void DrawSample(platform::gui::Canvas& dc) const;

private:
    void ShowFont();

    std::vector<platform::gui::LogFont*> m_fonts;
    platform::gui::LogFont m_shown; // the first font as the page was opened
    std::string m_shownFace;
    std::string m_shownHeight;
    bool m_edited = false;
};

VELT_API_END
