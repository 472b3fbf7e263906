// The window position (its coordinate, ports, saved block and record 0x34)
// and the XY trend (ports, folding, saved block, record 0x51 and preview).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "DashedOutline.h"
#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/PreviewRandom.h"
#include "editor/parts/UnitWnd.h"
#include "platform/TempFolder.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/RecordBytes.h"
#include "support/ValueVar.h"

namespace {

using WndVar = ValueVar<9631>;

// ---- The window coordinate -------------------------------------------------------------------

// A project on a panel whose hmi.ini gives window spaces 5 (across) and 4
// (down) and margins 7 and 9.
class WindowCoordinate : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string ini = folder.Write("hmi.ini", "[generate]\r\nWindowHorSpace=5\r\nWindowVerSpace=4\r\n"
                                                        "MarginHorSpace=7\r\nMarginVerSpace=9\r\n");
        panel::LoadPanelIni(ini, project.panel);
        ASSERT_EQ(project.panel.GetWindowHorSpace(), 5);
        ASSERT_EQ(project.panel.GetMarginVerSpace(), 9);
        part.BindProject(&project);
    }

    // The coordinate for a part spanning `from` to `to` on the axis.
    int64_t At(int direction, int from, int to, int total, int window)
    {
        part.m_byDirection = direction;
        part.m_rect = direction == 0 ? UnitRect{from, 30, to - from, 20} : UnitRect{30, from, 20, to - from};
        part.m_nTotalLength = total;
        part.m_nWindowWidth = window;
        const Value v = part.GetVarValue();
        EXPECT_EQ(v.kind, ValueKind::Int);
        return v.AsInteger() ? *v.AsInteger() : -99999;
    }

    testing_support::TempFolder folder;
    ProjectContext project;
    CUnitWnd part;
};

TEST_F(WindowCoordinate, TheFourPlacesAcrossAndDown)
{
    struct Case {
        const char* what;
        int from, to, total, window;
        int64_t across, down;
    };
    const Case cases[] = {
        // a = to - (total - window - space), b = window + space - from
        {"fits after the part", 100, 300, 800, 200, 305, 304},
        {"fits before the part", 650, 750, 800, 200, 445, 446},
        {"fits neither, less overflow before", 150, 700, 800, 300, 7, 9},
        {"fits neither, less overflow after", 50, 600, 800, 300, 800 - 300 - 7, 800 - 300 - 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(At(0, c.from, c.to, c.total, c.window), c.across) << c.what;
        EXPECT_EQ(At(1, c.from, c.to, c.total, c.window), c.down) << c.what;
    }
    EXPECT_EQ(At(2, 100, 300, 800, 200), 304); // any other direction is down
}

TEST_F(WindowCoordinate, LinkedLengthsAreUsedAndPanelOnlyKindsPassThrough)
{
    auto* var = static_cast<WndVar*>(part.AppendAttached(std::make_unique<WndVar>()));
    part.m_linkTotal.var = var;
    var->value = Value::Integer(ValueKind::Word, 800);
    EXPECT_EQ(At(0, 100, 300, 0, 200), 305);
    for (int kind : {ValueKind::NoValue, ValueKind::Invalid}) {
        var->value = Value::None(kind);
        part.m_linkTotal.var = var;
        part.m_linkWindow.Clear();
        EXPECT_EQ(part.GetVarValue().kind, kind);
        part.m_linkTotal.Clear();
        part.m_linkWindow.var = var;
        EXPECT_EQ(part.GetVarValue().kind, kind);
    }
}

// ---- Window position: ports and records --------------------------------------------------------

TEST(WindowPosition, SixCoordinatePortsWithTheirOwnValues)
{
    CUnitWnd part;
    EXPECT_EQ(part.GetName(), "Window Position");
    EXPECT_EQ(part.GetType(), 32942);
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    const int captions[] = {13, 14, 132, 133, 191, 192};
    ASSERT_EQ(infos.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(infos[i].captionId, captions[i]) << i;
        EXPECT_EQ(infos[i].kind, 1) << i;
    }
    part.m_nTotalLength = 800;
    int* value = nullptr;
    ASSERT_TRUE(part.GetPort(4, &value, nullptr));
    EXPECT_EQ(value, &part.m_nTotalLength);
    EXPECT_EQ(part.PortIndexOf(&part.m_nWindowWidth), 5);
    const Value v = part.GetPortValue(4);
    EXPECT_EQ(v.kind, ValueKind::Own);
    EXPECT_EQ(*v.AsInteger(), 800);
    EXPECT_EQ(part.GetPortValue(6).kind, ValueKind::Invalid);

    auto* var = static_cast<WndVar*>(part.AppendAttached(std::make_unique<WndVar>()));
    var->value = Value::Integer(ValueKind::Int, 640);
    part.m_linkWindow.var = var;
    part.m_linkTotal.var = var;
    EXPECT_EQ(part.GetPortValue(5).kind, ValueKind::Int);
    part.FoldConstantLinks();
    EXPECT_EQ(part.m_nWindowWidth, 640);
    EXPECT_EQ(part.m_nTotalLength, 640);
    EXPECT_FALSE(part.m_linkWindow.IsBound());
    var->value = Value::None(ValueKind::NoValue);
    part.m_linkWindow.var = var;
    part.FoldConstantLinks();
    EXPECT_TRUE(part.m_linkWindow.IsBound()); // a value only the panel has stays linked
}

std::unique_ptr<CUnitWnd> SampleWnd()
{
    auto part = std::make_unique<CUnitWnd>();
    part->m_rect = {10, 20, 30, 40};
    part->m_nTotalLength = 800;
    part->m_nWindowWidth = 200;
    part->m_byDirection = 1;
    return part;
}

TEST(WindowPosition, RecordsInModeZeroAndLinkedByHand)
{
    auto part = SampleWnd();
    const Bytes plain = Concat({
        {0x34, 0x00},                       // code, mode: nothing linked
        {0x00, 0x00, 0x00},                 // no members, no attached units
        Le16(10), Le16(20), Le16(40), Le16(30), // x, y, height, width
        Le16(800), Le16(200),               // total length, window width
        {0x01},                             // direction
    });
    EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24)), plain);
    EXPECT_EQ(DownloadOn(*part, RecordPanel(8, 24)),
              Concat({{0x34, 0x00, 0x00, 0x00, 0x00}, {10, 20, 40, 30}, {0x20, 0xC8}, {0x01}}));

    CUnit* var = part->AppendAttached(std::make_unique<TestVar>());
    part->m_linkWindow.var = var;
    const Bytes linked = Concat({
        {0x34, 0xFF},
        {0x00, 0x00, 0x01}, kTestVarRecord,
        Le16(10), kUnboundRef, Le16(20), kUnboundRef, Le16(40), kUnboundRef, Le16(30), kUnboundRef,
        Le16(800), kUnboundRef, Le16(200), kVarRef,
        {0x01},
    });
    EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24)), linked);
    part->m_linkWindow.Clear();
    part->m_linkX.var = var; // a geometry link also takes the record to mode 0xFF
    EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24))[1], 0xFF);
}

