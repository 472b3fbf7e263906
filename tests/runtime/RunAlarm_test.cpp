// The alarm scroll list: its record (one worked out byte for byte, entries
// of one and of two line parts, both modes) and the loads it refuses; the
// active list as entries come on and go off, the scroll requests of the run
// context, the first shown line and the scroll flags; the lines drawn on a
// memory picture with their parts side by side, aligned and centred.
#include "runtime/RunAlarm.h"

#include <gtest/gtest.h>

#include <array>

#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunRecordBuilder.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "platform/gui/testing/Pixels.h"

namespace {

namespace gui = platform::gui;
using gui::Rect;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;
using gui::testing::Picture;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr uint8_t kAlarm = records::DownloadCode::Alarm;
// Must differ from every entry colour: a line without an entry is recognised by it, and tests
// count its pixels to show that nothing was drawn.
constexpr gui::ColorRef kPaper = Rgb(200, 200, 200);
// The position of a colour is the number of its entry, which Shown relies on to read entries back
// from the picture. The colours must stay distinct, and List can make at most five entries.
constexpr std::array<gui::ColorRef, 5> kEntryColours = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255),
                                                         Rgb(255, 255, 0), Rgb(0, 255, 255)};

// A unit that answers the switch it was given, as a boolean.
class SwitchUnit : public CRunUnit {
public:
    // Keeps the address and reads it at each Execute, so a test switches an entry on or off
    // between two runs by changing the int.
    explicit SwitchUnit(const int* on) : m_on(on) {}
    bool GetProperty(int, CRunValue*) override { return false; }
    int Execute(RunContext*, gui::Canvas*, CRunValue* result) override
    {
        if (result)
            result->SetBool(*m_on);
        return 1;
    }

private:
    const int* m_on;
};

// A positioned part that answers 0.
class RefusingPart : public CRunPosUnit {
public:
    // Draws nothing and counts its runs, so a test can tell that the part was reached and that its
    // 0 stopped the rest.
    int Execute(RunContext*, gui::Canvas*, CRunValue*) override
    {
        ++m_executed;
        return 0;
    }
    int m_executed = 0;
};

// Type bytes of the two test units; records holding them load only through a registry set up as in
// the AlarmTest constructor.
constexpr uint8_t kSwitch = 0x74, kRefusing = 0x75;

// A filled rectangle of one colour at (0, 0) as a line part.
Bytes LinePart(int width, int height, gui::ColorRef colour)
{
    RunRecord r(records::DownloadCode::Rectangle, false, {}, {}, kForm);
    // Height comes before width. Both colours are the same, so the rectangle is solid and an 8 x 6
    // part counts as 48 pixels.
    r.Coord(0).Coord(0).Coord(height).Coord(width).U8(0).Coord(1).Color(colour).U8(1).Color(colour);
    return r;
}

struct EntrySpec {
    uint8_t condition;
    std::vector<Bytes> parts;
};

// A list at `area` (height before width in the record); in a linked record
// the condition of entry i is the switch unit of sub-unit i.
Bytes AlarmRecord(int visible, uint8_t align, const std::vector<EntrySpec>& entries, bool linked,
                  Rect area = {10, 10, 80, 40})
{
    // The record stores only a number of parts per entry, so the order of the children decides
    // which entry owns them. With counts 1 and 2, the first entry takes child 0 and the second
    // takes children 1 and 2.
    std::vector<Bytes> children;
    for (const EntrySpec& e : entries)
        children.insert(children.end(), e.parts.begin(), e.parts.end());
    std::vector<Bytes> switches;
    if (linked)
        for (size_t i = 0; i < entries.size(); ++i)
            switches.push_back(RunRecord(kSwitch));
    RunRecord r(kAlarm, linked, children, switches, kForm);
    // Both helpers write nothing in a constant record, whose fields follow each other without
    // operands. In a linked one, leaving out an operand would shift every field behind it.
    auto op = [&](uint16_t index) {
        if (linked)
            r.UnitRef(index);
    };
    auto unbound = [&] {
        if (linked)
            r.Unbound();
    };
    r.Coord(area.left);
    unbound();
    r.Coord(area.top);
    unbound();
    // Height, width, line count and alignment take no operand, unlike the position and the two
    // scroll flags.
    r.Coord(area.Height()).Coord(area.Width()).U16(static_cast<uint16_t>(visible)).U8(align);
    r.U8(0);
    unbound();
    r.U8(0);
    unbound();
    r.U16(static_cast<uint16_t>(entries.size()));
    // References number the children ahead of the sub-units, and the first sub-unit is 1 + the
    // number of children. Two entries with three parts between them have their switches at 4 and
    // 5.
    const auto firstSwitch = static_cast<uint16_t>(1 + children.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        r.U8(entries[i].condition);
        op(static_cast<uint16_t>(firstSwitch + i));
        r.U16(static_cast<uint16_t>(entries[i].parts.size()));
    }
    return r;
}

