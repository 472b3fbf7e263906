// The buzzer, LCD, set-clock and For statements: their records worked out
// by hand, their saved blocks, folding of their ports by the record's
// widths, and their pages driven as a user would.
#include "editor/statements/UnitActDevice.h"

#include <gtest/gtest.h>

#include "SheetRunFixture.h"
#include "RecordCheck.h"
#include "StatementTestSupport.h"
#include "editor/statements/PageDevice.h"
#include "editor/statements/PageFor.h"
#include "editor/statements/UnitActFor.h"
#include "platform/gui/testing/Drive.h"

namespace {

using namespace record_check;
using platform::gui::PropertyPage;
using platform::gui::testing::Click;
using platform::gui::testing::Select;
using platform::gui::testing::SetText;


// ---- Buzzer, LCD, clock -----------------------------------------------------------

TEST(UnitActDevice, RecordsByHandUnlinkedAndLinked)
{
    // The buzzer writes mode FF even without a link, so its unlinked record still ends in an empty
    // reference. Linking changes the children and that reference but leaves both operand bytes as
    // they were.
    CUnitActBeep beep;
    beep.m_byMode = CUnitActBeep::kModeContinue;
    beep.m_nValue = 1; // Close
    ExpectRecord(beep, 2, Join({{0x44, 0xFF}, kNoChildren, {0x01, 0x01}, kNoRef}));
    beep.m_linkValue.var = AttachVar(beep);
    ExpectRecord(beep, 2, Join({{0x44, 0xFF}, kOneVar, {0x01, 0x01}, kVarRef}));

    CUnitActLcd lcd;
    lcd.m_nValue = 0x101; // the low byte is written
    ExpectRecord(lcd, 2, Join({{0x45, 0xFF}, kNoChildren, {0x01}, kNoRef}));
    lcd.m_linkValue.var = AttachVar(lcd);
    ExpectRecord(lcd, 2, Join({{0x45, 0xFF}, kOneVar, {0x01}, kVarRef}));

    // The clock behaves differently: unlinked it has mode 00 and no reference, and a link turns
    // the mode to FF and appends one. The constant 12 stays in the record as 0C beside the
    // reference.
    CUnitActRtc rtc;
    rtc.m_byField = 3; // Hour
    rtc.m_nValue = 12;
    ExpectRecord(rtc, 2, Join({{0x35, 0x00}, kNoChildren, {0x03, 0x0C}}));
    rtc.m_linkValue.var = AttachVar(rtc);
    ExpectRecord(rtc, 2, Join({{0x35, 0xFF}, kOneVar, {0x03, 0x0C}, kVarRef}));
}

TEST(UnitActDevice, BlocksReadBackAndTruncatedOnesFail)
{
    CUnitActBeep beep;
    beep.m_byMode = 1;
    beep.m_nValue = 1;
    auto back = SavedAndLoaded(beep, {0x00, 0x00, 0x01});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActBeep&>(*back).m_byMode, 1);

    CUnitActRtc rtc;
    rtc.m_byField = 6;
    // The last byte is the field number 6. The value is not part of this block, and the two bytes
    // in front hold 1 here where the buzzer's hold 0.
    back = SavedAndLoaded(rtc, {0x01, 0x00, 0x06});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActRtc&>(*back).m_byField, 6);

    CUnitActLcd lcd;
    lcd.m_nValue = 1;
    const Bytes bytes = UnitToBytes(lcd);
    EXPECT_EQ(bytes.size(), UnitToBytes(CUnitActLcd()).size()); // the CUnitAct record alone
    // With no block of its own there are no extra bytes to expect, so the value 1 must come back
    // through the shared record.
    back = SavedAndLoaded(lcd, {});
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActLcd&>(*back).m_nValue, 1);

    // Both blocks end in a one-byte field, so losing a single byte is enough to make the load
    // fail. The position must stay at 0, which shows that a failed load consumes nothing. The LCD
    // is left out because it adds no block.
    for (const CUnit* unit : {static_cast<const CUnit*>(&beep), static_cast<const CUnit*>(&rtc)}) {
        const Bytes saved = UnitToBytes(*unit);
        size_t position = 0;
        EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), saved.size() - 1), position), nullptr);
        EXPECT_EQ(position, 0u);
    }
}

