// The alarm and the scroll text: ports, the saved blocks, records 0x57 and
// 0x4E worked out by hand, refused blocks and the drawings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DashedOutline.h"
#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/model/ProjectContext.h"
#include "editor/parts/UnitAlarm.h"
#include "editor/parts/UnitScrollText.h"
#include "editor/parts/UnitWnd.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/RecordBytes.h"
#include "support/ValueVar.h"

namespace {

using AlarmVar = ValueVar<9632>;

// Builds alarm and scroll text parts in memory and compares their ports, download records and
// saved blocks with values put together by hand. AddMessage fills the message list of either part,
// and each message adds one port and one entry to the record and the block. ExpectPortsAgree and
// ExpectBadBlocksRefused hold the checks that both parts share. The ScrollRecord fixture adds
// members of known widths, since the scroll text record lists a width for each member its messages
// cover. The last test draws the scroll text and counts black pixels.
ScrollMessage& AddMessage(ScrollMessageList& list, int count, int value)
{
    // The value is written through a pointer that a new message already holds; a port later hands
    // out an int pointer to such a value.
    ScrollMessage message;
    message.count = count;
    *message.value = value;
    list.push_back(std::move(message));
    return list.back();
}

// Every port the part counts is answered, named and found again by its value.
void ExpectPortsAgree(CUnit& part)
{
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    // The sizes must agree before the loop. This assert returns from the helper only, so the
    // calling test goes on after a failure.
    ASSERT_EQ(static_cast<int>(infos.size()), part.GetPortCount());
    for (int port = 0; port < part.GetPortCount(); ++port) {
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(part.GetPort(port, &value, &link)) << port;
        ASSERT_NE(link, nullptr) << port;
        // A port is recognised by the address of its value, not by the number stored there, so two
        // ports that both hold 0 still have to be told apart.
        EXPECT_EQ(part.PortIndexOf(value), port) << port;
        EXPECT_NE(part.GetPortValue(port).kind, ValueKind::Invalid) << port;
    }
    // The first index past the end must be refused, and the call is made with null for both
    // outputs.
    EXPECT_FALSE(part.GetPort(part.GetPortCount(), nullptr, nullptr));
    EXPECT_EQ(part.GetPortValue(part.GetPortCount()).kind, ValueKind::Invalid);
    // The address of a local variable belongs to no port, so the search has to end in kNoPort.
    int stranger = 0;
    EXPECT_EQ(part.PortIndexOf(&stranger), CUnit::kNoPort);
}

// ---- Alarm --------------------------------------------------------------------------------

TEST(Alarm, ANewAlarmHasFourPortsAndEachMessageAddsOne)
{
    CUnitAlarm part;
    EXPECT_EQ(part.GetName(), "Alarm");
    EXPECT_EQ(part.GetType(), 32854);
    EXPECT_EQ(part.m_byOption, 0);
    EXPECT_EQ(part.m_nCount, 1);
    EXPECT_EQ(part.GetPortCount(), 4);
    ExpectPortsAgree(part);

    AddMessage(part.m_messages, 7, 1);
    // Four fixed ports and two messages give 6; the messages take ports 4 and 5.
    AddMessage(part.m_messages, 8, 0);
    EXPECT_EQ(part.GetPortCount(), 6);
    ExpectPortsAgree(part);
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    EXPECT_EQ(infos[0].captionId, kCaptionX);
    EXPECT_EQ(infos[2].caption, "Enable Prev");
    EXPECT_EQ(infos[3].caption, "Enable Next");
    for (int i : {4, 5}) {
        // The caption stays an unfilled format and the number travels beside it in captionArg:
        // port 4 gives 4 - 3 = 1, port 5 gives 2.
        EXPECT_EQ(infos[size_t(i)].caption, "Scroll Message%d");
        EXPECT_EQ(infos[size_t(i)].captionArg, i - 3); // counted from 1
        EXPECT_EQ(infos[size_t(i)].kind, 9);
    }
    for (int i : {2, 3})
        EXPECT_EQ(infos[size_t(i)].kind, 9);
}

TEST(Alarm, SignalPortsGiveTheirLinkElseTheirOwnValue)
{
    // Port 3 is Enable Next and port 4 is the first message. Both start at 1 without a link, so
    // the first loop sees their own values.
    CUnitAlarm part;
    part.m_nEnableNext = 1;
    AddMessage(part.m_messages, 0, 1);
    for (int port : {3, 4}) {
        const Value own = part.GetPortValue(port);
        EXPECT_EQ(own.kind, ValueKind::Input) << port;
        EXPECT_EQ(*own.AsInteger(), 1) << port;
    }
    auto* var = static_cast<AlarmVar*>(part.AppendAttached(std::make_unique<AlarmVar>()));
    // The kind tells the two sources apart: an own value comes back as Input, the variable's value
    // as Short.
    var->value = Value::Integer(ValueKind::Short, 0);
    part.m_messages[0].link->var = var;
    part.m_linkEnableNext.var = var;
    for (int port : {3, 4})
        EXPECT_EQ(part.GetPortValue(port).kind, ValueKind::Short) << port;
}

std::unique_ptr<CUnitAlarm> SampleAlarm()
{
    auto part = std::make_unique<CUnitAlarm>();
    // Four different numbers for x, y, width and height, so that swapped fields show. The record
    // puts height before width, hence 40 before 30.
    part->m_rect = {10, 20, 30, 40};
    return part;
}

TEST(Alarm, RecordOfANewAlarmByHand)
{
    auto part = SampleAlarm();
    int counted = 0;
    const Bytes record = DownloadOn(*part, RecordPanel(16, 24), &counted);
    // The bytes add up to 2 + 3 + 8 + 2 + 1 + 2 + 2 = 20.
    EXPECT_EQ(record, Concat({
                          {0x57, 0x00},                            // code, mode
                          {0x00, 0x00, 0x00},                      // no members, no attached units
                          Le16(10), Le16(20), Le16(40), Le16(30),  // x, y, height, width
                          Le16(1),                                 // count word
                          {0x00},                                  // option
                          {0x00}, {0x00},                          // Enable Prev, Enable Next
                          Le16(0),                                 // no messages
                      }));
    // DownloadOn also reports a counted size, which must match the bytes really written.
    EXPECT_EQ(counted, static_cast<int>(record.size()));
}

TEST(Alarm, ALinkedMessageTakesEveryReferenceButHeightAndWidth)
{
    auto part = SampleAlarm();
    // The two bytes differ, so a wrong byte order shows: the record must hold 02 and then 01.
    part->m_nCount = 0x0102;
    part->m_byOption = 5;
    part->m_nEnablePrev = 1;
    AddMessage(part->m_messages, 3, 1);
    AddMessage(part->m_messages, 2, 0);
    CUnit* var = part->AppendAttached(std::make_unique<TestVar>());
    // One bound link is enough to turn the mode byte from 0x00 to 0xFF. From then on the unlinked
    // fields carry a reference too, written as kUnboundRef.
    part->m_messages[0].link->var = var;
    // The panel's coordinate size changes only the four Coord fields; the count words stay at two
    // bytes.
    for (int bits : {8, 16, 32}) {
        SCOPED_TRACE(bits);
        int counted = 0;
        const Bytes record = DownloadOn(*part, RecordPanel(bits, 24), &counted);
        EXPECT_EQ(record, Concat({
                              {0x57, 0xFF},
                              {0x00, 0x00, 0x01}, kTestVarRecord,
                              Coord(bits, 10), kUnboundRef,       // x
                              Coord(bits, 20), kUnboundRef,       // y
                              Coord(bits, 40), Coord(bits, 30),   // height, width: no reference
                              Le16(0x0102), {0x05},               // count word, option
                              {0x01}, kUnboundRef,                // Enable Prev
                              {0x00}, kUnboundRef,                // Enable Next
                              Le16(2),
                              {0x01}, kVarRef, Le16(3),           // message 1: show, reference, count
                              {0x00}, kUnboundRef, Le16(2),       // message 2
                          }));
        EXPECT_EQ(counted, static_cast<int>(record.size()));
    }
}

TEST(Alarm, TheBlockByHandAndBack)
{
    auto part = SampleAlarm();
    // Clearing the rectangle brings the base part of the block back to DefaultBaseRecord, so that
    // only the alarm's own fields need spelling out.
    part->m_rect = {};
    part->m_nCount = 9;
    part->m_byOption = 2;
    AddMessage(part->m_messages, 0x0304, 1);
    // After the base record come a version word, the count in four bytes, the option byte and the
    // number of messages. Each message then has its count, its value byte and its link.
    const Bytes expected = Concat({DefaultBaseRecord(CUnitAlarm::kClassType), Le16(0), Le32(9), {0x02}, Le16(1),
                                   Le16(0x0304), {0x01}, kUnboundLink});
    const Bytes saved = UnitToBytes(*part);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(part->GetSaveSize(SaveScope(*part)), static_cast<int>(saved.size()));

    // The link now points at a member, so reading has to turn the saved link back into a pointer.
    CUnit* member = part->AppendMember(std::make_unique<CUnitAlarm>());
    *part->m_messages[0].link = LinkRecord{member, true, CUnitAlarm::kPortEnableNext, nullptr, nullptr};
    part->m_nEnablePrev = 1; // no saved field: the enables live in their ports only
    auto back = ReadPart<CUnitAlarm>(UnitToBytes(*part));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nCount, 9);
    EXPECT_EQ(back->m_byOption, 2);
    ASSERT_EQ(back->m_messages.size(), 1u);
    EXPECT_EQ(back->m_messages[0].count, 0x0304);
    EXPECT_EQ(*back->m_messages[0].value, 1);
    // The link must lead to the member of the part just read, not to the one in the original.
    EXPECT_EQ(back->m_messages[0].link->unit, CUnit::UnitAt(back->m_memberList, 0));
    EXPECT_EQ(back->m_messages[0].link->index, CUnitAlarm::kPortEnableNext);
    // The original has Enable Prev set to 1, and the bytes still agree because that value is not
    // in the block.
    EXPECT_EQ(UnitToBytes(*back), UnitToBytes(*part));
}