class AlarmTest : public PartRecordTest {
protected:
    AlarmTest()
    {
        UsePanelOfForm(data, kForm);
        // Switches are handed out in the order the units are created, so sub-unit i of the first
        // linked list follows on[i]. A second linked list in the same test would continue with the
        // next free switch, and at() throws after the eighth.
        registry.Register(kSwitch, [this] { return std::unique_ptr<CRunUnit>(new SwitchUnit(&on.at(nextSwitch++))); });
        registry.Register<RefusingPart>(kRefusing);
        picture.Fill(kPaper);
    }

    // A linked list of `count` entries, each a line part 8 wide and 6 high in
    // its own colour, at (10, 10), 70 wide and 30 high: lines 30 / V high.
    CRunAlarm& List(int visible, int count)
    {
        // The conditions are written as 0, but each entry is linked to a switch, so `on` decides
        // what is shown.
        std::vector<EntrySpec> entries;
        for (int i = 0; i < count; ++i)
            entries.push_back({0, {LinePart(8, 6, kEntryColours.at(static_cast<size_t>(i)))}});
        return dynamic_cast<CRunAlarm&>(Load(AlarmRecord(visible, 0, entries, true, {10, 10, 80, 40})));
    }
    int Run(CRunAlarm& list)
    {
        // Wipes the lines of the previous run, which Shown would otherwise still find.
        picture.Fill(kPaper);
        return list.Execute(&ctx, &canvas, nullptr);
    }
    // The entry shown on each of the V lines of a list at (10, 10) of that
    // height, by the colour of its 6 pixels high part; -1 for none.
    std::vector<int> Shown(int visible, int height = 30)
    {
        std::vector<int> shown;
        // Kept as a double because the list truncates the line's offset and the centring
        // separately. With V = 2 the lines are 15 high and (15 - 6) / 2 gives 4, so the rows
        // probed are 15 and 30, one pixel inside each part. Column 12 lies inside a left-aligned
        // part only.
        const double lineHeight = static_cast<double>(height) / visible;
        for (int line = 0; line < visible; ++line) {
            const int y = 10 + static_cast<int>(line * lineHeight) + static_cast<int>((lineHeight - 6) / 2) + 1;
            const gui::ColorRef c = PixelAt(picture, 12, y);
            int entry = -1;
            for (size_t i = 0; i < kEntryColours.size(); ++i)
                if (kEntryColours[i] == c)
                    entry = static_cast<int>(i);
            shown.push_back(entry);
        }
        return shown;
    }
    static bool Flag(CRunAlarm& list, int attribute)
    {
        CRunValue v;
        // Attribute 2 tells whether the list can scroll up, attribute 3 whether it can scroll
        // down.
        EXPECT_TRUE(list.GetProperty(attribute, &v));
        EXPECT_EQ(v.GetKind(), kValueBool);
        return v.GetBool() != 0;
    }

    std::array<int, 8> on{};
    size_t nextSwitch = 0;
    gui::Bitmap picture{120, 90};
    gui::Canvas canvas{picture};
};

// ---- Records ------------------------------------------------------------------------------