TEST(UnitActDevice, NamesPortsAndFolding)
{
    CUnitActBeep beep;
    CUnitActLcd lcd;
    CUnitActRtc rtc;
    EXPECT_EQ(beep.GetName(), "Buzzer");
    EXPECT_EQ(lcd.GetName(), "LCD Light Control");
    EXPECT_EQ(rtc.GetName(), " RTC ");
    for (CUnitAct* unit : {static_cast<CUnitAct*>(&beep), static_cast<CUnitAct*>(&lcd), static_cast<CUnitAct*>(&rtc)}) {
        std::vector<PortInfo> infos;
        unit->GetPortInfo(infos);
        ASSERT_EQ(infos.size(), 1u);
        // The clock's port has its own caption, while the two switches share one.
        EXPECT_EQ(infos[0].captionId, unit == &rtc ? 9 : 11) << unit->GetName();
        EXPECT_EQ(infos[0].kind, PortKind::Integer);
    }

    // After the fold, folds tells whether the link is gone and stored is the value the unit must
    // then hold.
    struct Case {
        const char* name;
        CUnitAct* unit;
        Value constant;
        bool folds;
        int stored;
    };
    // A switch folds by whether the constant is nonzero, not by its low byte or whole part: 256
    // has low byte 0 and 0.5 truncates to 0, yet both give 1. The clock value has one byte in the
    // record, so 59 folds, but 2024 (0x7E8) would shrink to 0xE8, 232, and therefore stays linked.
    const Case cases[] = {
        {"buzzer switch 256 is on", &beep, Value::Integer(ValueKind::Int, 256), true, 1},
        {"buzzer switch 0 is off", &beep, Value::Integer(ValueKind::Int, 0), true, 0},
        {"LCD switch 0.5 is on", &lcd, Value::Real(0.5f), true, 1},
        {"LCD switch of a panel value stays", &lcd, Value::None(ValueKind::NoValue), false, 9},
        {"clock value 59 folds", &rtc, Value::Integer(ValueKind::Int, 59), true, 59},
        {"clock value 2024 keeps its link", &rtc, Value::Integer(ValueKind::Int, 2024), false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 9 is a marker that none of the folding cases produces, so finding it afterwards proves
        // that the stored value was not touched.
        c.unit->m_nValue = 9;
        TestVar var;
        var.value = c.constant;
        c.unit->m_linkValue.var = &var;
        c.unit->FoldConstantLinks();
        EXPECT_EQ(c.unit->m_linkValue.IsBound(), !c.folds);
        EXPECT_EQ(c.unit->m_nValue, c.stored);
        // The units outlive this pass of the loop but var does not, so a link that did not fold
        // must be cleared before var is destroyed.
        c.unit->m_linkValue.Clear();
    }
}

// ---- For --------------------------------------------------------------------------

TEST(UnitActFor, RecordsByHand)
{
    CUnitActFor f;
    // In mode 0 the record is just start, end and step, four bytes each and without references. A
    // new loop has step 1.
    const Bytes fresh = Join({{0x48, 0x00}, kNoChildren, U32(0), U32(0), U32(1)});
    ExpectRecord(f, 2, fresh);

    // A link on the current value changes neither the mode nor the record.
    TestVar current;
    f.m_linkCurrent.var = &current;
    ExpectRecord(f, 2, fresh);
    // Unbound again, so that the fold below has just the end's link to work on.
    f.m_linkCurrent.Clear();

    // A constant end folds into the end value.
    TestVar end;
    end.value = Value::Integer(ValueKind::Int, 10);
    f.m_linkEnd.var = &end;
    f.FoldConstantLinks();
    EXPECT_FALSE(f.m_linkEnd.IsBound());
    // The folded link is gone before the record is written, so the mode stays 00 and no reference
    // appears.
    ExpectRecord(f, 2, Join({{0x48, 0x00}, kNoChildren, U32(0), U32(10), U32(1)}));

    // A linked start: references after start and end.
    f.m_nValue = -2;
    f.m_nStep = 3;
    f.m_linkValue.var = AttachVar(f);
    // With the start linked, start and end each carry a reference, empty for the end, while the
    // step has none. The start -2 is still written, as its two's complement 0xFFFFFFFE.
    ExpectRecord(f, 2, Join({{0x48, 0xFF}, kOneVar, U32(0xFFFFFFFE), kVarRef, U32(10), kNoRef, U32(3)}));
}

TEST(UnitActFor, ItsBlockReadsBackWithoutTheCurrentValue)
{
    CUnitActFor f;
    f.m_nEnd = 7;
    f.m_nStep = -1;
    f.m_nCurrent = 5;
    TestVar var;
    f.m_linkCurrent.var = &var;
    // The block holds two zero bytes, the end 7, the step -1 as 0xFFFFFFFF and the end's unbound
    // link. The current value 5 and its link are absent, so the loaded unit has 0 and no link
    // there.
    auto back = SavedAndLoaded(f, Join({{0x00, 0x00}, U32(7), U32(0xFFFFFFFF), kUnboundLink}));
    ASSERT_NE(back, nullptr);
    auto& loaded = static_cast<CUnitActFor&>(*back);
    EXPECT_EQ(loaded.m_nEnd, 7);
    EXPECT_EQ(loaded.m_nStep, -1);
    EXPECT_EQ(loaded.m_nCurrent, 0);
    EXPECT_FALSE(loaded.m_linkCurrent.IsBound());
    const Bytes saved = UnitToBytes(f);
    size_t position = 0;
    // An unbound link takes eight bytes in a saved block, so dropping nine also cuts into the
    // step.
    EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), saved.size() - 9), position), nullptr);
    EXPECT_EQ(position, 0u);
}