// A saved block cut anywhere, a message count past the bytes and a newer
// version are refused with a message, never read halfway.
template <class T>
void ExpectBadBlocksRefused(const Bytes& saved, size_t countAt)
{
    // Starts with the base record alone and ends one byte short of the whole block, so a cut
    // inside each field is tried.
    for (size_t size = kBaseRecordSize; size < saved.size(); ++size) {
        std::string error;
        EXPECT_EQ(ReadPart<T>(Bytes(saved.begin(), saved.begin() + long(size)), &error), nullptr) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    Bytes huge = saved;
    // Both bytes of the count word become 0xFF, which claims 65535 messages where only a few
    // follow.
    huge[countAt] = 0xFF;
    huge[countAt + 1] = 0xFF;
    std::string error;
    EXPECT_EQ(ReadPart<T>(huge, &error), nullptr);
    EXPECT_FALSE(error.empty());
    Bytes newer = saved;
    // The version word comes straight after the base record; its low byte goes from 0 to 1.
    newer[kBaseRecordSize] = 0x01;
    error.clear();
    EXPECT_EQ(ReadPart<T>(newer, &error), nullptr);
    // The refusal of a newer version has to name the part. The error string was cleared first, so
    // the text can't come from the read before.
    EXPECT_NE(error.find(T().GetName()), std::string::npos) << error;
}

TEST(Alarm, TruncatedHugeAndNewerBlocksAreRefused)
{
    auto part = SampleAlarm();
    AddMessage(part->m_messages, 1, 1);
    AddMessage(part->m_messages, 2, 0);
    // The message count follows the version word (2 bytes), the count (4) and the option (1). It
    // has to move along with any change to the fields before it.
    ExpectBadBlocksRefused<CUnitAlarm>(UnitToBytes(*part), kBaseRecordSize + 2 + 4 + 1);
}

TEST(Alarm, TheDashedOutlineIsDrawnOnlyWhenShown)
{
    CUnitAlarm part;
    platform::gui::Bitmap picture(100, 60, 32);
    ExpectDashedOutlineOnlyWhenShown(part, picture);
    EXPECT_EQ(platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {12, 12, 68, 38}), 0); // no name
}

