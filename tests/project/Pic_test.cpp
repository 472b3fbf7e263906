/*
 * Tests a screen, CPic, through its whole life: defaults, its record in current and older layouts,
 * scaling, its view and its undo stack. Records are built by hand or by Save and go through Load,
 * which takes the format version as an argument because the record carries none. The undo tests
 * work on two screens at once, since some parts have a partner on the PickSave screen that a
 * snapshot has to bring back too. PushUndo must run before an edit, as Undo returns to the state
 * at the push.
 */
#include <functional>

#include <gtest/gtest.h>

#include "editor/model/UnitServices.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/PicView.h"
#include "editor/project/RecordError.h"
#include "editor/project/TreeNode.h"
#include "project/ProjectTestSupport.h"

namespace {

class PicTest : public ::testing::Test {
protected:
    // Records name their parts by class type, so the test classes have to be registered before a
    // record with parts can be loaded.
    void SetUp() override { RegisterTestParts(); }
    static PicDefaults Panel() { return {320, 240, 0x00C0C0C0}; }
};

std::vector<uint8_t> SaveBytes(const CPic& pic)
{
    platform::ByteWriter out;
    pic.Save(out);
    return out.take();
}

// The head of a PicRecord in the layout of `version`, followed by `parts`.
std::vector<uint8_t> OldRecord(uint16_t version, const std::vector<std::unique_ptr<TestPart>>& parts)
{
    platform::ByteWriter out;
    out.i32(7);
    out.u32(100);
    out.u32(50);
    if (version < 5)
        out.u8(0xAB); // ignored
    // Frame 0 and background 0x00123456 differ from the Panel() defaults 1 and 0x00C0C0C0, so a
    // test can tell a value that was read from a default that was kept.
    if (version > 34)
        out.u8(0);
    if (version > 35)
        out.u32(0x00123456);
    out.u16(static_cast<uint16_t>(parts.size()));
    for (const auto& part : parts)
        out.bytes(UnitToBytes(*part));
    return out.take();
}

TEST_F(PicTest, ConstructionTakesThePanelDefaults)
{
    CPic pic(Panel());
    EXPECT_EQ(pic.m_nId, -1);
    EXPECT_EQ(pic.m_nWidth, 320);
    EXPECT_EQ(pic.m_nHeight, 240);
    EXPECT_EQ(pic.m_crBack, 0x00C0C0C0u);
    EXPECT_EQ(pic.m_byFrame, 1);
    EXPECT_TRUE(pic.m_units.empty());
    EXPECT_EQ(pic.GetUndoDepth(), 0);
}

TEST_F(PicTest, RecordOfAScreenWithOnePart)
{
    CPic pic(Panel());
    pic.m_nId = 3;
    pic.m_byFrame = 0;
    pic.m_crBack = 0x00112233;
    pic.m_units.push_back(MakePart(42));
    // The part's bytes come from UnitToBytes, so the expected record pins down only the screen's
    // own fields and their order, not the layout of a part.
    const std::vector<uint8_t> part = UnitToBytes(*pic.m_units.front());

    std::vector<uint8_t> expected = {
        0x03, 0x00, 0x00, 0x00, // id
        0x40, 0x01, 0x00, 0x00, // width 320
        0xF0, 0x00, 0x00, 0x00, // height 240
        0x00,                   // frame "None"
        0x33, 0x22, 0x11, 0x00, // background
        0x01, 0x00,             // one part
    };
    expected.insert(expected.end(), part.begin(), part.end());
    const std::vector<uint8_t> bytes = SaveBytes(pic);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(pic.GetSaveSize(), bytes.size());

    // Starts from a 1 by 1 screen with background 0 and frame 1, so that each value checked below
    // must have come from the record.
    CPic back(PicDefaults{1, 1, 0});
    platform::ByteReader in(bytes);
    back.Load(in, 38, nullptr);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.m_nId, 3);
    EXPECT_EQ(back.m_nWidth, 320);
    EXPECT_EQ(back.m_nHeight, 240);
    EXPECT_EQ(back.m_byFrame, 0);
    EXPECT_EQ(back.m_crBack, 0x00112233u);
    EXPECT_EQ(ValuesOf(back), std::vector<int>{42});
    EXPECT_EQ(SaveBytes(back), bytes);
}

