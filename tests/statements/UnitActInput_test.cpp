// The character input part and the input value statement: their download
// records worked out by hand, their saved blocks (the version 1 input value
// block included), truncated blocks, their ports and what survives a save,
// folding, and the character input's picture.
#include "editor/statements/UnitActCharacterInput.h"

#include <gtest/gtest.h>

#include "RecordCheck.h"
#include "editor/model/ProjectContext.h"
#include "editor/statements/UnitActInputdata.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "support/ClassContract.h"

namespace {

using namespace record_check;
using C = CUnitActCharacterInput;
using I = CUnitActInputdata;

// ---- Character input --------------------------------------------------------------

constexpr UnitRect kBox{0x0102, 0x0304, 0x0708, 0x0506}; // x, y, width, height

TEST(UnitActCharacterInput, RecordsByHandAtEveryCoordinateWidth)
{
    for (int w : {1, 2, 4}) {
        SCOPED_TRACE(std::to_string(w) + "-byte coordinates");
        C input;
        input.m_rect = kBox;
        input.m_nBufferSize = 20;
        ExpectRecord(input, w,
                     Join({Head(0x4A), Coord(kBox.x, w), Coord(kBox.y, w), Coord(kBox.h, w), Coord(kBox.w, w),
                           {0x14}}));

        // A link on the width alone: mode 0xFF and all five references.
        input.m_linkW.var = AttachVar(input);
        ExpectRecord(input, w,
                     Join({HeadWithVar(0x4A, 0xFF), Coord(kBox.x, w), kNoRef, Coord(kBox.y, w), kNoRef,
                           Coord(kBox.h, w), kNoRef, Coord(kBox.w, w), kVarRef, {0x14}, kNoRef}));

        // The outputs' links are no inputs of the record.
        C outputs;
        outputs.m_rect = kBox;
        CUnit* var = AttachVar(outputs);
        outputs.m_linkContent.var = outputs.m_linkStatus.var = outputs.m_linkResult.var = outputs.m_linkBits.var = var;
        ExpectRecord(outputs, w,
                     Join({HeadWithVar(0x4A, 0x00), Coord(kBox.x, w), Coord(kBox.y, w), Coord(kBox.h, w),
                           Coord(kBox.w, w), {0x00}}));
    }
}

TEST(UnitActCharacterInput, KeepsTheBufferSizeLinkAndLosesTheOutputLinks)
{
    auto input = std::make_unique<C>();
    input->m_nBufferSize = 12;
    CUnit* var = AttachVar(*input);
    input->m_linkBufferSize.var = var;
    input->m_linkContent.var = input->m_linkStatus.var = input->m_linkResult.var = input->m_linkBits.var = var;
    std::vector<UncarriedLink> uncarried;
    input->CheckDownloadLinks(uncarried);
    ASSERT_EQ(uncarried.size(), 4u);
    EXPECT_EQ(uncarried[0].port, C::kPortContent);
    EXPECT_EQ(uncarried[3].port, C::kPortBits);

    const Bytes bytes = UnitToBytes(*input);
    EXPECT_EQ(static_cast<int>(bytes.size()), input->GetSaveSize(SaveScope(*input)));
    std::unique_ptr<CUnit> back = Reloaded(bytes);
    auto* loaded = dynamic_cast<C*>(back.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_nBufferSize, 12);
    ASSERT_EQ(loaded->m_attachList.size(), 1u);
    EXPECT_EQ(loaded->m_linkBufferSize.var, loaded->m_attachList.front().get());
    for (int port = C::kPortContent; port <= C::kPortBits; ++port) {
        LinkRecord* link = nullptr;
        ASSERT_TRUE(loaded->GetPort(port, nullptr, &link));
        EXPECT_FALSE(link->IsBound()) << port;
    }

    C plain;
    plain.m_nBufferSize = 300; // saved as its low byte
    back = SavedAndLoaded(plain, Join({{0x00, 0x00, 0x2C}, kUnboundLink}));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<C&>(*back).m_nBufferSize, 44);
}

