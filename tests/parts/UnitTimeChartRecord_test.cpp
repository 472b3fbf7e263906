// The time chart read from hand-made class blocks (versions 1 and 0): its
// ports as the block gives them, the blocks saved again byte for byte, the
// download record (code 0x58) as worked out from its layout, and blocks
// that are cut short or claim more than they hold.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/parts/UnitTimeChart.h"
#include "support/ClassContract.h"

namespace {

Bytes Le16(uint16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kGreen = 0x00FF00;
constexpr ColorRef kWhite = 0xFFFFFF;

struct BlockForm {
    bool grid = true;
    int pickMode = 1;
    int subMode = 0;
    uint16_t version = 1;
    int lines = 2; // the first without a scale, the second with one
};

Bytes LineText(const std::string& s)
{
    Bytes b(32, 0);
    std::copy(s.begin(), s.end(), b.begin());
    return b;
}

// A class block of six time scales (values 10, 20, ...), m = 6, and the
// form's lines: line 0 red, draw mode 0, no scale; line 1 green, draw mode
// 2, a scale with limits 0 and 1000, value type 2, flag 1 and Y scales 100, 101, ...
Bytes Block(const BlockForm& f)
{
    Bytes b = Concat({Le16(f.version), {uint8_t(f.grid ? 1 : 0)}});
    if (f.grid && f.version >= 1)
        b = Concat({b, Le32(4), Le32(3)});               // grid lines X, Y
    if (f.grid)
        b = Concat({b, Le32(kWhite), Le32(kRed)});       // background, grid colour
    b = Concat({b, Le32(kBlack),                         // axis colour
                Le32(77), Le32(0x3F), Le32(6), Le32(9),  // pick info, label bits, m, saved B
                kUnboundLink, kUnboundLink, kUnboundLink, Le32(1234)});
    if (f.version == 0)
        b.push_back(0xAA);                               // the byte after Base
    b = Concat({b, {uint8_t(f.pickMode)}, Le32(10),      // pick mode, value A
                Le32(100), kUnboundLink, Le32(200), kUnboundLink, Le32(55)});
    if (f.pickMode == 0) {
        b.push_back(uint8_t(f.subMode));
        if (f.subMode == 0)
            b = Concat({b, Le32(3)});                    // parameter
    }
    b = Concat({b, Le32(30), Le32(6), Le32(8)});         // span, n, saved A
    for (int k = 0; k < 6; ++k)
        b = Concat({b, Le32(uint32_t(10 * (k + 1))), kUnboundLink});
    b = Concat({b, Le32(uint32_t(f.lines))});
    if (f.lines > 0)
        b = Concat({b, Le32(kRed), {0x00}, LineText("first"), {0x00}});
    if (f.lines > 1) {
        b = Concat({b, Le32(kGreen), {0x02}, LineText("second"), {0x01}, Le32(0), Le32(1000), {0x02, 0x01, 0x07}});
        for (int j = 0; j < 6; ++j)
            b = Concat({b, Le32(uint32_t(100 + j)), kUnboundLink});
    }
    return b;
}

Bytes Record(const BlockForm& f)
{
    return Concat({DefaultBaseRecord(CUnitTimeChart::kClassType, {10, 20, 100, 80}), Block(f)});
}

std::unique_ptr<CUnitTimeChart> Read(const BlockForm& f)
{
    std::string error;
    auto chart = ReadPart<CUnitTimeChart>(Record(f), &error);
    EXPECT_NE(chart, nullptr) << error;
    return chart;
}

TEST(TimeChartPorts, AChartReadFromABlockAnswersItsPorts)
{
    auto chart = Read({});
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetPortCount(), 21);
    std::vector<PortInfo> info;
    chart->GetPortInfo(info);
    std::vector<PortInfo> expected = {{13, 1}, {14, 1}, {132, 10}, {133, 10}, {74, 10}};
    for (int k = 0; k < 6; ++k)
        expected.push_back({58022, 10, k});
    expected.insert(expected.end(), {{58020, 10}, {58021, 8}, {81, 10}, {82, 10}});
    for (int j = 0; j < 6; ++j)
        expected.push_back({58025, 10});
    EXPECT_EQ(info, expected);
    EXPECT_EQ(chart->GetName(), "Time Chart");
    for (const std::string& failure : PortContractFailures(*chart))
        ADD_FAILURE() << failure;

    struct Case {
        int port, kind;
        std::optional<int64_t> value;
    };
    const Case cases[] = {{3, 15, 100}, {4, 10, 1234}, {5, 17, {}},  {10, 17, {}}, {11, 17, {}},
                          {12, 17, {}}, {13, 10, 100}, {14, 10, 200}, {15, 17, {}}, {20, 17, {}}, {21, 14, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        const Value v = chart->GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind);
        if (c.value) {
            ASSERT_NE(v.AsInteger(), nullptr);
            EXPECT_EQ(*v.AsInteger(), *c.value);
        }
    }

    // The ports after the pick ports are the scaled line's Y scales.
    int* value = nullptr;
    LinkRecord* link = nullptr;
    ASSERT_TRUE(chart->GetPort(15, &value, &link));
    EXPECT_EQ(value, &chart->m_items[1]->scale->yScales[0].value);
    EXPECT_EQ(*value, 100);
    ASSERT_TRUE(chart->GetPort(20, &value, &link));
    EXPECT_EQ(*value, 105);
    ASSERT_TRUE(chart->GetPort(7, &value, &link));
    EXPECT_EQ(*value, 30);

    // Counts set anew: new entries unlinked at 0.
    chart->SetScaleCount(2);
    chart->SetItemScaleCount(0);
    EXPECT_EQ(chart->m_nScaleCount, 3);
    EXPECT_EQ(chart->m_nYScaleCount, 1);
    EXPECT_EQ(chart->GetPortCount(), 9 + 3 + 1);
    EXPECT_EQ(chart->m_items[1]->scale->yScales[0].value, 0);
    EXPECT_EQ(chart->m_items[0]->scale, nullptr);
}

TEST(TimeChartRecord, Version1BlocksSaveAgainByteForByte)
{
    const BlockForm forms[] = {{true, 1, 0}, {false, 1, 0}, {true, 0, 0}, {true, 0, 1}, {false, 0, 1}, {false, 0, 0, 1, 0}};
    for (const BlockForm& f : forms) {
        SCOPED_TRACE(std::string(f.grid ? "grid" : "axes") + ", pick mode " + std::to_string(f.pickMode)
                     + ", sub-mode " + std::to_string(f.subMode) + ", lines " + std::to_string(f.lines));
        auto chart = Read(f);
        ASSERT_NE(chart, nullptr);
        const Bytes saved = UnitToBytes(*chart);
        EXPECT_EQ(saved, Record(f));
        EXPECT_EQ(chart->GetSaveSize(SaveScope(*chart)), static_cast<int>(saved.size()));
    }
}

TEST(TimeChartRecord, AVersion0BlockKeepsTheGridCountsAndSkipsTheByteAfterBase)
{
    auto chart = Read({true, 1, 0, 0});
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_nGridDivX, 5);
    EXPECT_EQ(chart->m_nGridDivY, 5);
    EXPECT_EQ(chart->m_crBack, kWhite);
    EXPECT_EQ(chart->m_crGrid, kRed);
    EXPECT_EQ(chart->m_nBase, 1234);
    EXPECT_EQ(chart->m_nPickMode, 1);
    EXPECT_EQ(chart->m_nValueA, 10);
    EXPECT_EQ(chart->m_nSpan, 30);
    ASSERT_EQ(chart->m_items.size(), 2u);
    EXPECT_EQ(chart->m_items[1]->scale->limitB, 1000u);
    // Saved again it is a version 1 block with the counts it kept.
    BlockForm v1;
    const Bytes expected = Record(v1);
    Bytes withCounts = expected;
    const size_t counts = 114 + 3; // after the version and the grid byte
    withCounts[counts] = 5;
    withCounts[counts + 4] = 5;
    EXPECT_EQ(UnitToBytes(*chart), withCounts);
}

