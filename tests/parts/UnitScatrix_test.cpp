// The XY poly map: its ports and their values, folding, the saved block,
// the download record in its conditional forms, the preview and its sheet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/parts/PreviewRandom.h"
#include "editor/parts/UnitScatrix.h"
#include "editor/parts/UnitWnd.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/Pixels.h"
#include "support/RecordBytes.h"
#include "support/ValueVar.h"

namespace {

using ScatrixVar = ValueVar<9641>;
using S = CUnitScatrix;

// ---- Ports ------------------------------------------------------------------------------

TEST(XYPolyMap, SixteenPortsWithTheirCaptionsKindsAndValues)
{
    S part;
    EXPECT_EQ(part.GetName(), "XY Poly Map");
    EXPECT_EQ(part.GetType(), 32873);
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    const std::pair<int, int> expected[] = {{13, 1},      {14, 1},      {132, 10},    {133, 10},
                                            {58074, 9},   {58066, 0},   {136, 0},     {274, 0},
                                            {58067, 0},   {58068, 7},   {405, 10},    {58071, 10},
                                            {58072, 10},  {58069, 10},  {58070, 10},  {58075, 9}};
    // Stops the test on a wrong count, as the loop uses one index for both lists.
    ASSERT_EQ(infos.size(), std::size(expected));
    for (size_t i = 0; i < infos.size(); ++i) {
        EXPECT_EQ(infos[i].captionId, expected[i].first) << i;
        EXPECT_EQ(infos[i].kind, expected[i].second) << i;
    }
    // GetPort and PortIndexOf must undo each other. Two ports that shared one field would fail
    // here, because its address can lead back to only one index.
    for (int port = 0; port < part.GetPortCount(); ++port) {
        int* value = nullptr;
        ASSERT_TRUE(part.GetPort(port, &value, nullptr)) << port;
        EXPECT_EQ(part.PortIndexOf(value), port);
    }
}

TEST(XYPolyMap, PortValuesByPortAndRegisterControl)
{
    S part;
    // A back colour that is not the default shows that port 6 reads the field at the time of the
    // call.
    part.m_crBack = 0x123456;
    const struct {
        int port, kind;
        int64_t value;
    } withValue[] = {{5, ValueKind::Color, 0},           {6, ValueKind::Color, 0x123456}, {7, ValueKind::Color, 0},
                     {8, ValueKind::Color, 0},           {9, ValueKind::DWord, 2},        {10, ValueKind::DWord, 100},
                     {15, ValueKind::Byte, 0}};
    for (const auto& c : withValue) {
        const Value v = part.GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind) << c.port;
        ASSERT_NE(v.AsInteger(), nullptr) << c.port;
        EXPECT_EQ(*v.AsInteger(), c.value) << c.port;
    }
    // X and Y Pick Data are panel values like the data addresses.
    for (int port : {4, 11, 12, 13, 14})
        EXPECT_EQ(part.GetPortValue(port).kind, ValueKind::NoValue) << port;
    // Port 16 is the first index past the sixteen ports.
    EXPECT_EQ(part.GetPortValue(16).kind, ValueKind::Invalid);
    // Ports 9 and 15 gave 2 and 0 above. With register control on they have no value the editor
    // can know, so the answer depends on the flag as well as the port.
    part.m_bRegisterControl = 1;
    EXPECT_EQ(part.GetPortValue(9).kind, ValueKind::NoValue);
    EXPECT_EQ(part.GetPortValue(15).kind, ValueKind::NoValue);
}

