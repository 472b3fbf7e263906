// The XY trend: its record in both modes, one worked out byte for byte; the
// sampling pass against units that hand out a series of values (the end
// link true at once, one point, many, a link that never ends and stops at
// the bound); and the curve and the markers on a memory picture.
#include "runtime/RunXYTrend.h"

#include <gtest/gtest.h>

#include <functional>

#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunRecordBuilder.h"
#include "common/records/RecordCodes.h"
#include "platform/gui/testing/Pixels.h"

namespace {

namespace gui = platform::gui;
using gui::Rect;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;
using gui::testing::Picture;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr uint8_t kTrend = records::DownloadCode::XYTrend;
constexpr gui::ColorRef kPaper = Rgb(200, 200, 200), kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255);

// A unit whose every execution hands out the next value of its series: the
// value of the call's number, counted from 0 over the unit's life.
class SeriesUnit : public CRunUnit {
public:
    explicit SeriesUnit(const std::function<int(int)>* series) : m_series(series) {}
    bool GetProperty(int, CRunValue*) override { return false; }
    int Execute(RunContext*, gui::Canvas*, CRunValue* result) override
    {
        if (result)
            result->SetLong((*m_series)(m_calls));
        ++m_calls;
        return 1;
    }
    int m_calls = 0;

private:
    const std::function<int(int)>* m_series;
};

constexpr uint8_t kSeriesX = 0x71, kSeriesY = 0x72, kSeriesEnd = 0x73;

class XYTrendTest : public PartRecordTest {
protected:
    XYTrendTest()
    {
        UsePanelOfForm(data, kForm);
        for (auto [type, series] : {std::pair{kSeriesX, &xs}, {kSeriesY, &ys}, {kSeriesEnd, &ends}})
            registry.Register(type, [series] { return std::unique_ptr<CRunUnit>(new SeriesUnit(series)); });
        picture.Fill(kPaper);
    }

    // A linked trend at (10, 10), 40 wide and 30 high, whose x value, y value
    // and end flag are the series units (its children 1, 2 and 3).
    CRunXYTrend& Trend(uint8_t style, gui::ColorRef color = kRed, Rect area = {10, 10, 50, 40})
    {
        RunRecord r(kTrend, true, {RunRecord(kSeriesX), RunRecord(kSeriesY), RunRecord(kSeriesEnd)}, {}, kForm);
        r.Coord(area.left).Unbound().Coord(area.top).Unbound();
        r.Coord(area.Height()).Unbound().Coord(area.Width()).Unbound();
        r.Coord(0).UnitRef(1).Coord(0).UnitRef(2);
        r.U8(style).Color(color).Unbound().U16(0).U8(0).UnitRef(3);
        return dynamic_cast<CRunXYTrend&>(Load(r.Take()));
    }
    int Calls(CRunXYTrend& trend, int child) const
    {
        return dynamic_cast<SeriesUnit&>(*trend.m_children[static_cast<size_t>(child)]).m_calls;
    }
    int Draw(CRunXYTrend& trend) { return trend.Execute(&ctx, &canvas, nullptr); }
    // The series end after n points.
    void EndAfter(int n)
    {
        ends = [n](int call) { return call >= n ? 1 : 0; };
    }

    std::function<int(int)> xs = [](int call) { return call; };
    std::function<int(int)> ys = [](int) { return 0; };
    std::function<int(int)> ends = [](int) { return 1; };
    gui::Bitmap picture{120, 90};
    gui::Canvas canvas{picture};
};

// ---- Records ------------------------------------------------------------------------------

TEST_F(XYTrendTest, TheRecordIsReadToItsLastByteInBothModes)
{
    const gui::ColorRef a = Rgb(1, 2, 3);
    const RecordCase c{"xy trend", kTrend,
                       [=](ShapeRecord& r) {
                           r.Position(10, 20, 30, 40).Coord(5).Coord(6).U8(1, false).Color(a).U16(4464).U8(1);
                       },
                       {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 5}, {5, 6}, {6, 1}, {7, a}, {8, 4464}, {9, true}},
                       {}};
    ExpectReadInBothModes(c);
    CRunUnit& trend = *units.back();
    for (int refused : {-1, 10, 11}) {
        CRunValue v = Long(3);
        EXPECT_FALSE(trend.GetProperty(refused, &v)) << refused;
        EXPECT_EQ(v.GetKind(), kValueEmpty) << refused << " empties the value";
    }
}

