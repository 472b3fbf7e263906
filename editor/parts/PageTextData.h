// CPageTextData: the "Display" page of a text part (dialog 207): text or
// number, number format, alignment, lengths, leading zeros, the default-font
// flag, and the text or the number. The sheet fills its members from the
// part before it runs; Apply writes them into the part.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CUnitText;
class UnitView;

class CPageTextData : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 207;
    static constexpr int kIdDigital = 9027;
    static constexpr int kIdText = 9028;
    static constexpr int kIdDec = 9003;
    static constexpr int kIdHex = 9004;
    static constexpr int kIdFloat = 9005;
    static constexpr int kIdUnsigned = 9011;
    static constexpr int kIdLeft = 1143;
    static constexpr int kIdCenter = 1144;
    static constexpr int kIdRight = 1145;
    static constexpr int kIdTop = 1146;
    static constexpr int kIdMiddle = 1147;
    static constexpr int kIdBottom = 1148;
    static constexpr int kIdValue = 1323;
    static constexpr int kIdBitLength = 9029;
    static constexpr int kIdFloatLength = 9030;
    static constexpr int kIdLeadingZeros = 9039;
    static constexpr int kIdDefaultFont = 1253;
    static constexpr int kIdTextContent = 1097;
    static constexpr size_t kMaxTextChars = 65535;

    CPageTextData();

    // Filled from the part before the sheet runs.
    int m_nMode = 1;
    int m_nNumKind = 0;
    int m_nHAlign = 0;
    int m_nVAlign = 0;
    int m_nLength = 9;
    int m_nDecimals = 2;
    bool m_bLeadingZeros = false;
    bool m_bDefaultFont = false;
    std::string m_strValue;   // the number as text (UTF-8)
    std::string m_strText;    // the text (UTF-8)
    CUnitText* m_pUnit = nullptr; // the part written on Apply (borrowed)
    UnitView* m_pView = nullptr;  // repainted after Apply, or none

    // Copies the part's fields into the members.
    void FillFrom(CUnitText& unit);

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void EnableForMode(bool number);
    void ReadControls();
    void WriteUnit(CUnitText& unit);
};

// Runs the text part's own sheet modally: the "Display" page, the font page
// with text effects, the colour page and the position page, in this order.
// The pages write into the part on OK or Apply. Answers the sheet's result.
int RunTextSheet(CUnitText& unit, UnitView* view);
