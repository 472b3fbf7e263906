// The statement base: its one port, the edit-time value and folding of
// port 0, the saved block, the statement box and its drawing.
#include "editor/model/ProjectContext.h"
#include "editor/statements/UnitAct.h"

#include <gtest/gtest.h>

#include "StatementTestSupport.h"
#include "editor/model/FixupList.h"
#include "editor/model/UnitServices.h"
#include "editor/statements/UnitActJump.h"
#include "platform/gui/Canvas.h"

namespace {

using Bytes = std::vector<uint8_t>;

// ---- Ports ----------------------------------------------------------------------

TEST(UnitActPorts, PortZeroIsTheValuePortAndNoOtherExists)
{
    TestOnePort act(32897);
    EXPECT_EQ(act.GetPortCount(), 1);
    int* value = nullptr;
    LinkRecord* link = nullptr;
    ASSERT_TRUE(act.GetPort(0, &value, &link));
    EXPECT_EQ(value, &act.m_nValue);
    EXPECT_EQ(link, &act.m_linkValue);
    EXPECT_EQ(act.PortIndexOf(&act.m_nValue), 0);
    for (int port : {1, 2, 3, -1}) {
        // Made-up addresses that are only compared, never followed. They would reveal a refused
        // call that still wrote to its outputs, which null pointers could not do if the method
        // cleared them.
        int* v = reinterpret_cast<int*>(0x10);
        LinkRecord* l = reinterpret_cast<LinkRecord*>(0x20);
        EXPECT_FALSE(act.GetPort(port, &v, &l)) << port;
        EXPECT_EQ(v, reinterpret_cast<int*>(0x10)) << "outputs left alone";
        EXPECT_EQ(l, reinterpret_cast<LinkRecord*>(0x20));
    }
    // The address of a field that belongs to no port must give kNoPort and not fall back to port
    // 0.
    EXPECT_EQ(act.PortIndexOf(&act.m_rect.x), CUnit::kNoPort) << "the geometry is no port of a statement";

    std::vector<PortInfo> info;
    act.GetPortInfo(info);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0], (PortInfo{9, 10}));
}

// ---- Port value and folding -----------------------------------------------------

TEST(UnitActValue, UnlinkedPortReadsItsValueAsAnInt)
{
    CUnitActJump jump;
    jump.m_nValue = 12;
    Value v = jump.GetPortValue(0);
    EXPECT_EQ(v.kind, ValueKind::Int);
    ASSERT_TRUE(v.AsInteger());
    EXPECT_EQ(*v.AsInteger(), 12);
    EXPECT_EQ(jump.GetPortValue(1).kind, ValueKind::Invalid);
    EXPECT_FALSE(jump.GetPortValue(1).HasValue());
    // A negative port is refused in the same way as one past the end.
    EXPECT_EQ(jump.GetPortValue(-1).kind, ValueKind::Invalid);
}

TEST(UnitActValue, LinkedPortReadsTheLinksValue)
{
    TestVar var;
    var.value = Value::Integer(ValueKind::Word, 40);
    CUnitActJump jump;
    jump.m_linkValue.var = &var;
    // The kind comes from the variable too: the port reports Word, not the Int it would give for
    // its own value.
    EXPECT_EQ(jump.GetPortValue(0).kind, ValueKind::Word);
    // The link borrows the variable, so a change to it shows at the next read without linking
    // again.
    var.value = Value::None(ValueKind::NoValue);
    EXPECT_EQ(jump.GetPortValue(0).kind, ValueKind::NoValue);
    var.value = Value::None(ValueKind::None); // a link that gives nothing reads the own value
    jump.m_nValue = 8;
    EXPECT_EQ(jump.GetPortValue(0).kind, ValueKind::Int);
    EXPECT_EQ(*jump.GetPortValue(0).AsInteger(), 8);
}

// One folding case: where the link leads, what the variable would give, and the state expected
// afterwards. varValue plays no part when the target is a port.
struct FoldCase {
    const char* what;
    int targetPort;          // -1: link to the variable instead
    Value varValue;
    bool keepsLink;
    int valueAfter;
};