TEST(WindowPosition, TheBlockByHandAndBackAndANewerOneRefused)
{
    auto part = SampleWnd();
    part->m_rect = {};
    const Bytes expected = Concat({DefaultBaseRecord(CUnitWnd::kClassType), {0x01, 0x00}, {0x01}, Le32(800),
                                   Le32(200), kUnboundLink, kUnboundLink});
    const Bytes saved = UnitToBytes(*part);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(part->GetSaveSize(SaveScope(*part)), static_cast<int>(saved.size()));
    auto back = ReadPart<CUnitWnd>(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_byDirection, 1);
    EXPECT_EQ(back->m_nTotalLength, 800);
    EXPECT_EQ(back->m_nWindowWidth, 200);
    EXPECT_EQ(UnitToBytes(*back), saved);

    // A link to a member comes back.
    CUnit* member = part->AppendMember(std::make_unique<CUnitWnd>());
    part->m_linkTotal = LinkRecord{member, true, CUnitWnd::kPortWindow, nullptr, nullptr};
    auto linked = ReadPart<CUnitWnd>(UnitToBytes(*part));
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->m_linkTotal.unit, CUnit::UnitAt(linked->m_memberList, 0));
    EXPECT_EQ(linked->m_linkTotal.index, CUnitWnd::kPortWindow);

    std::string error;
    Bytes newer = expected;
    newer[kBaseRecordSize] = 0x02;
    EXPECT_EQ(ReadPart<CUnitWnd>(newer, &error), nullptr);
    EXPECT_NE(error.find("\"Window Position\""), std::string::npos) << error;
}

TEST(WindowPosition, TheDashedBoxIsDrawnOnlyWhenShown)
{
    CUnitWnd part;
    platform::gui::Bitmap picture(100, 60, 32);
    ExpectDashedOutlineOnlyWhenShown(part, picture);
    EXPECT_GT(platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {11, 11, 69, 39}), 0); // "WinPos"
}

// ---- XY trend -------------------------------------------------------------------------------