TEST(XYPolyMap, FoldingTakesTheColoursTheDrawModeAndTheBufferSize)
{
    S part;
    // Folding has three outcomes. A value of the right kind is copied into the field and the link
    // cleared; NoValue, known only on the panel, leaves the link bound; None clears the link, as
    // the end of this test checks.
    auto* constant = static_cast<ScatrixVar*>(part.AppendAttached(std::make_unique<ScatrixVar>()));
    auto* panelOnly = static_cast<ScatrixVar*>(part.AppendAttached(std::make_unique<ScatrixVar>()));
    constant->value = Value::Integer(ValueKind::Color, 0x00FF00);
    panelOnly->value = Value::None(ValueKind::NoValue);
    part.m_linkBack.var = constant;
    part.m_linkFrame.var = panelOnly;
    part.FoldConstantLinks();
    EXPECT_EQ(part.m_crBack, 0x00FF00u);
    EXPECT_FALSE(part.m_linkBack.IsBound());
    EXPECT_EQ(part.m_linkFrame.var, panelOnly); // only the back colour's link was folded

    // The link is a pointer to a member, so one loop can bind a different link for each row.
    struct Case {
        const char* what;
        LinkRecord S::*link;
        Value given;
        bool folded;
    };
    // The kind must match exactly, not just the number: a draw mode of 1 folds as a byte but not
    // as a word, and a buffer size of 500 as a double word but not as an int. The last four links
    // stay bound although they are given a plain number.
    const Case cases[] = {
        {"draw mode, a byte", &S::m_linkDrawMode, Value::Integer(ValueKind::Byte, 1), true},
        {"draw mode, a word", &S::m_linkDrawMode, Value::Integer(ValueKind::Word, 1), false},
        {"buffer size, a double word", &S::m_linkBufferSize, Value::Integer(ValueKind::DWord, 500), true},
        {"buffer size, an int", &S::m_linkBufferSize, Value::Integer(ValueKind::Int, 500), false},
        {"X pick data", &S::m_linkXPickData, Value::Integer(ValueKind::Int, 1), false},
        {"Y data address", &S::m_linkYDataAddress, Value::Integer(ValueKind::Int, 1), false},
        {"first scan", &S::m_linkFirstScan, Value::Integer(ValueKind::Byte, 1), false},
        {"draw again", &S::m_linkDrawAgain, Value::Integer(ValueKind::Byte, 1), false},
    };
    for (const Case& c : cases) {
        // Each row has a new part, so no link from an earlier row is folded along with it.
        S p;
        auto* var = static_cast<ScatrixVar*>(p.AppendAttached(std::make_unique<ScatrixVar>()));
        var->value = c.given;
        (p.*c.link).var = var;
        p.FoldConstantLinks();
        EXPECT_EQ((p.*c.link).IsBound(), !c.folded) << c.what;
    }
    S p;
    auto* var = static_cast<ScatrixVar*>(p.AppendAttached(std::make_unique<ScatrixVar>()));
    var->value = Value::None(ValueKind::None);
    p.m_linkDrawMode.var = var;
    p.FoldConstantLinks();
    EXPECT_FALSE(p.m_linkDrawMode.IsBound()); // a link that gives nothing is cleared
}

TEST(XYPolyMap, ALinkFromAnotherPartToXPickDataSurvivesItsFolding)
{
    // The group's two links point at ports of its own member. Those ports give NoValue, and
    // folding must keep such links, or the group would lose its source on the panel.
    auto group = std::make_unique<CUnitWnd>();
    // The group owns the map; the returned pointer is kept to compare the links with.
    CUnit* map = group->AppendMember(std::make_unique<S>());
    group->m_linkTotal = LinkRecord{map, true, S::kPortXPickData, nullptr, nullptr};
    group->m_linkWindow = LinkRecord{map, true, S::kPortYPickData, nullptr, nullptr};
    group->FoldConstantLinks();
    EXPECT_EQ(group->m_linkTotal.unit, map);
    EXPECT_EQ(group->m_linkWindow.unit, map);
}

// ---- Saved block ----------------------------------------------------------------------------

