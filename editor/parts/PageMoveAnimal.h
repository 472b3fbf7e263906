// The two pages of the moving picture's sheet.
//
// CPageMoveAnimal ("Coord", dialog 9077): the key points and the segments'
// times as one list, a point on each even line and the segment after it on
// the odd line below; X and Y edit the selected point, Time the selected
// segment in seconds. OK and Apply give the part the edited path.
//
// CPageMoveCtrl ("Control", dialog 9078): repetition, and for the permit and
// the reset signal whether it comes from a register ("Ctrl") and which one
// ("...", an address sheet on a working variable part). OK and Apply make,
// fill or remove the variable parts the part's signal links name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Geometry.h"
#include "platform/gui/PropertySheet.h"

class CUnitMoveAnimal;
class CUnitVar;
struct LinkRecord;

class CPageMoveAnimal : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9077;
    static constexpr int kIdStaticX = 1046;
    static constexpr int kIdX = 1016;
    static constexpr int kIdStaticY = 1047;
    static constexpr int kIdY = 1115;
    static constexpr int kIdStaticTime = 24004;
    static constexpr int kIdTime = 9024;
    static constexpr int kIdList = 1129;
    static constexpr int kPointText = 58003;   // "Key Point：\tX=%d;Y=%d"
    static constexpr int kSegmentText = 58004; // "Escape Time:\t%d0.1Second"

    CPageMoveAnimal();

    std::vector<platform::gui::Point> m_points;
    std::vector<uint16_t> m_steps;
    int m_nSel = 0;                   // the selected list line
    CUnitMoveAnimal* m_pUnit = nullptr; // written on OK and Apply (borrowed)

    // Copies the part's key points and its points - 1 steps.
    void FillFrom(CUnitMoveAnimal& unit);

    // The list line of point i (line 2i) and of segment i (line 2i + 1).
    std::string PointLine(size_t i) const;
    std::string SegmentLine(size_t i) const;

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void OnSelect();
    void OnPointTyped(bool x);
    void OnTimeTyped();
    // Puts the new text of line i in place of the old one.
    void RewriteLine(int line, const std::string& text);

    bool m_bTimeFocus = false; // the Time edit has the keyboard focus
};

class CPageMoveCtrl : public platform::gui::PropertyPage {
public:
    static constexpr int kDialogId = 9078;
    static constexpr int kIdPermitCtrl = 9397;
    static constexpr int kIdPermitAddress = 19004;
    static constexpr int kIdResetCtrl = 9398;
    static constexpr int kIdResetAddress = 19005;
    static constexpr int kIdRepeat = 9386;

    CPageMoveCtrl();
    ~CPageMoveCtrl() override;

    int m_bRepeat = 1;
    int m_bPermitCtrl = 0;           // the permit signal comes from a register
    int m_bResetCtrl = 0;            // the reset signal comes from a register
    std::unique_ptr<CUnitVar> m_pPermitVar; // working copies of the two addresses
    std::unique_ptr<CUnitVar> m_pResetVar;
    CUnitMoveAnimal* m_pUnit = nullptr; // written on OK and Apply (borrowed)

    // Takes repeat, and for each signal linked to a variable its address
    // and a set "Ctrl" flag.
    void FillFrom(CUnitMoveAnimal& unit);

    bool OnInitDialog() override;
    bool OnApply() override;

private:
    void OnCtrl(int checkId, int buttonId, int& flag);
    void OnAddress(int buttonId, const std::string& caption, CUnitVar* var);
    // The link's variable made, filled or removed as the flag says.
    void ApplySignal(CUnitMoveAnimal& unit, LinkRecord& link, bool ctrl, const CUnitVar* working);
};