std::unique_ptr<CUnitXYTrend> SampleXY()
{
    auto t = std::make_unique<CUnitXYTrend>();
    t->m_rect = {10, 20, 30, 40};
    t->m_nHorDistance = 3;
    t->m_nVerDistance = 4;
    t->m_nPattern = 1;
    t->m_crColor = kRecordRed;
    t->m_nDataCount = 70000;
    t->m_nPickOver = 1;
    return t;
}

TEST(XYTrend, PortsAgreeWithTheirValuesAndKinds)
{
    CUnitXYTrend part;
    EXPECT_EQ(part.GetName(), "XYTrend");
    EXPECT_EQ(part.GetType(), 32838);
    EXPECT_EQ(part.m_nPattern, 0);
    EXPECT_EQ(part.m_crColor, 0u);
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    const std::pair<int, int> expected[] = {{13, 1},    {14, 1},  {132, 10}, {133, 10},   {57969, 10},
                                            {57970, 10}, {186, 7}, {130, 0},  {187, 10}, {57971, 9}};
    ASSERT_EQ(infos.size(), std::size(expected));
    for (size_t i = 0; i < infos.size(); ++i) {
        EXPECT_EQ(infos[i].captionId, expected[i].first) << i;
        EXPECT_EQ(infos[i].kind, expected[i].second) << i;
    }
    for (int port = 0; port < part.GetPortCount(); ++port) {
        int* value = nullptr;
        ASSERT_TRUE(part.GetPort(port, &value, nullptr)) << port;
        EXPECT_EQ(part.PortIndexOf(value), port);
    }
    EXPECT_EQ(part.PortIndexOf(&part.m_nPattern), 6);
    EXPECT_EQ(part.PortIndexOf(reinterpret_cast<int*>(&part.m_crColor)), 7);

    auto sample = SampleXY();
    sample->m_nPattern = 0x101;
    for (int port : {4, 5, 8, 9})
        EXPECT_EQ(sample->GetPortValue(port).kind, ValueKind::NoValue) << port;
    EXPECT_EQ(sample->GetPortValue(6).kind, ValueKind::Byte);
    EXPECT_EQ(*sample->GetPortValue(6).AsInteger(), 1); // the low byte
    EXPECT_EQ(sample->GetPortValue(7).kind, ValueKind::Color);
    EXPECT_EQ(*sample->GetPortValue(7).AsInteger(), kRecordRed);
    EXPECT_EQ(sample->GetPortValue(10).kind, ValueKind::Invalid);
}

TEST(XYTrend, FoldingTakesTheColourAndTheDistancesOnly)
{
    auto part = SampleXY();
    auto* var = static_cast<WndVar*>(part->AppendAttached(std::make_unique<WndVar>()));
    var->value = Value::Integer(ValueKind::Int, 9);
    for (LinkRecord* link : {&part->m_linkHorDistance, &part->m_linkVerDistance, &part->m_linkPattern,
                             &part->m_linkDataCount, &part->m_linkPickOver})
        link->var = var;
    part->FoldConstantLinks();
    EXPECT_EQ(part->m_nHorDistance, 9);
    EXPECT_EQ(part->m_nVerDistance, 9);
    EXPECT_FALSE(part->m_linkHorDistance.IsBound());
    EXPECT_FALSE(part->m_linkVerDistance.IsBound());
    EXPECT_TRUE(part->m_linkPattern.IsBound());
    EXPECT_TRUE(part->m_linkDataCount.IsBound());
    EXPECT_TRUE(part->m_linkPickOver.IsBound());
    EXPECT_EQ(part->m_nPattern, 1);
    var->value = Value::Integer(ValueKind::Color, 0x00FF00);
    part->m_linkColor.var = var;
    part->FoldConstantLinks();
    EXPECT_EQ(part->m_crColor, 0x00FF00u);
    EXPECT_FALSE(part->m_linkColor.IsBound());
}

