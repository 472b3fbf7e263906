// CPageFill: the "Fill" page of every filled shape's sheet (dialog 9001): a
// list of the seven fill choices (none and the six kinds) and, in frame
// 9062, the child editor of the chosen kind. Apply writes the fill flag,
// the kind and the kind's values into the sheet's shape.
#pragma once

#include <memory>
#include <vector>

#include "editor/shapes/GradientEditors.h"
#include "platform/gui/PropertySheet.h"

class CUnitPaint;
class UnitView;

class CPageFill : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9001;
    static constexpr int kIdList = 28000;
    static constexpr int kIdFrame = 9062;
    static constexpr int kFirstCaption = 57922; // "None", then the six kinds
    static constexpr int kItemCount = 7;

    // The editors' colour combos list `colours`: the colour page's table.
    explicit CPageFill(std::vector<platform::gui::ColorRef> colours = {});
    ~CPageFill() override;

    UnitView* m_pView = nullptr;

    // The list item of a shape's fill: 0 fill off, else kind + 1.
    static int ItemOf(const CUnitPaint& shape);
    int GetSelection() const { return m_nSelection; }

    CPageFillSolid& Solid() { return *m_solid; }
    CPageFillDot& Dot() { return *m_dot; }
    CPageFillMeek& Meek() { return *m_meek; }
    CPageFillHatch& Hatch() { return *m_hatch; }
    CPageFillLinear& Linear() { return *m_linear; }
    CPageFillCenterar& Centerar() { return *m_centerar; }

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void FillEditorsFrom(const CUnitPaint& shape);
    void WriteKind(CUnitPaint& shape, int kind);
    // Shows the editor of item `s` (none for 0), hides the others, marks the page modified.
    void ShowEditor(int s);
    std::vector<FillEditor*> Editors() const;

    std::vector<platform::gui::ColorRef> m_colours;
    std::unique_ptr<CPageFillSolid> m_solid;
    std::unique_ptr<CPageFillDot> m_dot;
    std::unique_ptr<CPageFillMeek> m_meek;
    std::unique_ptr<CPageFillHatch> m_hatch;
    std::unique_ptr<CPageFillLinear> m_linear;
    std::unique_ptr<CPageFillCenterar> m_centerar;
    int m_nSelection = -1;
};
