// The project of the end-to-end runs, made with the editor's own part and
// statement classes: screen 1's list writes PFW300 with a constant, then
// PFW301 with the sum of a read of PFW300 and a constant, then jumps to
// screen 2 (with a Code statement between them whose user function writes
// PFW302, when asked), which holds a native rectangle and a number display of PFW301.
// A run writes its words in its first cycle and then shows screen 2 for
// good.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitText.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/statements/StatementClasses.h"
#include "editor/statements/UnitActCode.h"
#include "editor/statements/UnitActJump.h"
#include "editor/statements/UnitActOpte.h"
#include "editor/variables/UnitVarRead.h"
#include "editor/variables/UnitVarWrite.h"
#include "editor/variables/VarClasses.h"

namespace editor_project {

using platform::gui::Rgb;

inline constexpr uint8_t kObjPFW = 2;
inline constexpr int kFirstWord = 300, kSumWord = 301;
inline constexpr int kConstant = 37, kAddend = 5; // PFW300 = 37, PFW301 = 37 + 5
inline constexpr int kCodeWord = 302, kCodeValue = 1234; // what the Code statement's function writes
struct Box {
    int x, y, w, h;
};
inline constexpr Box kRectangle{20, 30, 60, 40};
inline constexpr Box kDisplay{200, 100, 120, 40};

inline void RegisterProjectClasses()
{
    RegisterShapeParts(UnitRegistry::Global());
    RegisterTextParts(UnitRegistry::Global());
    RegisterVarClasses(UnitRegistry::Global());
    RegisterStatementClasses(UnitRegistry::Global());
}

template <class Part> std::unique_ptr<Part> PfwPart(uint32_t word)
{
    auto part = std::make_unique<Part>(nullptr);
    part->m_addr.IsOut = 0; // panel memory
    part->m_addr.UnitType = kUnitRegister;
    part->m_addr.ObjectType = kObjPFW;
    part->m_addr.DataType = kDataWord;
    part->m_addr.SegValue = {word};
    part->SyncFieldLinks();
    return part;
}

// Screen 1's list: the constant write, the write of the sum, with `code`
// a Code statement whose function writes PFW302, then the jump.
inline std::vector<std::unique_ptr<CUnit>> FirstScreen(bool code = false)
{
    std::vector<std::unique_ptr<CUnit>> list;
    auto constant = PfwPart<CUnitVarWrite>(kFirstWord);
    constant->m_strValue = std::to_string(kConstant);
    list.push_back(std::move(constant));

    auto sum = std::make_unique<CUnitActOpteGeneral>();
    sum->m_byOperator = 0; // +
    sum->m_linkValue.var = sum->AppendAttached(PfwPart<CUnitVarRead>(kFirstWord));
    sum->m_nRight = kAddend;
    auto write = PfwPart<CUnitVarWrite>(kSumWord);
    write->m_linkInput.var = write->AppendAttached(std::move(sum));
    list.push_back(std::move(write));

    if (code) {
        auto function = std::make_unique<CUnitActCode>();
        function->m_strName = "StoreCode";
        function->m_strCode = "PFW(" + std::to_string(kCodeWord) + ") = " + std::to_string(kCodeValue) + ";";
        list.push_back(std::move(function));
    }

    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 2;
    list.push_back(std::move(jump));
    return list;
}

// Screen 2: a rectangle with a black line and a white inside, and a number
// display of PFW301, white digits on `background`, at the top left of its box.
inline std::vector<std::unique_ptr<CUnit>> SecondScreen(platform::gui::ColorRef background)
{
    std::vector<std::unique_ptr<CUnit>> parts;
    auto rect = std::make_unique<CUnitPaintRect>();
    rect->m_rect = {kRectangle.x, kRectangle.y, kRectangle.w, kRectangle.h};
    rect->m_nLineWidth = 1;
    rect->m_nLineStyle = 0;
    rect->m_crLine = Rgb(0, 0, 0);
    rect->m_bFill = 1;
    rect->m_fill.word[0] = Rgb(255, 255, 255);
    parts.push_back(std::move(rect));

    auto number = std::make_unique<CUnitText>();
    number->m_nMode = CUnitText::kModeNumber;
    number->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 20);
    number->m_rect = {kDisplay.x, kDisplay.y, kDisplay.w, kDisplay.h};
    number->m_nHAlign = 0;
    number->m_nVAlign = 0;
    number->m_crFore = Rgb(255, 255, 255);
    number->m_crBack = background;
    number->m_nLength = 4;
    number->m_nDecimals = 0;
    number->m_nNumKind = CUnitText::kKindUnsigned;
    number->m_linkValue.var = number->AppendAttached(PfwPart<CUnitVarRead>(kSumWord));
    parts.push_back(std::move(number));
    return parts;
}

} // namespace editor_project