TEST_F(AlarmTest, AConstantRecordByteForByte)
{
    const Bytes nop{0x0E, 0x00, 0x00, 0x00, 0x00};
    // Type 0x57, mode 0, three children (units of the head only), no
    // sub-units; x 10, y 20, height 30, width 40 (u16 each); V 3; alignment
    // 1; can scroll up 0, can scroll down 1; two entries: condition 1 with
    // one line part, condition 0 with two.
    Bytes bytes{0x57, 0x00, 0x03, 0x00};
    for (int i = 0; i < 3; ++i)
        bytes.insert(bytes.end(), nop.begin(), nop.end());
    // Numbers are stored low byte first. The leading 0x00 still belongs to the head, as the count
    // of sub-units that follows the children; 0x0A, 0x00 is then x.
    for (uint8_t b : {0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00, 0x03, 0x00, 0x01, 0x00, 0x01, 0x02,
                      0x00, 0x01, 0x01, 0x00, 0x00, 0x02, 0x00})
        bytes.push_back(b);
    RunRecord r(kAlarm, false, {nop, nop, nop}, {}, kForm);
    r.Coord(10).Coord(20).Coord(30).Coord(40).U16(3).U8(1).U8(0).U8(1).U16(2).U8(1).U16(1).U8(0).U16(2);
    // Ties the record builder to bytes written by hand, as the other tests take their records from
    // it.
    EXPECT_EQ(r.Take(), bytes);

    auto& list = dynamic_cast<CRunAlarm&>(Load(bytes));
    EXPECT_EQ(list.m_nVisible, 3);
    EXPECT_EQ(list.m_byAlign, 1);
    EXPECT_EQ(list.m_nHeight, 30);
    EXPECT_EQ(list.m_nWidth, 40);
    ASSERT_EQ(list.m_entries.size(), 2u);
    // The entries point to units that the list's m_children own; they hold no parts of their own.
    EXPECT_EQ(list.m_entries[0]->parts, (std::vector<CRunUnit*>{list.m_children[0].get()}));
    EXPECT_EQ(list.m_entries[1]->parts,
              (std::vector<CRunUnit*>{list.m_children[1].get(), list.m_children[2].get()}));
    // No run has taken place yet, so attributes 2 and 3 still give the flags loaded from the
    // record.
    ExpectAttributes(list, {{0, 10}, {1, 20}, {2, false}, {3, true}, {4, true}, {5, false}});
    for (int refused : {-1, 6, 7}) {
        CRunValue v;
        EXPECT_FALSE(list.GetProperty(refused, &v)) << refused;
    }
}

TEST_F(AlarmTest, ALinkedRecordReadsAnOperandAfterEveryBindableField)
{
    size_t fixups = 0;
    const Bytes bytes = AlarmRecord(2, 2,
                                    {{1, {LinePart(8, 6, kEntryColours[0])}},
                                     {0, {LinePart(8, 6, kEntryColours[1]), LinePart(4, 4, kEntryColours[2])}}},
                                    true);
    auto& list = dynamic_cast<CRunAlarm&>(Load(bytes, &fixups));
    // Operands left unbound add no fixup; only the references to the switches do.
    EXPECT_EQ(fixups, 2u) << "the two conditions";
    EXPECT_EQ(list.m_children.size(), 3u);
    EXPECT_EQ(list.m_subUnits.size(), 2u);
    ASSERT_EQ(list.m_entries.size(), 2u);
    EXPECT_EQ(list.m_entries[1]->parts.size(), 2u);
    EXPECT_EQ(list.m_entries[0]->op.m_pUnit, list.m_subUnits[0].get());
    EXPECT_EQ(list.m_entries[1]->op.m_pUnit, list.m_subUnits[1].get());
    ExpectAttributes(list, {{0, 10}, {1, 10}, {2, false}, {3, false}, {4, true}, {5, false}});
}