// Older record versions: a skipped byte below 5, the frame from 35, the
// background from 36; what a record lacks keeps the screen's defaults.
TEST_F(PicTest, OlderRecordVersions)
{
    struct Case {
        uint16_t version;
        uint8_t frame;
        uint32_t back;
    };
    // The versions sit on both sides of each layout change. At 4 the extra byte 0xAB must be
    // skipped, or the part count after it would be read one byte too early; at 5 nothing may be
    // skipped.
    const Case cases[] = {
        {1, 1, 0x00C0C0C0},  {4, 1, 0x00C0C0C0},  {5, 1, 0x00C0C0C0},
        {34, 1, 0x00C0C0C0}, {35, 0, 0x00C0C0C0}, {36, 0, 0x00123456}, {38, 0, 0x00123456},
    };
    std::vector<std::unique_ptr<TestPart>> parts;
    parts.push_back(MakePart(5));
    parts.push_back(MakePart(6));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::vector<uint8_t> bytes = OldRecord(c.version, parts);
        CPic pic(Panel());
        platform::ByteReader in(bytes);
        pic.Load(in, c.version, nullptr);
        EXPECT_TRUE(in.atEnd());
        EXPECT_EQ(pic.m_nId, 7);
        EXPECT_EQ(pic.m_nWidth, 100);
        EXPECT_EQ(pic.m_nHeight, 50);
        EXPECT_EQ(pic.m_byFrame, c.frame);
        EXPECT_EQ(pic.m_crBack, c.back);
        EXPECT_EQ(ValuesOf(pic), (std::vector<int>{5, 6}));
    }
}

TEST_F(PicTest, LoadAppendsToThePartsAlreadyThere)
{
    std::vector<std::unique_ptr<TestPart>> parts;
    parts.push_back(MakePart(2));
    const std::vector<uint8_t> bytes = OldRecord(38, parts);
    CPic pic(Panel());
    pic.m_units.push_back(MakePart(1));
    platform::ByteReader in(bytes);
    // Load does not clear the list: part 1 was there before and stays in front of the loaded part
    // 2. A caller that wants only the record's parts has to start with an empty screen.
    pic.Load(in, 38, nullptr);
    EXPECT_EQ(ValuesOf(pic), (std::vector<int>{1, 2}));
}

TEST_F(PicTest, OldHistoryDataKindReadsAsTheNewOneKeepingItsVersion)
{
    std::vector<std::unique_ptr<TestPart>> parts;
    // A kind holds its number in the low 16 bits and a version above them. Here 0x3004F (version
    // 3, kind 79) must load as 0x30050, which is kind 80 with version 3 intact, while its
    // neighbour 78 stays as it is.
    parts.push_back(MakePart(1, (3 << 16) | 79));
    parts.push_back(MakePart(2, (3 << 16) | 78));
    const std::vector<uint8_t> bytes = OldRecord(38, parts);
    CPic pic(Panel());
    platform::ByteReader in(bytes);
    pic.Load(in, 38, nullptr);
    ASSERT_EQ(pic.m_units.size(), 2u);
    EXPECT_EQ(pic.m_units.front()->m_nKind, (3 << 16) | 80);
    EXPECT_EQ(pic.m_units.back()->m_nKind, (3 << 16) | 78);
}

// Every cut of a record fails cleanly and leaves the screen as it was.
TEST_F(PicTest, TruncatedOrCorruptRecordChangesNothing)
{
    std::vector<std::unique_ptr<TestPart>> parts;
    parts.push_back(MakePart(5));
    const std::vector<uint8_t> bytes = OldRecord(38, parts);
    // The cuts run from an empty input to one byte short of the whole record. Since even the last
    // cut must leave id, width and parts alone, Load may not leave fields changed when a later
    // part fails. The type of the exception is left open here.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        CPic pic(Panel());
        pic.m_nId = 9;
        pic.m_units.push_back(MakePart(1));
        platform::ByteReader in(bytes.data(), cut);
        EXPECT_ANY_THROW(pic.Load(in, 38, nullptr)) << cut;
        EXPECT_EQ(pic.m_nId, 9);
        EXPECT_EQ(pic.m_nWidth, 320);
        EXPECT_EQ(ValuesOf(pic), std::vector<int>{1});
    }
    std::vector<uint8_t> unknown = bytes;
    // Offset 19 is the first byte of the part: id, width and height take 12 bytes, the frame 1,
    // the background 4 and the part count 2.
    unknown[19] = 0x77; // class type of the part: no such class
    CPic pic(Panel());
    platform::ByteReader in(unknown);
    EXPECT_THROW(pic.Load(in, 38, nullptr), RecordError);
    EXPECT_EQ(pic.m_nId, -1);
    EXPECT_TRUE(pic.m_units.empty());
}