// ---- Scroll text --------------------------------------------------------------------------------

TEST(ScrollText, DefaultsAndPortsFromOneTable)
{
    CUnitScrollText part;
    EXPECT_EQ(part.GetName(), "Scroll Text");
    EXPECT_EQ(part.GetType(), 32827);
    EXPECT_EQ(part.m_nScroll, 1);
    EXPECT_EQ(part.m_nStep, 20);
    EXPECT_EQ(part.m_byOption, 0);
    EXPECT_EQ(part.m_rect.x, 0);
    EXPECT_EQ(part.GetPortCount(), 1);
    ExpectPortsAgree(part);
    // The values alternate 0, 1, 0, 1, 0, 1. Port 0 is the scroll itself, so port 6 is the message
    // at index 5, with the value 1.
    for (int i = 0; i < 6; ++i)
        AddMessage(part.m_messages, 1, i & 1);
    EXPECT_EQ(part.GetPortCount(), 7);
    ExpectPortsAgree(part); // ports past 3 too, which the base alone would not answer
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    EXPECT_EQ(infos[0].captionId, 57958); // "Scroll"
    EXPECT_EQ(infos[0].kind, 9);
    EXPECT_EQ(infos[6].caption, "Scroll Message%d");
    EXPECT_EQ(infos[6].captionArg, 6);
    EXPECT_EQ(part.GetPortValue(0).kind, ValueKind::Input);
    EXPECT_EQ(*part.GetPortValue(6).AsInteger(), 1);

    ProjectContext project;
    project.panel.SetScreenSize(640, 480);
    CUnitScrollText placed(&project);
    EXPECT_EQ(placed.m_rect.w, 640); // across the panel screen
    // Starts at 1 so that the reset to 0 by EndCreate can be seen.
    int state = 1;
    placed.EndCreate(nullptr, 300, 77, &state);
    EXPECT_EQ(state, 0);
    // The x of 300 given to EndCreate is dropped and only the y of 77 is kept.
    EXPECT_EQ(placed.m_rect.x, 0);
    EXPECT_EQ(placed.m_rect.y, 77);
    EXPECT_EQ(placed.m_rect.w, 640);
    EXPECT_EQ(placed.m_rect.h, MeasureTextOnCanvas("Scroll Text").cy);
    EXPECT_GT(placed.m_rect.h, 0);
    placed.DragHandle(nullptr, 0, 0, 50, 50, 5);
    EXPECT_EQ(placed.m_rect.w, 640); // grips do not resize the band
}

