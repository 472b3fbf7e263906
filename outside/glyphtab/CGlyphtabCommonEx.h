// CGlyphtabCommonEx: the font page of the text part, the font page with the
// text effects. Besides the fonts it binds the text-effect records
// (AddTextEffect), edited in place like the fonts: the page shows the first
// and, on OK or Apply when the user changed something, writes the edited
// record into every bound one. It edits the three effect switches, the
// shadow and outline colours, the shadow's angle and distance and the
// outline width; the other words keep their stored values.
#pragma once

#include <memory>
#include <vector>

#include "outside/glyphtab/CGlyphtabCommon.h"
#include "outside/glyphtab/SelfFontStyle.h"
#include "platform/Export.h"

VELT_API_BEGIN

class CUnit;
class CColorComboBox;

class CGlyphtabCommonEx : public CGlyphtabCommon {
public:
    static constexpr int kDialogId = 30600;
    static constexpr int kIdShadow = 1201;
    static constexpr int kIdOutline = 1202;
    static constexpr int kIdGradient = 1203;
    static constexpr int kIdOutlineWidth = 1204;
    static constexpr int kIdShadowColor = 1205;
    static constexpr int kIdOutlineColor = 1206;
    static constexpr int kIdShadowAngle = 1207;    // degrees
    static constexpr int kIdShadowDistance = 1208; // pixels
    static constexpr int kMaxOutlineWidth = 16;
    static constexpr int kMaxShadowAngle = 360;    // -360 to 360
    static constexpr int kMaxShadowDistance = 32;

    CGlyphtabCommonEx();
    ~CGlyphtabCommonEx() override;

    // The text part whose font the page edits, and how the page was asked
    // to treat its text (kept: the sample shows a fixed text).
    void InitDlgText(CUnit* textPart, int mode);
    CUnit* TextPart() const { return m_pTextUnit; }
    int TextMode() const { return m_nTextMode; }

    // Binds one text-effect record edited in place; its index.
    int AddTextEffect(SELFFONTSTYLE* style);
    int GetEffectCount() const { return static_cast<int>(m_effects.size()); }

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    SELFFONTSTYLE EditedEffect() const;
    // False, with a message, when a number field the user changed is out of range.
    bool NumberFieldsValid();

    CUnit* m_pTextUnit = nullptr;
    int m_nTextMode = 0;
    std::vector<SELFFONTSTYLE*> m_effects;
    SELFFONTSTYLE m_shown;
    std::unique_ptr<CColorComboBox> m_shadowColor;
    std::unique_ptr<CColorComboBox> m_outlineColor;
};

VELT_API_END
