// CPageExponent (dialog 302 "Pow Function"): the page of the power and
// root statements: the texts of X and Y, each with its format chosen from
// a list. The sheet builder fills the members before the sheet runs; OK and
// Apply write them into the sheet's statement.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPageExponent : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 302;
    static constexpr int kIdX = 1016;
    static constexpr int kIdFormatX = 9015; // "Dec", "Hex", "Float", "Unsigned"
    static constexpr int kIdY = 1115;
    static constexpr int kIdFormatY = 9016;

    CPageExponent();

    std::string m_strX;
    std::string m_strY;
    int m_nFormatX = -1; // selected index of the X format list
    int m_nFormatY = -1;

    bool OnInitDialog() override;
    // Writes both formats, then X and Y read by their formats ("%d", "%x",
    // "%f" as its bits, "%u"; no number keeps the value). A number an
    // operand cannot carry is refused and nothing is written. The view is
    // not repainted.
    bool OnApply() override;
};
