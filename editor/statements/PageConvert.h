// The pages of the linear conversion statements: CPageConvert (dialog 273)
// edits the source group (format, maximum, minimum, source value) and the
// result group (format, maximum, minimum) as texts; CPageConvertEx (dialog
// 29073) adds the source ratio in percent (0 to 500). The sheet builder
// fills the members before the sheet runs; OK and Apply write them into the
// sheet's statement.
#pragma once

#include <string>

#include "platform/gui/PropertySheet.h"

class CUnitActConvert;

class CPageConvert : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 273;
    static constexpr int kIdSrcFormat = 9015; // "Dec", "Hex", "Float", "Unsigned"
    static constexpr int kIdSrcMax = 21009;
    static constexpr int kIdSrcMin = 21010;
    static constexpr int kIdValue = 1000;
    static constexpr int kIdDstFormat = 9016;
    static constexpr int kIdDstMax = 1019;
    static constexpr int kIdDstMin = 1018;

    CPageConvert();

    int m_nSrcFormat = -1; // selected index of the source format list
    int m_nDstFormat = -1;
    std::string m_strSrcMax, m_strSrcMin, m_strValue, m_strDstMax, m_strDstMin;

    // The formats and the texts of the statement: each value by its group's
    // format, 1 "%x", 2 "%f" of its bits, 0 and 3 "%i"; another format
    // leaves its group's texts empty.
    void FillFrom(const CUnitActConvert& unit);

    bool OnInitDialog() override;
    // The source format, then the source maximum, minimum and value read by
    // it; the target format, then the target maximum and minimum: Hex with
    // "0x" put before the text, Float as the float's bits, Dec and Unsigned
    // by "%i"; no number keeps a value. A number an operand cannot carry is
    // refused and nothing is written. The statement is repainted.
    bool OnApply() override;

protected:
    explicit CPageConvert(int dialogId);
    // The texts read into the statement's fields; false when refused.
    bool ApplyConversion(CUnitActConvert& unit);
};

class CPageConvertEx : public CPageConvert {
public:
    static constexpr int kDialogId = 29073;
    static constexpr int kIdRatio = 1001;

    CPageConvertEx();

    int m_nRatio = 0; // percent, 0 to 500

    bool OnInitDialog() override;
    // The conversion's fields, then the ratio: a whole number from 0 to 500,
    // any other text refused (the page stays open).
    bool OnApply() override;
};