TEST(UnitActFold, LinksThatReachAConstantAreFoldedOthersKeptOrCleared)
{
    // The source jump holds 5 and the folding statement 99. An expected 99 therefore means that
    // its value was left alone, whether the link was kept or cleared.
    const FoldCase cases[] = {
        {"port 0 of an unlinked jump", 0, Value::None(), false, 5},
        {"port 1 of a jump (no such port)", 1, Value::None(), false, 99},
        {"a variable known at edit time", -1, Value::Integer(ValueKind::Word, 300), false, 300},
        {"a variable known only on the panel", -1, Value::None(ValueKind::NoValue), true, 99},
        {"a variable without value", -1, Value::None(ValueKind::None), false, 99},
    };
    for (const FoldCase& c : cases) {
        CUnitActJump source;
        source.m_nValue = 5;
        TestVar var;
        var.value = c.varValue;
        TestOnePort act(32897);
        act.m_nValue = 99;
        if (c.targetPort >= 0)
            LinkToPort(act.m_linkValue, source, c.targetPort);
        else
            act.m_linkValue.var = &var;
        // Folding both reads through the link and decides its fate. A constant is copied and the
        // link cleared, a panel-only value keeps it, and a target without a value clears it and
        // copies nothing.
        act.FoldConstantLinks();
        EXPECT_EQ(act.m_linkValue.IsBound(), c.keepsLink) << c.what;
        EXPECT_EQ(act.m_nValue, c.valueAfter) << c.what;
    }
}

TEST(UnitActFold, ALinkThroughAPanelOnlyValueStaysThroughAChain)
{
    TestVar var; // only on the panel
    CUnitActJump middle;
    middle.m_linkValue.var = &var;
    TestOnePort act(32897);
    // The link leads to the middle jump's port, which answers with the value of its own link.
    // NoValue thus travels along the chain, and the middle's stored number must not be mistaken
    // for a constant.
    LinkToPort(act.m_linkValue, middle, 0);
    act.FoldConstantLinks();
    EXPECT_TRUE(act.m_linkValue.IsBound());
}

// ---- Passes over the port links ----------------------------------------------------

// A statement with a second port after the value port.
class TwoPort : public TestOnePort {
public:
    TwoPort() : TestOnePort(32897) {}
    // The count, GetPort and PortIndexOf have to agree. Passes over the links go by these methods,
    // so a port missing from one of them would be skipped or resolved wrongly.
    int GetPortCount() const override { return 2; }
    bool GetPort(int port, int** value, LinkRecord** link) override
    {
        // Everything except port 1 goes to the base class, which answers for port 0 and refuses
        // the rest without touching the outputs.
        if (port != 1)
            return CUnitAct::GetPort(port, value, link);
        // Either output may be null when the caller wants only the other one.
        if (value)
            *value = &second;
        if (link)
            *link = &secondLink;
        return true;
    }
    uint8_t PortIndexOf(const int* value) const override
    {
        // The mirror of GetPort: its own field is port 1, and any other address is left for the
        // base class to recognise or reject.
        return value == &second ? 1 : CUnitAct::PortIndexOf(value);
    }
    int second = 0;
    LinkRecord secondLink;
};

TEST(UnitActLinks, RemovedUnitsAreUnlinkedFromEveryPort)
{
    TestVar var;
    CUnitActJump target;
    CUnitActJump kept;
    TwoPort act;
    act.m_linkValue.var = &var;
    LinkToPort(act.secondLink, target, 0);
    // One call has to handle both kinds of link, the variable on port 0 and the unit on port 1.
    act.UnlinkUnits({&var, &target});
    EXPECT_FALSE(act.m_linkValue.IsBound());
    EXPECT_FALSE(act.secondLink.IsBound());

    LinkToPort(act.m_linkValue, kept, 0);
    // A link to a unit that is not in the removed list must stay as it was.
    act.UnlinkUnits({&var});
    EXPECT_EQ(act.m_linkValue.unit, &kept);
}

TEST(UnitActLinks, AttributeLinksAreRepointedAtThePortTheyResolveTo)
{
    CUnitActJump holder;
    auto* inner = static_cast<CUnitActJump*>(holder.AppendMember(std::make_unique<CUnitActJump>()));
    // The attribute belongs to the holder but links to the value of its member, so a link to the
    // attribute really means port 0 of the inner jump.
    holder.m_attrList.push_back(UnitAttr{"screen", 0, {AttrLink::Port(inner, &inner->m_nValue)}, {}});
    TwoPort act;
    act.secondLink.unit = &holder;
    // The address is taken after the attribute is in its list, since adding to the list could move
    // it.
    act.secondLink.attr = &holder.m_attrList.front();
    act.ResolveAttrLinks();
    // The link now names the inner unit by port index. The attribute pointer is cleared, so the
    // link no longer depends on the holder's attribute list.
    EXPECT_EQ(act.secondLink.unit, inner);
    EXPECT_TRUE(act.secondLink.byIndex);
    EXPECT_EQ(act.secondLink.index, 0);
    EXPECT_EQ(act.secondLink.attr, nullptr);
}