TEST(UnitActCharacterInput, PortsValuesAndNoFolding)
{
    C input;
    EXPECT_EQ(input.GetName(), "Character Input");
    std::vector<PortInfo> info;
    input.GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{
                        {111, 1}, {112, 1}, {132, 1}, {133, 1}, {405, 10}, {53, 10}, {54, 9}, {51, 9}, {49, 10}}));
    for (const std::string& failure : PortContractFailures(input))
        ADD_FAILURE() << failure;
    EXPECT_EQ(input.PortIndexOf(&input.m_nBufferSize), C::kPortBufferSize);
    EXPECT_EQ(input.PortIndexOf(&input.m_nBits), C::kPortBits);

    input.m_rect = kBox;
    input.m_nBufferSize = 9;
    EXPECT_EQ(input.GetPortValue(C::kPortWidth).kind, ValueKind::Own);
    EXPECT_EQ(*input.GetPortValue(C::kPortWidth).AsInteger(), kBox.w);
    EXPECT_EQ(input.GetPortValue(C::kPortBufferSize).kind, ValueKind::Int);
    EXPECT_EQ(*input.GetPortValue(C::kPortBufferSize).AsInteger(), 9);
    for (int port = C::kPortContent; port <= C::kPortBits; ++port)
        EXPECT_EQ(input.GetPortValue(port).kind, ValueKind::NoValue) << port;
    EXPECT_EQ(input.GetPortValue(9).kind, ValueKind::Invalid);
    EXPECT_EQ(input.GetVarValue().kind, ValueKind::NoValue);

    input.SetPortValue(C::kPortContent, 0x1234);
    input.SetPortValue(C::kPortResult, 0x1201);
    input.SetPortValue(C::kPortStatus, 0x1234);
    EXPECT_EQ(input.m_byContent, 0x34);
    EXPECT_EQ(input.m_byResult, 0x01);
    EXPECT_EQ(input.m_nStatus, 0x1234);

    CUnit* var = AttachVar(input, 5);
    input.m_linkBufferSize.var = var;
    input.m_linkX.var = var;
    input.FoldConstantLinks();
    EXPECT_TRUE(input.m_linkBufferSize.IsBound());
    EXPECT_TRUE(input.m_linkX.IsBound());
    EXPECT_EQ(*input.GetPortValue(C::kPortBufferSize).AsInteger(), 5);
}

TEST(UnitActCharacterInput, DrawsItsNameAndADashedBlackOutline)
{
    ProjectContext project;
    project.panel.SetColorBits(24);
    project.panel.SetBackground(0xFFFFFF);
    platform::gui::Bitmap bitmap(120, 50, 32);
    platform::gui::Canvas dc(bitmap);
    dc.FillRect(platform::gui::Rect{0, 0, 120, 50}, platform::gui::Brush::Solid(0xFFFFFF));
    C input;
    input.BindProject(&project);
    input.m_rect = UnitRect{5, 5, 100, 35};
    input.Draw(dc, 0);

    int black = 0;
    for (int y = 5; y <= 40; ++y)
        black += bitmap.GetPixel(5, y) == 0x000000 ? 1 : 0;
    EXPECT_GT(black, 5) << "left edge drawn in black";
    EXPECT_LT(black, 36) << "dashed, not solid";
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x) {
            const uint32_t pixel = bitmap.GetPixel(x, y);
            ASSERT_TRUE(pixel == 0x000000 || pixel == 0xFFFFFF || (x > 5 && y > 5 && y < 25))
                << "only black and the background outside the name, at " << x << "," << y;
        }
    int inked = 0;
    int background = 0;
    for (int y = 6; y < 20; ++y)
        for (int x = 6; x < 60; ++x)
            (bitmap.GetPixel(x, y) == 0xFFFFFF ? background : inked) += 1;
    EXPECT_GT(inked, 20) << "the name is written";
    EXPECT_GT(background, inked) << "over a transparent background";
    EXPECT_EQ(bitmap.GetPixel(80, 32), 0xFFFFFFu) << "inside stays as it was";
    EXPECT_EQ(dc.GetPen().style, platform::gui::PenStyle::Solid) << "pen restored";

    platform::gui::Bitmap hidden(120, 50, 32);
    platform::gui::Canvas hdc(hidden);
    input.m_bShow = false;
    input.Draw(hdc, 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(hidden.GetPixel(x, y), 0u);
}

