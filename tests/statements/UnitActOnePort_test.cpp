// The one-port statements: their records worked out by hand unlinked and
// linked, their names and ports, what they evaluate to, how a narrow field
// and a signal fold, and their value sheets with the range the record
// carries.
#include "editor/statements/UnitActOnePort.h"

#include <gtest/gtest.h>

#include <functional>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/PageAct.h"
#include "editor/statements/UnitActJump.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using Bytes = std::vector<uint8_t>;
using platform::gui::PropertySheet;
using platform::gui::testing::ModalScript;
using platform::gui::testing::ScriptedPrompts;

using Make = std::function<std::unique_ptr<CUnitAct>()>;

// Each call of the returned function makes a new statement, so the linked and the unlinked run of
// one table row share no state, and rows of different classes fit in one table as CUnitAct
// pointers.
template <class T>
Make Maker()
{
    return [] { return std::make_unique<T>(); };
}

// The head of a record whose statement has one attached variable.
const Bytes kHeadWithVar{0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};
const Bytes kVarRef{0x01, 0x01, 0x00};

// withVar and withRef are separate because an attached variable shows in the head even when its
// link is not written. For the u32 password, unlinked gives 2 + 3 + 4 = 9 bytes and linked gives 2
// + 8 + 4 + 3 = 17.
Bytes Record(uint8_t opcode, uint8_t mode, bool withVar, Bytes value, bool withRef)
{
    Bytes out{opcode, mode};
    if (withVar)
        out.insert(out.end(), kHeadWithVar.begin(), kHeadWithVar.end());
    else
        out.insert(out.end(), {0x00, 0x00, 0x00});
    out.insert(out.end(), value.begin(), value.end());
    if (withRef)
        out.insert(out.end(), kVarRef.begin(), kVarRef.end());
    return out;
}

struct RecordCase {
    const char* name;
    Make make;
    int value;
    uint8_t opcode;
    Bytes written; // the value as written
    bool special;  // mode 0xFF always, never a reference
};

TEST(UnitActOnePort, RecordsByHandUnlinkedAndLinked)
{
    // The values are chosen wider than their fields where the record narrows them: 0x141 leaves
    // 0x41 and 0x100 leaves 0x00. Multi-byte values go low byte first, so 123456, which is
    // 0x1E240, becomes 40 E2 01 00.
    const RecordCase cases[] = {
        {"location command input: u32", Maker<CUnitActDatalocationInput>(), static_cast<int>(0x80000001u), 0x47,
         {0x01, 0x00, 0x00, 0x80}, false},
        {"user input: the low byte", Maker<CUnitActInput>(), 0x141, 0x1A, {0x41}, false},
        {"not: the low byte", Maker<CUnitActNot>(), 0x100, 0x17, {0x00}, false},
        {"open password: u32", Maker<CUnitActOpenpassword>(), 123456, 0x21, {0x40, 0xE2, 0x01, 0x00}, false},
        {"special function: one byte", Maker<CUnitActSpecial>(), 7, 0x27, {0x07}, true},
        {"screen jump: u16", Maker<CUnitActJump>(), 3, 0x18, {0x03, 0x00}, false},
    };
    for (const RecordCase& c : cases) {
        for (bool linked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (linked ? ", linked" : ", unlinked"));
            std::unique_ptr<CUnitAct> unit = c.make();
            unit->m_nValue = c.value;
            // The statement takes ownership of the variable, and the link keeps the pointer that
            // AppendAttached returns. The variable therefore lives as long as the statement and
            // appears in its head.
            if (linked)
                unit->m_linkValue.var = unit->AppendAttached(std::make_unique<TestVar>());
            // A bound link turns the mode to 0xFF; the special function has that mode with or
            // without one.
            const uint8_t mode = linked || c.special ? 0xFF : 0x00;
            // The linked special function is the odd case: the variable is in the head, but no
            // reference follows the value.
            const Bytes expected = Record(c.opcode, mode, linked, c.written, linked && !c.special);
            TestDownload d;
            // The announced size is checked apart from the bytes, since a size that disagrees with
            // what is written would not show in the byte comparison.
            EXPECT_EQ(unit->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
            EXPECT_EQ(d.Write(*unit), expected);

            // Unlike the download record, the saved form must keep the whole value: 0x141 has to
            // come back as 0x141, not as its low byte.
            const Bytes saved = UnitToBytes(*unit);
            EXPECT_EQ(static_cast<int>(saved.size()), unit->GetSaveSize(SaveScope(*unit)));
            size_t position = 0;
            std::string error;
            std::unique_ptr<CUnit> back = BytesToUnit(saved, position, &error);
            // This has to stop the test, because the lines below dereference the loaded unit.
            ASSERT_NE(back, nullptr) << error;
            EXPECT_EQ(back->GetType(), unit->GetType());
            EXPECT_EQ(static_cast<CUnitAct&>(*back).m_nValue, c.value);
            EXPECT_EQ(static_cast<CUnitAct&>(*back).m_linkValue.IsBound(), linked);
            // Saving the loaded unit again compares everything the saved form holds, including
            // parts that have no check of their own here.
            EXPECT_EQ(UnitToBytes(*back), saved);
        }
    }
}

