// The key part: ports, saved record, download records by hand at two
// coordinate widths, the download copy with its four members, the cursor,
// drawing and creation.
#include <gtest/gtest.h>

#include "AlterSupport.h"
#include "ContainerSupport.h"
#include "PartRecords.h"
#include "editor/model/DownloadCopy.h"
#include "editor/model/ViewState.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitNop.h"
#include "platform/gui/testing/Pixels.h"
#include "support/PanelVar.h"

namespace {

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;

TEST(KeyPorts, CaptionsKindsAndValues)
{
    CUnitKey key;
    EXPECT_EQ(key.GetType(), 32858);
    EXPECT_EQ(key.GetName(), "Key");
    EXPECT_EQ(key.GetPortCount(), 6);
    std::vector<PortInfo> ports;
    key.GetPortInfo(ports);
    const std::vector<PortInfo> expected = {{141, 1}, {142, 1}, {143, 1}, {144, 1}, {387, 9}, {145, 10}};
    EXPECT_EQ(ports, expected);
    EXPECT_EQ(key.PortIndexOf(&key.m_nKeyStatus), 4);
    EXPECT_EQ(key.PortIndexOf(&key.m_byKeyCode), 5);

    key.m_byKeyCode = 0x0D;
    EXPECT_EQ(key.GetPortValue(4).kind, ValueKind::NoValue);
    EXPECT_FALSE(key.GetPortValue(4).HasValue());
    EXPECT_EQ(key.GetPortValue(5).kind, ValueKind::None); // a touch key has no code
    EXPECT_FALSE(key.GetPortValue(5).HasValue());
    key.m_bTouchKey = 0;
    EXPECT_EQ(key.GetPortValue(5).kind, ValueKind::Byte);
    EXPECT_EQ(*key.GetPortValue(5).AsInteger(), 0x0D);
    EXPECT_EQ(key.GetPortValue(6).kind, ValueKind::Invalid);
}

TEST(KeyRecord, SavesItsClassBlockAfterTheBaseRecordAndReadsItBack)
{
    CUnitKey key;
    key.m_rect = {10, 20, 30, 40};
    key.m_bTouchKey = 0;
    key.m_nKeyStatus = 1;
    key.m_byKeyCode = 0x0D;
    const Bytes saved = UnitToBytes(key);
    const Bytes expected = Concat({
        DefaultBaseRecord(CUnitKey::kClassType, key.m_rect),
        {0x01, 0x00},   // class version
        {0x00},         // enter key
        {0x01},         // key status
        kUnboundLink,   // key-status link
        {0x0D},         // key code
        kUnboundLink,   // key-code link
    });
    EXPECT_EQ(saved, expected);
    std::string error;
    auto back = ReadPart<CUnitKey>(saved, &error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(back->m_bTouchKey, 0);
    EXPECT_EQ(back->m_nKeyStatus, 1);
    EXPECT_EQ(back->m_byKeyCode, 0x0D);
    EXPECT_EQ(back->m_rect, key.m_rect);
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(KeyRecord, AKeyOfATemplateKindSavedHiddenReadsBackShown)
{
    for (int kind : {CUnit::kNoKind, (1 << 16) | 5}) {
        CUnitKey key;
        key.m_nKind = kind;
        key.m_bShow = false;
        auto back = ReadPart<CUnitKey>(UnitToBytes(key));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_bShow, kind != CUnit::kNoKind);
    }
}

TEST(KeyRecord, ALaterClassVersionIsRefusedWithAMessage)
{
    CUnitKey key;
    Bytes saved = UnitToBytes(key);
    saved[kBaseRecordSize] = 0x02;
    std::string error;
    EXPECT_EQ(ReadPart<CUnitKey>(saved, &error), nullptr);
    EXPECT_NE(error.find("key part"), std::string::npos) << error;
    EXPECT_NE(error.find("version 2"), std::string::npos) << error;
}

TEST(KeyDownload, RecordsOfBothKindsAtTwoCoordinateWidths)
{
    enum class Kind { TouchUnbound, EnterUnbound, EnterCodeBound };
    for (int bits : {8, 16})
        for (Kind kind : {Kind::TouchUnbound, Kind::EnterUnbound, Kind::EnterCodeBound})
            for (bool statusBound : {false, true}) {
                SCOPED_TRACE(std::to_string(bits) + " bits, kind " + std::to_string(int(kind))
                             + (statusBound ? ", status bound" : ""));
                CUnitKey key;
                key.m_rect = {10, 20, 30, 40};
                key.m_byKeyCode = 0x0D;
                key.m_bTouchKey = kind == Kind::TouchUnbound ? 1 : 0;
                Bytes children = {0x00, 0x00, 0x00};
                if (kind == Kind::EnterCodeBound) {
                    key.m_linkKeyCode.var = key.AppendAttached(std::make_unique<PanelVar>());
                    children = Concat({{0x00, 0x00, 0x01}, kTestVarRecord});
                }
                if (statusBound) // an output: it never counts and is never written
                    key.m_linkKeyStatus.unit = &key;
                Bytes expected;
                if (kind == Kind::TouchUnbound)
                    expected = Concat({{0x22, 0x00}, children, Coord(bits, 10), Coord(bits, 20), Coord(bits, 40),
                                       Coord(bits, 30)});
                else if (kind == Kind::EnterUnbound)
                    expected = Concat({{0x23, 0x00}, children, Coord(bits, 10), Coord(bits, 20), {0x0D}});
                else
                    expected = Concat({{0x23, 0xFF}, children, Coord(bits, 10), kUnboundRef, Coord(bits, 20),
                                       kUnboundRef, {0x0D}, kVarRef});
                int counted = 0;
                EXPECT_EQ(DownloadOn(key, RecordPanel(bits, 24), &counted), expected);
                EXPECT_EQ(counted, static_cast<int>(expected.size()));
            }
}

TEST(KeyDownload, ABoundPositionWritesEveryPositionReference)
{
    CUnitKey key;
    key.m_rect = {10, 20, 30, 40};
    key.m_linkW.var = key.AppendAttached(std::make_unique<PanelVar>());
    const Bytes expected = Concat({{0x22, 0xFF, 0x00, 0x00, 0x01}, kTestVarRecord, Coord(16, 10), kUnboundRef,
                                   Coord(16, 20), kUnboundRef, Coord(16, 40), kUnboundRef, Coord(16, 30), kVarRef});
    EXPECT_EQ(DownloadOn(key, RecordPanel(16, 24)), expected);
}

TEST(KeyFold, AConstantKeyCodeIsTakenAndALinkWithoutValueCleared)
{
    CUnitAlterSwitch source; // its unbound index is an int constant
    source.m_nCurrent = 0x41;
    struct Case {
        int port;
        bool keptLink;
        int code;
    };
    const Case cases[] = {
        {CUnitAlter::kPortCondition, false, 0x41}, // a constant: taken
        {9, false, 0},                             // no such port: cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        CUnitKey key;
        key.m_bTouchKey = 0;
        key.m_linkKeyCode.unit = &source;
        key.m_linkKeyCode.byIndex = true;
        key.m_linkKeyCode.index = c.port;
        key.FoldConstantLinks();
        EXPECT_EQ(key.m_linkKeyCode.IsBound(), c.keptLink);
        EXPECT_EQ(key.m_byKeyCode, c.code);
    }
}

// A SWITCH whose constant index names no member: it goes from a download copy.
std::unique_ptr<CUnit> VanishingMember()
{
    auto alter = MakeAlter(false);
    alter->m_nCurrent = 3;
    return alter;
}

TEST(KeyCopy, AMemberThatGoesBecomesAPlaceholderAndTheKeyKeepsFourMembers)
{
    for (bool intoList : {false, true}) {
        SCOPED_TRACE(intoList ? "OptimizeInto" : "Optimize");
        auto key = std::make_unique<CUnitKey>();
        CUnit* first = AddMember<FilledMember>(*key, UnitRect{0, 0, 5, 5});
        key->AppendMember(VanishingMember());
        CUnit* third = AddMember<FilledMember>(*key, UnitRect{0, 0, 6, 6});
        CUnit* kept = key.get();
        std::vector<std::unique_ptr<CUnit>> result = OptimizeCopy(std::move(key), intoList);
        ASSERT_EQ(result.size(), 1u);
        ASSERT_EQ(result[0].get(), kept);
        const UnitList& members = kept->m_memberList;
        ASSERT_EQ(members.size(), 4u);
        EXPECT_EQ(CUnit::UnitAt(members, 0), first);
        EXPECT_EQ(CUnit::UnitAt(members, 1)->GetType(), CUnitNop::kClassType);
        EXPECT_EQ(CUnit::UnitAt(members, 2), third);
        EXPECT_EQ(CUnit::UnitAt(members, 3)->GetType(), CUnitNop::kClassType);
    }
}

TEST(KeyCopy, AKeyOfTwoMembersDownloadsFourAndOneOfFiveIsRefused)
{
    auto key = std::make_unique<CUnitKey>();
    key->m_rect = {10, 20, 30, 40};
    for (int i = 0; i < 2; ++i)
        key->AppendMember(std::make_unique<CUnitNop>());
    std::vector<std::unique_ptr<CUnit>> copy = OptimizeCopy(std::move(key), false);
    ASSERT_EQ(copy.size(), 1u);
    const Bytes nop = {0x0E, 0x00, 0x00, 0x00, 0x00};
    const Bytes expected = Concat({{0x22, 0x00, 0x04, 0x00}, nop, nop, nop, nop, {0x00}, Coord(8, 10),
                                   Coord(8, 20), Coord(8, 40), Coord(8, 30)});
    EXPECT_EQ(DownloadOn(*copy[0], RecordPanel(8, 24)), expected);

    CUnitKey five;
    for (int i = 0; i < 5; ++i)
        five.AppendMember(std::make_unique<CUnitNop>());
    panel::PanelSettings settings = RecordPanel(8, 24);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    ctx.screenId = 12;
    platform::ByteWriter out;
    try {
        WritePartDownload(five, out, ctx);
        ADD_FAILURE() << "a key of five members was written";
    } catch (const DownloadError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("screen 12"), std::string::npos) << text;
        EXPECT_NE(text.find("5 parts"), std::string::npos) << text;
    }
}

TEST(KeyEditing, TheCursorFollowsTheGripsOfTheNormalisedRectangle)
{
    struct Case {
        int x, y;
        int cursor;
    };
    const Case cases[] = {
        {100, 100, kCursorSizeNwse}, {130, 100, kCursorSizeNs},   {160, 100, kCursorSizeNesw},
        {160, 120, kCursorSizeWe},   {160, 140, kCursorSizeNwse}, {130, 140, kCursorSizeNs},
        {100, 140, kCursorSizeNesw}, {100, 120, kCursorSizeWe},   {120, 110, kCursorSizeAll},
        {300, 300, 0},               {90, 120, 0},
    };
    for (const UnitRect& rect : {UnitRect{100, 100, 60, 40}, UnitRect{160, 140, -60, -40}}) {
        CUnitKey key;
        key.m_rect = rect;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
            EXPECT_EQ(key.GetCursorAt(c.x, c.y), c.cursor);
        }
    }
}

