// The Call Window and window statements: their download records worked out
// by hand at every coordinate width, the saved blocks and the version 1
// window block, truncated blocks, one port numbering for every action
// (attribute links included), folding and the windows a build collects.
#include "editor/statements/UnitActWindow.h"

#include <gtest/gtest.h>

#include "RecordCheck.h"
#include "editor/statements/UnitActJump.h"
#include "support/ClassContract.h"

namespace {

using namespace record_check;

// The bytes of both coordinates all differ, so a swapped byte order or an exchange of x and y
// shows up in the record.
constexpr int kX = 0x0102;
constexpr int kY = 0x0304;
constexpr int kId = 0x10205; // the record carries its low 16 bits
// 0x10205 cut to 16 bits is 0x0205, written low byte first. The leading 1 is there so that an id
// wider than its field is tested throughout.
const Bytes kIdBytes{0x05, 0x02};

// ---- Call Window ------------------------------------------------------------------

TEST(UnitActCall, RecordsByHandAtEveryCoordinateWidth)
{
    for (int w : {1, 2, 4}) {
        SCOPED_TRACE(std::to_string(w) + "-byte coordinates");
        CUnitActCall pop;
        // The width and height, 40 and 12, are not part of the record; only the position is
        // downloaded.
        pop.m_rect = UnitRect{kX, kY, 40, 12};
        pop.m_nValue = kId;
        // The last byte is 0x01 although m_nPop was not set, so a new statement pops its window.
        ExpectRecord(pop, w, Join({Head(0x19), Coord(kX, w), Coord(kY, w), kIdBytes, {0x01}}));

        CUnitActCall hide;
        hide.m_rect = pop.m_rect;
        hide.m_nValue = kId;
        hide.m_nPop = CUnitActCall::kHide;
        // The downloaded flag runs against the stored choice: kHide is saved as 1 but downloaded
        // as 0x00.
        ExpectRecord(hide, w, Join({Head(0x19), Coord(kX, w), Coord(kY, w), kIdBytes, {0x00}}));

        // One link makes the mode 0xFF: every operand carries its reference.
        using Link = LinkRecord CUnitActCall::*;
        // The entries stand in the order in which the record writes its operands. The index i is
        // compared below with an operand's place, so reordering this table would put the expected
        // reference after the wrong operand.
        const std::pair<const char*, Link> links[] = {{"x", &CUnitActCall::m_linkX},
                                                      {"y", &CUnitActCall::m_linkY},
                                                      {"id", &CUnitActCall::m_linkValue},
                                                      {"pop", &CUnitActCall::m_linkPop}};
        for (size_t i = 0; i < std::size(links); ++i) {
            SCOPED_TRACE(std::string("linked ") + links[i].first);
            // A fresh unit for each link keeps exactly one bound at a time.
            CUnitActCall linked;
            linked.m_rect = pop.m_rect;
            linked.m_nValue = kId;
            // Member selection and indexing bind tighter than the pointer-to-member operator, so
            // this reaches the member named by links[i].second. The next statement needs its
            // parentheses, or .var would be looked up on the pointer itself.
            linked.*links[i].second = LinkRecord{};
            (linked.*links[i].second).var = AttachVar(linked);
            // Gives the variable reference to the operand that is linked and the empty reference
            // to the other three, which still have to be present once the mode is 0xFF.
            auto ref = [&](size_t n) { return n == i ? kVarRef : kNoRef; };
            ExpectRecord(linked, w,
                         Join({HeadWithVar(0x19, 0xFF), Coord(kX, w), ref(0), Coord(kY, w), ref(1), kIdBytes, ref(2),
                               {0x01}, ref(3)}));
        }
    }
}

TEST(UnitActCall, SavesThePopChoiceAndItsLink)
{
    CUnitActCall call;
    call.m_nValue = 3;
    call.m_nPop = CUnitActCall::kHide;
    // The block is version 1, the choice as stored, and the link of the pop operand. Hiding is 1
    // here, not the 0 that is downloaded.
    std::unique_ptr<CUnit> back = SavedAndLoaded(call, Join({{0x01, 0x00, 0x01}, kUnboundLink}));
    auto* loaded = dynamic_cast<CUnitActCall*>(back.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_nPop, CUnitActCall::kHide);
    // The window id travels in the base record ahead of this block.
    EXPECT_EQ(loaded->m_nValue, 3);

    CUnitActCall linked;
    linked.m_linkPop.var = AttachVar(linked);
    const Bytes bytes = UnitToBytes(linked);
    // A variable link takes a different number of bytes from an unbound one, so the computed size
    // is checked again with the link bound.
    EXPECT_EQ(static_cast<int>(bytes.size()), linked.GetSaveSize(SaveScope(linked)));
    back = Reloaded(bytes);
    loaded = dynamic_cast<CUnitActCall*>(back.get());
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->m_attachList.size(), 1u);
    EXPECT_EQ(loaded->m_linkPop.var, loaded->m_attachList.front().get());
}

