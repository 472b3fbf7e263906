// The rotate animation statement: its download records worked out by hand
// from the field table, the saved block (version 1, version 0 without the
// wrap byte, a state count beyond the bytes), the ports and their folding,
// and the list parser.
#include "editor/statements/UnitActAnimal.h"

#include <gtest/gtest.h>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/PageAnimalRotate.h"
#include "editor/statements/UnitActJump.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The first argument is a copy, so the shared child constants can be joined repeatedly without
// being changed.
Bytes Join(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// These bytes sit between the two head bytes and the tail of a record without children.
const Bytes kNoChildren{0x00, 0x00, 0x00};
// With one variable attached, the third byte becomes 1 and the variable's own record follows,
// beginning with its code.
const Bytes kVarChild{0x00, 0x00, 0x01, kTestVarCode, 0x00, 0x00, 0x00, 0x00};

// A case lists only what differs between records. The permit link is a flag and not part of `set`,
// because it also changes the head byte and the child bytes.
struct RecordCase {
    const char* name;
    std::function<void(CUnitActAnimalRotate&)> set;
    bool linkPermit;
    Bytes tail; // after the children
};

// An unlinked tail holds permit, reset, repeat, wrap (only while repeat is set), a two-byte period
// and the mode. Range mode then adds start and end, list mode a one-byte count and two bytes per
// state.
TEST(UnitActAnimalRotate, RecordsByHand)
{
    const RecordCase cases[] = {
        {"a new statement", [](CUnitActAnimalRotate&) {}, false,
         {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"repeat cleared: no wrap byte", [](CUnitActAnimalRotate& r) { r.m_bRepeat = 0; }, false,
         {0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"a range, a period and wrap",
         [](CUnitActAnimalRotate& r) {
             r.m_bWrap = 1;
             // 300 is 0x012C and goes out low byte first, as 2C 01.
             r.m_nPeriod = 300;
             r.m_nStart = 2;
             r.m_nEnd = 0x10005; // the low half
         },
         false, {0x01, 0x00, 0x01, 0x01, 0x2C, 0x01, 0x01, 0x02, 0x00, 0x05, 0x00}},
        {"list mode: 3, 5, 9",
         [](CUnitActAnimalRotate& r) {
             // The mode must be set before the states, since a change of mode empties the list.
             r.SetMode(CUnitActAnimalRotate::kModeList);
             r.SetStates({3, 5, 9});
         },
         false, {0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x03, 0x03, 0x00, 0x05, 0x00, 0x09, 0x00}},
        {"only the permit linked: both references", [](CUnitActAnimalRotate&) {}, true,
         {0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = std::make_unique<CUnitActAnimalRotate>();
        c.set(*r);
        if (c.linkPermit)
            r->m_linkPermit.var = r->AppendAttached(std::make_unique<TestVar>());
        // One linked signal turns the second byte to 0xFF and puts both signals in reference form.
        // They then take 6 bytes instead of 2, so the tail grows from 11 to 15 bytes.
        const Bytes expected = Join(Join({0x56, static_cast<uint8_t>(c.linkPermit ? 0xFF : 0x00)},
                                         c.linkPermit ? kVarChild : kNoChildren),
                                    c.tail);
        TestDownload d;
        // The size is computed apart from the writing, so a field added to one and not the other
        // shows up here.
        EXPECT_EQ(r->GetDownloadSize(d.ctx), static_cast<int>(expected.size()));
        EXPECT_EQ(d.Write(*r), expected);

        const Bytes saved = UnitToBytes(*r);
        EXPECT_EQ(static_cast<int>(saved.size()), r->GetSaveSize(SaveScope(*r)));
        size_t position = 0;
        std::string error;
        std::unique_ptr<CUnit> loaded = BytesToUnit(saved, position, &error);
        auto* back = dynamic_cast<CUnitActAnimalRotate*>(loaded.get());
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->Mode(), r->Mode());
        EXPECT_EQ(back->States(), r->States());
        EXPECT_EQ(back->m_linkPermit.IsBound(), c.linkPermit);
        // Saving the loaded copy again compares every saved byte, including fields not checked by
        // name above.
        EXPECT_EQ(UnitToBytes(*back), saved);
    }
}

// The saved blocks of a list statement: the animal block, then the rotate
// block of version 1 or 0.
Bytes RotateBlocks(uint16_t version, uint32_t count, std::initializer_list<uint32_t> states)
{
    Bytes b{0x00, 0x00, 0x01, 0x01};            // animal block: version 0, repeat, permit
    b.insert(b.end(), 8, 0xFF);                 // the permit's link, unbound
    b.insert(b.end(), {static_cast<uint8_t>(version), 0x00, 0x0A, 0x00, 0x00, 0x00}); // version, period 10
    if (version != 0)
        b.push_back(0x01);                      // wrap
    b.push_back(0x00);                          // list mode
    // The count is written as given, four bytes low first, and need not match the number of
    // states; that is how the bad blocks are made. 256 becomes 00 01 00 00.
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(count >> (8 * i)));
    // A saved state takes four bytes, where the download record has two.
    for (uint32_t s : states)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(s >> (8 * i)));
    return b;
}

// A record of a list statement with its blocks replaced by `blocks`.
Bytes WithBlocks(const Bytes& blocks)
{
    // These settings must match what RotateBlocks(1, 1, {7}) spells out: list mode, one state 7,
    // wrap on, period 10. Change both together.
    CUnitActAnimalRotate r;
    r.SetMode(CUnitActAnimalRotate::kModeList);
    r.SetStates({7});
    r.m_bWrap = 1;
    r.m_nPeriod = 10;
    const Bytes saved = UnitToBytes(r);
    const Bytes own = RotateBlocks(1, 1, {7});
    // The last 28 bytes must equal the hand-made blocks, or the cut below would fall in the wrong
    // place. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(Bytes(saved.end() - static_cast<std::ptrdiff_t>(own.size()), saved.end()), own);
    return Join(Bytes(saved.begin(), saved.end() - static_cast<std::ptrdiff_t>(own.size())), blocks);
}

TEST(UnitActAnimalRotate, SavedBlocksOfBothVersionsAndBadCounts)
{
    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> old = BytesToUnit(WithBlocks(RotateBlocks(0, 2, {4, 6})), position, &error);
    auto* r = dynamic_cast<CUnitActAnimalRotate*>(old.get());
    ASSERT_NE(r, nullptr) << error;
    // Version 0 has no wrap byte, so wrap loads as 0 and the byte after the period is already the
    // mode. Reading it as wrap would shift the count and the states.
    EXPECT_EQ(r->m_bWrap, 0);
    EXPECT_EQ(r->m_nPeriod, 10);
    EXPECT_EQ(r->States(), (std::vector<int>{4, 6}));

    for (const Bytes& bad : {WithBlocks(RotateBlocks(1, 3, {4, 6})),       // three states, two there
                             WithBlocks(RotateBlocks(1, 0xFFFFFFFF, {})),  // a count no record holds
                             WithBlocks(RotateBlocks(1, 256, {}))}) {      // beyond 255
        position = 0;
        error.clear();
        EXPECT_EQ(BytesToUnit(bad, position, &error), nullptr);
        // A refused record leaves the position where it was, so the caller does not go on from the
        // middle of a broken block.
        EXPECT_EQ(position, 0u);
        EXPECT_FALSE(error.empty());
    }
    // Dropping the last byte leaves three of the four bytes of state 7.
    const Bytes full = WithBlocks(RotateBlocks(1, 1, {7}));
    position = 0;
    EXPECT_EQ(BytesToUnit(Bytes(full.begin(), full.end() - 1), position, &error), nullptr); // truncated
}

TEST(UnitActAnimalRotate, SwitchingTheModeEmptiesTheList)
{
    CUnitActAnimalRotate r;
    EXPECT_EQ(r.GetName(), "Rotate Animal");
    EXPECT_EQ(r.Mode(), CUnitActAnimalRotate::kModeRange);
    r.SetMode(CUnitActAnimalRotate::kModeList);
    r.SetStates({1, 2});
    // Setting the mode it already has keeps the list; only a real change empties it.
    r.SetMode(CUnitActAnimalRotate::kModeList);
    EXPECT_EQ(r.States().size(), 2u);
    r.SetMode(CUnitActAnimalRotate::kModeRange);
    EXPECT_TRUE(r.States().empty());
    // 255 states is the limit, as the download record counts them in one byte; 256 throws.
    EXPECT_THROW(r.SetStates(std::vector<int>(256, 1)), std::length_error);
    EXPECT_EQ(r.GetVarValue().kind, ValueKind::NoValue);
}

TEST(UnitActAnimalRotate, PortsAreThePermitAndTheResetSignals)
{
    CUnitActAnimalRotate r;
    std::vector<PortInfo> info;
    r.GetPortInfo(info);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].captionId, 68);
    EXPECT_EQ(info[1].captionId, 25);
    EXPECT_EQ(info[0].kind, 9);
    EXPECT_EQ(info[1].kind, 9);
    EXPECT_EQ(r.PortIndexOf(&r.m_nPermit), 0);
    EXPECT_EQ(r.PortIndexOf(&r.m_nValue), 1);
    // Ports are found by the address of their field; 0xFF answers for a field that is no port,
    // such as the period.
    EXPECT_EQ(r.PortIndexOf(&r.m_nPeriod), 0xFF);

    // The two values differ, so swapped ports would be noticed.
    r.m_nPermit = 1;
    r.m_nValue = 0;
    for (auto [port, value] : {std::pair{0, 1}, std::pair{1, 0}}) {
        const Value v = r.GetPortValue(port);
        ASSERT_EQ(v.kind, ValueKind::Int) << port;
        EXPECT_EQ(*v.AsInteger(), value) << port;
    }
    EXPECT_EQ(r.GetPortValue(2).kind, ValueKind::Invalid);

    // A consumer linked to port 0 folds the constant the panel reports.
    CUnitActJump consumer;
    // The link names the port by index. Folding copies the constant 1 into the consumer's value
    // and unbinds the link.
    LinkToPort(consumer.m_linkValue, r, CUnitActAnimal::kPortPermit);
    consumer.FoldConstantLinks();
    EXPECT_FALSE(consumer.m_linkValue.IsBound());
    EXPECT_EQ(consumer.m_nValue, 1);
}