platform::gui::Bitmap DrawKey(CUnitKey& key, const ViewState* state)
{
    platform::gui::Bitmap bitmap(40, 30, 32);
    platform::gui::Canvas dc(bitmap);
    if (state)
        dc.SetContext(state);
    key.Draw(dc, 1);
    return bitmap;
}

TEST(KeyEditing, TheDrawnMemberFollowsThePressedStatePreview)
{
    CUnitKey key;
    key.m_rect = {0, 0, 20, 10};
    AddMember<FilledMember>(key, UnitRect{0, 0, 20, 10}, kRed);
    ViewState pressed;
    pressed.statePreview = true;
    EXPECT_EQ(platform::gui::testing::PixelAt(DrawKey(key, nullptr), 5, 5), kRed);
    // No member 1: nothing while the preview is on.
    EXPECT_EQ(platform::gui::testing::PixelAt(DrawKey(key, &pressed), 5, 5), 0u);
    AddMember<FilledMember>(key, UnitRect{0, 0, 20, 10}, kGreen);
    EXPECT_EQ(platform::gui::testing::PixelAt(DrawKey(key, &pressed), 5, 5), kGreen);
    ViewState released;
    EXPECT_EQ(platform::gui::testing::PixelAt(DrawKey(key, &released), 5, 5), kRed);
    key.m_bShow = false;
    EXPECT_EQ(platform::gui::testing::CountPixels(DrawKey(key, &pressed), kGreen), 0);
}