TEST_F(AlarmTest, ALoadThatDoesNotAddUpFails)
{
    const Bytes part = LinePart(8, 6, kEntryColours[0]);
    // Sets the number of children and the counts of the entries independently, so that the two can
    // disagree. A valid record needs the counts to add up to the number of children.
    auto counted = [&](int children, std::vector<uint16_t> counts) {
        RunRecord r(kAlarm, false, std::vector<Bytes>(static_cast<size_t>(children), part), {}, kForm);
        r.Coord(0).Coord(0).Coord(30).Coord(70).U16(3).U8(0).U8(0).U8(0).U16(static_cast<uint16_t>(counts.size()));
        for (uint16_t k : counts)
            r.U8(1).U16(k);
        return r.Take();
    };
    struct Case {
        const char* name;
        Bytes bytes;
        bool truncated; // else a format error
    };
    Bytes cut = counted(2, {1, 1});
    // Drops the high byte of the last part count, so the reader runs out in the middle of a
    // number.
    cut.pop_back();
    Bytes manyEntries = counted(0, {});
    // Without entries the record ends in the u16 entry count, whose low byte is the last but one.
    manyEntries[manyEntries.size() - 2] = 0xFF; // 255 entries announced, none there
    const Case cases[] = {
        {"the entries name fewer parts than the children", counted(3, {1, 1}), false},
        {"the entries name more parts than the children", counted(2, {1, 2}), false},
        {"parts named with no children at all", counted(0, {1}), false},
        {"a record cut short", cut, true},
        {"more entries than the bytes left", manyEntries, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ByteReader in(c.bytes);
        RunLoad load(in, registry, data);
        if (c.truncated)
            EXPECT_THROW(CreateRunUnit(load), platform::TruncatedInput);
        else
            EXPECT_THROW(CreateRunUnit(load), records::RecordFormatError);
    }
    // The counterpart to the refusals: the same builder with counts that add up must load, so the
    // failures above come from the counts and not from the builder.
    const Bytes whole = counted(3, {1, 2});
    platform::ByteReader in(whole);
    RunLoad load(in, registry, data);
    EXPECT_NO_THROW(CreateRunUnit(load)) << "one part and two make three";
}

// ---- The active list and scrolling ----------------------------------------------------------

TEST_F(AlarmTest, EntriesComingOnPageUpAndGoingOff)
{
    CRunAlarm& list = List(3, 4);
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(Shown(3), (std::vector<int>{-1, -1, -1}));
    // With three lines the view starts to move at the fourth entry: the first shown line becomes n
    // - V = 4 - 3 = 1 and entry 0 leaves at the top.
    const std::vector<std::vector<int>> afterEach = {{0, -1, -1}, {0, 1, -1}, {0, 1, 2}, {1, 2, 3}};
    for (size_t i = 0; i < afterEach.size(); ++i) {
        on[i] = 1;
        EXPECT_EQ(Run(list), 1);
        EXPECT_EQ(Shown(3), afterEach[i]) << "entry " << i + 1 << " on: the newest at the bottom";
    }
    EXPECT_EQ(list.m_nFirst, 1);
    EXPECT_TRUE(Flag(list, 2)) << "can scroll up";
    EXPECT_FALSE(Flag(list, 3)) << "can scroll down";

    // A page is V lines: 1 - 3 would be -2 and is held at 0.
    ctx.scrollRequest = kScrollPageUp;
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(ctx.scrollRequest.load(), kScrollNone) << "the request is taken";
    EXPECT_EQ(Shown(3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.m_nFirst, 0);
    EXPECT_FALSE(Flag(list, 2));
    EXPECT_TRUE(Flag(list, 3));
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(Shown(3), (std::vector<int>{0, 1, 2})) << "the view stays without a request";

    // 0 + 3 is held at n - V = 1, so the last page stays full.
    ctx.scrollRequest = kScrollPageDown;
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(Shown(3), (std::vector<int>{1, 2, 3})) << "not beyond n - V";

    // Three active entries are left, n - V falls to 0 and the first line has to follow it down
    // from 1.
    on[1] = 0;
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(Shown(3), (std::vector<int>{0, 2, 3})) << "an entry gone off pulls the view up so that it stays full";
    EXPECT_EQ(list.m_nFirst, 0);
    EXPECT_FALSE(Flag(list, 2));
    EXPECT_FALSE(Flag(list, 3));

    // The active list keeps the order in which entries came on, not that of the record: it is now
    // 0, 2, 3, 1, and the view jumps to its end.
    on[1] = 1;
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(Shown(3), (std::vector<int>{2, 3, 1})) << "on again: appended at the end";
}

TEST_F(AlarmTest, EveryScrollRequestFromAFirstLine)
{
    struct Case {
        int request;
        int first;
        int expected;
    };
    // Five active entries, two lines: the last first line is 3.
    const Case cases[] = {
        {kScrollPageUp, 3, 1},   {kScrollPageUp, 1, 0},   {kScrollPageDown, 0, 2}, {kScrollPageDown, 2, 3},
        {kScrollLineUp, 3, 2},   {kScrollLineUp, 0, 0},   {kScrollLineDown, 0, 1}, {kScrollLineDown, 3, 3},
        {kScrollNone, 2, 2},
    };
    CRunAlarm& list = List(2, 5);
    on = {1, 1, 1, 1, 1};
    // Entries that come on in the same run are appended in record order, and the view goes to the
    // last page: 5 - 2 = 3.
    Run(list);
    EXPECT_EQ(list.m_nFirst, 3) << "all five on at once";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "request " << c.request << " from " << c.first);
        // Puts the view in place directly. No entry changes state in this loop, so only the
        // request can move it from there.
        list.m_nFirst = c.first;
        ctx.scrollRequest = c.request;
        EXPECT_EQ(Run(list), 1);
        EXPECT_EQ(list.m_nFirst, c.expected);
        EXPECT_EQ(Shown(2), (std::vector<int>{c.expected, c.expected + 1}));
        // The flags describe the view after the request was carried out: up while lines are hidden
        // above, down while the first line is short of n - V.
        EXPECT_EQ(Flag(list, 2), c.expected > 0);
        EXPECT_EQ(Flag(list, 3), c.expected < 3);
    }
}

