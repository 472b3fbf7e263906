// The pages of the two-operand statements: CPageCompare (dialog 265),
// CPageArith (261) and CPageLogic (263). The sheet builder fills the
// members from the statement before the sheet runs; OK and Apply write the
// operator and the operands back into the sheet's statement and repaint it
// in the view.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

// The compare page: the operator, one format for both operands, and the
// operand texts.
class CPageCompare : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 265;
    static constexpr int kIdKind = 9013;   // ">", "=", "<", ">=", "<=", "!="
    static constexpr int kIdFormat = 9014; // "Dec", "Hex", "Float", "Unsigned"
    static constexpr int kIdLeft = 9009;
    static constexpr int kIdRight = 9010;

    CPageCompare();

    int m_nOperator = -1; // selected index of the Kind list
    int m_nFormat = -1;   // selected index of the Format list
    std::string m_strLeft;
    std::string m_strRight;

    bool OnInitDialog() override;
    // The operator and the format from the lists (no selection keeps the
    // statement's), then both texts read by the format ("0x" and "%x",
    // "%f" as its bits, "%i"; no number keeps a value). A number beyond 32
    // bits is refused and nothing is written.
    bool OnApply() override;
};

// The arithmetic page: the operator, and each operand with its own format.
class CPageArith : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 261;
    static constexpr int kIdKind = 1231;        // "Plus(+)", "Minus(-)", "Mul(*)", "Div(/)"
    static constexpr int kIdLeftFormat = 1218;  // "Dec", "Hex", "Float", "Unsigned"
    static constexpr int kIdLeft = 9009;
    static constexpr int kIdRightFormat = 1230;
    static constexpr int kIdRight = 9010;

    CPageArith();

    int m_nOperator = -1;
    int m_nLeftFormat = -1;
    int m_nRightFormat = -1;
    std::string m_strLeft;
    std::string m_strRight;

    bool OnInitDialog() override;
    // As the compare page, each text read by its own format.
    bool OnApply() override;
};

// The logic page: the operator and the two signals as integers; the right
// operand's edit is enabled exactly while the operator is not Not.
class CPageLogic : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 263;
    static constexpr int kIdKind = 9035; // "And", "Or", "Not"
    static constexpr int kIdLeft = 9009;
    static constexpr int kIdRight = 9010;
    static constexpr int kOperatorNot = 2;

    CPageLogic();

    int m_nOperator = -1;
    int m_nLeft = 0;
    int m_nRight = 0;

    bool OnInitDialog() override;
    // The operator, then 1 or 0 for each integer being non-zero or zero. A
    // text that is no 32-bit integer is refused and nothing is written.
    bool OnApply() override;
};