// ---- Saved block ----------------------------------------------------------------

Bytes Tail(const Bytes& bytes, size_t n)
{
    // n may be at most the length of the record, or the range would begin before its first byte.
    return Bytes(bytes.end() - static_cast<std::ptrdiff_t>(n), bytes.end());
}

TEST(UnitActSave, BlockFollowsTheUnitRecord)
{
    CUnitActJump jump;
    // The two low bytes differ, so the value must appear as 03 04 00 00 and a reversed order would
    // be caught.
    jump.m_nValue = 0x0403;
    const Bytes bytes = UnitToBytes(jump);
    // block version 1, value, unbound link (no variable, no unit)
    const Bytes block{0x01, 0x00, 0x03, 0x04, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Tail(bytes, block.size()), block);
    // The block here is 14 bytes: two of version, four of value, and two unbound fields of four
    // each. The computed size must cover it together with the unit record.
    EXPECT_EQ(static_cast<int>(bytes.size()), jump.GetSaveSize(SaveScope(jump)));
}

TEST(UnitActSave, VariableLinkIsSavedByItsIndexAndReadBack)
{
    auto jump = std::make_unique<CUnitActJump>();
    jump->m_nValue = 77;
    jump->m_rect = UnitRect{10, 20, 60, 13};
    CUnit* var = jump->AppendAttached(std::make_unique<TestVar>());
    jump->m_linkValue.var = var;
    const Bytes bytes = UnitToBytes(*jump);
    // block version, value 77, variable unit 1 of the record
    const Bytes block{0x01, 0x00, 77, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    // A bound variable needs no unit field after it, so this block is 10 bytes where the unbound
    // one is 14.
    EXPECT_EQ(Tail(bytes, block.size()), block);
    // The computed size has to follow the shorter form of the link.
    EXPECT_EQ(static_cast<int>(bytes.size()), jump->GetSaveSize(SaveScope(*jump)));

    size_t position = 0;
    std::string error;
    std::unique_ptr<CUnit> loaded = BytesToUnit(bytes, position, &error);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(position, bytes.size());
    auto* copy = dynamic_cast<CUnitActJump*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_nValue, 77);
    EXPECT_EQ(copy->m_rect, (UnitRect{10, 20, 60, 13}));
    ASSERT_EQ(copy->m_attachList.size(), 1u);
    // The saved index is turned back into a pointer to the copy's own attached variable.
    EXPECT_EQ(copy->m_linkValue.var, copy->m_attachList.front().get());
    EXPECT_EQ(UnitToBytes(*copy), bytes);
}

TEST(UnitActSave, PortLinkToAMemberRoundTrips)
{
    auto jump = std::make_unique<CUnitActJump>();
    auto* inner = static_cast<CUnitActJump*>(jump->AppendMember(std::make_unique<CUnitActJump>()));
    inner->m_nValue = 4;
    // The target is a member of the jump and so lies inside the same record, which is what allows
    // the link to be saved as a unit number.
    LinkToPort(jump->m_linkValue, *inner, 0);
    const Bytes bytes = UnitToBytes(*jump);
    // block version, value 0, no variable, unit 1, by index, port 0
    const Bytes block{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                      0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Tail(bytes, block.size()), block);
    EXPECT_EQ(static_cast<int>(bytes.size()), jump->GetSaveSize(SaveScope(*jump)));

    std::unique_ptr<CUnit> loaded = CloneUnit(*jump);
    auto* copy = dynamic_cast<CUnitActJump*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->m_memberList.size(), 1u);
    // The clone's link must lead to the clone's member. Pointing at the original would leave it
    // dangling once the original is deleted.
    EXPECT_EQ(copy->m_linkValue.unit, copy->m_memberList.front().get());
    EXPECT_TRUE(copy->m_linkValue.byIndex);
    EXPECT_EQ(copy->m_linkValue.index, 0);
    // The jump's own value is 0, so the 4 can only have come through the link from the member.
    EXPECT_EQ(*copy->GetPortValue(0).AsInteger(), 4);
}

TEST(UnitActSave, ALinkOutOfTheRecordIsSavedUnbound)
{
    CUnitActJump outside;
    CUnitActJump jump;
    // The target is neither a member nor an attachment, so the record has no number for it. The
    // size must be computed for the unbound form as well, or it would differ from the bytes
    // written.
    LinkToPort(jump.m_linkValue, outside, 0);
    const Bytes bytes = UnitToBytes(jump);
    EXPECT_EQ(static_cast<int>(bytes.size()), jump.GetSaveSize(SaveScope(jump)));
    std::unique_ptr<CUnit> copy = CloneUnit(jump);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(static_cast<CUnitActJump*>(copy.get())->m_linkValue.IsBound());
}

