// The scroll text at run time: its record worked out by hand from the
// editor's writer, two messages read to the last byte with their
// attributes; then its scrolling on a memory picture of a screen 60 pixels
// wide: the running list taken from the conditions, the offset moved by
// one or two pixels per execution, the units drawn at their places from the
// right edge, a message dropped past the left edge without moving the next,
// and the messages taken again once the list has emptied.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunRecordBuilder.h"
#include "common/RunValue.h"
#include "common/records/RecordCodes.h"
#include "platform/gui/testing/Pixels.h"
#include "runtime/RunContext.h"
#include "runtime/RunScreen.h"
#include "runtime/RunScrollText.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr gui::ColorRef kPaper = Rgb(200, 200, 200);
constexpr int kScreenWidth = 60;
constexpr uint8_t kStopProbe = 0x71; // a unit that answers 0

// A display unit: a rectangle of `width` x 4 at (0, 2) in one colour.
Bytes Block(int width, gui::ColorRef colour)
{
    ShapeRecord r(code::Rectangle, false);
    r.Position(0, 2, 4, width).U8(0).Coord(1).Color(colour).U8(1).Color(colour);
    return r.Take();
}

struct MessageSpec {
    uint8_t condition;
    std::vector<int> widths;
    int bit = -1; // the condition bound to this PSB bit (a sub-unit)
};

// A scroll text of these units and messages; a message bound to a bit
// makes the record linked, with the bit reads as its sub-units.
Bytes Scroll(const std::vector<Bytes>& units, const std::vector<MessageSpec>& messages, int gap = 4,
             uint8_t speed = 0, uint8_t enable = 1)
{
    bool linked = false;
    std::vector<Bytes> reads;
    for (const MessageSpec& m : messages)
        if (m.bit >= 0) {
            linked = true;
            reads.push_back(PsbBitRead(static_cast<uint32_t>(m.bit)));
        }
    RunRecord r(code::ScrollText, linked, units, reads, kForm);
    r.U8(enable);
    if (linked)
        r.Unbound();
    r.Coord(gap).U8(speed).U16(static_cast<uint16_t>(messages.size()));
    uint16_t read = static_cast<uint16_t>(1 + units.size()); // units are loaded before the sub-units
    for (const MessageSpec& m : messages) {
        r.U8(m.condition);
        if (m.bit >= 0)
            r.UnitRef(read++);
        else if (linked)
            r.Unbound();
        r.U16(static_cast<uint16_t>(m.widths.size()));
        for (int w : m.widths)
            r.Coord(w);
    }
    return r;
}

class RunScrollTextTest : public PartRecordTest {
protected:
    RunScrollTextTest()
    {
        UsePanelOfForm(data, kForm);
        data.Psb().Create(64);
        registry.Register(kStopProbe, [] {
            return std::unique_ptr<CRunUnit>(new FillProbe({0, 0, 1, 1}, kBlue, 0));
        });
    }

    CRunScrollText& LoadScroll(const Bytes& bytes)
    {
        CRunScrollText* scroll = dynamic_cast<CRunScrollText*>(&Load(bytes));
        if (!scroll)
            throw std::runtime_error("another class");
        return *scroll;
    }

    // One execution on a fresh picture.
    int Step(CRunScrollText& scroll)
    {
        picture.Fill(kPaper);
        return scroll.Execute(&ctx, &canvas, nullptr);
    }
    void Steps(CRunScrollText& scroll, int count)
    {
        for (int i = 0; i < count; ++i)
            Step(scroll);
    }
    static int X(CRunUnit& unit)
    {
        CRunValue v;
        EXPECT_TRUE(unit.GetProperty(0, &v));
        return v.GetLong();
    }

    CRunScreen wide{1, kScreenWidth, 40};
    gui::Bitmap picture{kScreenWidth + 20, 10};
    gui::Canvas canvas{picture};
};

// Two messages: 0 of a 10 and a 6 wide unit (red, green), 1 of one 8 wide (blue).
Bytes TwoMessages(uint8_t speed = 0)
{
    return Scroll({Block(10, kRed), Block(6, kGreen), Block(8, kBlue)}, {{1, {10, 6}}, {1, {8}}}, 4, speed);
}