TEST_F(PicTest, SaveRefusesMorePartsThanTheCountHolds)
{
    CPic pic(Panel());
    // The count is a 16-bit field that ends at 65535. One part more would wrap it to 0, so Save
    // has to throw instead of writing a record that hides its parts.
    for (int i = 0; i < 65536; ++i)
        pic.m_units.push_back(std::make_unique<TestPart>());
    platform::ByteWriter out;
    EXPECT_THROW(pic.Save(out), std::length_error);
}

TEST_F(PicTest, ScaleRoundsHalfUpAndScalesEveryPart)
{
    CPic pic(PicDefaults{3, 10, 0});
    pic.m_units.push_back(MakePart(2));
    // The factors are separate for the two axes. The height gives 10 * 0.5 + 0.5 = 5.5, truncated
    // to 5, so a whole result is not pushed up by the rounding.
    pic.Scale(1.5, 0.5);
    EXPECT_EQ(pic.m_nWidth, 5); // 4.5 + 0.5 truncated
    EXPECT_EQ(pic.m_nHeight, 5);
    const auto& part = static_cast<const TestPart&>(*pic.m_units.front());
    EXPECT_EQ(part.m_rect.w, 15);
    EXPECT_EQ(part.colorsMatched, 1);
}

// A view seam that records what the screen asks of it.
struct FakeView : PicViewLink {
    void CloseFrame() override { ++closed; }
    void SetScrollSizes(int w, int h) override { scroll = {w, h}; }
    void ClearSelection() override { ++selectionCleared; }
    void Repaint() override { ++repainted; }
    void ClearModified() override { ++modifiedCleared; }
    int closed = 0;
    int repainted = 0;
    std::pair<int, int> scroll{0, 0};
    int selectionCleared = 0;
    int modifiedCleared = 0;
};

struct FakeOpener : PicViewOpener {
    PicViewLink* OpenPicView(CPic&, void* item) override
    {
        ++opened;
        lastItem = item;
        // The view is a member of the opener, and the screen calls it again from its destructor.
        // An opener must therefore be declared before the screen that uses it, so that it is
        // destroyed later.
        return fail ? nullptr : &view;
    }
    FakeView view;
    int opened = 0;
    void* lastItem = nullptr;
    bool fail = false;
};

TEST_F(PicTest, OpenViewOpensOnceAndTheDestructorClosesIt)
{
    FakeOpener opener;
    int item = 0;
    {
        // The inner block ends the screen's life while the opener still exists, so the close call
        // can be counted afterwards.
        CPic pic(Panel());
        EXPECT_EQ(pic.OpenView(opener, &item), &opener.view);
        // The second call must return the view already held without asking the opener again, which
        // is why opened stays at 1.
        EXPECT_EQ(pic.OpenView(opener, &item), &opener.view);
        EXPECT_EQ(opener.opened, 1);
        EXPECT_EQ(opener.lastItem, &item);
        // Scaling with an open view also passes the new size on to it: 320 by 240 doubled is 640
        // by 480.
        pic.Scale(2, 2);
        EXPECT_EQ(opener.view.scroll, std::make_pair(640, 480));
    }
    EXPECT_EQ(opener.view.closed, 1);

    FakeOpener failing;
    failing.fail = true;
    CPic pic(Panel());
    EXPECT_EQ(pic.OpenView(failing, nullptr), nullptr);
    EXPECT_EQ(pic.m_pView, nullptr);
}

// ---- Undo ---------------------------------------------------------------------------

class UndoTest : public PicTest {
protected:
    CPic screen{Panel()};
    CPic pickSave{Panel()};
    // The context points at pickSave, and its second value is the undo switch: with false,
    // PushUndo stores nothing.
    UndoContext ctx{&pickSave, true};
};