TEST(TimeChartRecord, CutBlocksAndCountsBeyondTheBlockAreRefused)
{
    const Bytes whole = Record({true, 0, 0});
    for (size_t cut = 114; cut < whole.size(); ++cut) {
        size_t at = 0;
        EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(whole.data(), cut), at), nullptr) << "cut at " << cut;
    }
    // A huge count in a short block: refused before anything is sized.
    const size_t nAt = Record({true, 1, 0, 1, 0}).size() - 4 - 6 * 12 - 8; // n, after the span
    struct Case {
        const char* name;
        size_t at;
        uint32_t count;
    };
    const Bytes noLines = Record({true, 1, 0, 1, 0});
    const Case cases[] = {
        {"time scales", nAt, 0xFFFFFFF0u},
        {"lines", noLines.size() - 4, 0x7FFFFFFFu},
        {"Y scales", 114 + 3 + 16 + 12, 0x10000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = noLines;
        if (std::string(c.name) == "Y scales")
            bytes = Record({});
        for (int i = 0; i < 4; ++i)
            bytes[c.at + size_t(i)] = uint8_t(c.count >> (8 * i));
        std::string error;
        EXPECT_EQ(ReadPart<CUnitTimeChart>(bytes, &error), nullptr);
        EXPECT_NE(error.find("count"), std::string::npos) << error;
    }
    Bytes newer = Record({});
    newer[114] = 2;
    std::string error;
    EXPECT_EQ(ReadPart<CUnitTimeChart>(newer, &error), nullptr);
    EXPECT_NE(error.find("time chart"), std::string::npos) << error;
}