TEST(UnitActFor, PortsAndTheirValues)
{
    CUnitActFor f;
    EXPECT_EQ(f.GetName(), "For");
    std::vector<PortInfo> infos;
    f.GetPortInfo(infos);
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].captionId, 43);
    EXPECT_EQ(infos[1].captionId, 44);
    EXPECT_EQ(infos[2].captionId, 27);
    f.m_nValue = 4;
    f.m_nEnd = 8;
    EXPECT_EQ(*f.GetPortValue(0).AsInteger(), 4);
    EXPECT_EQ(f.GetPortValue(0).kind, ValueKind::Int);
    EXPECT_EQ(*f.GetPortValue(1).AsInteger(), 8);
    // The third port exists but has no value to show, which is NoValue. Indexes outside 0 to 2
    // give Invalid instead, and that includes negative ones.
    EXPECT_EQ(f.GetPortValue(2).kind, ValueKind::NoValue);
    EXPECT_EQ(f.GetPortValue(3).kind, ValueKind::Invalid);
    EXPECT_EQ(f.GetPortValue(-1).kind, ValueKind::Invalid);
}

// ---- Pages ------------------------------------------------------------------------

class DevicePages : public StatementPages {};

TEST_F(DevicePages, TheBuzzerAndLcdPagesStoreTheirButtons)
{
    CUnitActBeep beep;
    beep.m_nValue = 1;
    // Run opens the page on the unit, lets the lambda act as the user and then leaves the outcome
    // in the fixture's caption, modifiedAfter and stayedOpen.
    Run(beep, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(CPageBeep::kIdOne), 0);
        // The radio index equals the stored value, counted from the first button of the group:
        // Open is 0 and Close is 1. Clicking Open below therefore has to turn the 1 into 0.
        EXPECT_EQ(page.GetRadioIndex(CPageBeep::kIdOpen), 1);
        Click(page, CPageBeep::kIdContinue);
        Click(page, CPageBeep::kIdOpen);
    });
    EXPECT_EQ(caption, "Buzzer");
    EXPECT_TRUE(modifiedAfter);
    EXPECT_EQ(beep.m_byMode, CUnitActBeep::kModeContinue);
    EXPECT_EQ(beep.m_nValue, 0);

    CUnitActLcd lcd;
    Run(lcd, [](PropertyPage& page) {
        EXPECT_EQ(page.GetRadioIndex(CPageLcd::kIdOpen), 0);
        Click(page, CPageLcd::kIdClose);
    });
    EXPECT_EQ(caption, "LCD Light Control");
    EXPECT_EQ(lcd.m_nValue, 1);
}

