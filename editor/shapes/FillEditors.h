// The child editors of the fill page, one per fill kind, laid into its
// frame: Solid (9017), Dot (9016), Meek (9018), Hatch (9019), and the value
// side of the Linear (9020) and Centerar (9021) editors. The page sets each
// editor's values before it is created and reads them back on Apply.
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

// The values of the linear editor that the fill page sets and reads.
class CPageFillLinear : public FillEditor {
public:
    static constexpr int kDialogId = 9020;
    explicit CPageFillLinear(const std::vector<ColorRef>* colours);
    void SetColorCount(int count) { m_nCount = count; }
    int GetColorCount() const { return m_nCount; }
    void SetFirstColor(ColorRef c) { m_crFirst = c; }
    ColorRef GetFirstColor() const { return m_crFirst; }
    void SetMiddleColor(int i, ColorRef c) { m_crMiddle[static_cast<size_t>(i)] = c; }
    ColorRef GetMiddleColor(int i) const { return m_crMiddle[static_cast<size_t>(i)]; }
    void SetLastColor(ColorRef c) { m_crLast = c; }
    ColorRef GetLastColor() const { return m_crLast; }
    void SetStops(const float stops[3]);
    void GetStops(float stops[3]) const;
    void SetDirection(int d) { m_nDirection = d; }
    int GetDirection() const { return m_nDirection; }
    void SetAngle(int a) { m_nAngle = a; }
    int GetAngle() const { return m_nAngle; }
    void SetKindIndex(int k) { m_nKind = k; }
    int GetKindIndex() const { return m_nKind; }
    void SetPresetColor(ColorRef c) { m_crPreset = c; }
    ColorRef GetPresetColor() const { return m_crPreset; }

private:
    int m_nCount = 2;
    ColorRef m_crFirst = 0x000000;
    std::array<ColorRef, 3> m_crMiddle{};
    ColorRef m_crLast = 0xFFFFFF;
    std::array<float, 3> m_stops{}; // 0.0 until set, so that a saved file is the same on every run
    int m_nDirection = 0;
    int m_nAngle = 0;
    int m_nKind = 0;
    ColorRef m_crPreset = 0;
};

// The values of the centre editor that the fill page sets and reads.
class CPageFillCenterar : public FillEditor {
public:
    static constexpr int kDialogId = 9021;
    explicit CPageFillCenterar(const std::vector<ColorRef>* colours) : FillEditor(kDialogId, colours) {}
    void SetCenterColor(ColorRef c) { m_crCenter = c; }
    ColorRef GetCenterColor() const { return m_crCenter; }
    void SetSurroundColor(ColorRef c) { m_crSurround = c; }
    ColorRef GetSurroundColor() const { return m_crSurround; }
    void SetCenter(float x, float y) { m_fCenterX = x; m_fCenterY = y; }
    float GetCenterX() const { return m_fCenterX; }
    float GetCenterY() const { return m_fCenterY; }
    void SetFocus(float x, float y) { m_fFocusX = x; m_fFocusY = y; }
    float GetFocusX() const { return m_fFocusX; }
    float GetFocusY() const { return m_fFocusY; }

private:
    ColorRef m_crCenter = 0;
    ColorRef m_crSurround = 0;
    float m_fCenterX = 0.5f;
    float m_fCenterY = 0.5f;
    float m_fFocusX = 0.0f;
    float m_fFocusY = 0.0f;
};