TEST(XYPolyMapRecord, ANewMapsBlockByHandAndTheFirstScanValueUnsaved)
{
    S part;
    // The third number of a format is its upper limit and the fourth its lower one, so a new map
    // covers 0 to 100 on both axes.
    const Bytes formats = Concat({Le32(0), Le32(0), Le32(100), Le32(0)});
    const Bytes expected = Concat({
        DefaultBaseRecord(S::kClassType),
        {0x01, 0x00},               // version 1
        kUnboundLink,               // first scan link
        {0x00},                     // dynamic size
        Le32(100), kUnboundLink,    // buffer size
        Le32(0), kUnboundLink,      // register control, draw again link
        Le32(2), kUnboundLink,      // draw mode
        Le32(2), Le32(1),           // draw style, transparent
        Le32(0), kUnboundLink, Le32(0xFFFFFF), kUnboundLink, // frame, back
        Le32(0), kUnboundLink, Le32(0), kUnboundLink,        // fold, point
        Le32(4), {0x00},            // point size, shape
        Le32(1), {0x00},            // line width, style
        Le32(1), Le32(0), Le32(0),  // shared buffer, X and Y pick registers
        Le32(0), kUnboundLink, Le32(0), kUnboundLink, Le32(0), kUnboundLink, Le32(0), kUnboundLink,
        formats, formats,
    });
    const Bytes saved = UnitToBytes(part);
    EXPECT_EQ(saved, expected);
    // The size is worked out apart from the writing, so a field added to one and not to the other
    // shows up here.
    EXPECT_EQ(part.GetSaveSize(SaveScope(part)), static_cast<int>(saved.size()));

    auto linked = std::make_unique<S>();
    // The links need a target inside the saved part so that it can be found again on reading;
    // another map serves as that member.
    CUnit* var = linked->AppendMember(std::make_unique<S>());
    // The block holds the first scan link but not its value, so this 1 must come back as 0.
    linked->m_nFirstScan = 1;
    linked->m_linkFirstScan = LinkRecord{var, true, S::kPortDrawAgain, nullptr, nullptr};
    linked->m_linkYDataAddress = LinkRecord{var, true, S::kPortBufferSize, nullptr, nullptr};
    // Four different numbers, so that two fields exchanged on saving or reading cannot go
    // unnoticed.
    linked->m_yFormat = {3, 4, 200, 5};
    linked->m_nPointShape = 1;
    linked->m_bShareBuffer = 0;
    const Bytes bytes = UnitToBytes(*linked);
    EXPECT_EQ(linked->GetSaveSize(SaveScope(*linked)), static_cast<int>(bytes.size()));
    auto back = ReadPart<S>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nFirstScan, 0);
    // The links are compared with the member of the part read back. Holding the old pointer would
    // tie the new part to the first one.
    const CUnit* member = CUnit::UnitAt(back->m_memberList, 0);
    EXPECT_EQ(back->m_linkFirstScan.unit, member);
    EXPECT_EQ(back->m_linkFirstScan.index, S::kPortDrawAgain);
    EXPECT_EQ(back->m_linkYDataAddress.unit, member);
    EXPECT_EQ(back->m_yFormat.upper, 200);
    EXPECT_EQ(back->m_yFormat.lower, 5);
    EXPECT_EQ(back->m_nPointShape, 1);
    EXPECT_EQ(back->m_bShareBuffer, 0);
    EXPECT_EQ(UnitToBytes(*back), bytes);

    std::string error;
    Bytes newer = expected;
    // The block starts right after the base record with the low byte of its version, so this makes
    // it version 2.
    newer[kBaseRecordSize] = 0x02;
    EXPECT_EQ(ReadPart<S>(newer, &error), nullptr);
    EXPECT_NE(error.find("\"XY Poly Map\""), std::string::npos) << error;
}

// ---- Download record ----------------------------------------------------------------------------

std::unique_ptr<S> SampleMap(int share, int dynamic, int registerControl)
{
    // Builds a map whose fields mostly hold different numbers, so a field in the wrong place shows
    // in the bytes. The three arguments are the switches that decide which optional pieces the
    // record has.
    auto part = std::make_unique<S>();
    part->m_rect = {10, 20, 30, 40};
    part->m_nXPickReg = 7;
    part->m_nYPickReg = 8;
    part->m_xFormat = {1, 2, 100, 0};
    part->m_yFormat = {3, 4, 200, 5};
    part->m_bShareBuffer = share;
    part->m_bDynamicSize = dynamic;
    part->m_bRegisterControl = registerControl;
    return part;
}

TEST(XYPolyMapDownload, SharedAndSeparateBuffersDynamicSizeAndRegisterControlByHand)
{
    const Bytes none = kUnboundRef;
    struct Case {
        int share, dynamic, control;
        Bytes bufferTail, yPart, controlRefs;
    };
    // Each switch adds its own piece: a dynamic size puts an operand after the buffer size,
    // separate buffers add the Y register with two operands, and register control adds two more.
    // The last row turns on all three to check that they combine.
    const Case cases[] = {
        {1, 0, 0, {}, {}, {}},
        {0, 0, 0, {}, Concat({Le32(8), none, none}), {}},
        {1, 1, 0, none, {}, {}},
        {1, 0, 1, {}, {}, Concat({none, none})},
        {0, 1, 1, none, Concat({Le32(8), none, none}), Concat({none, none})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("shared " + std::to_string(c.share) + ", dynamic " + std::to_string(c.dynamic) + ", control "
                     + std::to_string(c.control));
        // The Y pick register is 8 in every row, but it is written only when the buffers are
        // separate; a shared buffer has just the X register, 7.
        auto part = SampleMap(c.share, c.dynamic, c.control);
        // The mode is FF although nothing is bound, so each coordinate and colour is followed by
        // an unbound operand. The height (40) comes before the width (30). In the formats the
        // first two numbers shrink to one byte each, while the limits keep four.
        const Bytes expected = Concat({
            {0x5B, 0xFF},                                     // code, mode: always with references
            {0x00, 0x00, 0x00},                               // no children
            Le16(10), none, Le16(20), none, Le16(40), none, Le16(30), none, // x, y, height, width
            none,                                             // first scan
            {uint8_t(c.dynamic)}, Le32(100), c.bufferTail,    // dynamic size, buffer size
            {uint8_t(c.share)}, Le32(7), none, none,          // shared, X pick register, X pick data, X address
            c.yPart,                                          // Y pick register, Y pick data, Y address
            {0x01, 0x02}, Le32(100), Le32(0),                 // X format
            {0x03, 0x04}, Le32(200), Le32(5),                 // Y format
            {0x02, uint8_t(c.control), 0x02},                 // draw style, register control, draw mode
            c.controlRefs,                                    // draw again, draw mode
            {0x01},                                           // transparent
            PanelBlack(24), none, {0xFF, 0xFF, 0xFF}, none,   // frame, back
            PanelBlack(24), none, PanelBlack(24), none,       // fold, point
            Le32(4), {0x00}, Le32(1), {0x00},                 // point size, shape, line width, style
        });
        EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24)), expected);
    }
}

