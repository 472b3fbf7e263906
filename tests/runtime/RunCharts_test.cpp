// The trend map, the benchmark, the time chart and the XY poly map at run
// time: every shape of record their writers give, worked out by hand, read
// to its last byte in a screen whose next part, a panel write, still runs;
// the benchmark's record byte for byte and its attributes; and the drawing
// on a memory picture (right and bottom edges outside, as our canvas draws):
// the trend map's line, dots and columns through a data block at the pixels
// worked out by hand, the time chart's axes and grid, the XY poly map's box,
// polyline and marks.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>

#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunPayload.h"
#include "RunRecordBuilder.h"
#include "common/RunValue.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunActBenchmark.h"
#include "runtime/RunScatrix.h"
#include "runtime/RunScreen.h"
#include "runtime/RunTimeChart.h"
#include "runtime/RunTrend.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;
using gui::testing::Picture;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr uint8_t kBenchmark = records::OpcodeByte(records::StatementOpcode::Benchmark);
// A second value unit, for the parts that read two data operands.
constexpr uint8_t kSecondValueType = 0x71;

constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr gui::ColorRef kPaper = Rgb(200, 200, 200), kYellow = Rgb(255, 255, 0), kBlack = Rgb(0, 0, 0);

// The panel write that stands behind each record: 0x1234 into PSW 50.
constexpr int kBehindWord = 50;
Bytes WriteBehind()
{
    return RunRecord(code::WritePanel, false, {}, {}, kForm)
        .U8(3).U8(1).U32(kBehindWord).U32(records::kNoField).U16(1)   // word access, PSW 50, B, count
        .U16(2).Raw({0x34, 0x12});                                    // the data
}

CRunValue Block(const Bytes& bytes)
{
    CRunValue v;
    v.SetData(static_cast<int>(bytes.size()), bytes.data());
    return v;
}

class ChartTest : public PartRecordTest {
protected:
    ChartTest()
    {
        UsePanelOfForm(data, kForm);
        data.Psw().Create(100);
        registry.Register(kSecondValueType, [this] {
            auto unit = std::make_unique<ValueUnit>();
            unit->value.Copy(secondValue);
            return std::unique_ptr<CRunUnit>(std::move(unit));
        });
        picture.Fill(kPaper);
    }

    // A record in the test panel's form, linked (the writers' mode) unless said.
    static RunRecord Record(uint8_t type, bool linked = true, const std::vector<Bytes>& children = {})
    {
        return RunRecord(type, linked, children, {}, kForm);
    }

    // The record as the first part of a screen with the panel write behind
    // it: read to the end of the screen, run, and the write done.
    CRunScreen& InScreen(const Bytes& record)
    {
        screens.push_back(std::make_unique<CRunScreen>(1, 320, 240));
        CRunScreen& s = *screens.back();
        const Bytes bytes = ScreenRecord(kForm, kPaper, {{1, record}, {1, WriteBehind()}});
        platform::ByteReader in(bytes);
        ReadBlockSizes sizes;
        s.Load(in, data, registry, sizes);
        EXPECT_TRUE(in.atEnd()) << "the screen is read to its last byte";
        data.Psw().SetWord(kBehindWord, 0);
        EXPECT_EQ(s.Run(&ctx, &canvas), 1);
        EXPECT_EQ(data.Psw().GetWord(kBehindWord), 0x1234) << "the part behind still runs";
        return s;
    }

    int Draw(const Bytes& bytes)
    {
        picture.Fill(kPaper);
        CRunValue result = Long(5);
        const int answer = Load(bytes).Execute(&ctx, &canvas, &result);
        EXPECT_EQ(result.GetKind(), kValueEmpty) << "the result value is emptied";
        return answer;
    }

    CRunValue secondValue;
    std::vector<std::unique_ptr<CRunScreen>> screens;
    gui::Bitmap picture{120, 90};
    gui::Canvas canvas{picture};
};

// ---- Trend map ------------------------------------------------------------------------------

struct TrendFields {
    int x = 10, y = 20, height = 51, width = 41;
    uint16_t total = 5, real = 5;
    uint8_t pattern = 0;
    gui::ColorRef color = kRed;
    uint8_t direction = 0, order = 0, align = 0;
    int distance = 3;
    uint8_t refPoint = 1, dataBlock = 7, valueType = 2;
    uint32_t data = 0;
    bool bound = true; // the data block names the value unit, the record's child
};

