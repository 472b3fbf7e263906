// The records that the editor's trend map, benchmark, time chart and XY poly
// map write, at both catalogue panels and in every shape their switches give,
// read by the runtime's classes to the last byte, with a write behind each
// that still runs, and with the fields the editor gave them; and the time chart's grid and axes drawn by the runtime to the
// pixels the editor draws them with.
#include <gtest/gtest.h>

#include <string>

#include "EditorRecordTest.h"
#include "editor/parts/UnitScatrix.h"
#include "editor/parts/UnitTimeChart.h"
#include "editor/parts/UnitTrend.h"
#include "editor/statements/UnitActBenchmark.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunActBenchmark.h"
#include "runtime/RunScatrix.h"
#include "runtime/RunTimeChart.h"
#include "runtime/RunTrend.h"

namespace {

namespace gui = platform::gui;
using gui::Rgb;
using gui::testing::CountPixels;

// Colours every catalogue panel shows as they are.
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kWhite = Rgb(255, 255, 255), kBlack = Rgb(0, 0, 0);
// The ground of both bitmaps differs from the three colours the chart is given, so untouched
// pixels are not counted as drawn ones.
constexpr gui::ColorRef kDark = Rgb(10, 10, 10);

class EditorCharts : public EditorRecordTest {
protected:
    // Reads an attribute through GetProperty, the runtime's numbered access, instead of the field.
    // The ASSERT leaves only this helper, so the calling test goes on to its next check; the
    // attribute number in the message tells which one failed.
    static void ExpectLong(CRunUnit& unit, int attribute, int expected)
    {
        CRunValue v;
        ASSERT_TRUE(unit.GetProperty(attribute, &v)) << attribute;
        EXPECT_EQ(v.GetLong(), expected) << attribute;
    }
};

// The panel's name becomes the suffix of each test's name, so a failure shows at which panel it
// happened. The names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, EditorCharts, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

// Every field gets a value that can be told from its neighbours where its range allows, so a field
// read at the wrong offset shows up. Only the data type changes between the rounds, and it is
// checked through the property.
TEST_P(EditorCharts, TheTrendMapInEachDataType)
{
    for (int type : {CUnitTrend::kDataByte, CUnitTrend::kDataWord, CUnitTrend::kDataDWord}) {
        SCOPED_TRACE(type);
        CUnitTrend part;
        part.m_rect = {4, 6, 70, 50};
        // 70000 - 65536 = 4464 is what the runtime must hold.
        part.m_nTotalCount = 70000; // downloaded as its low 16 bits
        part.m_nRealCount = 12;
        part.m_byPattern = CUnitTrend::kPatternColumn;
        part.m_byDirection = CUnitTrend::kVertical;
        part.m_byOrder = 1;
        part.m_byAlign = 2;
        part.m_crColor = kRed;
        part.m_nDistance = 9;
        part.m_byDataBlock = 3;
        part.m_byDataType = type;
        part.m_byRefPoint = 1;
        // The data block has both a constant, 3, and a link. The record must carry both: the
        // checks below find the value 3 and a bound operation, while the unlinked real count stays
        // unbound.
        part.m_linkDataBlock.var = part.AppendAttached(PswRead(10));
        auto& run = ReadBack<CRunTrend>(part);
        EXPECT_EQ(code, records::DownloadCode::Trend);
        EXPECT_EQ(mode, 0xFF);
        EXPECT_EQ(run.m_nX, 4);
        EXPECT_EQ(run.m_nY, 6);
        EXPECT_EQ(run.m_nWidth, 70);
        EXPECT_EQ(run.m_nHeight, 50);
        EXPECT_EQ(run.m_wTotalCount, 70000 & 0xFFFF);
        EXPECT_EQ(run.m_realCount.value, 12);
        EXPECT_EQ(run.m_byPattern, CUnitTrend::kPatternColumn);
        EXPECT_EQ(run.m_color.value, kRed);
        EXPECT_EQ(run.m_byDirection, CUnitTrend::kVertical);
        EXPECT_EQ(run.m_byOrder, 1);
        EXPECT_EQ(run.m_byAlign, 2);
        EXPECT_EQ(run.m_distance.value, 9);
        EXPECT_EQ(run.m_byRefPoint, 1);
        EXPECT_EQ(run.m_dataBlock.value, 3);
        EXPECT_TRUE(run.m_dataBlock.op.IsBound());
        EXPECT_FALSE(run.m_realCount.op.IsBound());
        ExpectLong(run, CUnitTrend::kPortDataType, type);
    }
}

TEST_P(EditorCharts, TheBenchmarkConstantAndLinked)
{
    CUnitActBenchmark part;
    const auto axis = [](BenchmarkAxis& a, int type, int max, int min, int segments, int segValue) {
        a.type = type;
        a.max = max;
        a.min = min;
        a.segments = segments;
        a.segValue = segValue;
    };
    // The figures of each axis agree with one another: 4 segments of 250 span 0 to 1000, and 5
    // segments of 10 span 10 to 60.
    axis(part.m_hor, 0, 1000, 0, 4, 250);
    axis(part.m_ver, 3, 60, 10, 5, 10);
    part.m_nControl = 0x1234;
    part.m_nRatio = 80;
    part.m_nRatioInterval = 2;
    // The constant round must come first, because both rounds share one part and the link stays on
    // it once set.
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "constant");
        if (linked)
            part.m_linkRatio.var = part.AppendAttached(PswRead(5));
        auto& run = ReadBack<CRunActBenchmark>(part);
        EXPECT_EQ(mode, linked ? 0xFF : 0x00);
        // In attribute order: maximum, minimum and segment value of the horizontal axis, the same
        // three of the vertical axis, then control, ratio and ratio interval. The ratio reads 80
        // in the linked round too, since the record keeps the constant beside the link and nothing
        // has been executed yet. Segment counts and axis types are not among these attributes, so
        // they are checked on the fields.
        const int expected[] = {1000, 0, 250, 60, 10, 10, 0x1234, 80, 2};
        for (int attribute = 0; attribute < 9; ++attribute)
            ExpectLong(run, attribute, expected[attribute]);
        EXPECT_EQ(run.m_hor.segments, 4);
        EXPECT_EQ(run.m_ver.type, 3);
        EXPECT_EQ(run.m_ratio.m_op.IsBound(), linked);
        EXPECT_EQ(run.m_nWidth, 0);
    }
}

