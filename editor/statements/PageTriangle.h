// The pages of the trigonometric statements: CPageTriangle (dialog 300)
// edits the function, the operand's format and unit and the operand as
// text; CPageATriangle (dialog 301) the inverse function, the unit of the
// result and the float operand. The sheet builder fills the members before
// the sheet runs; OK and Apply write them into the sheet's statement.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CPageTriangle : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 300;
    static constexpr int kIdSin = 1314; // radios 1314..1317: Sin, Cos, Tan, Ctan
    static constexpr int kIdCos = 1315;
    static constexpr int kIdTan = 1316;
    static constexpr int kIdCtan = 1317;
    static constexpr int kIdDec = 9003; // radios: Dec, Hex, Float, Unsigned
    static constexpr int kIdHex = 9004;
    static constexpr int kIdFloat = 9005;
    static constexpr int kIdUnsigned = 1138;
    static constexpr int kIdAngle = 1329; // radios: Angle, Arc
    static constexpr int kIdArc = 1328;
    static constexpr int kIdOperand = 1323;

    CPageTriangle();

    int m_nFormat = -1;       // index of the checked format button
    int m_nFunction = -1;     // index of the checked function button
    int m_nUnit = -1;         // index of the checked unit button
    std::string m_strOperand; // the operand as text, in the format

    bool OnInitDialog() override;
    // Writes format and function, the operand text read by the format ("%d",
    // "%x", "%f" as its bits, "%u"; no number keeps the value), then the
    // unit, and repaints the statement. A number the operand cannot carry is
    // refused and nothing is written.
    bool OnApply() override;
};

class CPageATriangle : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 301;
    static constexpr int kIdArcSin = 1319; // radios 1319..1322: arcsin, arccos, arctan, arcctan
    static constexpr int kIdArcCos = 1320;
    static constexpr int kIdArcTan = 1321;
    static constexpr int kIdArcCtan = 1322;
    static constexpr int kIdAngle = 1329; // radios: Angle, Radian
    static constexpr int kIdRadian = 1328;
    static constexpr int kIdOperand = 1323;

    CPageATriangle();

    float m_fOperand = 0.0f;
    int m_nFunction = -1;
    int m_nUnit = -1;

    bool OnInitDialog() override;
    // Reads the operand as a float (the whole text a number, blanks around
    // it allowed; anything else is refused and the page stays open), then
    // writes function, unit and the operand's float bits, and repaints the
    // statement.
    bool OnApply() override;
};
