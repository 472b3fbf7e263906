// CPageLineStyle: the "Line" page that every shape sheet shows first
// (dialog 176): the outline pattern and width of the sheet's shape and, for
// the straight line, the light of its colour. The sheet fills the members
// before it runs; OK or Apply writes them into the sheet's shape.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitPaint;

class CPageLineStyle : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 176;
    static constexpr int kIdPattern = 1126;
    static constexpr int kIdWidth = 1323;
    static constexpr int kIdLight = 1097;
    static constexpr int kIdLightText = 24004;
    static constexpr int kStringRealLine = 57709;
    static constexpr int kStringDashLine = 57710;
    // The width is saved in one byte.
    static constexpr int kMinWidth = 1;
    static constexpr int kMaxWidth = 255;

    CPageLineStyle();

    int m_nWidth = 0;
    int m_nLight = 0;
    int m_nStyle = 0; // 0 "Real line", any other "Dash line" (2 when chosen here)

    // The shape's width (low byte), style and, for a line, its light.
    void FillFrom(const CUnitPaint& unit);

    bool OnInitDialog() override;
    // Refused, with the range message and the focus on the edit, for a
    // width that is no integer in 1..255.
    bool OnApply() override;

private:
    bool EditsLine() const;
};