TEST(UnitActOnePort, NamesAndPortsFollowTheTable)
{
    struct Case {
        Make make;
        const char* name;
        int caption;
        int kind;
    };
    const Case cases[] = {
        {Maker<CUnitActDatalocationInput>(), "Location Command Input", 34, 11},
        {Maker<CUnitActInput>(), "User Input", 45, 11},
        {Maker<CUnitActNot>(), "Converse", 9, 10},
        {Maker<CUnitActOpenpassword>(), "Open Password", 61, 10},
        {Maker<CUnitActSpecial>(), "Special Function", 103, 10},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CUnitAct> unit = c.make();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unit->GetName(), c.name);
        EXPECT_EQ(unit->GetPortCount(), 1);
        std::vector<PortInfo> info;
        unit->GetPortInfo(info);
        // The size is asserted first because the next lines index the vector.
        ASSERT_EQ(info.size(), 1u);
        EXPECT_EQ(info[0].captionId, c.caption);
        EXPECT_EQ(info[0].kind, c.kind);
        // The port is found by the address of its value field, not by what the field holds.
        EXPECT_EQ(unit->PortIndexOf(&unit->m_nValue), 0);
        // Port 1 is one past the last. Both output pointers may be null when a caller asks merely
        // whether the port exists.
        EXPECT_FALSE(unit->GetPort(1, nullptr, nullptr));
    }
}