TEST(UnitActSave, TruncatedBlockIsRefused)
{
    CUnitActJump jump;
    jump.m_nValue = 3;
    Bytes bytes = UnitToBytes(jump);
    // Taken from the end of the 14-byte block: 1 leaves the link one byte short, 8 removes the
    // link, 12 leaves only the version, and 14 removes the whole block.
    for (size_t cut : {1u, 8u, 12u, 14u}) {
        Bytes shorter(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(cut));
        size_t position = 0;
        std::string error;
        EXPECT_EQ(BytesToUnit(shorter, position, &error), nullptr) << cut;
        // A failed load leaves the caller's position at the start instead of somewhere inside the
        // broken record.
        EXPECT_EQ(position, 0u);
        EXPECT_FALSE(error.empty());
    }
}

// ---- The box ----------------------------------------------------------------------

// A view whose font is seven pixels a character, thirteen high.
struct MeasuringView : UnitView {
    void InvalidateRect(const UnitRect&) override {}
    void SetCursor(int) override {}
    TextExtent MeasureText(const std::string& text) const override
    {
        // A fixed measure makes box sizes predictable on every machine. The 11 characters of
        // "Screen Jump" give 77 by 13.
        return TextExtent{static_cast<int>(text.size()) * 7, 13};
    }
};

class UnitActBox : public ::testing::Test {
protected:
    MeasuringView view;
};