TEST_F(DevicePages, TheClockPageOffersSevenFieldsAndAByte)
{
    CUnitActRtc rtc;
    rtc.m_byField = 2;
    rtc.m_nValue = 30;
    Run(rtc, [](PropertyPage& page) {
        auto* list = page.GetCombo(CPageRtc::kIdKind);
        // A failed ASSERT leaves the lambda and not the test, so the checks after Run still
        // execute.
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 7);
        EXPECT_EQ(list->GetLBText(0), "Year");
        EXPECT_EQ(list->GetLBText(6), "Week");
        // The position in the list is the field number itself, so field 2 selects entry 2 and
        // choosing entry 6 stores 6. Reordering the list would change what is stored.
        EXPECT_EQ(list->GetCurSel(), 2);
        EXPECT_EQ(page.GetItemText(CPageRtc::kIdValue), "30");
        Select(page, CPageRtc::kIdKind, 6);
        // 255 is the highest value the page accepts. It also becomes the value that the refused
        // entries below must leave in place.
        SetText(page, CPageRtc::kIdValue, "255");
    });
    EXPECT_EQ(caption, "Set Clock");
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(rtc.m_byField, 6);
    EXPECT_EQ(rtc.m_nValue, 255);

    // One above the range, one below it and one that is no number. A page that stored the low byte
    // of 256 would leave 0, which the check for 255 would catch.
    for (const char* refused : {"256", "-1", "x"}) {
        SCOPED_TRACE(refused);
        // The messages accumulate over the runs, so the test compares counts to see that each
        // refusal prompts exactly once.
        const size_t before = prompts.Messages().size();
        Run(rtc, [&](PropertyPage& page) { SetText(page, CPageRtc::kIdValue, refused); });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(rtc.m_nValue, 255);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find("Invalid Value\n0~255"), std::string::npos);
    }
}

TEST_F(DevicePages, TheForPageRefusesALoopThatNeverEnds)
{
    CUnitActFor f;
    // Counting down is allowed when the step points from start to end: 10 to 0 by -2 is accepted
    // and stored.
    Run(f, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(CPageFor::kIdStep), "1");
        SetText(page, CPageFor::kIdStart, "10");
        SetText(page, CPageFor::kIdEnd, "0");
        SetText(page, CPageFor::kIdStep, "-2");
    });
    EXPECT_EQ(caption, "For");
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(f.m_nValue, 10);
    EXPECT_EQ(f.m_nEnd, 0);
    EXPECT_EQ(f.m_nStep, -2);

    struct Case {
        const char* start;
        const char* end;
        const char* step;
    };
    // Step 0 makes no progress, step -1 moves from 0 away from 10, and the last step is not a
    // number.
    for (const Case c : {Case{"0", "10", "0"}, Case{"0", "10", "-1"}, Case{"0", "10", "step"}}) {
        SCOPED_TRACE(c.step);
        const size_t before = prompts.Messages().size();
        Run(f, [&](PropertyPage& page) {
            SetText(page, CPageFor::kIdStart, c.start);
            SetText(page, CPageFor::kIdEnd, c.end);
            SetText(page, CPageFor::kIdStep, c.step);
        });
        EXPECT_TRUE(stayedOpen);
        // The unit still holds the values of the first run. The start 0 was a valid entry in
        // itself, so finding 10 shows that a refused page does not store its good fields either.
        EXPECT_EQ(f.m_nStep, -2);
        EXPECT_EQ(f.m_nValue, 10);
        EXPECT_EQ(prompts.Messages().size(), before + 1);
    }
}

} // namespace