TEST(KeyEditing, AKeyPlacedWithAClickIsAsLargeAsItsName)
{
    CUnitKey key;
    key.BeginCreate(12, 14);
    int state = 1;
    key.EndCreate(nullptr, 12, 14, &state);
    EXPECT_EQ(state, 0);
    const TextExtent extent = MeasureTextOnCanvas("Key");
    EXPECT_EQ(key.m_rect, (UnitRect{12, 14, extent.cx, extent.cy}));
    EXPECT_EQ(key.m_rcCommit, key.m_rect);
    // In a view, the view's measure.
    ContainerView view;
    platform::gui::Bitmap band(2, 2, 32);
    platform::gui::Canvas dc(band);
    key.BeginCreate(30, 40);
    key.DrawCreating(dc, 10, 20);
    state = 1;
    key.EndCreate(&view, 10, 20, &state);
    EXPECT_EQ(key.m_rect, (UnitRect{10, 20, ContainerView::kExtent.cx, ContainerView::kExtent.cy}));
}

TEST(KeyEditing, ResizingScalesTheMembersAndRepaintsTheOldAndNewPlaces)
{
    CUnitKey key;
    key.m_rect = {100, 200, 100, 50};
    FilledMember* member = AddMember<FilledMember>(key, UnitRect{110, 210, 40, 20});
    key.CommitRect();
    ContainerView view;
    key.DragHandle(&view, 100, 200, 110, 210, kGripTopLeft);
    EXPECT_EQ(key.m_rect, (UnitRect{110, 210, 90, 40}));
    EXPECT_EQ(member->m_rect, (UnitRect{119, 218, 36, 16}));
    EXPECT_EQ(view.repainted, (std::vector<UnitRect>{Widened({100, 200, 100, 50}, kGripHalfSize),
                                                     Widened({110, 210, 90, 40}, kGripHalfSize)}));
}

} // namespace
