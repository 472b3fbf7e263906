// The arc's own pages. CPageArc ("Port", dialog 206) shows the start and
// end points and the two angles; it writes nothing back. CPagePie ("Pie",
// dialog 29049) turns the pie flag on and off.
#pragma once

#include "platform/gui/PropertySheet.h"

class CUnitPaintArc;

class CPageArc : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 206;
    static constexpr int kIdStartX = 1016;
    static constexpr int kIdStartY = 1115;
    static constexpr int kIdEndX = 1130;
    static constexpr int kIdEndY = 1114;
    static constexpr int kIdStartAngle = 1017;
    static constexpr int kIdEndAngle = 1116;

    CPageArc();

    int m_nStartX = 0;
    int m_nStartY = 0;
    int m_nEndX = 0;
    int m_nEndY = 0;
    int m_nStartAngle = 0;
    int m_nEndAngle = 0;

    void FillFrom(const CUnitPaintArc& arc);

    // Shows the values; an edit left empty shows its value again when it
    // loses the focus.
    bool OnInitDialog() override;
};

class CPagePie : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 29049;
    static constexpr int kIdPie = 1253;

    CPagePie();

    int m_bPie = 0;

    bool OnInitDialog() override;
    // Writes the flag into the sheet's arc and repaints the view.
    bool OnApply() override;
};