TEST(UnitActCall, AFoldedPopLinkWritesTheConstantsTruth)
{
    // One constant for the pop link, the choice held before folding, and the byte downloaded
    // afterwards. The flag is compared only where the link folds.
    struct Case {
        const char* name;
        Value constant;
        int choiceBefore;
        bool folds;
        uint8_t flag;
    };
    // In the folding cases the earlier choice is the opposite of the expected one, so a fold that
    // left the choice alone would fail. 7 gives 0x01, because the constant counts as true or false
    // and is not copied.
    const Case cases[] = {
        {"1 pops", Value::Integer(ValueKind::Int, 1), CUnitActCall::kHide, true, 0x01},
        {"0 hides", Value::Integer(ValueKind::Int, 0), CUnitActCall::kPop, true, 0x00},
        {"7 pops", Value::Integer(ValueKind::Int, 7), CUnitActCall::kHide, true, 0x01},
        {"a panel value stays linked", Value::None(ValueKind::NoValue), CUnitActCall::kPop, false, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitActCall call;
        call.m_nPop = c.choiceBefore;
        auto var = std::make_unique<TestVar>();
        var->value = c.constant;
        call.m_linkPop.var = call.AppendAttached(std::move(var));
        call.FoldConstantLinks();
        EXPECT_EQ(call.m_linkPop.IsBound(), !c.folds);
        if (!c.folds)
            continue;
        // Folding unbinds the link but leaves the variable attached to the statement. With an
        // empty keep list it is dropped; otherwise the record would still contain an attached unit
        // and the plain head would not match.
        call.PruneAttached({});
        // The six zero bytes are x, y and id, two bytes each at this coordinate width.
        ExpectRecord(call, 2, Join({Head(0x19), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {c.flag}}));
    }
}

TEST(UnitActCall, TheIdFoldsOnlyAConstantThatFitsItsU16)
{
    // A constant and whether it can be written into the 16-bit id field without loss.
    struct Case {
        int64_t constant;
        bool folds;
    };
    // The values sit on both sides of the range: 65535 is the largest that fits, while 65536 would
    // shrink to 0 and -1 would turn into 65535. Those two stay linked rather than name a different
    // window.
    for (const Case c : {Case{65535, true}, Case{12, true}, Case{65536, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.constant);
        TestVar var;
        var.value = Value::Integer(ValueKind::Int, c.constant);
        CUnitActCall call;
        CUnitActWnd wnd;
        for (CUnitAct* unit : std::initializer_list<CUnitAct*>{&call, &wnd}) {
            // The earlier id 9 must survive when the constant is refused, so a rejected fold may
            // not write first and check later.
            unit->m_nValue = 9;
            unit->m_linkValue.var = &var;
            unit->FoldConstantLinks();
            EXPECT_EQ(unit->m_linkValue.IsBound(), !c.folds) << unit->GetName();
            EXPECT_EQ(unit->m_nValue, c.folds ? c.constant : 9) << unit->GetName();
        }
    }
}

TEST(UnitActCall, FoldsItsGeometryWhereTheWindowStatementKeepsIt)
{
    TestVar var;
    var.value = Value::Integer(ValueKind::Int, 77);
    CUnitActCall call;
    CUnitActWnd wnd;
    // Both statements get the same links to the same constant, so any difference afterwards comes
    // from their folding alone.
    for (CUnitAct* unit : std::initializer_list<CUnitAct*>{&call, &wnd}) {
        unit->m_linkX.var = &var;
        unit->m_linkY.var = &var;
    }
    wnd.m_linkMode.var = &var;
    call.FoldConstantLinks();
    wnd.FoldConstantLinks();
    EXPECT_EQ(call.m_rect.x, 77);
    EXPECT_EQ(call.m_rect.y, 77);
    EXPECT_FALSE(call.m_linkX.IsBound() || call.m_linkY.IsBound());
    // The window statement leaves these links for the panel even though the constant is known, and
    // its own position and mode keep their starting values.
    EXPECT_TRUE(wnd.m_linkX.IsBound() && wnd.m_linkY.IsBound() && wnd.m_linkMode.IsBound());
    EXPECT_EQ(wnd.m_rect.x, 0);
    EXPECT_EQ(wnd.m_byMode, CUnitActWnd::kModeShow);
}

// ---- The window statement ---------------------------------------------------------

TEST(UnitActWnd, RecordsByHandForEveryActionAtEveryCoordinateWidth)
{
    for (int w : {1, 2, 4}) {
        SCOPED_TRACE(std::to_string(w) + "-byte coordinates");
        // Every operand is filled in whatever the action, so the records show which ones an action
        // leaves out. Close writes only the id and Hold only the mode.
        auto make = [](uint8_t act) {
            auto wnd = std::make_unique<CUnitActWnd>();
            wnd->m_rect = UnitRect{kX, kY, 30, 12};
            wnd->m_nValue = kId;
            wnd->m_byAct = act;
            wnd->m_byMode = CUnitActWnd::kModeIndependence;
            return wnd;
        };
        // The action selects the opcode: 0 gives 0x2E, 1 gives 0x2F and 2 gives 0x30. The
        // coordinate width matters to the first alone.
        ExpectRecord(*make(0), w, Join({Head(0x2E), Coord(kX, w), Coord(kY, w), kIdBytes, {0x02}}));
        ExpectRecord(*make(1), w, Join({Head(0x2F), kIdBytes}));
        ExpectRecord(*make(2), w, Join({Head(0x30), {0x02}}));

        // Open: any of its four links makes every operand carry its reference.
        auto open = make(0);
        open->m_linkMode.var = AttachVar(*open);
        ExpectRecord(*open, w,
                     Join({HeadWithVar(0x2E, 0xFF), Coord(kX, w), kNoRef, Coord(kY, w), kNoRef, kIdBytes, kNoRef,
                           {0x02}, kVarRef}));
        auto openX = make(0);
        openX->m_linkX.var = AttachVar(*openX);
        ExpectRecord(*openX, w,
                     Join({HeadWithVar(0x2E, 0xFF), Coord(kX, w), kVarRef, Coord(kY, w), kNoRef, kIdBytes, kNoRef,
                           {0x02}, kNoRef}));

        // Close: only the id's link counts; links on x, y and mode leave mode 0.
        auto close = make(1);
        CUnit* var = AttachVar(*close);
        // One attached variable serves all three links. The variable is still downloaded as an
        // attached unit, but with mode 0 no reference to it follows the operands.
        close->m_linkX.var = close->m_linkY.var = close->m_linkMode.var = var;
        ExpectRecord(*close, w, Join({HeadWithVar(0x2F, 0x00), kIdBytes}));
        // The three other links stay bound, yet a single reference is written, since only the id
        // is an operand of this action.
        close->m_linkValue.var = var;
        ExpectRecord(*close, w, Join({HeadWithVar(0x2F, 0xFF), kIdBytes, kVarRef}));

        // Hold: only the mode's link counts; the mode byte is the one chosen for Open.
        auto hold = make(2);
        var = AttachVar(*hold);
        hold->m_linkX.var = hold->m_linkY.var = hold->m_linkValue.var = var;
        ExpectRecord(*hold, w, Join({HeadWithVar(0x30, 0x00), {0x02}}));
        // The mode link is what switches the record to 0xFF here; the links on position and id
        // remain bound and unwritten.
        hold->m_linkMode.var = var;
        ExpectRecord(*hold, w, Join({HeadWithVar(0x30, 0xFF), {0x02}, kVarRef}));
    }
}

TEST(UnitActWnd, ADamagedActionDownloadsAConsistentOpenRecord)
{
    CUnitActWnd wnd;
    wnd.m_rect = UnitRect{kX, kY, 30, 12};
    wnd.m_nValue = kId;
    wnd.m_byAct = 7;
    // The action is saved and read back as 7, unchanged. The block is version 2, then the action,
    // then the mode, then the mode's link.
    std::unique_ptr<CUnit> back = SavedAndLoaded(wnd, Join({{0x02, 0x00, 0x07, 0x01}, kUnboundLink}));
    ASSERT_NE(back, nullptr);
    // An unknown action takes the opcode of Open, and it must take Open's operands with it, or a
    // reader of the record would lose its place.
    ExpectRecord(*back, 2, Join({Head(0x2E), Coord(kX, 2), Coord(kY, 2), kIdBytes, {0x01}}));
    auto& loaded = static_cast<CUnitActWnd&>(*back);
    // The choice of links has to fall back in the same way: a link on y counts for Open, so it
    // must set 0xFF and bring all four references.
    loaded.m_linkY.var = AttachVar(loaded);
    ExpectRecord(loaded, 2,
                 Join({HeadWithVar(0x2E, 0xFF), Coord(kX, 2), kNoRef, Coord(kY, 2), kVarRef, kIdBytes, kNoRef, {0x01},
                       kNoRef}));
    EXPECT_EQ(loaded.GetVarValue().kind, ValueKind::NoValue);
}

TEST(UnitActWnd, AVersion1BlockReadsWithModeShowAndNoLink)
{
    CUnitActWnd wnd;
    wnd.m_byAct = CUnitActWnd::kClose;
    // Hiding is deliberately not the default, so the version 1 load below can't get the right mode
    // by chance.
    wnd.m_byMode = CUnitActWnd::kModeHide;
    const Bytes v2tail = Join({{0x02, 0x00, 0x01, 0x00}, kUnboundLink});
    std::unique_ptr<CUnit> back = SavedAndLoaded(wnd, v2tail);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<CUnitActWnd&>(*back).m_byMode, CUnitActWnd::kModeHide);

    Bytes v1 = UnitToBytes(wnd);
    // The version 2 block is cut off and a version 1 block put in its place, which has only the
    // version and the action. The base record in front is reused as it is.
    v1.resize(v1.size() - v2tail.size());
    v1 = Join({v1, {0x01, 0x00, 0x01}});
    std::unique_ptr<CUnit> old = Reloaded(v1);
    auto* loaded = dynamic_cast<CUnitActWnd*>(old.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->m_byAct, CUnitActWnd::kClose);
    // The old block has no mode to read, so the loaded unit shows its window, although the unit it
    // was made from said hide.
    EXPECT_EQ(loaded->m_byMode, CUnitActWnd::kModeShow);
    EXPECT_FALSE(loaded->m_linkMode.IsBound());
}

TEST(UnitActWnd, TruncatedBlocksFailTheLoad)
{
    CUnitActCall call;
    CUnitActWnd wnd;
    for (CUnit* unit : std::initializer_list<CUnit*>{&call, &wnd})
        ExpectTruncatedFail(*unit, {1, 9, 10});
}

// ---- Ports ------------------------------------------------------------------------

TEST(UnitActWnd, NamesAndPortCaptions)
{
    CUnitActCall call;
    CUnitActWnd wnd;
    EXPECT_EQ(call.GetName(), "Call Window");
    EXPECT_EQ(wnd.GetName(), " Win ");
    std::vector<PortInfo> info;
    call.GetPortInfo(info);
    // Both statements number their ports alike, position first, then id, then the last operand.
    // Only the third caption differs between the two lists.
    EXPECT_EQ(info, (std::vector<PortInfo>{{13, 1}, {14, 1}, {15, 10}, {16, 10}}));
    // Emptied first, so that the comparison holds whether GetPortInfo appends or replaces.
    info.clear();
    wnd.GetPortInfo(info);
    EXPECT_EQ(info, (std::vector<PortInfo>{{13, 1}, {14, 1}, {9, 10}, {16, 10}}));
}

TEST(UnitActWnd, GetPortPortIndexOfAndGetPortValueAgreeForEveryAction)
{
    // 7 is no known action; port numbering must not depend on the action even then.
    for (uint8_t act : {0, 1, 2, 7}) {
        SCOPED_TRACE("action " + std::to_string(act));
        CUnitActWnd wnd;
        wnd.m_byAct = act;
        for (const std::string& failure : PortContractFailures(wnd))
            ADD_FAILURE() << failure;
        for (int port = 0; port < wnd.GetPortCount(); ++port) {
            int* value = nullptr;
            // The link output is not wanted, so null is passed for it. Writing 40 plus the port
            // number through the pointer gives each field its own value, and a port that led to
            // the wrong field would be noticed.
            ASSERT_TRUE(wnd.GetPort(port, &value, nullptr));
            *value = 40 + port;
            const Value v = wnd.GetPortValue(port);
            ASSERT_NE(v.AsInteger(), nullptr) << port;
            EXPECT_EQ(*v.AsInteger(), 40 + port) << port;
            // The two coordinates report their value as Own, the id and the mode as Int.
            EXPECT_EQ(v.kind, port < 2 ? ValueKind::Own : ValueKind::Int) << port;

            // A consumer linked to the port folds the value it gives.
            CUnitActJump consumer;
            // Own values have to fold like Int ones: linked to port 0 the consumer ends with 40,
            // linked to port 3 with 43.
            LinkToPort(consumer.m_linkValue, wnd, port);
            consumer.FoldConstantLinks();
            EXPECT_FALSE(consumer.m_linkValue.IsBound()) << port;
            EXPECT_EQ(consumer.m_nValue, 40 + port) << port;
        }
        EXPECT_EQ(wnd.GetPortValue(4).kind, ValueKind::Invalid);
        // As a variable the statement has no value at edit time. For Close the kind is None, for
        // the other actions NoValue, and the difference matters because folding clears a link to
        // the first and keeps a link to the second.
        EXPECT_EQ(wnd.GetVarValue().kind, act == 1 ? ValueKind::None : ValueKind::NoValue);
        EXPECT_FALSE(wnd.GetVarValue().HasValue());
    }

    CUnitActCall call;
    call.m_nValue = 12;
    call.m_nPop = CUnitActCall::kHide;
    EXPECT_EQ(call.GetPortValue(0).kind, ValueKind::Own);
    EXPECT_EQ(call.GetPortValue(2).kind, ValueKind::Int);
    EXPECT_EQ(*call.GetPortValue(2).AsInteger(), 12);
    // The pop choice reports itself as Input, and reads as the stored 1 for hide rather than as
    // the downloaded 0.
    EXPECT_EQ(call.GetPortValue(3).kind, ValueKind::Input);
    EXPECT_EQ(*call.GetPortValue(3).AsInteger(), 1);
    EXPECT_EQ(call.GetPortValue(4).kind, ValueKind::Invalid);
    call.m_linkPop.var = AttachVar(call, 5);
    // Once linked, the port gives the variable's 5 in place of the statement's own choice.
    EXPECT_EQ(*call.GetPortValue(3).AsInteger(), 5);
}

TEST(UnitActWnd, AValueWrittenIntoTheModeKeepsItsLowByte)
{
    CUnitActWnd wnd;
    // 0x1202 is cut to 0x02, since the mode is a single byte in the saved and downloaded records.
    // The id below is kept whole and is narrowed to 16 bits only in the download.
    wnd.SetPortValue(CUnitActWnd::kPortMode, 0x1202);
    EXPECT_EQ(wnd.m_byMode, 0x02);
    wnd.SetPortValue(CUnitActWnd::kPortId, 0x12345);
    EXPECT_EQ(wnd.m_nValue, 0x12345);
}

TEST(UnitActWnd, AnAttributeLinkToTheModeSurvivesSaveLoadAndAChangeOfAction)
{
    // The window statement is a member owned by the holder, whose attribute links to it. Saving
    // the holder is therefore enough to save both ends of the link.
    auto holder = std::make_unique<TestVar>();
    auto* wnd = static_cast<CUnitActWnd*>(holder->AppendMember(std::make_unique<CUnitActWnd>()));
    wnd->m_byAct = CUnitActWnd::kHold;
    ASSERT_TRUE(holder->AddAttrLink(0, 1, CUnitActWnd::kPortMode));

    std::unique_ptr<CUnit> back = Reloaded(UnitToBytes(*holder));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_memberList.size(), 1u);
    auto& loaded = static_cast<CUnitActWnd&>(*back->m_memberList.front());
    UnitAttr* attr = back->AttrAt(0);
    ASSERT_NE(attr, nullptr);
    ASSERT_EQ(attr->links.size(), 1u);
    // An attribute link holds the address of the port's value. That address means nothing in a
    // saved record, so loading has to rebuild it from the port number and point it into the new
    // member.
    EXPECT_EQ(attr->links.front().portValue, &loaded.m_byMode);

    for (uint8_t act : {CUnitActWnd::kOpen, CUnitActWnd::kClose, CUnitActWnd::kHold}) {
        SCOPED_TRACE("action " + std::to_string(act));
        loaded.m_byAct = act;
        // The address must lead back to the same port number under each action. If the numbering
        // followed the action, a link saved after a change would come back on a different operand.
        EXPECT_EQ(loaded.PortIndexOf(attr->links.front().portValue), CUnitActWnd::kPortMode);
        // Adding the action gives a different mode on each pass, so a value left from the pass
        // before can't satisfy the check.
        back->SetAttrValue(attr, CUnitActWnd::kModeHide + act);
        EXPECT_EQ(loaded.m_byMode, CUnitActWnd::kModeHide + act);
        std::unique_ptr<CUnit> again = Reloaded(UnitToBytes(*back));
        ASSERT_NE(again, nullptr);
        auto& reloaded = static_cast<CUnitActWnd&>(*again->m_memberList.front());
        EXPECT_EQ(again->AttrAt(0)->links.front().portValue, &reloaded.m_byMode);
    }
}