TEST(XYPolyMapDownload, ALinkedBufferSizeIsReferencedOnlyWithDynamicSize)
{
    for (int dynamic : {0, 1}) {
        auto part = SampleMap(1, dynamic, 0);
        CUnit* var = part->AppendAttached(std::make_unique<TestVar>());
        part->m_linkBufferSize.var = var;
        const Bytes bytes = DownloadOn(*part, RecordPanel(8, 8));
        // Counts the bytes up to the end of the buffer size: code and mode 2, units 3, the
        // variable's record, four one-byte coordinates with a one-byte operand each, the first
        // scan operand 1, the dynamic flag 1 and the size 4. The coordinates take one byte only
        // because the panel is set to 8 bits.
        const size_t at = 2 + 3 + kTestVarRecord.size() + 4 * 2 + 1 + 1 + 4; // after the buffer size
        // Makes sure that the three bytes read below exist.
        ASSERT_GT(bytes.size(), at + 3);
        if (dynamic)
            EXPECT_EQ(Bytes(bytes.begin() + long(at), bytes.begin() + long(at) + 3), kVarRef);
        else
            EXPECT_EQ(bytes[at], 0x01) << "the shared-buffer byte follows at once";
    }
}

// ---- Preview and sheet ------------------------------------------------------------------------------

class XYPolyMapPreview : public ::testing::Test {
protected:
    // Runs before each test. Samples are percentages of the box, and the four colours differ from
    // each other and from the white ground, so each drawing step can be counted by its colour.
    void SetUp() override
    {
        part.m_rect = {10, 10, 80, 40};
        const int sx[] = {0, 25, 50, 75}, sy[] = {25, 50, 75, 50};
        std::copy(std::begin(sx), std::end(sx), part.m_nSampleX);
        std::copy(std::begin(sy), std::end(sy), part.m_nSampleY);
        part.m_crFrame = kFrame;
        part.m_crBack = kBack;
        part.m_crFold = kFold;
        part.m_crPoint = kPoint;
        part.m_nPointSize = 2;
        dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    }
    // With no rectangle given, the count covers the whole picture.
    int Count(ColorRef c, const platform::gui::Rect& r = {}) const
    {
        return platform::gui::testing::CountPixels(picture, c, r);
    }

    static constexpr ColorRef kFrame = 0x000080, kBack = 0x808000, kFold = 0x008000, kPoint = 0x0000FF;
    S part;
    // Declared before the canvas, which draws on it: members are built in this order and destroyed
    // in reverse, so the picture outlives the canvas.
    platform::gui::Bitmap picture{100, 60, 32};
    platform::gui::Canvas dc{picture};
};

TEST_F(XYPolyMapPreview, TheSeededSourceGivesTheSamePointsAndTheyMapIntoTheBox)
{
    // The constructor draws its sample points from the preview source, so the seed has to be set
    // before each part is made. Seeding only once would give the second part the numbers that
    // follow.
    preview_random::Seed(11);
    S a;
    preview_random::Seed(11);
    S b;
    for (int i = 0; i < S::kSampleCount; ++i) {
        EXPECT_EQ(a.m_nSampleX[i], b.m_nSampleX[i]);
        EXPECT_EQ(a.m_nSampleY[i], b.m_nSampleY[i]);
    }
    int x[4], y[4];
    // x grows from the left edge: 10 + 80 * 25 / 100 = 30. y is measured up from the bottom edge
    // at 50: a sample of 25 gives 50 - 40 * 25 / 100 = 40, and 75 gives 20.
    part.PreviewPoints(x, y);
    EXPECT_EQ(std::vector<int>(x, x + 4), (std::vector<int>{10, 30, 50, 70}));
    EXPECT_EQ(std::vector<int>(y, y + 4), (std::vector<int>{40, 30, 20, 30}));
}