TEST_F(UnitActBox, NewBoxTakesTheExtentOfItsTypeNameWhateverWasDragged)
{
    CUnitActJump jump;
    // The drag runs from (100, 80) to (140, 120), but neither its corner nor its size survives:
    // the box ends up at the point given to EndCreate, with the size of the measured name.
    jump.BeginCreate(100, 80);
    platform::gui::Bitmap bitmap(4, 4, 32);
    platform::gui::Canvas dc(bitmap);
    jump.DrawCreating(dc, 140, 120);
    int state = 1;
    // The state is both input and output. 1 stands for a creation in progress, and the call resets
    // it to 0.
    jump.EndCreate(&view, 40, 20, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(jump.m_rect, (UnitRect{40, 20, 11 * 7, 13})); // "Screen Jump"
    EXPECT_EQ(jump.m_rcCommit, jump.m_rect);

    int again = 2; // not a creation: the size stays
    jump.m_rect.w = 5;
    // With state 2 the name is not measured again, so the width of 5 stays, but the state is still
    // reset.
    jump.EndCreate(&view, 0, 0, &again);
    EXPECT_EQ(jump.m_rect.w, 5);
    EXPECT_EQ(again, 0);
}

TEST_F(UnitActBox, ChildrenEndTheirCreationToo)
{
    CUnitActJump jump;
    auto* inner = static_cast<CUnitActJump*>(jump.AppendMember(std::make_unique<CUnitActJump>()));
    // The child begins at its own point before the parent does. When the parent ends, the child
    // keeps (3, 4) and takes only its size from the view, while the point (9, 9) applies to the
    // parent.
    inner->BeginCreate(3, 4);
    jump.BeginCreate(0, 0);
    int state = 1;
    jump.EndCreate(&view, 9, 9, &state);
    EXPECT_EQ(inner->m_rect, (UnitRect{3, 4, 77, 13}));
}

TEST_F(UnitActBox, RealMeasureGivesTheCanvasExtent)
{
    const TextExtent e = MeasureTextOnCanvas("Screen Jump"); // what a view measures by default
    // Real font sizes depend on the system, so only relations are tested: the extent is positive,
    // and a longer text is wider.
    EXPECT_GT(e.cx, 0);
    EXPECT_GT(e.cy, 0);
    EXPECT_GT(MeasureTextOnCanvas("Screen Jump Screen Jump").cx, e.cx);
}

TEST_F(UnitActBox, ZoomAndGripsLeaveTheBoxAlone)
{
    CUnitActJump jump;
    // Both rectangles are set alike, so a zoom that worked from the committed one would show as
    // clearly as one that used the current one.
    jump.m_rect = jump.m_rcCommit = UnitRect{10, 10, 50, 20};
    jump.Zoom(0, 0, 2.0, 2.0);
    EXPECT_EQ(jump.m_rect, (UnitRect{10, 10, 50, 20}));
    // The drag starts on the box's corner at (60, 30), where a resizable object would have its
    // grip. The size of a statement follows from its name, so nothing may move.
    jump.DragHandle(nullptr, 60, 30, 90, 50, kGripBottomRight);
    EXPECT_EQ(jump.m_rect, (UnitRect{10, 10, 50, 20}));
}

TEST_F(UnitActBox, HitTestKnowsInsideAndOutsideOnly)
{
    CUnitActJump jump;
    jump.m_rect = UnitRect{10, 10, 50, 20};
    EXPECT_EQ(jump.HitTest(10, 10), kHitInside) << "a corner is no grip";
    // The left and top edges belong to the box, the right and bottom ones do not. With x from 10
    // and a width of 50, 59 is the last column inside and 60 the first outside.
    EXPECT_EQ(jump.HitTest(59, 29), kHitInside);
    EXPECT_EQ(jump.HitTest(35, 20), kHitInside);
    EXPECT_EQ(jump.HitTest(60, 20), kHitNone);
    EXPECT_EQ(jump.HitTest(9, 20), kHitNone);
    EXPECT_EQ(jump.GetCursorAt(35, 20), kCursorSizeAll);
    EXPECT_EQ(jump.GetCursorAt(70, 20), 0);

    // Turned round, this is the same area as before, x from 10 to 60 and y from 10 to 30, so the
    // point (35, 20) lies in its middle.
    jump.m_rect = UnitRect{60, 30, -50, -20}; // hit test normalises, the cursor test does not
    EXPECT_EQ(jump.HitTest(35, 20), kHitInside);
    EXPECT_EQ(jump.GetCursorAt(35, 20), 0);
}

TEST_F(UnitActBox, DrawsNameAndDashedOutlineInTheInverseOfTheBackground)
{
    ProjectContext project;
    panel::PanelSettings& panel = project.panel;
    panel.SetColorBits(24);
    // On a black background the inverse is white, which makes drawn pixels easy to count.
    panel.SetBackground(0x000000);

    platform::gui::Bitmap bitmap(80, 40, 32);
    platform::gui::Canvas dc(bitmap);
    CUnitActJump jump;
    // Without a project bound the statement would have no background colour to invert.
    jump.BindProject(&project);
    jump.m_rect = UnitRect{5, 5, 60, 25};
    jump.Draw(dc, 0);
    int white = 0;
    // The left edge runs from y 5 to 5 + 25, which is 26 pixels. All 26 white would be a solid
    // line, and too few would mean that no edge was drawn.
    for (int y = 5; y <= 30; ++y)
        white += bitmap.GetPixel(5, y) == 0xFFFFFF ? 1 : 0;
    EXPECT_GT(white, 5) << "left edge drawn";
    EXPECT_LT(white, 26) << "dashed, not solid";
    EXPECT_EQ(bitmap.GetPixel(40, 20), 0x000000u) << "inside stays as it was";
    EXPECT_EQ(dc.GetPen().style, platform::gui::PenStyle::Solid) << "pen restored";
    // A new canvas on the same bitmap supplies the default text colour, so the check shows that
    // drawing the name put the colour back.
    EXPECT_EQ(dc.GetTextColor(), platform::gui::Canvas(bitmap).GetTextColor());

    platform::gui::Bitmap hidden(80, 40, 32);
    platform::gui::Canvas hdc(hidden);
    // A hidden statement must leave the bitmap wholly untouched, name and outline alike, so every
    // pixel is looked at.
    jump.m_bShow = false;
    jump.Draw(hdc, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(hidden.GetPixel(x, y), 0u);
}

} // namespace

namespace {

TEST(UnitActLinks, VariablesOfThePortsAreKeptInTheDownloadCopy)
{
    auto jump = std::make_unique<CUnitActJump>();
    CUnit* var = jump->AppendAttached(std::make_unique<TestVar>());
    jump->m_linkValue.var = var;
    std::vector<CUnit*> vars;
    jump->CollectLinkedVars(vars);
    // Collecting twice into the same list must not add the variable again.
    jump->CollectLinkedVars(vars);
    ASSERT_EQ(vars.size(), 1u);
    EXPECT_EQ(vars[0], var);

    jump->AppendAttached(std::make_unique<TestVar>()); // named by no link
    // Only attached units in the list survive. The variable that no link names is dropped, and the
    // linked one must remain the same object, because the link still points at it.
    jump->PruneAttached(vars);
    ASSERT_EQ(jump->m_attachList.size(), 1u);
    EXPECT_EQ(jump->m_attachList.front().get(), var);
}

} // namespace