TEST_F(AlarmTest, AConstantConditionAndALinkThatDoesNotEvaluate)
{
    // Constant: entry 1 on from the start; the second list's conditions are
    // links that answer the switches.
    CRunAlarm& constant = dynamic_cast<CRunAlarm&>(
        Load(AlarmRecord(2, 0, {{0, {LinePart(8, 6, kEntryColours[0])}}, {1, {LinePart(8, 6, kEntryColours[1])}}},
                         false, {10, 10, 80, 30})));
    EXPECT_EQ(Run(constant), 1);
    // The list is 20 high here, so the probe needs that height to hit lines of 10 and not of 15.
    EXPECT_EQ(Shown(2, 20), (std::vector<int>{1, -1}));
    CRunAlarm& linked = List(2, 2);
    // All switches are off, so an entry that shows can owe it only to the condition set on the
    // next line. Entry 1 keeps its link and stays hidden.
    linked.m_entries[0]->op.m_pUnit = nullptr; // no longer evaluates: the loaded condition holds
    linked.m_entries[0]->condition = 1;
    EXPECT_EQ(Run(linked), 1);
    EXPECT_EQ(Shown(2), (std::vector<int>{0, -1}));
}

// ---- Lines ------------------------------------------------------------------------------------

TEST_F(AlarmTest, TheLinePartsSideBySideAlignedAndCentred)
{
    struct Case {
        const char* name;
        uint8_t align;
        Rect area;     // of the list
        int visible;
        int line;      // the line the entry shows on
        // Expected corners of the two parts on the picture. Across, the second starts where the
        // first ends; down, each is centred by its own height: in a line of 15, (15 - 6) / 2 = 4
        // gives 14 and (15 - 4) / 2 = 5 gives 15. In the narrow list (10 - 21) / 2 = -5.5 becomes
        // -5, so x is 5. On the second line of 15.5, 10 + 15 + 4 makes 29, where truncating the
        // sum once would make 30.
        int x0, y0, x1, y1;
    };
    // Parts 8 x 6 and 13 x 4: 21 wide together.
    const Case cases[] = {
        {"left", 0, {10, 10, 81, 40}, 2, 0, 10, 14, 18, 15},
        {"centre: (71 - 21) / 2", 1, {10, 10, 81, 40}, 2, 0, 35, 14, 43, 15},
        {"right", 2, {10, 10, 81, 40}, 2, 0, 60, 14, 68, 15},
        {"centre of a narrow list: truncated toward zero", 1, {10, 10, 20, 40}, 2, 0, 5, 14, 13, 15},
        {"the second line of 15.5: truncated twice", 0, {10, 10, 81, 41}, 2, 1, 10, 29, 18, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<EntrySpec> entries;
        // Fills the first line, so that the entry under test falls on the second.
        if (c.line == 1)
            entries.push_back({1, {LinePart(2, 2, kEntryColours[4])}});
        entries.push_back({1, {LinePart(8, 6, kEntryColours[0]), LinePart(13, 4, kEntryColours[1])}});
        auto& list = dynamic_cast<CRunAlarm&>(Load(AlarmRecord(c.visible, c.align, entries, false, c.area)));
        EXPECT_EQ(Run(list), 1);
        CRunUnit& first = *list.m_entries.back()->parts[0];
        CRunUnit& second = *list.m_entries.back()->parts[1];
        ExpectAttributes(first, {{0, c.x0}, {1, c.y0}});
        ExpectAttributes(second, {{0, c.x1}, {1, c.y1}});
        // All 48 pixels are there even in the narrow list, where the part starts left of the
        // list's edge: parts are not clipped to the list.
        EXPECT_EQ(CountPixels(picture, kEntryColours[0], {c.x0, c.y0, c.x0 + 8, c.y0 + 6}), 48);
        EXPECT_EQ(CountPixels(picture, kEntryColours[1], {c.x1, c.y1, c.x1 + 13, c.y1 + 4}), 52);
        // Attributes 0 and 1 of a part hold its placed position, so adding the line's offset to
        // them again on each run would make it drift.
        EXPECT_EQ(Run(list), 1);
        SCOPED_TRACE("placed again, not moved further");
        ExpectAttributes(first, {{0, c.x0}, {1, c.y0}});
    }
}

TEST_F(AlarmTest, NoVisibleLinesDrawNothing)
{
    // With V = 0 there is no line height to work out, as 30 / 0 has no usable result; the list
    // must still answer 1 so that whatever runs after it goes on.
    CRunAlarm& list = List(0, 2);
    on = {1, 1};
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90);
    // A page of zero lines must not bring anything into view either.
    ctx.scrollRequest = kScrollPageDown;
    EXPECT_EQ(Run(list), 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90);
}