TEST_F(RunScrollTextTest, TheRecordWithTwoMessagesIsReadToItsLastByte)
{
    // Enable 1, gap 4, one pixel a step, two messages: on with widths 10
    // and 6, off with width 8; no units.
    const Bytes bytes = {0x4E, 0x00, 0x00, 0x00, 0x00, 0x01, 0x04, 0x00, 0x00, 0x02, 0x00,
                         0x01, 0x02, 0x00, 0x0A, 0x00, 0x06, 0x00,
                         0x00, 0x01, 0x00, 0x08, 0x00};
    EXPECT_EQ(Scroll({}, {{1, {10, 6}}, {0, {8}}}), bytes);
    CRunScrollText& scroll = LoadScroll(bytes);
    EXPECT_EQ(scroll.m_nGap, 4);
    EXPECT_EQ(scroll.m_bySpeed, 0);
    ASSERT_EQ(scroll.m_messages.size(), 2u);
    EXPECT_EQ(scroll.m_messages[0]->widths, (std::vector<int>{10, 6}));
    EXPECT_EQ(scroll.m_messages[1]->widths, (std::vector<int>{8}));
    EXPECT_EQ(scroll.m_messages[0]->Length(), 16);
    ExpectAttributes(scroll, {{0, true}, {1, true}, {2, false}});
    CRunValue v;
    EXPECT_FALSE(scroll.GetProperty(3, &v)) << "past the messages";

    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_ANY_THROW(Load(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(cut)))) << cut;
}

TEST_F(RunScrollTextTest, TheUnitsAreTheChildrenTakenInOrder)
{
    CRunScrollText& scroll = LoadScroll(TwoMessages());
    ASSERT_EQ(scroll.m_children.size(), 3u);
    EXPECT_EQ(scroll.m_messages[0]->units,
              (std::vector<CRunUnit*>{scroll.m_children[0].get(), scroll.m_children[1].get()}));
    EXPECT_EQ(scroll.m_messages[1]->units, (std::vector<CRunUnit*>{scroll.m_children[2].get()}));

    // A message the children do not cover keeps its widths without units.
    CRunScrollText& partial = LoadScroll(Scroll({Block(10, kRed)}, {{1, {10, 6}}}));
    EXPECT_EQ(partial.m_messages[0]->units, (std::vector<CRunUnit*>{partial.m_children[0].get(), nullptr}));
    partial.m_pScreen = &wide;
    Step(partial);
    EXPECT_EQ(X(*partial.m_children[0]), kScreenWidth - 1);
}

TEST_F(RunScrollTextTest, MessagesEnterAtTheRightEdgeAndMoveLeft)
{
    CRunScrollText& scroll = LoadScroll(TwoMessages());
    scroll.m_pScreen = &wide;
    EXPECT_EQ(Step(scroll), 1);
    EXPECT_EQ(scroll.Running().size(), 2u);
    EXPECT_EQ(scroll.Offset(), kScreenWidth - 1);
    EXPECT_EQ(PixelAt(picture, kScreenWidth - 1, 3), kRed) << "the first unit's first column";
    EXPECT_EQ(CountPixels(picture, kGreen) + CountPixels(picture, kBlue), 0) << "the rest is past the right edge";

    Steps(scroll, 29); // offset 30
    EXPECT_EQ(scroll.Offset(), 30);
    auto& units = scroll.m_children;
    EXPECT_EQ(X(*units[0]), 30);
    EXPECT_EQ(X(*units[1]), 40) << "after the first unit's width";
    EXPECT_EQ(X(*units[2]), 50) << "after the second's width and the gap";
    EXPECT_EQ(CountPixels(picture, kRed, {30, 2, 40, 6}), 40);
    EXPECT_EQ(CountPixels(picture, kGreen, {40, 2, 46, 6}), 24);
    EXPECT_EQ(CountPixels(picture, kBlue, {50, 2, 58, 6}), 32);
    EXPECT_EQ(CountPixels(picture, kPaper, {46, 2, 50, 6}), 16) << "the gap";

    // Two pixels per execution with the speed flag.
    CRunScrollText& fast = LoadScroll(TwoMessages(1));
    fast.m_pScreen = &wide;
    Steps(fast, 3);
    EXPECT_EQ(fast.Offset(), kScreenWidth - 6);
}