// A signal folds to 1 for any nonzero constant. 256 cut to its low byte, or 0.5 cut to an integer,
// would wrongly give 0. A variable with no value leaves the link bound and the stored value alone.
TEST(UnitActAnimalRotate, BothSignalsFoldAsOneByteSignals)
{
    struct Case {
        Value constant;
        bool folds;
        int stored;
    };
    const Case cases[] = {
        {Value::Integer(ValueKind::Int, 256), true, 1},
        {Value::Integer(ValueKind::Int, 0), true, 0},
        {Value::Real(0.5f), true, 1},
        {Value::None(ValueKind::NoValue), false, 7},
    };
    for (const Case& c : cases) {
        for (int port : {0, 1}) {
            CUnitActAnimalRotate r;
            // 7 is neither folded result, so an untouched field can be told from one that was
            // written.
            r.m_nPermit = 7;
            r.m_nValue = 7;
            TestVar var;
            var.value = c.constant;
            LinkRecord& link = port == 0 ? r.m_linkPermit : r.m_linkValue;
            link.var = &var;
            r.FoldConstantLinks();
            EXPECT_EQ(link.IsBound(), !c.folds) << port;
            EXPECT_EQ(port == 0 ? r.m_nPermit : r.m_nValue, c.stored) << port;
        }
    }
}