TEST_F(UndoTest, SeventeenEditsKeepSixteenSnapshots)
{
    screen.m_units.push_back(MakePart(0));
    // Each push stores the value before the edit, so the 17 pushes see 0 to 16. The last one drops
    // the oldest, 0, and leaves 1 to 16. Undo number n then gives 17 - n: 16 first, 1 at the end.
    for (int edit = 1; edit <= 17; ++edit) {
        screen.PushUndo(ctx);
        static_cast<TestPart&>(*screen.m_units.front()).value = edit;
    }
    EXPECT_EQ(screen.GetUndoDepth(), 16);
    for (int undo = 1; undo <= 16; ++undo) {
        ASSERT_TRUE(screen.CanUndo());
        screen.Undo(ctx);
        EXPECT_EQ(ValuesOf(screen), std::vector<int>{17 - undo});
    }
    // The state before the first edit was dropped: the 17th undo does nothing.
    EXPECT_FALSE(screen.CanUndo());
    screen.Undo(ctx);
    EXPECT_EQ(ValuesOf(screen), std::vector<int>{1});
}

TEST_F(UndoTest, UndoSwitchOffTakesNoSnapshots)
{
    screen.m_units.push_back(MakePart(1));
    screen.PushUndo({&pickSave, false});
    EXPECT_FALSE(screen.CanUndo());
    // Undo runs with the switch on, so the unchanged value shows that no snapshot was stored, not
    // that undoing was switched off.
    screen.Undo(ctx);
    EXPECT_EQ(ValuesOf(screen), std::vector<int>{1});
}

TEST_F(UndoTest, DropUndoForgetsTheNewestSnapshot)
{
    screen.m_units.push_back(MakePart(1));
    screen.PushUndo(ctx);
    static_cast<TestPart&>(*screen.m_units.front()).value = 2;
    // The stack now holds the values 1 and 2. Dropping the newest leaves the snapshot with 1, so
    // the undo skips the state with 2.
    screen.PushUndo(ctx);
    screen.DropUndo();
    EXPECT_EQ(screen.GetUndoDepth(), 1);
    screen.Undo(ctx);
    EXPECT_EQ(ValuesOf(screen), std::vector<int>{1});
}

// Each partner kind: after an edit of the partner, undo puts the partner back
// as it was, in its place on the PickSave screen, and the screen keeps only
// its own parts.
TEST_F(UndoTest, PartnersComeBackOnThePickSaveScreen)
{
    struct Case {
        int kind;
        int partnerKind;
    };
    // A partner must match in both kind and link id. Of the three PickSave parts only 200 does:
    // 100 has the right kind but link id 4, and 300 has link id 5 but kind 1. Kinds 80 and 144
    // share the partner kind 30.
    for (const Case c : {Case{80, 30}, Case{68, 69}, Case{138, 139}, Case{144, 30}}) {
        SCOPED_TRACE(c.kind);
        CPic shown(Panel());
        CPic save(Panel());
        UndoContext undo{&save, true};
        save.m_units.push_back(MakePart(100, c.partnerKind, 4)); // other link id
        save.m_units.push_back(MakePart(200, c.partnerKind, 5));
        save.m_units.push_back(MakePart(300, 1, 5));             // other kind
        shown.m_units.push_back(MakePart(1, c.kind, 5));
        shown.PushUndo(undo);
        static_cast<TestPart&>(**std::next(save.m_units.begin())).value = 222;
        static_cast<TestPart&>(*shown.m_units.front()).value = 11;
        shown.Undo(undo);
        EXPECT_EQ(ValuesOf(shown), std::vector<int>{1});
        // The order matters as much as the values: the restored partner takes its old second place
        // and is neither appended nor doubled.
        EXPECT_EQ(ValuesOf(save), (std::vector<int>{100, 200, 300}));
    }
}

TEST_F(UndoTest, RealTrendPairsByTrendNumber)
{
    auto trend = MakePart(1, 31);
    auto map = std::make_unique<TestPart>(kTypeTrendMap);
    // For a real trend the pairing key is the width of a part attached to the trend map, not a
    // link id.
    map->AppendAttached(MakePart(0))->m_rect.w = 7; // trend number 7
    trend->AppendMember(std::move(map));
    screen.m_units.push_back(std::move(trend));

    // Builds the other half of a pair. The number sits one level deeper than in the map: data
    // part, its member, then the width of the part attached to that member. The part's own value
    // plays no role in the pairing.
    auto dataFor = [](int number, int value) {
        auto data = MakePart(value, 30);
        auto member = std::make_unique<TestPart>();
        member->AppendAttached(MakePart(0))->m_rect.w = number;
        data->AppendMember(std::move(member));
        return data;
    };
    pickSave.m_units.push_back(dataFor(6, 60));
    pickSave.m_units.push_back(dataFor(7, 70));
    EXPECT_EQ(FindPartner(*screen.m_units.front(), pickSave), std::next(pickSave.m_units.begin())->get());

    screen.PushUndo(ctx);
    static_cast<TestPart&>(**std::next(pickSave.m_units.begin())).value = 77;
    screen.Undo(ctx);
    EXPECT_EQ(ValuesOf(pickSave), (std::vector<int>{60, 70}));
}

