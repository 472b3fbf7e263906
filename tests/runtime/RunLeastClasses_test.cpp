// The records that the PC has only the least class for, worked out by hand
// from their writers in every shape the writers give: the special
// function, the window position, COM send, export, import and the enter
// key, each read to its last byte with a write behind it in the same list
// that still runs;
// the window coordinate of the three worked layouts (and the fourth branch)
// with no spaces and margins, answered to an operand linked to the part;
// the enter key's released look and touch area, and its key code handed to
// the waiting keypad input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "RunRecordBuilder.h"
#include "RunStatementFixture.h"
#include "common/WindowPlace.h"
#include "common/records/AddressBlock.h"
#include "common/records/RecordCodes.h"
#include "platform/Bytes.h"
#include "runtime/RunActComSend.h"
#include "runtime/RunActInput.h"
#include "runtime/RunActIO.h"
#include "runtime/RunActSpecial.h"
#include "runtime/RunEnterKey.h"
#include "runtime/RunWnd.h"

namespace {

using records::OpcodeByte;
using records::StatementOpcode;
using records::DownloadCode::ReadPanel;
using records::DownloadCode::WindowPosition;
using records::DownloadCode::WritePanel;

// The records in this file read or write PSW 20 to 23, 40 and 60, so a write to word 90 disturbs
// none of them. The two bytes of the value differ, so a write that swapped them would not read
// back as 0x4321.
constexpr uint32_t kBehindWord = 90;
constexpr uint16_t kBehindValue = 0x4321;

// A text as the file statements carry it: its length + 1 in one byte, the
// text and its NUL.
Bytes Counted8(const std::string& text)
{
    // "ab" becomes 03 61 62 00 and the empty text 01 00. The count has a single byte, so a text
    // can have at most 254 characters here: at 255 the count would wrap to 0.
    Bytes out{static_cast<uint8_t>(text.size() + 1)};
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return out;
}

// The same behind a u16 length.
Bytes Counted16(const std::string& text)
{
    Bytes out{static_cast<uint8_t>(text.size() + 1), static_cast<uint8_t>((text.size() + 1) >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return out;
}

Bytes ReadWord(uint32_t word)
{
    return RunRecord(ReadPanel).U8(3).U8(1).U32(word).U32(records::kNoField).U16(1);
}

// Records are loaded with the fixture's registry and data and run against its context, all shared
// by the cases a test loops over. A test therefore sets or clears the registers it checks before
// it runs a unit.
class RunLeastClassTest : public RunStatementFixture {
protected:
    RunLeastClassTest() : RunStatementFixture(64, 256, 16) {}

    // The record and a write of kBehindValue to PSW kBehindWord behind it:
    // both read back, the write run.
    template <class T> std::unique_ptr<T> ReadWithWriteBehind(const Bytes& record)
    {
        Bytes bytes = record;
        const Bytes write = RunRecord(WritePanel).U8(3).U8(1).U32(kBehindWord).U32(records::kNoField).U16(1).U16(2)
                                .U8(kBehindValue & 0xFF).U8(kBehindValue >> 8);
        bytes.insert(bytes.end(), write.begin(), write.end());
        platform::ByteReader in(bytes);
        std::unique_ptr<CRunUnit> unit = LoadTopLevelUnit(in, registry, data);
        // Checked before the second load: if the record's reader stopped early or ran on, the next
        // load would start in the middle of a record and fail in a way that says nothing about the
        // cause.
        EXPECT_EQ(in.position(), record.size()) << "the record is read to its last byte";
        std::unique_ptr<CRunUnit> behind = LoadTopLevelUnit(in, registry, data);
        EXPECT_TRUE(in.atEnd());
        // The loops below call this function repeatedly, so the word is cleared first; otherwise
        // 0x4321 left by an earlier call would pass for this one's write.
        data.Psw().SetWord(kBehindWord, 0);
        EXPECT_EQ(behind->Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(data.Psw().GetWord(kBehindWord), kBehindValue) << "the write behind the record runs";
        T* typed = dynamic_cast<T*>(unit.get());
        EXPECT_TRUE(typed) << "the class of type byte " << int(record.at(0));
        if (!typed)
            return nullptr;
        // Ownership moves once the cast has succeeded. On a wrong class `unit` still owns the
        // object and frees it, and the caller gets null, which is why the callers assert the
        // pointer before they use it.
        unit.release();
        return std::unique_ptr<T>(typed);
    }
};

// ---- Special function -------------------------------------------------------------------------

TEST_F(RunLeastClassTest, TheSpecialFunctionReadsItsIdAndNoOperandInItsLinkedMode)
{
    // 0x27, 0xFF, no children, no sub-units, the id 7: nothing after it.
    auto special = ReadWithWriteBehind<CRunActSpecial>(RunRecord(OpcodeByte(StatementOpcode::Special), true).U8(7));
    ASSERT_TRUE(special);
    EXPECT_EQ(special->m_dwValue, 7u);
    EXPECT_EQ(special->Execute(&ctx, nullptr, nullptr), 1) << "the list runs on";
}

// ---- Window position --------------------------------------------------------------------------

struct Layout {
    const char* name;
    // The part lies along a line of length `total`, and `window` is the length to place beside it.
    // A part at 100 with size 200 ends at 300, and 300 + 200 fits in 800, so the window goes to
    // 300.
    int nearEdge, size, total, window;
    // At 650 with size 100 the right side would need 950, so the window goes to 650 - 200 = 450.
    // At 150 with size 550 it would overflow by 200 on the right and 150 on the left, so it starts
    // at 0; at 100 the overflows are 150 and 200, so it ends at 800 and starts at 500.
    int expected; // with no spaces and margins
};

// The worked layouts with their spaces taken as 0, and the branch that
// places the window at the far margin.
const Layout kLayouts[] = {
    {"fits right of the part", 100, 200, 800, 200, 300},
    {"fits left of the part", 650, 100, 800, 200, 450},
    {"fits neither side, less overflow on the left", 150, 550, 800, 300, 0},
    {"fits neither side, less overflow on the right", 100, 550, 800, 300, 500},
};

// The part at (near, 40) or (40, near) with the layout's size across and 30
// the other way; linked: every field with an unbound operand.
Bytes WindowRecord(const Layout& l, uint8_t direction, bool linked)
{
    const bool horizontal = direction == 0;
    RunRecord r(WindowPosition, linked, {}, {}, records::RecordForm::Of(16, 16));
    // Both positions come first, then the size down before the size across. Near edge 100 and size
    // 200 give 100, 40, 30, 200 when horizontal and 40, 100, 200, 30 when vertical. A reader on
    // the wrong axis would place the window at 40 + 30 = 70, which no layout expects.
    for (int v : {horizontal ? l.nearEdge : 40, horizontal ? 40 : l.nearEdge, horizontal ? 30 : l.size,
                  horizontal ? l.size : 30, l.total, l.window}) {
        r.Coord(v);
        if (linked)
            r.Unbound();
    }
    return r.U8(direction);
}

// Four layouts in two directions and two modes make 16 records. The operands are unbound, so the
// linked records must answer from their constants just as mode 0 does.
TEST_F(RunLeastClassTest, TheWindowPositionAnswersTheWorkedLayoutsInBothModesAndDirections)
{
    for (const Layout& l : kLayouts)
        for (const uint8_t direction : {uint8_t{0}, uint8_t{1}})
            for (const bool linked : {false, true}) {
                SCOPED_TRACE(std::string(l.name) + (direction ? ", vertical" : ", horizontal")
                             + (linked ? ", mode 0xFF" : ", mode 0"));
                auto wnd = ReadWithWriteBehind<CRunWnd>(WindowRecord(l, direction, linked));
                ASSERT_TRUE(wnd);
                EXPECT_EQ(wnd->m_byDirection, direction);
                EXPECT_EQ(wnd->m_nTotalLength, l.total);
                EXPECT_EQ(wnd->m_nWindowWidth, l.window);
                CRunValue v;
                EXPECT_EQ(wnd->Execute(&ctx, nullptr, &v), 1);
                EXPECT_EQ(v.GetKind(), kValueLong);
                EXPECT_EQ(v.GetLong(), l.expected);
                EXPECT_EQ(WindowPlace(l.nearEdge, l.nearEdge + l.size, l.total, l.window, 0, 0), l.expected);
                EXPECT_EQ(wnd->Execute(&ctx, nullptr, nullptr), 1) << "drawn: nothing";
            }
}

// The space keeps the window off the part: 300 + 5 = 305 on the right, 650 - 200 - 5 = 445 on the
// left. When neither side fits, the margin counts and the space does not: 7 at the near end, 493
// at the far end.
TEST_F(RunLeastClassTest, TheWorkedLayoutsWithTheirSpacesAndMargins)
{
    // Window space 5 and margin 7.
    EXPECT_EQ(WindowPlace(100, 300, 800, 200, 5, 7), 305);
    EXPECT_EQ(WindowPlace(650, 750, 800, 200, 5, 7), 445);
    EXPECT_EQ(WindowPlace(150, 700, 800, 300, 5, 7), 7);
    EXPECT_EQ(WindowPlace(100, 650, 800, 300, 5, 7), 800 - 300 - 7);
}

TEST_F(RunLeastClassTest, AWriteLinkedToAWindowPositionWritesItsCoordinate)
{
    // The write's input is the window position, its child (unit 1), whose
    // total length is a read of PSW 20 (unit 2) and the rest constant.
    RunRecord wnd(WindowPosition, true, {ReadWord(20)}, {}, records::RecordForm::Of(16, 16));
    wnd.Coord(650).Unbound().Coord(40).Unbound().Coord(30).Unbound().Coord(100).Unbound();
    // The constant 0 for the total length is overruled by unit 2. The indexes count through the
    // whole record from the write at 0, not from the record that holds the reference.
    wnd.Coord(0).UnitRef(2).Coord(200).Unbound().U8(0);
    RunRecord write(WritePanel, true, {wnd});
    write.U8(3).U8(1).U32(60).Unbound().U32(records::kNoField).Unbound().U16(1).U16(2).UnitRef(1).Raw({0, 0});
    data.Psw().SetWord(20, 800);
    auto unit = ReadWithWriteBehind<CRunUnit>(write);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Execute(&ctx, nullptr, nullptr), 1);
    EXPECT_EQ(data.Psw().GetWord(60), 450) << "left of the part on a line of 800";
    // 750 + 200 = 950 now fits, so the answer moves to 750. The same loaded unit runs again, which
    // shows that the operand is pulled at each run and not kept from the first.
    data.Psw().SetWord(20, 2000);
    unit->Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(data.Psw().GetWord(60), 750) << "right of the part on a longer line";
}

// ---- COM send ---------------------------------------------------------------------------------

TEST_F(RunLeastClassTest, ComSendReadsItsPortAndBytesInBothModes)
{
    const struct {
        const char* name;
        bool linked;
        Bytes bytes;
    } cases[] = {
        {"mode 0", false, {0x41, 0x42, 0x0D}},
        {"mode 0xFF", true, {0x01, 0x02}},
        {"no bytes", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunRecord r(OpcodeByte(StatementOpcode::ComSend), c.linked);
        r.U8(1);
        if (c.linked)
            r.Unbound();
        // The count has one byte, so a record holds at most 255 bytes to send. In linked mode one
        // operand follows the port and another follows the whole run of bytes, not each byte.
        r.U8(static_cast<uint8_t>(c.bytes.size())).Raw(c.bytes);
        if (c.linked)
            r.Unbound();
        auto send = ReadWithWriteBehind<CRunActComSend>(r);
        ASSERT_TRUE(send);
        EXPECT_EQ(send->m_dwValue, 1u) << "COM2";
        EXPECT_EQ(send->m_bytes, c.bytes);
        EXPECT_EQ(send->Execute(&ctx, nullptr, nullptr), 1);
    }
}

// ---- Export and import ------------------------------------------------------------------------

struct IoShape {
    bool linked = false;
    bool dateTime = true;
    bool items = false;
    // The mode means something different to the two records. Behind an export 0 gives a file byte,
    // 1 nothing and 2 an id; behind an import 1 gives an id, and 0 and 2 give nothing.
    uint8_t fileIdMode = 0;
};

// The shared part: options 1 and 2, base 9, parameter 0x1234, the items,
// the flag with parameters 3 and 4, device 2, the text "f.csv", permit 1.
void WriteCommon(RunRecord& r, const IoShape& s)
{
    // In the shared part the base, the device and the permit take an operand in linked mode. The
    // options, the parameter, the items and the texts go without one, so a reader that expected
    // one there would lose its place.
    const auto ref = [&] {
        if (s.linked)
            r.Unbound();
    };
    r.U8(1).U8(2).U32(9);
    ref();
    r.U16(0x1234);
    // A count of 0 is followed directly by the date and time flag. The second item has an empty
    // text, which still takes two bytes, 01 00, before its value.
    if (s.items)
        r.U8(2).Raw(Counted8("ab")).U32(5).Raw(Counted8("")).U32(6);
    else
        r.U8(0);
    // A cleared flag drops both parameters from the record instead of writing zeros, so the device
    // number follows it at once.
    r.U8(s.dateTime);
    if (s.dateTime)
        r.U8(3).U8(4);
    r.U8(2);
    ref();
    r.Raw(Counted16("f.csv")).U8(1);
    ref();
    r.U8(s.fileIdMode);
}

void ExpectCommon(const CRunActIO& io, const IoShape& s)
{
    EXPECT_EQ(io.m_byOption1, 1);
    EXPECT_EQ(io.m_byOption2, 2);
    EXPECT_EQ(io.m_base.m_dwValue, 9u);
    EXPECT_EQ(io.m_wParameter, 0x1234);
    // Asserted because the indexing below needs the size. An ASSERT leaves this function but not
    // the test that called it, so the caller's own checks still run.
    ASSERT_EQ(io.m_items.size(), s.items ? 2u : 0u);
    if (s.items) {
        EXPECT_EQ(io.m_items[0].text, "ab");
        EXPECT_EQ(io.m_items[0].value, 5u);
        EXPECT_EQ(io.m_items[1].text, "");
        EXPECT_EQ(io.m_items[1].value, 6u);
    }
    EXPECT_EQ(io.m_byDateTime, s.dateTime);
    EXPECT_EQ(io.m_byDateTimeParam1, s.dateTime ? 3 : 0);
    EXPECT_EQ(io.m_deviceId.m_dwValue, 2u);
    EXPECT_EQ(io.m_strText, "f.csv");
    EXPECT_EQ(io.m_permit.m_dwValue, 1u);
    EXPECT_EQ(io.m_byFileIdMode, s.fileIdMode);
}

TEST_F(RunLeastClassTest, ExportReadsEveryShapeItsWriterGives)
{
    const struct {
        const char* name;
        IoShape shape;
    } cases[] = {
        {"file byte, the headings", {false, true, false, 0}},
        {"file byte, no date and time", {false, false, true, 0}},
        {"linked file id", {true, true, true, 2}},
        {"linked, no file id", {true, false, false, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IoShape& s = c.shape;
        RunRecord r(OpcodeByte(StatementOpcode::IOExport), s.linked);
        WriteCommon(r, s);
        if (s.fileIdMode == 0)
            r.U8(0x0B);
        else if (s.fileIdMode == 2) {
            // The id has one byte here but two in an import. Its operand is written without asking
            // for the linked mode, since the one case with mode 2 is linked.
            r.U8(7);
            r.Unbound();
        }
        if (s.dateTime)
            r.Raw(Counted8("Date")).Raw(Counted8("Time"));
        r.U8(0x99);
        auto io = ReadWithWriteBehind<CRunActIOExport>(r);
        ASSERT_TRUE(io);
        ExpectCommon(*io, s);
        EXPECT_EQ(io->m_byFileByte, s.fileIdMode == 0 ? 0x0B : 0);
        EXPECT_EQ(io->m_fileId.m_dwValue, s.fileIdMode == 2 ? 7u : 0u);
        EXPECT_EQ(io->m_strDateHeading, s.dateTime ? "Date" : "");
        EXPECT_EQ(io->m_strTimeHeading, s.dateTime ? "Time" : "");
        EXPECT_EQ(io->m_byLastByte, 0x99);
        EXPECT_EQ(io->Execute(&ctx, nullptr, nullptr), 1);
    }
}

TEST_F(RunLeastClassTest, ImportReadsEveryShapeItsWriterGives)
{
    const struct {
        const char* name;
        IoShape shape;
    } cases[] = {
        {"no file id", {false, true, false, 0}},
        {"a file id", {false, false, true, 1}},
        {"linked with a file id", {true, true, true, 1}},
        {"linked, no file id", {true, false, false, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IoShape& s = c.shape;
        RunRecord r(OpcodeByte(StatementOpcode::IOImport), s.linked);
        WriteCommon(r, s);
        if (s.fileIdMode == 1) {
            r.U16(0x0302);
            if (s.linked)
                r.Unbound();
        }
        // The import id is in the record whatever the file id mode is, and takes an operand of its
        // own in linked mode.
        r.U32(0xA0B0C0D0);
        if (s.linked)
            r.Unbound();
        auto io = ReadWithWriteBehind<CRunActIOImport>(r);
        ASSERT_TRUE(io);
        ExpectCommon(*io, s);
        EXPECT_EQ(io->m_fileId.m_dwValue, s.fileIdMode == 1 ? 0x0302u : 0u);
        EXPECT_EQ(io->m_importId.m_dwValue, 0xA0B0C0D0u);
        CRunValue v;
        ASSERT_TRUE(io->GetProperty(4, &v));
        EXPECT_EQ(v.GetDWord(), 0xA0B0C0D0u) << "the import id";
        ASSERT_TRUE(io->GetProperty(1, &v));
        EXPECT_EQ(v.GetLong(), 2) << "the device id";
        EXPECT_FALSE(io->GetProperty(5, &v));
    }
}

// ---- Enter key --------------------------------------------------------------------------------

// A write of `value` to PSW `word`.
Bytes WriteWord(uint32_t word, uint16_t value)
{
    return RunRecord(WritePanel).U8(3).U8(1).U32(word).U32(records::kNoField).U16(1).U16(2)
        .U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8));
}

// The enter key at (10, 20) with the key code 13; its released look a
// frame at (100, 50), 20 high and 30 wide, or a write of 1 to PSW 20; its
// pressed look and actions writes to PSW 21 to 23. Linked: x and y with
// unbound operands, the key code the PSW 40 read behind the members.
Bytes EnterKey(bool frameLook, bool linked)
{
    const records::RecordForm form = records::RecordForm::Of(16, 16);
    // The height 20 comes before the width 30, so the frame ends at x = 100 + 30 = 130, which
    // already counts as outside in the hit test below.
    const Bytes frame = RunRecord(records::DownloadCode::Frame, false, {}, {}, form)
                            .Coord(100).Coord(50).Coord(20).Coord(30).Color(0).U8(0).Color(0);
    RunRecord r(records::DownloadCode::EnterKey, linked,
                {frameLook ? frame : WriteWord(20, 1), WriteWord(21, 1), WriteWord(22, 1), WriteWord(23, 1)},
                linked ? std::vector<Bytes>{ReadWord(40)} : std::vector<Bytes>{}, form);
    r.Coord(10);
    if (linked)
        r.Unbound();
    r.Coord(20);
    if (linked)
        r.Unbound();
    // In linked mode 13 stays in the record as the constant, but a press sends the code read from
    // PSW 40. Each of the four members is a single unit, which puts that read at index 5.
    r.U8(13);
    if (linked)
        r.UnitRef(5); // the key 0, its members 1 to 4, the read 5
    return r;
}

TEST_F(RunLeastClassTest, TheEnterKeyShowsItsReleasedLookAndTouchesInsideItWhenItIsPositioned)
{
    for (const bool frameLook : {false, true}) {
        for (const bool linked : {false, true}) {
            SCOPED_TRACE(std::string(frameLook ? "a frame look" : "a statement look") + (linked ? ", linked" : ""));
            auto key = ReadWithWriteBehind<CRunEnterKey>(EnterKey(frameLook, linked));
            ASSERT_TRUE(key);
            CRunValue v;
            // Attributes 0 and 1 answer the position, 4 whether the key is pressed, and 5 the
            // code. They are asked before the key has run, and the linked key too answers its
            // constant 13 for the code.
            for (const auto& [attribute, value] : {std::pair{0, 10}, std::pair{1, 20}, std::pair{4, 0}, std::pair{5, 13}}) {
                ASSERT_TRUE(key->GetProperty(attribute, &v));
                EXPECT_EQ(v.GetLong(), value) << attribute;
            }
            // A 1 found in one of these words afterwards must come from the run below, and the
            // cleared touch list then holds just what this key adds.
            for (uint32_t w = 20; w < 24; ++w)
                data.Psw().SetWord(w, 0);
            ctx.touchListBuilt.clear();
            EXPECT_EQ(key->Execute(&ctx, nullptr, nullptr), 1);
            EXPECT_EQ(data.Psw().GetWord(20), frameLook ? 0 : 1) << "the released look";
            for (uint32_t w = 21; w < 24; ++w)
                EXPECT_EQ(data.Psw().GetWord(w), 0) << "nothing else of the key runs: PSW" << w;
            // A write has no place on the screen, so the statement look gives no area and no point
            // hits the key. With the frame, (110, 60) lies inside and answers x = 0; a miss
            // answers -1.
            EXPECT_EQ(ctx.touchListBuilt.size(), frameLook ? 1u : 0u) << "a touch area only with a positioned look";
            const platform::gui::Point inside = key->HitTest(&ctx, 110, 60);
            EXPECT_EQ(inside.x, frameLook ? 0 : -1);
            EXPECT_EQ(key->HitTest(&ctx, 130, 60).x, -1) << "right of the frame";
            EXPECT_EQ(key->HitTest(&ctx, 15, 25).x, -1) << "at the key's own place";
        }
    }
}

TEST_F(RunLeastClassTest, APressedEnterKeyHandsItsCodeToTheWaitingKeypadInput)
{
    const Bytes inputRecord = RunRecord(OpcodeByte(StatementOpcode::InputDataNumber)).U8(0).U8(0).U8(4).U8(0).U8(1);
    platform::ByteReader in(inputRecord);
    auto input = LoadTopLevelUnit(in, registry, data);
    // A cast to a reference throws on another class, so the test ends here instead of going on
    // with a null pointer. `input` owns the unit and has to outlive the worker.
    auto& keypad = dynamic_cast<CRunActInputdata&>(*input);
    data.Psw().SetWord(40, '9');
    auto constant = ReadWithWriteBehind<CRunEnterKey>(EnterKey(true, false));
    auto linked = ReadWithWriteBehind<CRunEnterKey>(EnterKey(true, true));
    ASSERT_TRUE(constant && linked);
    const platform::gui::Point hit{0, 0};
    // With no input waiting, press and release must leave nothing behind: no key held, and no 9
    // that would show up in the entry below.
    linked->OnPress(&ctx, &hit);
    linked->OnRelease(&ctx);
    EXPECT_EQ(ctx.pressedUnit.load(), nullptr) << "no input waits: the code is dropped";

    CRunValue result;
    // Execute holds its thread until the entry ends, so it gets a thread of its own while this one
    // presses the keys.
    std::thread worker([&] { keypad.Execute(&ctx, nullptr, &result); });
    // The input makes itself known in `keypadInput` when it waits. A press before that would be
    // dropped, as above, and the entry would not see its 9.
    while (ctx.keypadInput.load() != &keypad)
        std::this_thread::yield();
    linked->OnPress(&ctx, &hit);
    EXPECT_EQ(ctx.pressedUnit.load(), linked.get());
    CRunValue pressed;
    ASSERT_TRUE(linked->GetProperty(4, &pressed));
    EXPECT_EQ(pressed.GetLong(), 1);
    linked->ReleaseNow(&ctx);
    // PSW 40 holds the character code of '9', so this text shows that the operand was used; the
    // constant 13 would have ended the entry instead.
    EXPECT_EQ(keypad.Text(), "9") << "the linked code";
    constant->OnPress(&ctx, &hit); // 13: Enter
    // The worker writes `result`, so it may be read only after the join.
    worker.join();
    EXPECT_TRUE(result.GetBool());
    EXPECT_EQ(keypad.Text(), "9");
}

// ---- A record cut short -----------------------------------------------------------------------

TEST_F(RunLeastClassTest, ARecordCutShortFailsTheLoad)
{
    RunRecord exportRecord(OpcodeByte(StatementOpcode::IOExport));
    WriteCommon(exportRecord, {false, false, false, 0});
    RunRecord manyItems(OpcodeByte(StatementOpcode::IOImport));
    // The count says 200 and one item follows, so the loader must run into the end of the input
    // while it looks for the second item.
    manyItems.U8(0).U8(0).U32(0).U16(0).U8(200).Raw(Counted8("a")).U32(1);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a special function without its id", RunRecord(OpcodeByte(StatementOpcode::Special), true)},
        {"a window position without its direction",
         RunRecord(WindowPosition).U16(1).U16(2).U16(3).U16(4).U16(5).U16(6)},
        {"COM send with fewer bytes than its count", RunRecord(OpcodeByte(StatementOpcode::ComSend)).U8(0).U8(3).U8(1)},
        {"an export without its file byte and last byte", exportRecord},
        {"an import counting more items than it holds", manyItems},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No write stands behind these records, since its bytes could be taken for the missing
        // ones and the load would not run out of input.
        platform::ByteReader in(c.bytes);
        EXPECT_THROW(LoadTopLevelUnit(in, registry, data), platform::TruncatedInput);
    }
}

} // namespace