TEST(UnitActCharacterInput, IsPickedAndResizedByTheBasesGrips)
{
    C input;
    input.m_rect = input.m_rcCommit = UnitRect{10, 10, 50, 20};
    EXPECT_EQ(input.HitTest(10, 10), kGripTopLeft);
    EXPECT_EQ(input.HitTest(35, 20), kHitInside);
    input.DragHandle(nullptr, 60, 30, 90, 50, kGripBottomRight);
    EXPECT_EQ(input.m_rect, (UnitRect{10, 10, 80, 40}));
    input.m_rcCommit = input.m_rect;
    input.Zoom(0, 0, 2.0, 2.0);
    EXPECT_EQ(input.m_rect, (UnitRect{20, 20, 160, 80}));
}

// ---- Input value ------------------------------------------------------------------

TEST(UnitActInputdata, RecordsByHand)
{
    I text;
    text.m_byContent = 0x41;
    text.m_nTotalDigits = 6;
    text.m_nSource = I::kSpellInput;
    ExpectRecord(text, 2, Join({Head(0x25), {0x41, 0x06, 0x01}}));
    // A link on the float digits is no operand of the text form.
    text.m_linkFloatDigits.var = AttachVar(text);
    ExpectRecord(text, 2, Join({HeadWithVar(0x25, 0x00), {0x41, 0x06, 0x01}}));
    text.m_linkTotalDigits.var = text.m_linkFloatDigits.var;
    ExpectRecord(text, 2, Join({HeadWithVar(0x25, 0xFF), {0x41}, kNoRef, {0x06}, kVarRef, {0x01}}));

    I number;
    number.m_nMode = I::kNumeric;
    number.m_nFormat = 2;
    number.m_nTotalDigits = 8;
    number.m_nFloatDigits = 3;
    number.m_nResult = I::kResultError;
    ExpectRecord(number, 2, Join({Head(0x26), {0x00, 0x02, 0x08, 0x03, 0x00}}));
    number.m_nResult = I::kResultRight;
    number.m_linkResult.var = AttachVar(number);
    ExpectRecord(number, 2,
                 Join({HeadWithVar(0x26, 0xFF), {0x00}, kNoRef, {0x02}, {0x08}, kNoRef, {0x03}, kNoRef, {0x01},
                       kVarRef}));

    number.m_nMode = 5; // any mode but Text is numeric
    ExpectRecord(number, 2,
                 Join({HeadWithVar(0x26, 0xFF), {0x00}, kNoRef, {0x02}, {0x08}, kNoRef, {0x03}, kNoRef, {0x01},
                       kVarRef}));
}

TEST(UnitActInputdata, SavesVersion2AndReadsVersion1AsUserInput)
{
    I input;
    input.m_nMode = I::kNumeric;
    input.m_nFormat = 1;
    input.m_nResult = I::kResultError;
    input.m_nTotalDigits = 5;
    input.m_nFloatDigits = 2;
    input.m_byInputValue = 7;
    input.m_byContent = 8;
    input.m_nStatus = 9;
    input.m_nSource = I::kSpellInput;
    Bytes links;
    for (int i = 0; i < 6; ++i)
        links = Join({links, kUnboundLink});
    const Bytes fields{0x00, 0x01, 0x01, 0x05, 0x02, 0x07, 0x08, 0x09};
    const Bytes v2tail = Join({{0x02, 0x00}, fields, {0x01}, links});
    std::unique_ptr<CUnit> back = SavedAndLoaded(input, v2tail);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<I&>(*back).m_nSource, I::kSpellInput);

    Bytes v1 = UnitToBytes(input);
    v1.resize(v1.size() - v2tail.size());
    v1 = Join({v1, {0x01, 0x00}, fields, links});
    std::unique_ptr<CUnit> old = Reloaded(v1);
    auto* loaded = dynamic_cast<I*>(old.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_nSource, I::kUserInput);
    EXPECT_EQ(loaded->m_nFormat, 1);
    EXPECT_EQ(loaded->m_nFloatDigits, 2);
    EXPECT_EQ(loaded->m_nStatus, 9);
}

TEST(UnitActInputdata, SavesTheLinksOfEveryPortInItsOrder)
{
    // Each port linked to a variable of its own: the loaded statement
    // links each port to the variable it had.
    auto input = std::make_unique<I>();
    std::vector<CUnit*> vars;
    for (int port = 0; port < input->GetPortCount(); ++port) {
        vars.push_back(AttachVar(*input));
        LinkRecord* link = nullptr;
        ASSERT_TRUE(input->GetPort(port, nullptr, &link));
        link->var = vars.back();
    }
    std::unique_ptr<CUnit> back = Reloaded(UnitToBytes(*input));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_attachList.size(), vars.size());
    size_t i = 0;
    for (const auto& var : back->m_attachList) {
        LinkRecord* link = nullptr;
        ASSERT_TRUE(back->GetPort(static_cast<int>(i), nullptr, &link));
        EXPECT_EQ(link->var, var.get()) << "port " << i;
        ++i;
    }
}

