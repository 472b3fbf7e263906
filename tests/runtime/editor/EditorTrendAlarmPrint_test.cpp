// The records that the editor's XY trend, alarm and print parts write, at
// both catalogue panels, read by the runtime's classes to the last byte with
// the fields the editor gave them, constant and with links bound to reads of
// PSW words: the trend samples through them (up to its bound when Pick Over
// never ends the series); the alarm's line parts are the editor's members,
// one and two per message, drawn where the list places them.
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorRecordTest.h"
#include "editor/parts/UnitAlarm.h"
#include "editor/parts/UnitPrint.h"
#include "editor/parts/UnitWnd.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunAlarm.h"
#include "runtime/RunPrint.h"
#include "runtime/RunXYTrend.h"

namespace {

namespace gui = platform::gui;
using gui::Rgb;
using gui::testing::CountPixels;

// Colours every catalogue panel shows as they are.
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kWhite = Rgb(255, 255, 255);

class EditorTrendAlarmPrint : public EditorRecordTest {
protected:
    template <class RunClass> RunClass& Read(CUnit& part)
    {
        part.BindProject(&project);
        return ReadBack<RunClass>(part);
    }

    gui::Bitmap picture{120, 90};
    gui::Canvas canvas{picture};
};

INSTANTIATE_TEST_SUITE_P(Panels, EditorTrendAlarmPrint, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(EditorTrendAlarmPrint, TheXYTrend)
{
    struct Case {
        const char* name;
        bool linkDistance; // Hor Distance: PSW 12, holding 5
        int pickOver;      // -1 unlinked, else the value of PSW 13 behind Pick Over
        int points;
        int marked;        // red pixels
    };
    const Case cases[] = {
        {"constant", false, -1, 0, 0},
        {"Hor Distance linked, Pick Over not: no series", true, -1, 0, 0},
        {"Pick Over on at once: nothing", true, 1, 0, 0},
        {"Pick Over never on: the bound, every point one marker", true, 0, kXYTrendMaxPoints, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitXYTrend trend;
        trend.m_rect = {10, 20, 40, 30};
        trend.m_nHorDistance = 5;
        trend.m_nVerDistance = 6;
        trend.m_nPattern = CUnitXYTrend::kPatternDot;
        trend.m_crColor = kRed;
        trend.m_nDataCount = 70000;
        trend.m_nPickOver = 1;
        if (c.linkDistance)
            trend.m_linkHorDistance.var = trend.AppendAttached(PswRead(12));
        if (c.pickOver >= 0)
            trend.m_linkPickOver.var = trend.AppendAttached(PswRead(13));
        auto& run = Read<CRunXYTrend>(trend);
        EXPECT_EQ(run.IsLinked(), c.linkDistance);
        EXPECT_EQ(run.m_nX, 10);
        EXPECT_EQ(run.m_nY, 20);
        EXPECT_EQ(run.m_nWidth, 40);
        EXPECT_EQ(run.m_nHeight, 30);
        EXPECT_EQ(run.m_xValue.value, 5);
        EXPECT_EQ(run.m_yValue.value, 6);
        EXPECT_EQ(run.m_byStyle, 1);
        EXPECT_EQ(run.m_color.value, kRed);
        EXPECT_EQ(run.m_wField, 4464) << "the low 16 bits of the count";
        EXPECT_EQ(run.m_endFlag.value, 1);
        EXPECT_EQ(run.m_xValue.op.IsBound(), c.linkDistance);
        EXPECT_EQ(run.m_endFlag.op.IsBound(), c.pickOver >= 0);
        data.Psw().SetWord(12, 5);
        data.Psw().SetWord(13, static_cast<uint16_t>(std::max(c.pickOver, 0)));
        picture.Fill(kWhite);
        EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
        EXPECT_EQ(run.m_nLastPoints, c.points);
        // The marker of (5, 6): at (10 + 5, 20 + 30 - 6 - 1).
        EXPECT_EQ(CountPixels(picture, kRed), c.marked);
        EXPECT_EQ(CountPixels(picture, kRed, {15, 43, 18, 46}), c.marked);
    }
}

// An alarm at (10, 10), 60 x 30, of two lines, centred: message 1 shows a
// red rectangle of 10 x 6, message 2 two white ones of 10 x 6 and 20 x 6.
TEST_P(EditorTrendAlarmPrint, TheAlarmWithItsLineParts)
{
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "message 2 linked to PSW 12, holding 1" : "constant");
        CUnitAlarm alarm;
        alarm.m_rect = {10, 10, 60, 30};
        alarm.m_nCount = 2;
        alarm.m_byOption = 1;
        for (const auto& [width, colour] : {std::pair{10, kRed}, {10, kWhite}, {20, kWhite}}) {
            auto rect = std::make_unique<CUnitPaintRect>(&project);
            rect->m_rect = {0, 0, width, 6};
            rect->m_nLineWidth = 1;
            rect->m_crLine = colour;
            rect->m_bFill = 1;
            rect->m_fill.word[0] = colour;
            alarm.AppendMember(std::move(rect));
        }
        for (int parts : {1, 2}) {
            alarm.m_messages.emplace_back();
            alarm.m_messages.back().count = parts;
            *alarm.m_messages.back().value = 1;
        }
        if (linked)
            alarm.m_messages[1].link->var = alarm.AppendAttached(PswRead(12));
        auto& run = Read<CRunAlarm>(alarm);
        EXPECT_EQ(run.IsLinked(), linked);
        EXPECT_EQ(run.m_nVisible, 2);
        EXPECT_EQ(run.m_byAlign, 1);
        ASSERT_EQ(run.m_entries.size(), 2u);
        EXPECT_EQ(run.m_entries[0]->parts, (std::vector<CRunUnit*>{run.m_children[0].get()}));
        EXPECT_EQ(run.m_entries[1]->parts,
                  (std::vector<CRunUnit*>{run.m_children[1].get(), run.m_children[2].get()}));
        EXPECT_EQ(run.m_entries[1]->op.IsBound(), linked);
        data.Psw().SetWord(12, 1);
        picture.Fill(gui::kBlack);
        EXPECT_EQ(run.Execute(&ctx, &canvas, nullptr), 1);
        // Lines of 15: the red one at x 10 + (60 - 10) / 2, y 10 + 4; the
        // white ones from x 10 + (60 - 30) / 2 on, y 10 + 15 + 4.
        EXPECT_EQ(CountPixels(picture, kRed, {35, 14, 45, 20}), 60);
        EXPECT_EQ(CountPixels(picture, kWhite, {25, 29, 55, 35}), 180);
        EXPECT_EQ(CountPixels(picture, kRed) + CountPixels(picture, kWhite), 240);
    }
}

TEST_P(EditorTrendAlarmPrint, ThePrintArea)
{
    for (bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "width linked" : "constant");
        CUnitPrint print(&project);
        print.m_rect = {15, 5, 30, 20};
        print.m_nDirection = CUnitPrint::kRightToLeft;
        if (linked)
            print.m_linkW.var = print.AppendAttached(PswRead(12));
        auto& run = Read<CRunPrint>(print);
        EXPECT_EQ(run.IsLinked(), linked);
        EXPECT_EQ(run.m_nX, 15);
        EXPECT_EQ(run.m_nY, 5);
        EXPECT_EQ(run.m_nWidth, 30);
        EXPECT_EQ(run.m_nHeight, 20);
        EXPECT_EQ(run.m_byDirection, 1);
        EXPECT_EQ(run.m_opWidth.IsBound(), linked);
        EXPECT_FALSE(run.m_opHeight.IsBound());
    }
}

} // namespace