TEST(UnitActOnePort, WhatTheyEvaluateTo)
{
    struct Case {
        const char* name;
        Make make;
        int stored;
        // Without a value here the link stays unbound and the statement works on its stored
        // number.
        std::optional<Value> linked;
        int kind;
        int value;
    };
    // Stored and linked operands of the negation differ at 256. The stored one counts as the byte
    // its record carries, 0, so the result is 1; the linked one is tested whole, is not zero, and
    // gives 0. A linked 0.5 is likewise not zero and must not be truncated first.
    const Case cases[] = {
        {"not of 0", Maker<CUnitActNot>(), 0, std::nullopt, ValueKind::Input, 1},
        {"not of 1", Maker<CUnitActNot>(), 1, std::nullopt, ValueKind::Input, 0},
        {"not of 256: the byte written is 0", Maker<CUnitActNot>(), 256, std::nullopt, ValueKind::Input, 1},
        {"not of a linked 256", Maker<CUnitActNot>(), 0, Value::Integer(ValueKind::Int, 256), ValueKind::Input, 0},
        {"not of a linked 0.5", Maker<CUnitActNot>(), 0, Value::Real(0.5f), ValueKind::Input, 0},
        {"not of a panel-only value", Maker<CUnitActNot>(), 0, Value::None(ValueKind::NoValue), ValueKind::NoValue,
         0},
        {"open password", Maker<CUnitActOpenpassword>(), 5, std::nullopt, ValueKind::NoValue, 0},
        {"special function", Maker<CUnitActSpecial>(), 5, std::nullopt, ValueKind::NoValue, 0},
        {"user input: no value of its own", Maker<CUnitActInput>(), 5, std::nullopt, ValueKind::None, 0},
        {"location command input", Maker<CUnitActDatalocationInput>(), 5, std::nullopt, ValueKind::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitAct> unit = c.make();
        unit->m_nValue = c.stored;
        // The variable is not attached to the statement here; evaluation needs nothing but the
        // link's pointer.
        TestVar var;
        if (c.linked) {
            var.value = *c.linked;
            unit->m_linkValue.var = &var;
        }
        const Value v = unit->GetVarValue();
        // The kind is asserted because it decides below whether there is an integer to read.
        ASSERT_EQ(v.kind, c.kind);
        // Rows of another kind must carry no value at all, so their value column is not looked at.
        if (c.kind == ValueKind::Input) {
            ASSERT_NE(v.AsInteger(), nullptr);
            EXPECT_EQ(*v.AsInteger(), c.value);
        } else {
            EXPECT_FALSE(v.HasValue());
        }
    }
}

TEST(UnitActOnePort, NarrowFieldsFoldOnlyConstantsThatFitAndSignalsFoldToOneOrZero)
{
    struct Case {
        const char* name;
        Make make;
        Value constant;
        bool folds;
        int stored;
    };
    // A constant folds when the field in the record can hold it: up to 65535 for the jump and one
    // byte for the key code and function id. The u32 fields take 70000 and -1. The negation
    // instead stores whether the constant is nonzero: keeping the low byte of 256 would store 0
    // and turn the result from 0 into 1.
    const Case cases[] = {
        {"jump to 70000 keeps its link", Maker<CUnitActJump>(), Value::Integer(ValueKind::Int, 70000), false, 9},
        {"jump to 65535 folds", Maker<CUnitActJump>(), Value::Integer(ValueKind::Int, 65535), true, 65535},
        {"jump to -1 keeps its link", Maker<CUnitActJump>(), Value::Integer(ValueKind::Int, -1), false, 9},
        {"key code 300 keeps its link", Maker<CUnitActInput>(), Value::Integer(ValueKind::Int, 300), false, 9},
        {"key code 65 folds", Maker<CUnitActInput>(), Value::Integer(ValueKind::Int, 65), true, 65},
        {"function id 7 folds", Maker<CUnitActSpecial>(), Value::Integer(ValueKind::Int, 7), true, 7},
        {"function id 256 keeps its link", Maker<CUnitActSpecial>(), Value::Integer(ValueKind::Int, 256), false, 9},
        {"location command 70000 folds", Maker<CUnitActDatalocationInput>(), Value::Integer(ValueKind::Int, 70000),
         true, 70000},
        {"password -1 folds", Maker<CUnitActOpenpassword>(), Value::Integer(ValueKind::Int, -1), true, -1},
        {"not of 256 folds to 1", Maker<CUnitActNot>(), Value::Integer(ValueKind::Int, 256), true, 1},
        {"not of 0 folds to 0", Maker<CUnitActNot>(), Value::Integer(ValueKind::Int, 0), true, 0},
        {"a panel-only value keeps its link", Maker<CUnitActNot>(), Value::None(ValueKind::NoValue), false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CUnitAct> unit = c.make();
        // No constant in the table is 9, so finding 9 afterwards proves that a refused fold left
        // the number alone.
        unit->m_nValue = 9;
        TestVar var;
        var.value = c.constant;
        unit->m_linkValue.var = &var;
        unit->FoldConstantLinks();
        // A fold does two things together, storing the constant and dropping the link; a refused
        // one does neither.
        EXPECT_EQ(unit->m_linkValue.IsBound(), !c.folds);
        EXPECT_EQ(unit->m_nValue, c.stored);
    }
}

TEST(UnitActOnePort, OnlyTheSpecialFunctionReportsALinkItsRecordCannotCarry)
{
    TestVar var;
    for (const Make& make : {Maker<CUnitActSpecial>(), Maker<CUnitActInput>(), Maker<CUnitActNot>()}) {
        std::unique_ptr<CUnitAct> unit = make();
        std::vector<UncarriedLink> found;
        // The unlinked statement is checked first, which also leaves the vector empty for the
        // linked check that appends to it.
        unit->CheckDownloadLinks(found);
        EXPECT_TRUE(found.empty());
        unit->m_linkValue.var = &var;
        unit->CheckDownloadLinks(found);
        const bool special = unit->GetType() == CUnitActSpecial::kType;
        ASSERT_EQ(found.size(), special ? 1u : 0u) << unit->GetName();
        if (special) {
            EXPECT_EQ(found[0].unit, unit.get());
            EXPECT_EQ(found[0].port, 0);
        }
    }
    // A statement inside another is found through its parent.
    auto parent = std::make_unique<CUnitActNot>();
    auto* inner = static_cast<CUnitAct*>(parent->AppendMember(std::make_unique<CUnitActSpecial>()));
    inner->m_linkValue.var = &var;
    std::vector<UncarriedLink> found;
    // The parent's own link is unbound, so the single entry can come from the member alone, and it
    // must name the member rather than the unit the check started from.
    parent->CheckDownloadLinks(found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].unit, inner);
}

// Run queues a handler for the sheet, and the handler copies what it sees into the members below.
// The tests compare those members after Run has returned, when the sheet is gone.
class OnePortSheet : public ::testing::Test {
protected:
    // Runs the statement's sheet, types `text` into the value and presses OK.
    void Run(CUnit& unit, const std::string& text)
    {
        // The handler must be queued before ShowProperties opens the sheet. It keeps its own copy
        // of the text and reaches the fixture's members by reference.
        script.ThenSheet([&, text](PropertySheet& sheet) {
            caption = sheet.Caption();
            parent = sheet.ParentWindow();
            auto* page = dynamic_cast<CPageAct*>(sheet.GetPage(0));
            ASSERT_NE(page, nullptr);
            pageCaption = page->GetItemText(CPageAct::kIdCaption);
            // Read before typing, so this is the stored number as the page formats it.
            shown = page->GetItemText(CPageAct::kIdValue);
            page->GetEdit(CPageAct::kIdValue)->TypeText(text);
            sheet.PressOK();
            // A refused entry leaves the sheet without an Ok result. It then has to be cancelled,
            // or the modal call would have no end.
            stayedOpen = sheet.Result() != platform::gui::result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        // The return value is 1 whether the entry was accepted or the sheet was cancelled, so it
        // cannot tell the two apart; stayedOpen does.
        EXPECT_EQ(unit.ShowProperties(nullptr), 1);
        EXPECT_TRUE(script.Errors().empty());
    }

    ScriptedPrompts prompts;
    ModalScript script;
    std::string caption;
    std::string pageCaption;
    std::string shown;
    // Starts as a pointer that is not null and is not dereferenced, so that a null found later
    // shows the handler really stored the sheet's parent.
    platform::gui::Window* parent = reinterpret_cast<platform::gui::Window*>(1);
    bool stayedOpen = false;
};

TEST_F(OnePortSheet, EachClassShowsItsTextsAndReadsItsValue)
{
    struct Case {
        Make make;
        int value;
        const char* caption;
        const char* pageCaption;
        const char* shown;
        const char* typed;
        int stored;
    };
    // The two hex pages format and parse in base 16: 26 shows as 1a, and typing 41 stores 65. The
    // others use signed decimal, which is why -5 shows as typed by a user.
    const Case cases[] = {
        {Maker<CUnitActInput>(), 26, "Input", "ASCII(Hex)", "1a", "41", 0x41},
        {Maker<CUnitActDatalocationInput>(), 255, "Location Command Input", "Command Code(Hex)", "ff", "7fffffff",
         0x7FFFFFFF},
        {Maker<CUnitActNot>(), 1, "NOT", "Operand", "1", "0", 0},
        {Maker<CUnitActOpenpassword>(), -5, "Open Password", "Open Password", "-5", "1234", 1234},
        {Maker<CUnitActSpecial>(), 7, "Special Function", "Function ID", "7", "255", 255},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CUnitAct> unit = c.make();
        SCOPED_TRACE(unit->GetName());
        unit->m_nValue = c.value;
        Run(*unit, c.typed);
        EXPECT_EQ(caption, c.caption);
        // ShowProperties was given a null parent, and the sheet must pass that on.
        EXPECT_EQ(parent, nullptr);
        EXPECT_EQ(pageCaption, c.pageCaption);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(unit->m_nValue, c.stored);
    }
    // The accepted values include 255 for the function id, the top of its range, so the limit
    // itself must raise no message.
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(OnePortSheet, NarrowFieldsRefuseNumbersTheyCannotCarry)
{
    struct Case {
        Make make;
        const char* typed;
        const char* range;
    };
    // Each entry is one above the limit. The key code is typed in hex, so 100 means 256, and its
    // message names the range in hex as well.
    const Case cases[] = {
        {Maker<CUnitActInput>(), "100", "0~ff"},
        {Maker<CUnitActNot>(), "256", "0~255"},
        {Maker<CUnitActSpecial>(), "256", "0~255"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CUnitAct> unit = c.make();
        SCOPED_TRACE(unit->GetName());
        unit->m_nValue = 3;
        // The prompts object is shared by the whole loop and collects messages, so each case
        // counts from where the last one ended.
        const size_t before = prompts.Messages().size();
        Run(*unit, c.typed);
        EXPECT_TRUE(stayedOpen);
        // The refused number must not reach the statement, neither on OK nor through the cancel
        // that follows.
        EXPECT_EQ(unit->m_nValue, 3);
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(c.range), std::string::npos);
    }
}

} // namespace