// The trend map's record as the editor writes it: mode 0xFF, an operand
// after x, y, height, width, real data count, colour, distance and data block.
Bytes TrendRecord(const TrendFields& f)
{
    RunRecord r = RunRecord(code::Trend, true, f.bound ? std::vector<Bytes>{RunRecord(kValueType)} : std::vector<Bytes>{},
                            {}, kForm);
    r.Coord(f.x).Unbound().Coord(f.y).Unbound().Coord(f.height).Unbound().Coord(f.width).Unbound();
    r.U16(f.total).U16(f.real).Unbound().U8(f.pattern).Color(f.color).Unbound();
    r.U8(f.direction).U8(f.order).U8(f.align).Coord(f.distance).Unbound().U8(f.refPoint);
    r.U8(f.dataBlock);
    if (f.bound)
        r.UnitRef(1);
    else
        r.Unbound();
    return r.U8(f.valueType).Value(f.data, 1 << (f.valueType - 2));
}

TEST_F(ChartTest, TheTrendMapIsReadInEachValueWidthWithItsAttributes)
{
    for (uint8_t type : {2, 3, 4}) {
        SCOPED_TRACE(type);
        TrendFields f;
        f.valueType = type;
        f.data = type == 2 ? 0x81 : type == 3 ? 0x8123 : 0x81234567;
        CRunScreen& s = InScreen(TrendRecord(f));
        ASSERT_EQ(s.m_parts.size(), 2u);
        auto* trend = dynamic_cast<CRunTrend*>(s.m_parts[0].get());
        ASSERT_TRUE(trend);
        EXPECT_TRUE(trend->m_dataBlock.op.IsBound());
        ExpectAttributes(*trend, {{0, 10}, {1, 20}, {2, 51}, {3, 41}, {4, 0}, {5, kRed},
                                  {6, static_cast<int>(f.data)}, {7, 7}, {8, type - 2}, {9, 0}, {10, 3},
                                  {11, 0}, {12, 0}, {13, 5}, {14, 5}});
        CRunValue v;
        EXPECT_FALSE(trend->GetProperty(15, &v));
    }
}

TEST_F(ChartTest, ATrendMapOfAnUnknownValueTypeIsRefused)
{
    for (uint8_t type : {0, 1, 5}) {
        const Bytes good = TrendRecord(TrendFields{});
        Bytes bytes(good.begin(), good.end() - 2); // up to the value type
        bytes.push_back(type);
        bytes.push_back(0);
        platform::ByteReader in(bytes);
        RunLoad load(in, registry, data);
        EXPECT_THROW(CreateRunUnit(load), records::RecordFormatError) << int(type);
    }
}

// The red pixels a trend map draws from its data block, at the points worked out by hand.
struct TrendDrawCase {
    const char* name;
    std::function<void(TrendFields&)> fields;
    Bytes block;
    std::vector<gui::Point> red;     // pixels that must be red
    std::vector<gui::Point> paper;   // pixels that must stay paper
    int count;                       // every red pixel
};