// Members of widths 11, a text, 33, 44 and a text: three messages of 2, 1
// and 2 parts.
class ScrollRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        part.m_rect = {0, 50, 320, 16};
        part.m_nStep = 0x0123;
        AddMember(11);
        texts[0] = AddText("BB");
        AddMember(33);
        AddMember(44);
        texts[1] = AddText("EEEEE");
        // The counts 2, 1 and 2 use up the five members in order: 11 and "BB", then 33, then 44
        // and "EEEEE". Only the middle message has the value 1.
        for (int count : {2, 1, 2})
            AddMessage(part.m_messages, count, count == 1 ? 1 : 0);
    }
    void AddMember(int width)
    {
        auto member = std::make_unique<CUnitWnd>();
        member->m_rect = {0, 0, width, 10};
        part.AppendMember(std::move(member));
    }
    CUnitText* AddText(const std::string& s)
    {
        auto text = std::make_unique<CUnitText>();
        text->m_strText = s;
        // The 60 here is not the width expected in the record, which is the measured width of the
        // text. Were the rectangle used, both texts would give the same number.
        text->m_rect = {0, 0, 60, 16};
        // The part owns the text; the returned pointer is valid only while the member stays in the
        // list.
        return static_cast<CUnitText*>(part.AppendMember(std::move(text)));
    }
    // The fields after the common part, in a 16-bit coordinate panel.
    Bytes Tail(const Bytes& scrollRef, const Bytes& messageRef, const std::vector<int>& widths) const
    {
        auto w = [&](size_t i) { return Le16(uint32_t(widths[i])); };
        // Empty references give the layout of mode 0, filled ones that of the linked record. Each
        // message lists its value, reference and count, then one width for each member it covers.
        return Concat({{0x01}, scrollRef, Le16(0x0123), {0x00}, Le16(3),
                       {0x00}, messageRef, Le16(2), w(0), w(1),
                       {0x01}, messageRef, Le16(1), w(2),
                       {0x00}, messageRef, Le16(2), w(3), w(4)});
    }
    static bool EndsWith(const Bytes& record, const Bytes& tail)
    {
        // The length is checked first, since stepping back further than the record is long would
        // be undefined. The bytes in front, which include the members' own records, are not
        // compared.
        return record.size() >= tail.size() && std::equal(tail.begin(), tail.end(), record.end() - long(tail.size()));
    }

    CUnitScrollText part;
    CUnitText* texts[2] = {};
};