TEST(XYTrend, RecordsUnlinkedAndWithOnlyHorDistanceLinked)
{
    auto part = SampleXY();
    EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24)),
              Concat({{0x51, 0x00, 0x00, 0x00, 0x00},
                      Le16(10), Le16(20), Le16(40), Le16(30), Le16(3), Le16(4), // area, distances
                      {0x01},                                                   // pattern
                      PanelRed(24),                                             // colour
                      Le16(4464),                                               // 70000, low 16 bits
                      {0x01}}));                                                // Pick Over
    CUnit* var = part->AppendAttached(std::make_unique<TestVar>());
    part->m_linkHorDistance.var = var;
    for (int bits : {8, 16, 32}) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(DownloadOn(*part, RecordPanel(bits, 16)),
                  Concat({{0x51, 0xFF}, {0x00, 0x00, 0x01}, kTestVarRecord,
                          Coord(bits, 10), kUnboundRef, Coord(bits, 20), kUnboundRef,
                          Coord(bits, 40), kUnboundRef, Coord(bits, 30), kUnboundRef,
                          Coord(bits, 3), kVarRef, Coord(bits, 4), kUnboundRef,
                          {0x01},                         // pattern, no reference
                          PanelRed(16), kUnboundRef,      // colour
                          Le16(4464),                     // count, no reference
                          {0x01}, kUnboundRef}));         // Pick Over
    }
    part->m_linkHorDistance.Clear();
    part->m_linkPattern.var = var; // a link the record carries no reference of still sets the mode
    EXPECT_EQ(DownloadOn(*part, RecordPanel(16, 24))[1], 0xFF);
}

TEST(XYTrend, TheBlockListsPortsFourToNineAndSnapsTheColourOnLoad)
{
    auto part = SampleXY();
    part->m_rect = {};
    part->m_crColor = 0x000010; // near black
    const Bytes expected = Concat({DefaultBaseRecord(CUnitXYTrend::kClassType), {0x01, 0x00},
                                   Le32(3), kUnboundLink, Le32(4), kUnboundLink, Le32(1), kUnboundLink,
                                   Le32(0x10), kUnboundLink, Le32(70000), kUnboundLink, Le32(1), kUnboundLink});
    const Bytes saved = UnitToBytes(*part);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(part->GetSaveSize(SaveScope(*part)), static_cast<int>(saved.size()));

    ProjectContext project;
    project.panel = RecordPanel(16, 8); // palette of black and red
    size_t pos = 0;
    std::unique_ptr<CUnit> unit = BytesToUnit(saved, pos, &project);
    auto* back = dynamic_cast<CUnitXYTrend*>(unit.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_crColor, 0x000000u);
    EXPECT_EQ(back->m_nDataCount, 70000);
    EXPECT_EQ(back->m_nPickOver, 1);
    auto plain = ReadPart<CUnitXYTrend>(saved); // no palette: as saved
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(UnitToBytes(*plain), saved);

    std::string error;
    Bytes newer = expected;
    newer[kBaseRecordSize] = 0x02;
    EXPECT_EQ(ReadPart<CUnitXYTrend>(newer, &error), nullptr);
    EXPECT_NE(error.find("\"XYTrend\""), std::string::npos) << error;
}

TEST(XYTrend, PreviewPointsFromTheSeededSourceInBothPatterns)
{
    preview_random::Seed(3);
    CUnitXYTrend part;
    preview_random::Seed(3);
    CUnitXYTrend same;
    for (int i = 0; i < CUnitXYTrend::kSampleCount; ++i) {
        EXPECT_EQ(part.m_nSampleX[i], same.m_nSampleX[i]);
        EXPECT_EQ(part.m_nSampleY[i], same.m_nSampleY[i]);
    }

    // In (0, 0, 90, 50): x = 90 s / 100, y = 50 - 50 s / 100.
    const int sx[] = {0, 30, 60, 90}, sy[] = {10, 50, 20, 80};
    std::copy(std::begin(sx), std::end(sx), part.m_nSampleX);
    std::copy(std::begin(sy), std::end(sy), part.m_nSampleY);
    part.m_rect = {0, 0, 90, 50};
    part.m_crColor = kRecordRed;
    int x[4], y[4];
    part.PreviewPoints(x, y);
    EXPECT_EQ(std::vector<int>(x, x + 4), (std::vector<int>{0, 27, 54, 81}));
    EXPECT_EQ(std::vector<int>(y, y + 4), (std::vector<int>{45, 25, 40, 10}));

    using platform::gui::testing::CountPixels;
    platform::gui::Bitmap picture(100, 60, 32);
    platform::gui::Canvas dc(picture);
    dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.Draw(dc, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(platform::gui::testing::PixelAt(picture, x[i], y[i]), kRecordRed) << i;
    EXPECT_EQ(CountPixels(picture, kRecordRed, {0, 0, 100, 9}), 0);

    dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.m_nPattern = CUnitXYTrend::kPatternDot;
    part.Draw(dc, 0);
    EXPECT_EQ(CountPixels(picture, kRecordRed), 3 * 16 + 8); // the first square half outside
    EXPECT_EQ(CountPixels(picture, kRecordRed, {25, 23, 29, 27}), 16);

    dc.FillRect({0, 0, 100, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.m_nPattern = 2;
    part.Draw(dc, 0);
    EXPECT_EQ(CountPixels(picture, kRecordRed), 0);
}

} // namespace