// ---- Called windows ---------------------------------------------------------------

TEST(UnitActWnd, TheCalledWindowsHoldEachIdOnce)
{
    // The group has no window of its own here; collecting from it must reach the call statement
    // among its members.
    auto group = std::make_unique<TestVar>();
    auto* inner = static_cast<CUnitActCall*>(group->AppendMember(std::make_unique<CUnitActCall>()));
    inner->m_nValue = 0x10007; // its low 16 bits: window 7
    CUnitActCall call;
    call.m_nValue = 7;
    CUnitActWnd close;
    close.m_byAct = CUnitActWnd::kClose;
    close.m_nValue = 9;
    CUnitActWnd hold;
    hold.m_byAct = CUnitActWnd::kHold;
    hold.m_nValue = 11;

    // The list starts with an entry, which must stay in front. Results are added to what the
    // caller passes in.
    std::vector<uint16_t> ids{3};
    group->CollectCalledWindows(ids);
    call.CollectCalledWindows(ids);
    close.CollectCalledWindows(ids);
    hold.CollectCalledWindows(ids);
    // Collected a second time on purpose. Window 9 must not appear twice, just as the 7 from the
    // group and the 7 from the call make one entry.
    close.CollectCalledWindows(ids);
    EXPECT_EQ(ids, (std::vector<uint16_t>{3, 7, 9, 11}));

    // A window statement's children are collected before its own window.
    CUnitActWnd parent;
    parent.m_nValue = 20;
    auto* child = static_cast<CUnitActWnd*>(parent.AppendMember(std::make_unique<CUnitActWnd>()));
    child->m_nValue = 21;
    std::vector<uint16_t> order;
    // The parent comes last, so the list is 21, 20 even though the parent is the unit that was
    // asked.
    parent.CollectCalledWindows(order);
    EXPECT_EQ(order, (std::vector<uint16_t>{21, 20}));
}

} // namespace
