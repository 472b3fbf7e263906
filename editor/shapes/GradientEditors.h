// The gradient editors of the fill page: CPageFillLinear (9020) for the
// Linear fill and CPageFillCenterar (9021) for the Centerar fill. Each keeps
// a preview copy of the sheet's part, writes every change into that copy at
// once and paints it by its own drawing, so that the preview is what the part
// will look like; the part itself changes only through the fill page's Apply,
// which reads the editor's values through the getters.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/shapes/FillEditors.h"
#include "editor/shapes/LinearCombobox.h"

class CUnitPaint;
namespace platform::gui {
class Canvas;
class PropertyPage;
} // namespace platform::gui

// The fill editors' base for the two gradient editors: the fill page they
// report changes to (it holds the sheet's part) and the preview copy.
class GradientEditor : public FillEditor {
public:
    GradientEditor(int dialogId, const std::vector<ColorRef>* colours, platform::gui::PropertyPage* page);
    ~GradientEditor() override;
    // The preview copy while the editor exists (made in OnInitDialog).
    CUnitPaint* PreviewCopy() const { return m_copy.get(); }

protected:
    // Makes the preview copy of the page's part.
    void MakeCopy();
    // Marks the fill page modified.
    void Modified();
    // A drag of stop or slider `which` with the mouse captured, and its end.
    void BeginDrag(int which);
    void EndDrag();
    // The face colour over the whole area and the copy's preview in its frame.
    void PaintFaceAndPreview(platform::gui::Canvas& dc, const platform::gui::Rect& preview);

    platform::gui::PropertyPage* m_page;
    std::unique_ptr<CUnitPaint> m_copy;
    int m_nDragged = -1; // the dragged stop or slider, -1 none
};

class CPageFillLinear : public GradientEditor {
public:
    static constexpr int kDialogId = 9020;
    static constexpr int kIdStop[3] = {23017, 23022, 23015};
    static constexpr int kIdMiddle[3] = {17011, 1266, 17012};
    static constexpr int kIdFirst = 9164;
    static constexpr int kIdLast = 9166;
    static constexpr int kIdColor = 2004;
    static constexpr int kIdKind = 9228;
    static constexpr int kIdDirection[5] = {9056, 1196, 1304, 9052, 25004};
    static constexpr int kIdAngle = 9024;
    static constexpr int kDirectionAngle = 4;
    static constexpr platform::gui::Rect kBar{20, 5, 300, 18};
    static constexpr platform::gui::Rect kPreview{170, 80, 300, 200};

    explicit CPageFillLinear(const std::vector<ColorRef>* colours, platform::gui::PropertyPage* page = nullptr);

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

    bool OnInitDialog() override;
    // Writes the editor's state into the preview copy.
    void Update();
    // The area as the dialog paints it.
    void Paint(platform::gui::Canvas& dc);

private:
    void OnStop(int stop);
    void OnDirection(int direction);
    void OnAngleChange();
    void OnColour(int id);
    void OnKind();
    void OnAreaMouse(const platform::gui::MouseEvent& e);
    // Marks the page modified, writes the copy and repaints.
    void Changed();
    // The stop buttons and middle combos enabled and checked for the count.
    void ShowStops();
    void ReadColours();
    void SetComboColour(CColorComboBox& combo, ColorRef& field, ColorRef c);
    void PaintBar(platform::gui::Canvas& dc);

    int m_nCount = 2;
    ColorRef m_crFirst = 0x000000;
    std::array<ColorRef, 3> m_crMiddle{};
    ColorRef m_crLast = 0xFFFFFF;
    std::array<float, 3> m_stops{}; // 0.0 until set, so that a saved file is the same on every run
    int m_nDirection = 0;
    int m_nAngle = 0;
    int m_nKind = 0;
    ColorRef m_crPreset = 0;

    std::array<CColorComboBox, 3> m_middle;
    CColorComboBox m_first;
    CColorComboBox m_last;
    CColorComboBox m_color;
    CLinearCombobox m_kind;
};

class CPageFillCenterar : public GradientEditor {
public:
    static constexpr int kDialogId = 9021;
    static constexpr int kIdCenter = 17011;
    static constexpr int kIdSurround = 17012;
    static constexpr int kFirstCaption = 57929; // "X:", "Y:", "Ratio X:", "Ratio Y:"
    static constexpr platform::gui::Rect kPreview{10, 5, 140, 120};
    static constexpr platform::gui::Point kSliderOrigin[4] = {{5, 120}, {5, 150}, {5, 180}, {5, 210}};
    enum Slider { CenterX, CenterY, FocusX, FocusY, SliderCount };

    explicit CPageFillCenterar(const std::vector<ColorRef>* colours, platform::gui::PropertyPage* page = nullptr)
        : GradientEditor(kDialogId, colours, page)
    {
    }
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

    bool OnInitDialog() override;
    void Paint(platform::gui::Canvas& dc);
    // A slider's value, the x of its marker and its label.
    float SliderValue(int slider) const;
    int MarkerX(int slider) const;
    std::string SliderLabel(int slider) const;
    static platform::gui::Rect MarkerRect(int slider, int x);

private:
    void OnAreaMouse(const platform::gui::MouseEvent& e);
    void OnColour(int id);
    void SetSliderValue(int slider, float value);
    // Centre, focus and colours into the preview copy.
    void WriteCopy();
    void PaintSlider(platform::gui::Canvas& dc, int slider);

    ColorRef m_crCenter = 0;
    ColorRef m_crSurround = 0;
    float m_fCenterX = 0.5f;
    float m_fCenterY = 0.5f;
    float m_fFocusX = 0.0f;
    float m_fFocusY = 0.0f;
    CColorComboBox m_center;
    CColorComboBox m_surround;
};