TEST_F(RunScrollTextTest, DrawingStopsAtTheFirstUnitBeyondTheRightEdge)
{
    CRunScrollText& scroll = LoadScroll(TwoMessages());
    scroll.m_pScreen = &wide;
    Steps(scroll, 15); // offset 45: the blue unit would start at 65
    EXPECT_EQ(CountPixels(picture, kBlue), 0);
    EXPECT_EQ(X(*scroll.m_children[2]), 0) << "a unit past the edge is not moved";
    EXPECT_EQ(CountPixels(picture, kGreen), 6 * 4) << "the green unit starts inside and runs past";
}

TEST_F(RunScrollTextTest, AMessagePastTheLeftEdgeIsDroppedAndTheNextKeepsItsPlace)
{
    CRunScrollText& scroll = LoadScroll(TwoMessages());
    scroll.m_pScreen = &wide;
    Steps(scroll, kScreenWidth + 15); // offset -15: message 0 ends at x 1
    ASSERT_EQ(scroll.Running().size(), 2u);
    EXPECT_EQ(X(*scroll.m_children[2]), 5);
    Step(scroll);                     // offset -16: it ends at 0
    ASSERT_EQ(scroll.Running().size(), 1u);
    EXPECT_EQ(scroll.Running()[0], scroll.m_messages[1].get());
    EXPECT_EQ(scroll.Offset(), 4) << "the widths and the gap of the dropped message";
    Step(scroll);
    EXPECT_EQ(X(*scroll.m_children[2]), 3) << "one pixel on from where it was";
    EXPECT_EQ(CountPixels(picture, kBlue, {3, 2, 11, 6}), 32);
}

TEST_F(RunScrollTextTest, ConditionsAreReadOnlyWhenTheListHasEmptied)
{
    // Message 0 shown by PSB0, message 1 by PSB1; only PSB0 is on.
    const Bytes bytes = Scroll({Block(10, kRed), Block(8, kBlue)}, {{0, {10}, 0}, {0, {8}, 1}});
    CRunScrollText& scroll = LoadScroll(bytes);
    scroll.m_pScreen = &wide;
    data.Psb().SetBit(0, 1);
    Step(scroll);
    ASSERT_EQ(scroll.Running().size(), 1u);
    data.Psb().SetBit(1, 1);
    Steps(scroll, kScreenWidth + 8); // offset -9: still running
    EXPECT_EQ(scroll.Running().size(), 1u) << "the conditions are not read while a message runs";
    Step(scroll);                    // offset -10: message 0 has passed
    EXPECT_TRUE(scroll.Running().empty());
    EXPECT_EQ(Step(scroll), 1);
    EXPECT_EQ(scroll.Running().size(), 2u) << "both shown again, from the right edge";
    EXPECT_EQ(scroll.Offset(), kScreenWidth - 1);
    EXPECT_EQ(PixelAt(picture, kScreenWidth - 1, 3), kRed);

    // No condition on: nothing runs and nothing is drawn.
    data.Psb().SetBit(0, 0);
    data.Psb().SetBit(1, 0);
    CRunScrollText& idle = LoadScroll(bytes);
    idle.m_pScreen = &wide;
    Steps(idle, 5);
    EXPECT_TRUE(idle.Running().empty());
    EXPECT_EQ(CountPixels(picture, kPaper), picture.Width() * picture.Height());
}

TEST_F(RunScrollTextTest, ADisabledScrollHoldsItsMessagesInPlace)
{
    CRunScrollText& scroll =
        LoadScroll(Scroll({Block(10, kRed)}, {{1, {10}}}, 4, 0, 0));
    scroll.m_pScreen = &wide;
    Steps(scroll, 3);
    EXPECT_EQ(scroll.Offset(), kScreenWidth);
    EXPECT_EQ(scroll.Running().size(), 1u);
}

TEST_F(RunScrollTextTest, AUnitAnsweringZeroMakesTheScrollTextAnswerZero)
{
    CRunScrollText& scroll = LoadScroll(Scroll({RunRecord(kStopProbe), Block(6, kRed)}, {{1, {4, 6}}}));
    scroll.m_pScreen = &wide;
    Steps(scroll, 20);
    EXPECT_EQ(Step(scroll), 0);
    EXPECT_GT(CountPixels(picture, kRed), 0) << "the units after it are still drawn";
}

TEST_F(RunScrollTextTest, WithoutAScreenTheRightEdgeIsTheLcds)
{
    CRunScrollText& scroll = LoadScroll(TwoMessages());
    scroll.m_pScreen = nullptr;
    scroll.Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(scroll.Offset(), data.GetLcdSize().cx - 1);
}

} // namespace