TEST_F(AlarmTest, ALinePartAnsweringZeroEndsTheList)
{
    RunRecord refusing(kRefusing, false, {}, {}, kForm);
    // Left, top, height and width, the fields the positioned base reads behind the head.
    refusing.Coord(0).Coord(0).Coord(6).Coord(8);
    // The refusing part comes first in the first entry, so both the part beside it and the whole
    // next entry have to stay undrawn.
    auto& list = dynamic_cast<CRunAlarm&>(Load(AlarmRecord(
        3, 0, {{1, {refusing.Take(), LinePart(8, 6, kEntryColours[0])}}, {1, {LinePart(8, 6, kEntryColours[1])}}},
        false)));
    // Starts with a value, so that the emptying can be seen. Run passes no result, which is why
    // this test fills the picture and calls Execute itself.
    CRunValue result = Long(4);
    picture.Fill(kPaper);
    EXPECT_EQ(list.Execute(&ctx, &canvas, &result), 0);
    EXPECT_EQ(result.GetKind(), kValueEmpty) << "the result value is emptied";
    EXPECT_EQ(dynamic_cast<RefusingPart&>(*list.m_children[0]).m_executed, 1);
    EXPECT_EQ(CountPixels(picture, kPaper), 120 * 90) << "nothing after it runs";
}

} // namespace