TEST_F(XYPolyMapPreview, FrameFillLineAndMarksByStyle)
{
    part.Draw(dc, 0); // transparent, both: frame, line, square marks
    // The strip is the top edge of the box, one pixel high and 80 wide.
    EXPECT_GT(Count(kFrame, {10, 10, 90, 11}), 70);
    EXPECT_EQ(Count(kBack), 0);
    // A point size of 2 reaches two pixels to each side of (30, 30), a square of 4 * 4 = 16. The
    // line passes through the same point, so a full 16 means that the marks are drawn after it.
    EXPECT_EQ(Count(kPoint, {28, 28, 32, 32}), 16);
    // The line runs from (30, 30) to (50, 20), so its middle (40, 25) falls in this rectangle,
    // clear of the marks at both ends.
    EXPECT_GT(Count(kFold, {35, 20, 45, 30}), 0); // between the second and third point

    // Painted white again, or the marks of the first drawing would be counted with the second.
    dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.m_bTransparent = 0;
    part.m_nDrawStyle = S::kStyleFold;
    part.Draw(dc, 0);
    // The box has 80 * 40 = 3200 pixels, so this asks for about half of them in the back colour.
    EXPECT_GT(Count(kBack), 1500);
    EXPECT_EQ(Count(kPoint), 0);
    EXPECT_GT(Count(kFold), 0);

    dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.m_nDrawStyle = S::kStyleMarks;
    part.m_nPointShape = S::kShapeCircle;
    // The square for this size would be 8 * 8 = 64 pixels. A filled circle of radius 4 has about
    // 50, which lies between the two limits below.
    part.m_nPointSize = 4;
    part.Draw(dc, 0);
    EXPECT_EQ(Count(kFold), 0);
    const int circle = Count(kPoint, {26, 26, 34, 34});
    EXPECT_GT(circle, 20);
    EXPECT_LT(circle, 64); // round, not the square
}

TEST_F(XYPolyMapPreview, AStyleOrShapeOutsideTheListDrawsNothingOfThatStep)
{
    // 7 is none of the three styles. The frame does not depend on the style and is still drawn,
    // while the line and the marks are both left out.
    part.m_nDrawStyle = 7;
    part.Draw(dc, 0);
    EXPECT_GT(Count(kFrame), 0);
    EXPECT_EQ(Count(kFold) + Count(kPoint), 0);
    part.m_nDrawStyle = S::kStyleBoth;
    // An unknown shape drops the marks but not the line. The picture needs no new ground here,
    // since the drawing before left no line or mark pixels.
    part.m_nPointShape = 5;
    part.Draw(dc, 0);
    EXPECT_GT(Count(kFold), 0);
    EXPECT_EQ(Count(kPoint), 0);
    // Unlike the unknown values above, a hidden map draws nothing at all, not even its frame: all
    // 6000 pixels stay white.
    part.m_bShow = false;
    dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.Draw(dc, 0);
    EXPECT_EQ(Count(platform::gui::kWhite), 100 * 60);
}

TEST(XYPolyMapSheet, ItsOwnSheetHasThePositionPageAlone)
{
    S part;
    part.m_rect = {5, 6, 70, 80};
    platform::gui::testing::ModalScript script;
    script.ThenSheet([](platform::gui::PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "XY Poly Map");
        ASSERT_EQ(sheet.GetPageCount(), 1);
        auto* position = dynamic_cast<CPlacardCommon*>(sheet.GetPage(0));
        ASSERT_NE(position, nullptr);
        // The page takes its width from the part's rectangle as the sheet opens.
        EXPECT_EQ(position->m_nWidth, 70);
        sheet.PressCancel();
    });
    // The result is 1 although the sheet was cancelled, so it does not tell a caller whether OK
    // was pressed.
    EXPECT_EQ(part.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    // No step is left waiting, which proves that the sheet was opened and the checks inside it
    // ran.
    EXPECT_EQ(script.Pending(), 0);
}

} // namespace
