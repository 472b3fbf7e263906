// The child editors of the fill page, one per fill kind, laid into its
// frame: Solid (9017), Dot (9016), Meek (9018) and Hatch (9019); the
// gradient editors are in GradientEditors.h. The page sets each editor's
// values before it is created and reads them back on Apply.
#pragma once

#include <array>
#include <vector>

#include "outside/swatchbox/CColorComboBox.h"
#include "platform/gui/Dialog.h"

// An editor on its child template; its colour combos list `colours`.
class FillEditor : public platform::gui::Dialog {
public:
    using ColorRef = platform::gui::ColorRef;
    FillEditor(int dialogId, const std::vector<ColorRef>* colours);
    // Reads the controls into the members (after the dialog exists).
    virtual void ReadControls() {}

protected:
    void AttachColour(CColorComboBox& combo, int id, ColorRef colour);
    const std::vector<ColorRef>* m_colours;
};

class CPageFillSolid : public FillEditor {
public:
    static constexpr int kDialogId = 9017;
    static constexpr int kIdColor = 9059;
    explicit CPageFillSolid(const std::vector<ColorRef>* colours) : FillEditor(kDialogId, colours) {}
    ColorRef m_crColor = 0;
    bool OnInitDialog() override;
    void ReadControls() override;

private:
    CColorComboBox m_combo;
};

class CPageFillDot : public FillEditor {
public:
    static constexpr int kDialogId = 9016;
    static constexpr int kIdDensity = 9064;
    static constexpr int kIdValue = 9062;
    explicit CPageFillDot(const std::vector<ColorRef>* colours) : FillEditor(kDialogId, colours) {}
    int m_nDensity = 1; // 1..8
    bool OnInitDialog() override;
    void ReadControls() override;
};

class CPageFillMeek : public FillEditor {
public:
    static constexpr int kDialogId = 9018;
    static constexpr int kIdColor = 9059;
    static constexpr int kIdRatio = 9064;
    static constexpr int kIdValue = 9062;
    explicit CPageFillMeek(const std::vector<ColorRef>* colours) : FillEditor(kDialogId, colours) {}
    ColorRef m_crColor = 0;
    int m_nRatio = 0; // -100..100
    bool OnInitDialog() override;
    void ReadControls() override;

private:
    void ShowRatio();
    CColorComboBox m_combo;
};

class CPageFillHatch : public FillEditor {
public:
    static constexpr int kDialogId = 9019;
    static constexpr int kIdStyles = 28000;
    static constexpr int kIdFore = 9059;
    static constexpr int kIdBack = 9061;
    static constexpr int kIdOriginX = 1115;
    static constexpr int kIdOriginY = 1016;
    explicit CPageFillHatch(const std::vector<ColorRef>* colours) : FillEditor(kDialogId, colours) {}
    ColorRef m_crFore = 0;
    ColorRef m_crBack = 0xFFFFFF;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    int m_nStyle = 0; // 0..52
    bool OnInitDialog() override;
    void ReadControls() override;

private:
    CColorComboBox m_fore;
    CColorComboBox m_back;
};