TEST(UnitActInputdata, TruncatedBlocksFailTheLoad)
{
    C character;
    I input;
    for (CUnit* unit : std::initializer_list<CUnit*>{&character, &input})
        ExpectTruncatedFail(*unit, {1, 8, 9});
}

TEST(UnitActInputdata, PortsAndValues)
{
    I input;
    EXPECT_EQ(input.GetName(), "Input Value");
    std::vector<PortInfo> info;
    input.GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{{49, 10}, {50, 10}, {51, 9}, {52, 8}, {53, 10}, {54, 9}}));
    for (const std::string& failure : PortContractFailures(input))
        ADD_FAILURE() << failure;
    input.m_nTotalDigits = 6;
    input.m_nResult = I::kResultError;
    EXPECT_EQ(input.GetPortValue(I::kPortTotalDigits).kind, ValueKind::Int);
    EXPECT_EQ(*input.GetPortValue(I::kPortTotalDigits).AsInteger(), 6);
    EXPECT_EQ(input.GetPortValue(I::kPortFloatDigits).kind, ValueKind::Int);
    EXPECT_EQ(input.GetPortValue(I::kPortResult).kind, ValueKind::Input);
    EXPECT_EQ(*input.GetPortValue(I::kPortResult).AsInteger(), 1);
    for (int port = I::kPortValue; port <= I::kPortStatus; ++port)
        EXPECT_EQ(input.GetPortValue(port).kind, ValueKind::NoValue) << port;
    EXPECT_EQ(input.GetPortValue(6).kind, ValueKind::Invalid);
    EXPECT_EQ(input.GetVarValue().kind, ValueKind::NoValue);
    input.m_linkTotalDigits.var = AttachVar(input, 3);
    EXPECT_EQ(*input.GetPortValue(I::kPortTotalDigits).AsInteger(), 3);

    input.SetPortValue(I::kPortValue, 0x1234);
    input.SetPortValue(I::kPortContent, 0x1234);
    input.SetPortValue(I::kPortStatus, 0x1234);
    EXPECT_EQ(input.m_byInputValue, 0x34);
    EXPECT_EQ(input.m_byContent, 0x34);
    EXPECT_EQ(input.m_nStatus, 0x1234);
}

TEST(UnitActInputdata, FoldsItsInputsTheDigitsOnlyWhenTheyFitTheirByte)
{
    struct Case {
        const char* name;
        Value constant;
        bool digitsFold;
        bool resultFolds;
    };
    const Case cases[] = {
        {"255", Value::Integer(ValueKind::Int, 255), true, true},
        {"3", Value::Integer(ValueKind::Int, 3), true, true},
        {"256", Value::Integer(ValueKind::Int, 256), false, true},
        {"-1", Value::Integer(ValueKind::Int, -1), false, true},
        {"a panel value", Value::None(ValueKind::NoValue), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestVar var;
        var.value = c.constant;
        I input;
        input.m_nTotalDigits = input.m_nFloatDigits = input.m_nResult = 9;
        for (int port = 0; port < input.GetPortCount(); ++port) {
            LinkRecord* link = nullptr;
            ASSERT_TRUE(input.GetPort(port, nullptr, &link));
            link->var = &var;
        }
        input.FoldConstantLinks();
        const int64_t* folded = c.constant.AsInteger();
        EXPECT_EQ(input.m_linkTotalDigits.IsBound(), !c.digitsFold);
        EXPECT_EQ(input.m_linkFloatDigits.IsBound(), !c.digitsFold);
        EXPECT_EQ(input.m_nTotalDigits, c.digitsFold ? *folded : 9);
        EXPECT_EQ(input.m_linkResult.IsBound(), !c.resultFolds);
        EXPECT_EQ(input.m_nResult, c.resultFolds ? *folded : 9);
        EXPECT_TRUE(input.m_linkInputValue.IsBound() && input.m_linkContent.IsBound() && input.m_linkStatus.IsBound())
            << "the outputs' links stay";
    }
}

} // namespace