// An empty piece between commas reads as 0, but a trailing comma adds no state, while an entirely
// empty text still gives a single 0. Text after a number is ignored, so "7y" is 7. Values such as
// 70000 pass through, and the page refuses them on Apply.
TEST(StateList, SplitsAtEveryCommaAndReadsLeadingNumbers)
{
    struct Case {
        const char* text;
        std::vector<int64_t> states;
    };
    const Case cases[] = {
        {"3,5,9", {3, 5, 9}},
        {"3,,9", {3, 0, 9}},
        {"3,5,", {3, 5}},
        {"", {0}},
        {"x,7y, 12", {0, 7, 12}},
        {"-4,70000", {-4, 70000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseStateList(c.text), c.states) << c.text;
    EXPECT_EQ(StateListText({3, 5, 9}), "3,5,9");
    // An empty list does not survive the round trip: its text is "", which parses back to {0}.
    EXPECT_EQ(StateListText({}), "");
}

using P = CPageAnimalRotate;
using platform::gui::PropertyPage;
using platform::gui::PropertySheet;
using platform::gui::testing::Click;
using platform::gui::testing::SetText;

// Run copies what it needs out of the sheet into these members while the sheet is open, and the
// tests check them afterwards. They hold the results of the latest run only.
class RotatePage : public ::testing::Test {
protected:
    // Runs the statement's sheet with `step` on its page, then OK.
    void Run(CUnitActAnimalRotate& r, std::function<void(PropertyPage&)> step)
    {
        script.ThenSheet([&, step](PropertySheet& sheet) {
            caption = sheet.Caption();
            parent = sheet.ParentWindow();
            PropertyPage& page = *sheet.GetPage(0);
            step(page);
            // The mark is read before OK is pressed, so it reflects the step's edits and not the
            // state after Apply.
            modified = page.IsModified();
            sheet.PressOK();
            // A refused value keeps the sheet open without an Ok result. Cancel then closes it, so
            // that ShowProperties can return.
            stayedOpen = sheet.Result() != platform::gui::result::Ok;
            if (stayedOpen)
                sheet.PressCancel();
        });
        EXPECT_EQ(r.ShowProperties(nullptr), 1);
        EXPECT_TRUE(script.Errors().empty());
    }

    platform::gui::testing::ScriptedPrompts prompts;
    platform::gui::testing::ModalScript script;
    std::string caption;
    // The start value is a non-null marker that is never dereferenced; finding nullptr later
    // proves the sheet's parent was really read.
    platform::gui::Window* parent = reinterpret_cast<platform::gui::Window*>(1);
    bool modified = false;
    bool stayedOpen = false;
};

TEST_F(RotatePage, ModesEnableTheirFieldsAndWrapFollowsRepeat)
{
    CUnitActAnimalRotate r;
    r.SetMode(CUnitActAnimalRotate::kModeList);
    r.SetStates({3, 5});
    Run(r, [](PropertyPage& page) {
        EXPECT_EQ(page.GetItemText(P::kIdStates), "3,5");
        EXPECT_TRUE(page.GetEdit(P::kIdStates)->IsEnabled());
        EXPECT_FALSE(page.GetEdit(P::kIdStart)->IsEnabled());
        EXPECT_TRUE(page.GetButton(P::kIdWrap)->IsEnabled());
        Click(page, P::kIdContinue);
        EXPECT_FALSE(page.GetEdit(P::kIdStates)->IsEnabled());
        EXPECT_TRUE(page.GetEdit(P::kIdStart)->IsEnabled());
        EXPECT_TRUE(page.GetEdit(P::kIdEnd)->IsEnabled());
        Click(page, P::kIdRandom);
        EXPECT_TRUE(page.GetEdit(P::kIdStates)->IsEnabled());
        EXPECT_FALSE(page.IsModified()); // choosing a mode alone
        // Repeat is on in a new statement, so this click clears it and wrap is disabled with it.
        Click(page, P::kIdRepeat);
        EXPECT_FALSE(page.GetButton(P::kIdWrap)->IsEnabled());
        EXPECT_TRUE(page.IsModified());
    });
    EXPECT_EQ(caption, "Rotate Animal");
    EXPECT_EQ(parent, nullptr);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(r.m_bRepeat, 0);
    // The detour through range mode touched only the controls. Switching the statement itself to
    // range and back would have emptied the list.
    EXPECT_EQ(r.States(), (std::vector<int>{3, 5}));

    Run(r, [](PropertyPage& page) {
        // The page applies the rule on opening too: repeat was stored as 0 by the first run, so
        // wrap starts disabled.
        EXPECT_FALSE(page.GetButton(P::kIdWrap)->IsEnabled());
        SetText(page, P::kIdPeriod, "25");
    });
    EXPECT_TRUE(modified); // a change of the period marks the page
    EXPECT_EQ(r.m_nPeriod, 25);
}

TEST_F(RotatePage, ApplyStoresTheListOrTheRangeAndRefusesWhatTheRecordCannotCarry)
{
    CUnitActAnimalRotate r;
    Run(r, [](PropertyPage& page) {
        Click(page, P::kIdRandom);
        SetText(page, P::kIdStates, "3,,9");
        // Both boxes toggle from their defaults: reset goes from 0 to 1 and permit from 1 to 0.
        Click(page, P::kIdReset);
        Click(page, P::kIdEnable);
    });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(r.Mode(), CUnitActAnimalRotate::kModeList);
    EXPECT_EQ(r.States(), (std::vector<int>{3, 0, 9}));
    EXPECT_EQ(r.m_nValue, 1);
    EXPECT_EQ(r.m_nPermit, 0);

    // The trailing comma adds no state, so the text holds exactly 256 states, one more than the
    // limit.
    std::string many;
    for (int i = 0; i < 256; ++i)
        many += "1,";
    struct Refused {
        const char* name;
        std::function<void(PropertyPage&)> step;
        const char* range;
    };
    const Refused refused[] = {
        {"256 states", [&](PropertyPage& page) { SetText(page, P::kIdStates, many); }, "1~255"},
        {"a state beyond 16 bits", [](PropertyPage& page) { SetText(page, P::kIdStates, "1,65536"); }, "0~65535"},
        {"a period beyond 16 bits", [](PropertyPage& page) { SetText(page, P::kIdPeriod, "65536"); }, "0~65535"},
        {"an end beyond 16 bits",
         [](PropertyPage& page) {
             Click(page, P::kIdContinue);
             SetText(page, P::kIdEnd, "70000");
         },
         "0~65535"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        // Messages pile up over all the runs, so each case checks for one more than before.
        const size_t before = prompts.Messages().size();
        Run(r, c.step);
        EXPECT_TRUE(stayedOpen);
        // A refusal writes nothing. In the last case the page had already switched to range mode,
        // yet the statement keeps its list, so the check comes before the change of mode.
        EXPECT_EQ(r.States(), (std::vector<int>{3, 0, 9}));
        ASSERT_EQ(prompts.Messages().size(), before + 1);
        EXPECT_NE(prompts.Messages().back().text.find(c.range), std::string::npos);
    }

    Run(r, [](PropertyPage& page) {
        Click(page, P::kIdContinue);
        SetText(page, P::kIdStart, "4");
        // 65535 is the largest end the two-byte field can carry, and it is accepted.
        SetText(page, P::kIdEnd, "65535");
    });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(r.Mode(), CUnitActAnimalRotate::kModeRange);
    // Applying range mode drops the stored list for good, as the switch of mode does in the
    // statement.
    EXPECT_TRUE(r.States().empty());
    EXPECT_EQ(r.m_nStart, 4);
    EXPECT_EQ(r.m_nEnd, 65535);
}

} // namespace