// The download record for the pick modes, the grid on and off and a line
// without a scale, at two colour depths.
TEST(TimeChartDownload, RecordsMatchTheLayout)
{
    const BlockForm forms[] = {{true, 1, 0}, {false, 1, 0}, {true, 0, 0}, {false, 0, 1}};
    for (int colorBits : {8, 24}) {
        for (const BlockForm& f : forms) {
            SCOPED_TRACE(std::to_string(colorBits) + "-bit colour, " + (f.grid ? "grid" : "axes") + ", pick mode "
                         + std::to_string(f.pickMode) + ", sub-mode " + std::to_string(f.subMode));
            auto chart = Read(f);
            ASSERT_NE(chart, nullptr);
            auto color = [&](ColorRef c) {
                if (colorBits == 24)
                    return Bytes{uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)};
                // On the palette of black and red, white is nearest red and green nearest black.
                return c == kRed || c == kWhite ? Bytes{kRedCode8} : Bytes{kBlackCode8};
            };
            Bytes expected = Concat({{0x58, 0xFF},             // code, mode 0xFF always
                                     {0x00, 0x00, 0x00},       // no children
                                     Le16(10), kUnboundRef, Le16(20), kUnboundRef, Le16(80), kUnboundRef,
                                     Le16(100), kUnboundRef,   // x, y, height, width
                                     {uint8_t(f.grid ? 1 : 0)}});
            if (f.grid)
                expected = Concat({expected, {0x04, 0x03}, color(kRed), color(kWhite)}); // grid colour first
            expected = Concat({expected, color(kBlack), {uint8_t(f.pickMode)}});
            if (f.pickMode == 0) {
                expected.push_back(uint8_t(f.subMode));
                if (f.subMode == 0)
                    expected = Concat({expected, Le32(3)});
            }
            expected = Concat({expected, Le32(10), Le32(0x3F), Le32(1234), kUnboundRef, kUnboundRef});
            if (f.pickMode == 0)
                expected = Concat({expected, kUnboundRef, kUnboundRef});
            expected = Concat({expected, {0x02, 0x06},                 // line count, m
                               color(kRed), {0x00, 0x00},              // a line without a scale
                               color(kGreen), {0x02, 0x01, 0x02, 0x01}, Le32(0), Le32(1000),
                               {0x06}, Le32(30)});                     // n, span
            int counted = 0;
            const Bytes bytes = DownloadOn(*chart, RecordPanel(16, colorBits), &counted);
            EXPECT_EQ(bytes, expected);
            EXPECT_EQ(counted, static_cast<int>(bytes.size()));
        }
    }
}

TEST(TimeChartDownload, ChartsBeyondAByteOfLinesOrScalesAreRefused)
{
    struct Case {
        const char* name;
        int lines, scales, yScales;
    };
    const Case cases[] = {{"256 lines", 256, 6, 6}, {"256 time scales", 1, 256, 6}, {"256 Y scales", 1, 6, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitTimeChart chart;
        chart.m_strName = "Oven";
        for (int i = 0; i < c.lines; ++i)
            chart.m_items.push_back(std::make_unique<TimeChartItem>());
        chart.SetScaleCount(c.scales - 1);
        chart.SetItemScaleCount(c.yScales - 1);
        try {
            DownloadOn(chart, RecordPanel(16, 24));
            ADD_FAILURE() << "not refused";
        } catch (const DownloadError& e) {
            EXPECT_NE(std::string(e.what()).find("time chart \"Oven\""), std::string::npos) << e.what();
        }
    }
    CUnitTimeChart fits;
    for (int i = 0; i < 255; ++i)
        fits.m_items.push_back(std::make_unique<TimeChartItem>());
    int counted = 0;
    EXPECT_EQ(static_cast<int>(DownloadOn(fits, RecordPanel(16, 24), &counted).size()), counted);
}

} // namespace