// A time chart with three time scales and four Y scales.
std::unique_ptr<CUnitTimeChart> Chart(bool grid)
{
    auto chart = std::make_unique<CUnitTimeChart>();
    chart->m_rect = {6, 8, 80, 60};
    chart->m_bGrid = grid ? 1 : 0;
    chart->m_nGridDivX = 3;
    chart->m_nGridDivY = 2;
    chart->m_crGrid = kRed;
    chart->m_crBack = kWhite;
    chart->m_crAxis = kBlack;
    // Both setters take one less than the number of scales read back: 2 gives three time scales
    // and 3 gives four Y scales.
    chart->SetScaleCount(2);
    chart->SetItemScaleCount(3);
    return chart;
}

// The grid switch and the pick modes decide which fields the record holds. Each case sets all the
// pick values and links on the part, so the checks show which of them reach the runtime and which
// are left at zero or unbound.
TEST_P(EditorCharts, TheTimeChartInEveryShapeOfRecord)
{
    struct Case {
        const char* name;
        bool grid;
        int pickMode, subMode;
    };
    const Case cases[] = {
        {"grid on, pick mode 1", true, 1, 0},
        {"grid off, pick mode 1", false, 1, 0},
        {"pick mode 0, sub-mode 0", true, 0, 0},
        {"pick mode 0, sub-mode 1", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = Chart(c.grid);
        chart->m_nPickMode = c.pickMode;
        chart->m_nPickSubMode = c.subMode;
        chart->m_nPickParam = 44;
        chart->m_nBase = 321;
        chart->m_linkPickHead.var = chart->AppendAttached(PswRead(20));
        chart->m_linkPickInfo.var = chart->AppendAttached(PswRead(21));
        // The first line has a scale of its own and the second has none, so the reader must find
        // the start of the second line after a longer first one.
        for (bool scale : {true, false}) {
            auto item = std::make_unique<TimeChartItem>();
            item->color = kRed;
            item->drawMode = scale ? 1 : 2;
            if (scale) {
                item->scale = std::make_unique<TimeChartScale>();
                item->scale->valueType = 2;
                item->scale->limitA = 0xA;
                item->scale->limitB = 0xB;
            }
            chart->m_items.push_back(std::move(item));
        }
        chart->SetItemScaleCount(3);
        auto& run = ReadBack<CRunTimeChart>(*chart);
        EXPECT_EQ(code, records::DownloadCode::TimeChart);
        EXPECT_EQ(run.m_bGrid, c.grid);
        EXPECT_EQ(run.m_byGridX, c.grid ? 3 : 0);
        EXPECT_EQ(run.m_crAxis, kBlack);
        EXPECT_EQ(run.m_byPickMode, c.pickMode);
        // The parameter 44 arrives only with pick mode 0 and sub-mode 0. The head link needs just
        // mode 0, and the info link is there in every case.
        EXPECT_EQ(run.m_dwPickParam, c.pickMode == 0 && c.subMode == 0 ? 44u : 0u);
        EXPECT_EQ(run.m_opPickHead.IsBound(), c.pickMode == 0);
        EXPECT_TRUE(run.m_opPickInfo.IsBound());
        ASSERT_EQ(run.m_lines.size(), 2u);
        EXPECT_TRUE(run.m_lines[0].hasScale);
        EXPECT_EQ(run.m_lines[0].limitB, 0xBu);
        EXPECT_FALSE(run.m_lines[1].hasScale);
        EXPECT_EQ(run.m_lines[1].drawMode, 2);
        EXPECT_EQ(run.m_byYScales, 4);
        EXPECT_EQ(run.m_byTimeScales, 3);
        EXPECT_EQ(run.m_dwSpan, 30u);
        ExpectLong(run, CUnitTimeChart::kPortBase, 321);
    }
}

TEST_P(EditorCharts, TheTimeChartDrawsTheEditorsGridAndAxes)
{
    for (bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid" : "axes");
        auto chart = Chart(grid);
        auto& run = ReadBack<CRunTimeChart>(*chart);
        // Equal sizes and an equal ground let the two pictures be compared pixel by pixel. The
        // chart's rectangle ends at 86 by 68, inside the 100 by 80 bitmap.
        gui::Bitmap runtime(100, 80), editor(100, 80);
        runtime.Fill(kDark);
        editor.Fill(kDark);
        gui::Canvas dc(runtime);
        ASSERT_EQ(run.Execute(&ctx, &dc, nullptr), 1);
        gui::Canvas editorDc(editor);
        chart->Draw(editorDc, 0);
        // Counts per colour come first, as they say more about a difference than a single pixel
        // does. They also prove that something was drawn: two blank pictures would be equal.
        // Without the grid only the black axes are required to appear.
        for (gui::ColorRef colour : {kRed, kWhite, kBlack}) {
            EXPECT_EQ(CountPixels(runtime, colour), CountPixels(editor, colour)) << std::hex << colour;
            if (grid || colour == kBlack) {
                EXPECT_GT(CountPixels(runtime, colour), 0) << std::hex << colour;
            }
        }
        // The ASSERT stops at the first differing pixel, so a shifted picture does not report
        // thousands of them.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(gui::testing::PixelAt(runtime, x, y), gui::testing::PixelAt(editor, x, y)) << x << "," << y;
    }
}

TEST_P(EditorCharts, TheXYPolyMapWithEachSwitchOnAndOff)
{
    // The three low bits of the mask are the three switches, which gives all eight combinations:
    // mask 5 shares the buffer and turns register control on, with a fixed size.
    for (int mask = 0; mask < 8; ++mask) {
        CUnitScatrix part;
        part.m_rect = {2, 3, 60, 40};
        part.m_bShareBuffer = (mask & 1) != 0;
        part.m_bDynamicSize = (mask & 2) != 0;
        part.m_bRegisterControl = (mask & 4) != 0;
        SCOPED_TRACE(mask);
        part.m_nBufferSize = 9;
        part.m_nXPickReg = 30;
        part.m_nYPickReg = 40;
        // The values are format, length, upper and lower limit, in that order.
        part.m_xFormat = {1, 1, 500, 5};
        part.m_yFormat = {2, 0, 60, 6};
        part.m_nPointSize = 3;
        part.m_nPointShape = CUnitScatrix::kShapeCircle;
        part.m_nLineWidth = 2;
        part.m_nLineStyle = 1;
        part.m_bTransparent = 0;
        part.m_crFrame = kRed;
        part.m_crBack = kWhite;
        // All four links are attached whatever the switches say, so an unbound operation after
        // reading means that the switch kept the link out of the record.
        part.m_linkXDataAddress.var = part.AppendAttached(PswRead(30));
        part.m_linkYDataAddress.var = part.AppendAttached(PswRead(40));
        part.m_linkBufferSize.var = part.AppendAttached(PswRead(50));
        part.m_linkDrawMode.var = part.AppendAttached(PswRead(51));
        auto& run = ReadBack<CRunScatrix>(part);
        EXPECT_EQ(code, records::DownloadCode::XYPolyMap);
        EXPECT_EQ(run.m_bShareBuffer, part.m_bShareBuffer != 0);
        EXPECT_EQ(run.m_bDynamicSize, part.m_bDynamicSize != 0);
        EXPECT_EQ(run.m_bRegisterControl, part.m_bRegisterControl != 0);
        // The constant size is read as 9 with the dynamic size on or off; the switch only decides
        // whether a link comes with it.
        EXPECT_EQ(run.m_bufferSize.value, 9);
        EXPECT_EQ(run.m_bufferSize.op.IsBound(), part.m_bDynamicSize != 0);
        EXPECT_EQ(run.m_dwXPickReg, 30u);
        // With a shared buffer the Y pick register and the Y data address are not taken over, so
        // the register stays 0 although the part holds 40.
        EXPECT_EQ(run.m_dwYPickReg, part.m_bShareBuffer ? 0u : 40u);
        EXPECT_TRUE(run.m_opXDataAddress.IsBound());
        EXPECT_EQ(run.m_opYDataAddress.IsBound(), !part.m_bShareBuffer);
        EXPECT_EQ(run.m_opDrawMode.IsBound(), part.m_bRegisterControl != 0);
        EXPECT_EQ(run.m_xFormat.length, 1);
        EXPECT_EQ(run.m_xFormat.upper, 500u);
        EXPECT_EQ(run.m_yFormat.format, 2);
        EXPECT_EQ(run.m_yFormat.lower, 6u);
        EXPECT_EQ(run.m_frame.value, kRed);
        EXPECT_EQ(run.m_back.value, kWhite);
        EXPECT_EQ(run.m_dwPointSize, 3u);
        EXPECT_EQ(run.m_byPointShape, CUnitScatrix::kShapeCircle);
        EXPECT_EQ(run.m_dwLineWidth, 2u);
        EXPECT_EQ(run.m_byLineStyle, 1);
        EXPECT_FALSE(run.m_bTransparent);
    }
}

} // namespace