TEST_F(ChartTest, TheTrendMapDrawsItsDataBlockAtThePixelsWorkedOutByHand)
{
    // The part at (10, 20), 41 wide, 51 high: places p of 5 at x = 10 + p x 40 / 4,
    // a byte v at y = 70 - v x 50 / 255.
    const Bytes bytes{0, 51, 102, 153, 255};
    const TrendDrawCase cases[] = {
        {"fold line: each segment without its end", [](TrendFields&) {}, bytes,
         {{10, 70}, {15, 65}, {20, 60}, {30, 50}, {40, 40}, {45, 30}}, {{50, 20}, {11, 71}},
         10 + 10 + 10 + 20},
        {"dots: 4 x 4 from (x - 2, y - 2)", [](TrendFields& f) { f.pattern = 1; }, bytes,
         {{8, 68}, {11, 71}, {48, 18}, {51, 21}}, {{12, 72}, {7, 67}, {52, 22}}, 5 * 16},
        {"columns: two pixels from each point to the bottom", [](TrendFields& f) { f.pattern = 2; }, bytes,
         {{9, 70}, {10, 70}, {19, 60}, {20, 70}, {49, 20}, {50, 70}}, {{9, 69}, {11, 70}, {49, 19}, {50, 71}},
         2 * (1 + 11 + 21 + 31 + 51)},
        {"another pattern draws nothing", [](TrendFields& f) { f.pattern = 3; }, bytes, {}, {}, 0},
        {"right to left", [](TrendFields& f) { f.order = 1; }, bytes,
         {{50, 70}, {40, 60}, {30, 50}, {20, 40}}, {{10, 20}}, 50},
        {"at the tail of nine places: x = 10 + p x 40 / 8 from place 4",
         [](TrendFields& f) { f.total = 9; f.align = 2; f.pattern = 1; }, bytes,
         {{28, 68}, {33, 58}, {38, 48}, {43, 38}, {48, 18}}, {}, 5 * 16},
        {"in the middle of nine places, from place 2",
         [](TrendFields& f) { f.total = 9; f.align = 1; f.pattern = 1; }, bytes,
         {{18, 68}, {23, 58}, {28, 48}, {33, 38}, {38, 18}}, {}, 5 * 16},
        {"words: v x 50 / 65535", [](TrendFields& f) { f.valueType = 3; f.real = 3; f.total = 3; f.pattern = 1; },
         {0, 0, 0, 0x80, 0xFF, 0xFF}, {{8, 68}, {28, 43}, {48, 18}}, {}, 3 * 16},
        {"double words: v x 50 / 0xFFFFFFFF",
         [](TrendFields& f) { f.valueType = 4; f.real = 2; f.total = 2; f.pattern = 1; },
         {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, {{8, 68}, {48, 18}}, {}, 2 * 16},
        {"a vertical axis: y = 20 + p x 50 / 4, x = 10 + v x 40 / 255",
         [](TrendFields& f) { f.direction = 1; f.pattern = 1; }, bytes,
         {{8, 18}, {16, 30}, {24, 43}, {32, 55}, {48, 68}}, {}, 5 * 16},
        {"vertical columns from the left edge",
         [](TrendFields& f) { f.direction = 1; f.pattern = 2; f.real = 2; f.total = 2; },
         {0, 255}, {{10, 19}, {10, 20}, {50, 69}, {10, 69}}, {{11, 19}, {51, 69}}, 2 * 1 + 2 * 41},
        {"more values asked than the block holds", [](TrendFields& f) { f.real = 9; f.pattern = 1; },
         {0, 255}, {{8, 68}}, {}, 2 * 16},
        {"no data block operand draws nothing", [](TrendFields& f) { f.bound = false; }, bytes, {}, {}, 0},
    };
    for (const TrendDrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrendFields f;
        c.fields(f);
        operandValue = Block(c.block);
        EXPECT_EQ(Draw(TrendRecord(f)), 1);
        for (const gui::Point& p : c.red)
            EXPECT_EQ(PixelAt(picture, p.x, p.y), kRed) << p.x << "," << p.y << "\n" << Picture(picture, {0, 10, 60, 75}, kRed);
        for (const gui::Point& p : c.paper)
            EXPECT_EQ(PixelAt(picture, p.x, p.y), kPaper) << p.x << "," << p.y;
        EXPECT_EQ(CountPixels(picture, kRed), c.count) << Picture(picture, {0, 10, 60, 75}, kRed);
    }
}

TEST_F(ChartTest, TheTrendMapReadsItsBlockFromAPanelReadInAScreen)
{
    // The data block names a read of PSW 10 to 12 (its child); words 0, 0x8000
    // and 0xFFFF stand at y = 70 - v x 50 / 65535 on places 0, 20 and 40.
    data.Psw().SetWord(10, 0);
    data.Psw().SetWord(11, 0x8000);
    data.Psw().SetWord(12, 0xFFFF);
    const Bytes read = RunRecord(code::ReadPanel, false, {}, {}, kForm).U8(5).U8(1).U32(10).U32(records::kNoField).U16(3);
    RunRecord r = RunRecord(code::Trend, true, {read}, {}, kForm);
    r.Coord(10).Unbound().Coord(20).Unbound().Coord(51).Unbound().Coord(41).Unbound();
    r.U16(3).U16(3).Unbound().U8(0).Color(kBlue).Unbound().U8(0).U8(0).U8(0).Coord(0).Unbound().U8(0);
    r.U8(0).UnitRef(1).U8(3).U16(0);
    InScreen(r);
    for (const gui::Point p : {gui::Point{10, 70}, gui::Point{14, 65}, gui::Point{30, 45}, gui::Point{34, 40}})
        EXPECT_EQ(PixelAt(picture, p.x, p.y), kBlue) << p.x << "," << p.y << "\n" << Picture(picture, {0, 10, 60, 75}, kBlue);
    EXPECT_EQ(PixelAt(picture, 50, 20), kPaper) << "the line's end";
    EXPECT_EQ(CountPixels(picture, kBlue), 25 + 25);
}

// ---- Benchmark ------------------------------------------------------------------------------

TEST_F(ChartTest, ANewBenchmarkByteForByteAndItsAttributesInPortOrder)
{
    // Opcode 0x50, mode 0, no children, no sub-units; the horizontal axis: Dec,
    // 100, 0, one segment of 100; the vertical the same; control u16 0, ratio
    // 100, interval 0.
    const Bytes bytes{0x50, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x64, 0x00, 0x00, 0x00,
                      0x00, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x64, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    CRunScreen& s = InScreen(bytes);
    auto* benchmark = dynamic_cast<CRunActBenchmark*>(s.m_parts[0].get());
    ASSERT_TRUE(benchmark);
    ExpectAttributes(*benchmark, {{0, 100}, {1, 0}, {2, 100}, {3, 100}, {4, 0}, {5, 100}, {6, 0}, {7, 100}, {8, 0}});
    EXPECT_EQ(benchmark->m_nX, 0);
    EXPECT_EQ(benchmark->m_nWidth, 0) << "the record carries no position";
    CRunValue v;
    EXPECT_FALSE(benchmark->GetProperty(9, &v));
    EXPECT_FALSE(benchmark->GetProperty(-1, &v));
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90) << "it draws nothing";
}

TEST_F(ChartTest, ALinkedBenchmarkReadsAReferenceAfterEachValue)
{
    // A Float horizontal axis 2.5 to -1 in 7 segments, a Dec vertical axis;
    // control 0xBEEF as u16, ratio 90, interval 3; the ratio bound to the child.
    const uint32_t max = std::bit_cast<uint32_t>(2.5f), min = std::bit_cast<uint32_t>(-1.0f);
    const uint32_t seg = std::bit_cast<uint32_t>(0.5f);
    RunRecord r = Record(kBenchmark, true, {RunRecord(kValueType)});
    r.U8(2).U32(max).Unbound().U32(min).Unbound().U8(7).U32(seg).Unbound();
    r.U8(0).U32(1000).Unbound().U32(static_cast<uint32_t>(-8)).Unbound().U8(4).U32(252).Unbound();
    r.U16(0xBEEF).Unbound().U32(90).UnitRef(1).U32(3).Unbound();
    CRunScreen& s = InScreen(r);
    auto& benchmark = dynamic_cast<CRunActBenchmark&>(*s.m_parts[0]);
    EXPECT_TRUE(benchmark.m_ratio.m_op.IsBound());
    EXPECT_EQ(benchmark.m_hor.segments, 7);
    EXPECT_EQ(benchmark.m_ver.segments, 4);
    ExpectAttributes(benchmark, {{3, 1000}, {4, -8}, {5, 252}, {6, 0xBEEF}, {7, 90}, {8, 3}});
    CRunValue v;
    ASSERT_TRUE(benchmark.GetProperty(0, &v));
    EXPECT_EQ(v.GetKind(), kValueFloat);
    EXPECT_EQ(v.GetFloat(), 2.5f);
    ASSERT_TRUE(benchmark.GetProperty(1, &v));
    EXPECT_EQ(v.GetFloat(), -1.0f);
    ASSERT_TRUE(benchmark.GetProperty(2, &v));
    EXPECT_EQ(v.GetFloat(), 0.5f);
}

// ---- Time chart -----------------------------------------------------------------------------

struct ChartFields {
    int x = 10, y = 10, height = 40, width = 50;
    bool grid = false;
    uint8_t gridX = 2, gridY = 1;
    gui::ColorRef gridColor = kRed, back = kGreen, axis = kBlue;
    uint8_t pickMode = 1, subMode = 0;
    uint32_t param = 7;
    bool bound = false; // Base's operand names the value unit
    uint8_t yScales = 3, timeScales = 3;
    std::vector<bool> lines = {true, false}; // each line, with a scale or without
};

Bytes ChartRecord(const ChartFields& f)
{
    RunRecord r = RunRecord(code::TimeChart, true, f.bound ? std::vector<Bytes>{RunRecord(kValueType)} : std::vector<Bytes>{},
                            {}, kForm);
    r.Coord(f.x).Unbound().Coord(f.y).Unbound().Coord(f.height).Unbound().Coord(f.width).Unbound();
    r.U8(f.grid ? 1 : 0);
    if (f.grid)
        r.U8(f.gridX).U8(f.gridY).Color(f.gridColor).Color(f.back);
    r.Color(f.axis).U8(f.pickMode);
    if (f.pickMode == 0) {
        r.U8(f.subMode);
        if (f.subMode == 0)
            r.U32(f.param);
    }
    r.U32(10).U32(1).U32(123);                                    // value A, label bits, Base
    if (f.bound)
        r.UnitRef(1);
    else
        r.Unbound();
    r.Unbound();                                                  // Current Pick Info
    if (f.pickMode == 0)
        r.Unbound().Unbound();                                    // Pick Head, Pick Tail
    r.U8(static_cast<uint8_t>(f.lines.size())).U8(f.yScales);
    for (size_t i = 0; i < f.lines.size(); ++i) {
        r.Color(Rgb(1, 2, static_cast<uint8_t>(i))).U8(static_cast<uint8_t>(i)).U8(f.lines[i] ? 1 : 0);
        if (f.lines[i])
            r.U8(2).U8(1).U32(0x11111111).U32(0x22222222);
    }
    return r.U8(f.timeScales).U32(30);
}

TEST_F(ChartTest, TheTimeChartIsReadInEveryShapeOfRecord)
{
    struct Case {
        const char* name;
        std::function<void(ChartFields&)> fields;
    };
    const Case cases[] = {
        {"grid off, pick mode 1, a line with and one without a scale", [](ChartFields&) {}},
        {"grid on", [](ChartFields& f) { f.grid = true; }},
        {"pick mode 0, sub-mode 0: the parameter and the head and tail operands",
         [](ChartFields& f) { f.pickMode = 0; }},
        {"pick mode 0, sub-mode 1: no parameter", [](ChartFields& f) { f.pickMode = 0; f.subMode = 1; }},
        {"grid on, pick mode 0, Base bound", [](ChartFields& f) { f.grid = true; f.pickMode = 0; f.bound = true; }},
        {"no lines", [](ChartFields& f) { f.lines.clear(); }},
        {"lines without scales only", [](ChartFields& f) { f.lines = {false, false, false}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFields f;
        c.fields(f);
        CRunScreen& s = InScreen(ChartRecord(f));
        auto* chart = dynamic_cast<CRunTimeChart*>(s.m_parts[0].get());
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->m_bGrid, f.grid);
        EXPECT_EQ(chart->m_crAxis, kBlue);
        EXPECT_EQ(chart->m_byPickMode, f.pickMode);
        EXPECT_EQ(chart->m_dwPickParam, f.pickMode == 0 && f.subMode == 0 ? 7u : 0u);
        EXPECT_EQ(chart->m_opBase.IsBound(), f.bound);
        ASSERT_EQ(chart->m_lines.size(), f.lines.size());
        for (size_t i = 0; i < f.lines.size(); ++i) {
            EXPECT_EQ(chart->m_lines[i].hasScale, f.lines[i]);
            EXPECT_EQ(chart->m_lines[i].drawMode, i);
            EXPECT_EQ(chart->m_lines[i].limitB, f.lines[i] ? 0x22222222u : 0u);
        }
        EXPECT_EQ(chart->m_byTimeScales, 3);
        EXPECT_EQ(chart->m_dwSpan, 30u);
        ExpectAttributes(*chart, {{0, 10}, {1, 10}, {2, 40}, {3, 50}, {4, 123}});
        CRunValue v;
        EXPECT_FALSE(chart->GetProperty(5, &v));
    }
}

TEST_F(ChartTest, WithoutTheGridTheChartDrawsItsAxesAndTicks)
{
    // r = (10, 10)-(60, 50), q = (15, 10)-(60, 45). The time axis along y 45,
    // the value axis along x 15 from 50 up; ticks on q less 7 at the top and
    // right, (15, 17)-(53, 45): x 34 and 53 below, y 31 and 17 at the left.
    ChartFields f;
    EXPECT_EQ(Draw(ChartRecord(f)), 1);
    for (const gui::Point p : {gui::Point{10, 45}, gui::Point{59, 45}, gui::Point{15, 49}, gui::Point{15, 11},
                               gui::Point{34, 49}, gui::Point{53, 49}, gui::Point{10, 31}, gui::Point{14, 17},
                               gui::Point{60, 45}, gui::Point{56, 49}, gui::Point{56, 41}, gui::Point{11, 14}, gui::Point{19, 14}})
        EXPECT_EQ(PixelAt(picture, p.x, p.y), kBlue) << p.x << "," << p.y << "\n" << Picture(picture, {5, 5, 65, 55}, kBlue);
    EXPECT_EQ(PixelAt(picture, 34, 44), kPaper) << "no background without the grid";
    EXPECT_EQ(PixelAt(picture, 30, 30), kPaper);
    EXPECT_EQ(CountPixels(picture, kBlue, {0, 0, 120, 90}), CountPixels(picture, kBlue, {10, 10, 61, 51}));
}

TEST_F(ChartTest, WithTheGridTheChartFillsItsAreaAndDrawsTheGridTicksAndFrame)
{
    // q = (15, 10)-(60, 45), n 3, m 2, two grid lines per time step, one per
    // Y step: a step of 22.5, grid lines at x 26 (dotted), 38 (solid), 49
    // (dotted), no horizontal ones; ticks at x 15, 38, 60 and y 45, 10; the
    // frame round q.
    ChartFields f;
    f.grid = true;
    f.yScales = 2;
    EXPECT_EQ(Draw(ChartRecord(f)), 1);
    EXPECT_EQ(PixelAt(picture, 20, 30), kGreen);
    EXPECT_EQ(PixelAt(picture, 14, 30), kPaper);
    EXPECT_EQ(CountPixels(picture, kRed, {38, 11, 39, 45}), 34) << "the solid line on the scale step";
    for (int x : {26, 49}) {
        const int grid = CountPixels(picture, kRed, {x, 11, x + 1, 45});
        EXPECT_GT(grid, 0) << x;
        EXPECT_LT(grid, 34) << x << ": dotted";
        EXPECT_EQ(grid + CountPixels(picture, kGreen, {x, 11, x + 1, 45}), 34) << x << ": its gaps in the background";
    }
    EXPECT_EQ(CountPixels(picture, kRed, {16, 11, 60, 45}), 34 + CountPixels(picture, kRed, {26, 11, 27, 45})
                                                               + CountPixels(picture, kRed, {49, 11, 50, 45}))
        << "no other grid line";
    for (const gui::Point p : {gui::Point{15, 30}, gui::Point{60, 30}, gui::Point{30, 10}, gui::Point{30, 45},
                               gui::Point{38, 48}, gui::Point{15, 48}, gui::Point{60, 48}, gui::Point{12, 45},
                               gui::Point{12, 10}})
        EXPECT_EQ(PixelAt(picture, p.x, p.y), kBlue) << p.x << "," << p.y << "\n" << Picture(picture, {5, 5, 65, 55}, kBlue);
    EXPECT_EQ(PixelAt(picture, 26, 48), kPaper) << "no tick between the scales";
}

TEST_F(ChartTest, AChartOfOneScaleDrawsNoSteps)
{
    ChartFields f;
    f.grid = true;
    f.timeScales = 1;
    f.yScales = 0;
    EXPECT_EQ(Draw(ChartRecord(f)), 1);
    EXPECT_EQ(CountPixels(picture, kRed), 0) << "no grid lines";
    EXPECT_EQ(PixelAt(picture, 15, 48), kPaper) << "no ticks";
    EXPECT_EQ(PixelAt(picture, 15, 30), kBlue) << "the frame";
    f.grid = false;
    EXPECT_EQ(Draw(ChartRecord(f)), 1);
    EXPECT_EQ(PixelAt(picture, 34, 49), kPaper);
}

// ---- XY poly map ----------------------------------------------------------------------------

struct MapFields {
    int x = 10, y = 10, height = 21, width = 41;
    bool dynamicSize = false;
    uint32_t bufferSize = 3;
    bool share = true;
    uint8_t xFormat = 0, xLength = 0, yFormat = 0, yLength = 0;
    uint32_t xUpper = 100, xLower = 0, yUpper = 100, yLower = 0;
    uint8_t drawStyle = 2;
    bool registerControl = false;
    uint8_t drawMode = 2;
    bool transparent = false;
    uint32_t pointSize = 1;
    uint8_t pointShape = 0;
    uint32_t lineWidth = 1;
    uint8_t lineStyle = 0;
    bool data = true; // the data address operands name the value units
};

// The XY poly map's record as the editor writes it: mode 0xFF; the X data
// from the first value unit, the Y data (without share buffer) from the second.
Bytes MapRecord(const MapFields& f)
{
    std::vector<Bytes> children;
    if (f.data) {
        children.push_back(RunRecord(kValueType));
        if (!f.share)
            children.push_back(RunRecord(kSecondValueType));
    }
    RunRecord r = RunRecord(code::XYPolyMap, true, children, {}, kForm);
    r.Coord(f.x).Unbound().Coord(f.y).Unbound().Coord(f.height).Unbound().Coord(f.width).Unbound();
    r.Unbound();                                                  // Screen First Scan
    r.U8(f.dynamicSize ? 1 : 0).U32(f.bufferSize);
    if (f.dynamicSize)
        r.Unbound();
    r.U8(f.share ? 1 : 0).U32(21).Unbound();                      // X pick register, X Pick Data
    if (f.data)
        r.UnitRef(1);                                             // X Data Address
    else
        r.Unbound();
    if (!f.share) {
        r.U32(22).Unbound();
        if (f.data)
            r.UnitRef(2);
        else
            r.Unbound();
    }
    r.U8(f.xFormat).U8(f.xLength).U32(f.xUpper).U32(f.xLower);
    r.U8(f.yFormat).U8(f.yLength).U32(f.yUpper).U32(f.yLower);
    r.U8(f.drawStyle).U8(f.registerControl ? 1 : 0).U8(f.drawMode);
    if (f.registerControl)
        r.Unbound().Unbound();                                    // Draw again, Draw Mode
    r.U8(f.transparent ? 1 : 0);
    r.Color(kBlue).Unbound().Color(kGreen).Unbound().Color(kRed).Unbound().Color(kYellow).Unbound();
    return r.U32(f.pointSize).U8(f.pointShape).U32(f.lineWidth).U8(f.lineStyle);
}

TEST_F(ChartTest, TheXYPolyMapIsReadWithEachSwitchOnAndOff)
{
    for (int mask = 0; mask < 8; ++mask) {
        MapFields f;
        f.share = (mask & 1) != 0;
        f.dynamicSize = (mask & 2) != 0;
        f.registerControl = (mask & 4) != 0;
        SCOPED_TRACE(std::string("share ") + (f.share ? "on" : "off") + ", dynamic size "
                     + (f.dynamicSize ? "on" : "off") + ", register control " + (f.registerControl ? "on" : "off"));
        CRunScreen& s = InScreen(MapRecord(f));
        auto* map = dynamic_cast<CRunScatrix*>(s.m_parts[0].get());
        ASSERT_TRUE(map);
        EXPECT_EQ(map->m_bShareBuffer, f.share);
        EXPECT_EQ(map->m_dwYPickReg, f.share ? 0u : 22u);
        EXPECT_EQ(map->m_opYDataAddress.IsBound(), !f.share);
        EXPECT_EQ(map->m_bDynamicSize, f.dynamicSize);
        EXPECT_EQ(map->m_bRegisterControl, f.registerControl);
        EXPECT_EQ(map->m_dwLineWidth, 1u);
        ExpectAttributes(*map, {{0, 10}, {1, 10}, {2, 21}, {3, 41}, {5, kBlue}, {6, kGreen}, {7, kRed}, {8, kYellow},
                                {9, 2}, {10, 3}, {15, f.registerControl}});
        CRunValue v;
        for (int refused : {4, 11, 12, 13, 14, 16})
            EXPECT_FALSE(map->GetProperty(refused, &v)) << refused;
    }
}

// Words of a data block, little-endian.
Bytes Words(std::initializer_list<uint16_t> words)
{
    Bytes bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

TEST_F(ChartTest, TheXYPolyMapDrawsItsBoxPolylineAndMarks)
{
    // The box (10, 10)-(51, 31); 0 to 100 on both axes: x = 10 + v x 40 / 100,
    // y = 30 - v x 20 / 100. The points (0, 0), (50, 50), (100, 100) are
    // (10, 30), (30, 20), (50, 10); marks of size 1 are 2 x 2 from (x - 1, y - 1).
    struct Case {
        const char* name;
        std::function<void(MapFields&)> fields;
        Bytes x, y;
        std::vector<std::pair<gui::Point, gui::ColorRef>> pixels;
        int red, yellow;
    };
    const Bytes shared = Words({0, 0, 50, 50, 100, 100});
    // The 40 pixels of the line less the two the marks cover: its start and
    // the middle point (the line passes x 29 at y 21, below the middle mark).
    constexpr int kRedUnderMarks = 40 - 2;
    constexpr int kSomeRed = -1;
    const Case cases[] = {
        {"line and marks from a shared buffer", [](MapFields&) {}, shared, {},
         {{{20, 25}, kRed}, {{40, 15}, kRed}, {{29, 19}, kYellow}, {{30, 20}, kYellow}, {{10, 30}, kYellow},
          {{9, 29}, kYellow}, {{25, 25}, kGreen}},
         kRedUnderMarks, 3 * 4},
        {"the polyline alone", [](MapFields& f) { f.drawStyle = 0; }, shared, {},
         {{{30, 20}, kRed}, {{29, 19}, kGreen}}, 40, 0},
        {"the marks alone", [](MapFields& f) { f.drawStyle = 1; }, shared, {},
         {{{20, 25}, kGreen}, {{30, 20}, kYellow}}, 0, 3 * 4},
        {"separate buffers", [](MapFields& f) { f.share = false; }, Words({0, 50, 100}), Words({0, 50, 100}),
         {{{20, 25}, kRed}, {{30, 20}, kYellow}}, kRedUnderMarks, 3 * 4},
        {"the buffer size limits the points", [](MapFields& f) { f.bufferSize = 2; f.drawStyle = 0; }, shared, {},
         {{{20, 25}, kRed}, {{40, 15}, kGreen}}, 20, 0},
        {"double words, Y from 100 down to 0",
         [](MapFields& f) { f.xLength = 1; f.yLength = 1; f.yUpper = 0; f.yLower = 100; f.drawStyle = 1; },
         {0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 100, 0, 0, 0}, {}, {{{10, 10}, kYellow}, {{50, 30}, kYellow}}, 0,
         2 * 4},
        {"float bounds and values", [](MapFields& f) {
             f.xFormat = f.yFormat = 2;
             f.xLength = f.yLength = 1;
             f.xUpper = f.yUpper = std::bit_cast<uint32_t>(1.0f);
             f.xLower = f.yLower = std::bit_cast<uint32_t>(-1.0f);
             f.drawStyle = 1;
         },
         [] {
             Bytes b;
             for (float v : {0.0f, 0.0f}) {
                 const uint32_t bits = std::bit_cast<uint32_t>(v);
                 for (int i = 0; i < 4; ++i)
                     b.push_back(static_cast<uint8_t>(bits >> (8 * i)));
             }
             return b;
         }(),
         {}, {{{30, 20}, kYellow}}, 0, 4},
        {"signed words under the bounds stay in the box",
         [](MapFields& f) { f.bufferSize = 1; f.drawStyle = 1; f.xLower = static_cast<uint32_t>(-100); },
         Words({static_cast<uint16_t>(-200), 0}), {}, {{{10, 30}, kYellow}}, 0, 4},
        {"round marks", [](MapFields& f) { f.pointShape = 1; f.pointSize = 3; f.drawStyle = 1; }, shared, {},
         {{{30, 20}, kYellow}, {{27, 20}, kYellow}, {{26, 20}, kGreen}}, 0, -1},
        {"equal bounds give no points", [](MapFields& f) { f.xUpper = 0; }, shared, {}, {{{30, 20}, kGreen}}, 0, 0},
        {"a transparent box keeps what is under it", [](MapFields& f) { f.transparent = true; f.data = false; }, {},
         {}, {{{25, 25}, kPaper}, {{10, 10}, kBlue}, {{50, 30}, kBlue}}, 0, 0},
        {"a dashed line", [](MapFields& f) { f.lineStyle = 1; f.drawStyle = 0; }, shared, {}, {}, kSomeRed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFields f;
        c.fields(f);
        operandValue = Block(c.x);
        secondValue = Block(c.y);
        EXPECT_EQ(Draw(MapRecord(f)), 1);
        for (const auto& [p, colour] : c.pixels)
            EXPECT_EQ(PixelAt(picture, p.x, p.y), colour) << p.x << "," << p.y << "\n"
                                                           << Picture(picture, {5, 5, 56, 36}, colour);
        const int red = CountPixels(picture, kRed);
        if (c.red == kSomeRed) {
            EXPECT_GT(red, 0) << "dashes";
            EXPECT_LT(red, 40) << "with gaps";
        } else {
            EXPECT_EQ(red, c.red) << Picture(picture, {5, 5, 56, 36}, kRed);
        }
        if (c.yellow >= 0)
            EXPECT_EQ(CountPixels(picture, kYellow), c.yellow) << Picture(picture, {5, 5, 56, 36}, kYellow);
        else
            EXPECT_GT(CountPixels(picture, kYellow), 4) << "a circle wider than a small square";
        for (const gui::Point p : {gui::Point{20, 10}, gui::Point{20, 30}, gui::Point{10, 20}, gui::Point{50, 20}})
            EXPECT_EQ(PixelAt(picture, p.x, p.y), kBlue) << "the frame at " << p.x << "," << p.y;
    }
}

} // namespace