TEST_F(XYTrendTest, ALinkedRecordByteForByte)
{
    // Type 0x51, mode 0xFF, no children, no sub-units; x 10, y 20, height 30,
    // width 40, x value 5, y value 6 (u16 each, each with an unbound operand);
    // style 1 (no operand); colour red (R, G, B) with an unbound operand;
    // the u16 field 4464 (0x1170, no operand); end flag 0 with an unbound operand.
    const Bytes bytes{0x51, 0xFF, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x14, 0x00, 0x00, 0x1E,
                      0x00, 0x00, 0x28, 0x00, 0x00, 0x05, 0x00, 0x00, 0x06, 0x00, 0x00, 0x01,
                      0xFF, 0x00, 0x00, 0x00, 0x70, 0x11, 0x00, 0x00};
    RunRecord r(kTrend, true, {}, {}, kForm);
    r.Coord(10).Unbound().Coord(20).Unbound().Coord(30).Unbound().Coord(40).Unbound();
    r.Coord(5).Unbound().Coord(6).Unbound().U8(1).Color(kRed).Unbound().U16(4464).U8(0).Unbound();
    EXPECT_EQ(r.Take(), bytes);
    auto& trend = dynamic_cast<CRunXYTrend&>(Load(bytes));
    EXPECT_TRUE(trend.IsLinked());
    EXPECT_EQ(trend.m_xValue.value, 5);
    EXPECT_EQ(trend.m_yValue.value, 6);
    EXPECT_EQ(trend.m_byStyle, 1);
    EXPECT_EQ(trend.m_color.value, kRed);
    EXPECT_EQ(trend.m_wField, 4464);
    EXPECT_EQ(trend.m_endFlag.value, 0);
    EXPECT_EQ(Draw(trend), 1);
    EXPECT_EQ(trend.m_nLastPoints, 0) << "an end flag whose operand does not evaluate starts no series";
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90);
}

TEST_F(XYTrendTest, AConstantRecordSamplesNothing)
{
    ShapeRecord r(kTrend, false);
    r.Position(10, 10, 30, 40).Coord(5).Coord(6).U8(1, false).Color(kRed).U16(0).U8(0);
    auto& trend = dynamic_cast<CRunXYTrend&>(Load(r.Take()));
    EXPECT_EQ(Draw(trend), 1);
    EXPECT_EQ(trend.m_nLastPoints, 0);
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90);
}

// ---- Sampling and drawing ---------------------------------------------------------------

TEST_F(XYTrendTest, TheSeriesOfAPassAndWhatItDraws)
{
    struct Case {
        const char* name;
        uint8_t style;
        int points;  // the series ends after so many
        int xStep;   // x of point i is i * xStep; y is 0
        int drawn;   // red pixels
    };
    const Case cases[] = {
        {"the end link true at once: nothing", 0, 0, 1, 0},
        {"the end link true at once, markers: nothing", 1, 0, 1, 0},
        {"one point in a line: nothing", 0, 1, 1, 0},
        {"one point as a marker: its row inside the rectangle", 1, 1, 1, 3},
        {"three points in a line: the end point stays out", 0, 3, 5, 10},
        {"three markers, their rows inside the rectangle", 1, 3, 5, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.Fill(kPaper);
        EndAfter(c.points);
        xs = [step = c.xStep](int call) { return call * step; };
        CRunXYTrend& trend = Trend(c.style);
        EXPECT_EQ(Draw(trend), 1);
        EXPECT_EQ(trend.m_nLastPoints, c.points);
        EXPECT_EQ(Calls(trend, 0), c.points) << "one x per point";
        EXPECT_EQ(Calls(trend, 1), c.points) << "one y per point";
        EXPECT_EQ(Calls(trend, 2), c.points + 1) << "the end link before the first point and after each";
        EXPECT_EQ(CountPixels(picture, kRed), c.drawn) << Picture(picture, {8, 30, 40, 44}, kRed);
        EXPECT_EQ(CountPixels(picture, kRed, {10, 39, 50, 40}), c.drawn) << "y = 0 is the row above the bottom";
        EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90 - c.drawn);
    }
}