TEST_F(ScrollRecord, FiveWidthsInMemberOrderAndTheSizeInBothModes)
{
    const int b = texts[0]->MeasureText().cx;
    const int e = texts[1]->MeasureText().cx;
    // Two texts of equal width would hide a mix-up of their places.
    ASSERT_GT(e, b);
    int counted = 0;
    const Bytes plain = DownloadOn(part, RecordPanel(16, 24), &counted);
    EXPECT_EQ(plain[0], 0x4E);
    EXPECT_EQ(plain[1], 0x00);
    EXPECT_TRUE(EndsWith(plain, Tail({}, {}, {11, b, 33, 44, e})));
    EXPECT_EQ(counted, static_cast<int>(plain.size())); // no references counted in mode 0

    CUnit* var = part.AppendAttached(std::make_unique<TestVar>());
    // Only the scroll is linked, yet the three messages get a reference as well, each of them
    // unbound.
    part.m_linkScroll.var = var;
    const Bytes linked = DownloadOn(part, RecordPanel(16, 24), &counted);
    EXPECT_EQ(linked[1], 0xFF);
    const Bytes varAfterMembers = {0x01, 0x06, 0x00}; // index 6: after the part and its five members
    EXPECT_TRUE(EndsWith(linked, Tail(varAfterMembers, kUnboundRef, {11, b, 33, 44, e})));
    EXPECT_EQ(counted, static_cast<int>(linked.size()));
}

TEST_F(ScrollRecord, MissingMembersGiveWidthZero)
{
    // Removes "EEEEE" and then the member of width 44. The texts[1] pointer must not be used after
    // this, so the expected bytes use texts[0] alone.
    part.m_memberList.pop_back();
    part.m_memberList.pop_back();
    int counted = 0;
    const Bytes record = DownloadOn(part, RecordPanel(16, 24), &counted);
    // The third message still announces 2 parts and writes two zero widths, so the record keeps
    // its length and layout.
    EXPECT_TRUE(EndsWith(record, Tail({}, {}, {11, texts[0]->MeasureText().cx, 33, 0, 0})));
    EXPECT_EQ(counted, static_cast<int>(record.size()));
}