TEST_F(UndoTest, PartnerlessTimeTrendHasNoPartner)
{
    auto trend = MakePart(1, 144, 5);
    trend->AppendMember(MakePart(-1));
    pickSave.m_units.push_back(MakePart(200, 30, 5));
    // Kind 30 and link id 5 fit the trend throughout, so the flag on the trend's first member
    // alone decides whether a partner is found.
    auto& first = static_cast<TestPart&>(*trend->m_memberList.front());
    first.marksNoPartner = true;
    EXPECT_EQ(FindPartner(*trend, pickSave), nullptr);
    first.marksNoPartner = false;
    EXPECT_NE(FindPartner(*trend, pickSave), nullptr);
}

// A snapshot taken while a part had no partner never moves the part that
// follows it onto the PickSave screen, even when a partner exists by now.
TEST_F(UndoTest, UndoNeverMovesARealPartOntoThePickSaveScreen)
{
    screen.m_units.push_back(MakePart(1, 80, 5));
    screen.m_units.push_back(MakePart(2));
    // At this push part 1 has no partner, so the snapshot holds just 1 and 2. If Undo went by the
    // PickSave screen as it is later, it would find 200 there, take part 2 for the partner and
    // leave the screen with part 1 only.
    screen.PushUndo(ctx);
    pickSave.m_units.push_back(MakePart(200, 30, 5));
    screen.Undo(ctx);
    EXPECT_EQ(ValuesOf(screen), (std::vector<int>{1, 2}));
    EXPECT_EQ(ValuesOf(pickSave), std::vector<int>{200});
}

// Undo of a delete: the part and its partner were both removed; both come back.
TEST_F(UndoTest, UndoOfADeleteBringsThePartnerBack)
{
    screen.m_units.push_back(MakePart(1, 68, 3));
    pickSave.m_units.push_back(MakePart(300, 69, 3));
    screen.PushUndo(ctx);
    // With both lists empty there is no old partner left to replace, so Undo has to put the stored
    // one in anew.
    screen.m_units.clear();
    pickSave.m_units.clear();
    screen.Undo(ctx);
    EXPECT_EQ(ValuesOf(screen), std::vector<int>{1});
    EXPECT_EQ(ValuesOf(pickSave), std::vector<int>{300});
}

// The newest snapshot against the screen as it is now: equal until a part,
// the list or a partner changes.
TEST_F(UndoTest, TheNewestSnapshotMatchesUntilAPartOrAPartnerChanges)
{
    EXPECT_FALSE(screen.NewestUndoMatches(ctx)); // no snapshot
    // The edits are only stored here and run later, after each round has rebuilt both lists, so
    // front() reaches that round's fresh parts. The order counts: the check below expects a match
    // for the entries 0 and 7 alone.
    const std::vector<std::function<void()>> edits = {
        [] {}, // nothing
        [this] { static_cast<TestPart&>(*screen.m_units.front()).value = 9; },
        [this] { screen.m_units.front()->m_rect.x += 1; },
        [this] { screen.m_units.push_back(MakePart(5)); },
        [this] { screen.m_units.pop_back(); },
        [this] { static_cast<TestPart&>(*pickSave.m_units.front()).value = 301; },
        [this] { pickSave.m_units.front()->m_nLinkId = 4; }, // the partner is gone
        [this] { pickSave.m_units.push_back(MakePart(302, 30, 8)); }, // no partner of this part
    };
    for (size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(i);
        screen.m_units.clear();
        pickSave.m_units.clear();
        screen.m_units.push_back(MakePart(1));
        screen.m_units.push_back(MakePart(2, 68, 3));
        pickSave.m_units.push_back(MakePart(300, 69, 3));
        screen.PushUndo(ctx);
        edits[i]();
        // Entry 7 adds a PickSave part of kind 30 and link id 8, while part 2 pairs with kind 69
        // and link id 3. The comparison has to look at partners only, not at the whole PickSave
        // screen.
        EXPECT_EQ(screen.NewestUndoMatches(ctx), i == 0 || i == 7);
        // Clearing the part lists does not empty the undo stack, so each round removes its own
        // snapshot.
        screen.DropUndo();
    }
}

} // namespace