TEST_F(XYTrendTest, ALineThroughThePointsAndMarkersAtThem)
{
    EndAfter(3);
    xs = [](int call) { return call == 0 ? 0 : 10; };
    ys = [](int call) { return call == 2 ? 10 : 0; };
    EXPECT_EQ(Draw(Trend(0)), 1);
    // (10, 39) to (20, 39) to (20, 29): the last point stays out.
    EXPECT_EQ(CountPixels(picture, kRed), 20) << Picture(picture, {8, 26, 24, 42}, kRed);
    EXPECT_EQ(CountPixels(picture, kRed, {10, 39, 20, 40}), 10);
    EXPECT_EQ(CountPixels(picture, kRed, {20, 30, 21, 40}), 10);
    EXPECT_EQ(PixelAt(picture, 20, 29), kPaper);

    picture.Fill(kBlue);
    ys = [](int) { return 20; };
    xs = [](int call) { return 10 * call; };
    EXPECT_EQ(Draw(Trend(1)), 1);
    // Markers at (10, 19), (20, 19), (30, 19): the outline of each 3 x 3
    // square in the colour; the middle pixel keeps what was there.
    EXPECT_EQ(CountPixels(picture, kRed), 3 * 8) << Picture(picture, {8, 16, 36, 24}, kRed);
    for (int x : {10, 20, 30}) {
        EXPECT_EQ(CountPixels(picture, kRed, {x, 19, x + 3, 22}), 8) << x;
        EXPECT_EQ(PixelAt(picture, x + 1, 20), kBlue) << x;
    }
}

TEST_F(XYTrendTest, OnlyThePartsRectangleIsChanged)
{
    EndAfter(2);
    xs = [](int call) { return call == 0 ? -20 : 80; };
    ys = [](int call) { return call == 0 ? 10 : 10; };
    EXPECT_EQ(Draw(Trend(0)), 1);
    // The line from (-10, 29) to (90, 29), cut to x 10 to 49.
    EXPECT_EQ(CountPixels(picture, kRed), 40) << Picture(picture, {0, 26, 100, 32}, kRed);
    EXPECT_EQ(CountPixels(picture, kRed, {10, 29, 50, 30}), 40);
}

TEST_F(XYTrendTest, ALinkThatNeverEndsStopsAtTheBound)
{
    ends = [](int) { return 0; };
    xs = [](int call) { return call % 40; };
    CRunXYTrend& trend = Trend(0);
    EXPECT_EQ(Draw(trend), 1);
    EXPECT_EQ(trend.m_nLastPoints, kXYTrendMaxPoints);
    EXPECT_EQ(Calls(trend, 0), kXYTrendMaxPoints);
    EXPECT_EQ(Calls(trend, 2), kXYTrendMaxPoints) << "the bound ends the pass as if the end link had turned true";
    EXPECT_EQ(CountPixels(picture, kRed), 40) << "the row drawn over and over";
    EXPECT_EQ(Draw(trend), 1);
    EXPECT_EQ(Calls(trend, 0), 2 * kXYTrendMaxPoints) << "every pass samples anew";
}

TEST_F(XYTrendTest, TheColourOfItsLinkAndNoTargetToDrawOn)
{
    operandValue = Colour(kBlue);
    EndAfter(1);
    RunRecord r(kTrend, true, {RunRecord(kSeriesX), RunRecord(kSeriesY), RunRecord(kSeriesEnd), RunRecord(kValueType)},
                {}, kForm);
    r.Coord(10).Unbound().Coord(10).Unbound().Coord(30).Unbound().Coord(40).Unbound();
    r.Coord(0).UnitRef(1).Coord(0).UnitRef(2).U8(1).Color(kRed).UnitRef(4).U16(0).U8(0).UnitRef(3);
    auto& trend = dynamic_cast<CRunXYTrend&>(Load(r.Take()));
    EXPECT_EQ(Draw(trend), 1);
    EXPECT_EQ(CountPixels(picture, kBlue), 3);
    EXPECT_EQ(CountPixels(picture, kRed), 0);
    ends = [](int call) { return call % 2; }; // one more point
    EXPECT_EQ(trend.Execute(&ctx, nullptr, nullptr), 1) << "without a target the pass samples and draws nothing";
    EXPECT_EQ(Calls(trend, 0), 2);
}

TEST_F(XYTrendTest, InAWindowTheTrendKeepsItsOwnPosition)
{
    screen.m_nLeft = 30;
    screen.m_nTop = 20;
    EndAfter(2);
    xs = [](int call) { return 10 * call; };
    EXPECT_EQ(Draw(Trend(0)), 1);
    EXPECT_EQ(CountPixels(picture, kRed, {10, 39, 20, 40}), 10) << "the holder's origin is not added";
}

} // namespace