TEST(ScrollText, NoMessagesDownloadsACountOfZero)
{
    CUnitScrollText part;
    part.m_rect = {0, 5, 320, 16};
    int counted = 0;
    const Bytes record = DownloadOn(part, RecordPanel(16, 24), &counted);
    // Eleven bytes: five of common head, the scroll value, the step of 20 in two bytes, the option
    // and a message count of 0. No coordinates are written, although the part has a rectangle.
    EXPECT_EQ(record, Concat({{0x4E, 0x00, 0x00, 0x00, 0x00}, {0x01}, Le16(20), {0x00}, Le16(0)}));
    EXPECT_EQ(counted, static_cast<int>(record.size()));
}

TEST(ScrollText, TheBlockByHandAndBackAndBadBlocksRefused)
{
    CUnitScrollText part;
    part.m_rect = {};
    part.m_nScroll = 0;
    part.m_nStep = 0x0203;
    part.m_byOption = 4;
    AddMessage(part.m_messages, 2, 1);
    AddMessage(part.m_messages, 1, 0);
    // Unlike the alarm's block, this one also saves the scroll value and its link, ahead of the
    // step.
    const Bytes expected = Concat({DefaultBaseRecord(CUnitScrollText::kClassType), Le16(0), {0x00}, kUnboundLink,
                                   Le16(0x0203), {0x04}, Le16(2), Le16(2), {0x01}, kUnboundLink, Le16(1), {0x00},
                                   kUnboundLink});
    const Bytes saved = UnitToBytes(part);
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(part.GetSaveSize(SaveScope(part)), static_cast<int>(saved.size()));
    auto back = ReadPart<CUnitScrollText>(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nScroll, 0);
    EXPECT_EQ(back->m_nStep, 0x0203);
    EXPECT_EQ(back->m_byOption, 4);
    ASSERT_EQ(back->m_messages.size(), 2u);
    EXPECT_EQ(back->m_messages[0].count, 2);
    EXPECT_EQ(*back->m_messages[0].value, 1);
    EXPECT_EQ(UnitToBytes(*back), saved);
    // The message count follows the version (2 bytes), the scroll value (1), its link (8), the
    // step (2) and the option (1), 14 bytes past the base record.
    ExpectBadBlocksRefused<CUnitScrollText>(saved, kBaseRecordSize + 2 + 1 + 8 + 2 + 1);
}

TEST(ScrollText, WithoutMessagesTheBandPlaceholderWithItsName)
{
    CUnitScrollText part;
    part.m_rect = {0, 20, 100, 16};
    platform::gui::Bitmap picture(120, 60, 32);
    platform::gui::Canvas dc(picture);
    dc.FillRect({0, 0, 120, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part.Draw(dc, 0);
    // The pixel areas are left, top, right, bottom with the last two left out, so this is the
    // single row 20, the top edge of the band. A solid line would fill all 100 pixels.
    const int top = platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {0, 20, 100, 21});
    EXPECT_GT(top, 10);
    EXPECT_LT(top, 100); // dotted
    // The bottom edge lies on row 20 + 16 = 36.
    EXPECT_GT(platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {0, 36, 100, 37}), 10);
    EXPECT_GT(platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {0, 21, 100, 36}), 0); // the name

    // With a message, its members are drawn instead.
    platform::gui::Bitmap members(120, 60, 32);
    platform::gui::Canvas mdc(members);
    mdc.FillRect({0, 0, 120, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    auto box = std::make_unique<CUnitWnd>();
    box->m_rect = {30, 5, 40, 10};
    part.AppendMember(std::move(box));
    // The message covers one member, so the box belongs to it.
    AddMessage(part.m_messages, 1, 0);
    part.Draw(mdc, 0);
    // Nothing black on row 20 means that the band's outline is gone.
    EXPECT_EQ(platform::gui::testing::CountPixels(members, platform::gui::kBlack, {0, 20, 120, 21}), 0);
    // The lower edge of the box is on row 5 + 10 = 15 and runs from x 30 to 70. The member is
    // drawn at its own coordinates, not moved down by the band's y of 20.
    EXPECT_GT(platform::gui::testing::CountPixels(members, platform::gui::kBlack, {30, 15, 71, 16}), 0);
}

} // namespace
