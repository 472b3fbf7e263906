// The block part in the editor: where its block is drawn in the area (pixels
// read back), creation, grip drags, zoom and layout scaling, constant folding
// and its ports.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/ProjectContext.h"
#include "editor/parts/UnitBlock.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ValueVar.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::Rect;
using platform::gui::testing::CountPixels;

// A colour holds red in its lowest byte and blue in its third. Grey is the background, so a pixel
// that is still grey was not drawn on.
constexpr ColorRef kGrey = 0x808080;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;

using BlockVar = ValueVar<9711>;

std::unique_ptr<CUnitBlock> MakeBlock(UnitRect area, int width, int height, int hAlign, int vAlign)
{
    auto block = std::make_unique<CUnitBlock>();
    block->m_rect = area;
    block->m_nBlockWidth = width;
    block->m_nBlockHeight = height;
    block->m_nHAlign = hAlign;
    block->m_nVAlign = vAlign;
    block->m_crColor = kRed;
    // Drags, zooming and layout scale from the committed area and block sizes, so the fields set
    // above have to be committed before such a call.
    block->CommitRect();
    return block;
}

// Draws the part on a grey picture of 160 x 100 pixels. A test's area has to lie within it for its
// pixels to be counted.
Bitmap Drawn(CUnit& part)
{
    Bitmap b(160, 100);
    b.Fill(kGrey);
    Canvas dc(b);
    part.Draw(dc, 0);
    return b;
}

// Binds a link to a new variable attached to the part that gives `value`.
void Bind(CUnit& part, LinkRecord& link, Value value)
{
    // The value is set before the variable is moved into the part, since `var` is empty after the
    // move.
    auto var = std::make_unique<BlockVar>();
    var->value = std::move(value);
    link.var = part.AppendAttached(std::move(var));
}

// The block's pixels: exactly the rectangle, in the block's colour.
void ExpectFilled(const Bitmap& b, const Rect& r)
{
    // The first count shows that the rectangle is full, and the second that nothing outside it has
    // the colour. Neither is enough alone.
    EXPECT_EQ(CountPixels(b, kRed, r), r.Width() * r.Height());
    EXPECT_EQ(CountPixels(b, kRed), r.Width() * r.Height());
}

TEST(BlockDraw, TheBlockFillsTheRectangleItsAlignmentsGive)
{
    struct Case {
        const char* name;
        UnitRect area;
        int width, height, hAlign, vAlign;
        Rect expected; // relative to the area's top-left
    };
    // Alignment 0 puts the block at the near edge, 1 in the middle and 2 at the far edge. Centred:
    // (100 - 40) / 2 = 30 and (60 - 20) / 2 = 20. Odd remainders truncate: (41 - 20) / 2 gives 10
    // and (33 - 10) / 2 gives 11.
    const Case cases[] = {
        {"centred", {10, 5, 100, 60}, 40, 20, 1, 1, {30, 20, 70, 40}},
        {"right and bottom", {10, 5, 100, 60}, 40, 20, 2, 2, {60, 40, 100, 60}},
        {"left and top", {10, 5, 100, 60}, 40, 20, 0, 0, {0, 0, 40, 20}},
        {"left and bottom", {10, 5, 100, 60}, 40, 20, 0, 2, {0, 40, 40, 60}},
        {"odd area width, centred", {10, 5, 41, 60}, 20, 20, 1, 0, {10, 0, 30, 20}},
        {"odd area height, middle", {10, 5, 41, 33}, 20, 10, 2, 1, {21, 11, 41, 21}},
        {"drawn backwards", {110, 65, -100, -60}, 40, 20, 1, 1, {30, 20, 70, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto block = MakeBlock(c.area, c.width, c.height, c.hAlign, c.vAlign);
        // The area drawn backwards has its origin at (110, 65), the bottom-right corner. The
        // expected rectangle counts from the top-left corner (10, 5), which GetShowRect gives with
        // positive sizes.
        const UnitRect area = block->GetShowRect();
        ExpectFilled(Drawn(*block), c.expected.Offset(area.x, area.y));
    }
}

TEST(BlockDraw, BoundAlignmentsSizesAndColourWinAndAnAlignmentBeyond2DrawsNothing)
{
    auto block = MakeBlock({10, 5, 100, 60}, 40, 20, 1, 1);
    Bind(*block, block->m_linkHAlign, Value::Integer(ValueKind::Int, 2));
    Bind(*block, block->m_linkBlockWidth, Value::Integer(ValueKind::Int, 10));
    // The area's right edge is at 10 + 100 = 110, so a width of 10 starts at 100. Vertically the
    // stored values still hold: 5 + (60 - 20) / 2 = 25, up to 45.
    ExpectFilled(Drawn(*block), Rect{100, 25, 110, 45});

    // A colour from its link, a link of another kind leaves the stored one.
    Bind(*block, block->m_linkColor, Value::Integer(ValueKind::Color, kGreen));
    EXPECT_EQ(CountPixels(Drawn(*block), kGreen), 10 * 20);
    // Without its link the colour is the stored red again, which ExpectFilled counts below.
    block->m_linkColor.Clear();
    // A link that gives no value must not turn the height into 0; the stored 20 is used.
    Bind(*block, block->m_linkBlockHeight, Value::None(ValueKind::NoValue));
    ExpectFilled(Drawn(*block), Rect{100, 25, 110, 45});

    // An alignment of 3 has no place in the area.
    block->m_linkHAlign.Clear();
    Bind(*block, block->m_linkVAlign, Value::Integer(ValueKind::Int, 3));
    EXPECT_EQ(CountPixels(Drawn(*block), kGrey), 160 * 100);
    // This link has to go first, or the empty picture below could come from it and not from the
    // stored alignment of 3.
    block->m_linkVAlign.Clear();
    block->m_nHAlign = 3;
    EXPECT_EQ(CountPixels(Drawn(*block), kGrey), 160 * 100);

    // A hidden block draws nothing.
    block->m_nHAlign = 0;
    // The alignment is back at a valid 0 by now, so the empty picture can only come from hiding
    // the block.
    block->m_bShow = false;
    EXPECT_EQ(CountPixels(Drawn(*block), kGrey), 160 * 100);
}

TEST(BlockEditing, ANewBlockGetsHalfItsAreaAndCommitsIt)
{
    struct Case {
        int x0, y0, x1, y1;
        UnitRect area;
    };
    // The first two cases span the same corners in opposite directions and must end alike. In the
    // third, 81 / 2 gives 40 and 51 / 2 gives 25.
    const Case cases[] = {
        {10, 10, 90, 60, {10, 10, 80, 50}},
        {90, 60, 10, 10, {10, 10, 80, 50}}, // drawn from the bottom-right corner
        {0, 0, 81, 51, {0, 0, 81, 51}},     // halves truncate
    };
    for (const Case& c : cases) {
        CUnitBlock block;
        block.BeginCreate(c.x0, c.y0);
        int state = 1;
        // A null view is accepted: the part is finished and nothing is redrawn.
        block.EndCreate(nullptr, c.x1, c.y1, &state);
        EXPECT_EQ(state, 0);
        EXPECT_EQ(block.m_rect, c.area);
        EXPECT_EQ(block.m_rcCommit, c.area);
        EXPECT_EQ(block.m_nBlockWidth, c.area.w / 2);
        EXPECT_EQ(block.m_nBlockHeight, c.area.h / 2);
        // The block's sizes must be committed along with the area, because the next drag scales
        // from both.
        EXPECT_EQ(block.m_nCommitBlockWidth, c.area.w / 2);
        EXPECT_EQ(block.m_nCommitBlockHeight, c.area.h / 2);
    }
}

// Keeps the rectangles passed for redrawing. It leaves MeasureText to the base, as these tests
// measure no text.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect& r) override { rects.push_back(r); }
    void SetCursor(int) override {}
    std::vector<UnitRect> rects;
};

TEST(BlockEditing, DraggingAGripScalesTheBlockWithTheArea)
{
    struct Case {
        int grip, dx, dy;
        UnitRect area;
        int width, height;
    };
    // A committed area of 100 x 50 at (0, 0) with a block of 40 x 20.
    const Case cases[] = {
        {kGripBottomRight, 50, 0, {0, 0, 150, 50}, 60, 20},
        {kGripBottomRight, 50, 25, {0, 0, 150, 75}, 60, 30},
        {kGripTopLeft, -50, -25, {-50, -25, 150, 75}, 60, 30},
        {kGripTop, 0, 25, {0, 25, 100, 25}, 40, 10},
        {kGripTopRight, -50, -50, {0, -50, 50, 100}, 20, 40},
        {kGripRight, -25, 0, {0, 0, 75, 50}, 30, 20},
        {kGripBottom, 7, 5, {0, 0, 100, 55}, 40, 22},
        {kGripBottomLeft, 20, 50, {20, 0, 80, 100}, 32, 40},
        {kGripLeft, 50, 0, {50, 0, 50, 50}, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grip " + std::to_string(c.grip));
        auto block = MakeBlock({0, 0, 100, 50}, 40, 20, 1, 1);
        RecordingView view;
        // Each block size is the committed size times the new area over the committed one: 150
        // wide gives 40 * 150 / 100 = 60, and 55 high gives 20 * 55 / 50 = 22. Only the distance
        // from the start point counts, so (100, 50) serves for every grip. A grip on one edge
        // ignores movement along that edge, such as the 7 of the bottom grip.
        block->DragHandle(&view, 100, 50, 100 + c.dx, 50 + c.dy, c.grip);
        EXPECT_EQ(block->m_rect, c.area);
        EXPECT_EQ(block->m_nBlockWidth, c.width);
        EXPECT_EQ(block->m_nBlockHeight, c.height);
        ASSERT_EQ(view.rects.size(), 1u); // the whole view, erased
        // A rectangle from the origin with the largest int sizes stands for the whole view.
        EXPECT_EQ(view.rects[0], (UnitRect{0, 0, 0x7FFFFFFF, 0x7FFFFFFF}));
    }

    // A locked block stays as it is.
    auto locked = MakeBlock({0, 0, 100, 50}, 40, 20, 1, 1);
    locked->m_bLocked = true;
    locked->DragHandle(nullptr, 100, 50, 150, 50, kGripBottomRight);
    EXPECT_EQ(locked->m_rect, (UnitRect{0, 0, 100, 50}));
    EXPECT_EQ(locked->m_nBlockWidth, 40);

    // The end of the drag makes the sizes positive and commits them.
    auto flipped = MakeBlock({0, 0, 100, 50}, 40, 20, 1, 1);
    // The pointer moves 200 to the left, so the width goes from 100 to -100. During the drag the
    // block follows with its sign: 40 * -100 / 100 = -40.
    flipped->DragHandle(nullptr, 100, 50, -100, 50, kGripBottomRight);
    EXPECT_EQ(flipped->m_rect, (UnitRect{0, 0, -100, 50}));
    EXPECT_EQ(flipped->m_nBlockWidth, -40);
    int state = kGripBottomRight;
    flipped->EndCreate(nullptr, -100, 50, &state);
    EXPECT_EQ(state, 0);
    // The left edge moves to 0 - 100 = -100 as the width turns positive, so the area still covers
    // the same pixels.
    EXPECT_EQ(flipped->m_rect, (UnitRect{-100, 0, 100, 50}));
    EXPECT_EQ(flipped->m_nBlockWidth, 40);
    EXPECT_EQ(flipped->m_nCommitBlockWidth, 40);
}

TEST(BlockEditing, ZoomRoundsHalfAwayFromZeroAndCountsACommittedZeroAsOne)
{
    auto block = MakeBlock({0, 0, 100, 50}, 5, 0, 1, 1);
    block->Zoom(0, 0, 1.5, 3.0);
    EXPECT_EQ(block->m_nBlockWidth, 8);  // 7.5
    EXPECT_EQ(block->m_nBlockHeight, 3); // 0 counts as 1
    // The second zoom starts again from the committed 5 and 0, not from the 8 and 3 of the first:
    // 5 * -1.5 = -7.5 becomes -8, and 1 * 2.5 becomes 3. Starting from 8 would have given -12.
    block->Zoom(0, 0, -1.5, 2.5);
    EXPECT_EQ(block->m_nBlockWidth, -8); // -7.5
    EXPECT_EQ(block->m_nBlockHeight, 3); // 2.5
    // The area also scales from its committed size: 100 * -1.5 and 50 * 2.5.
    EXPECT_EQ(block->m_rect, (UnitRect{0, 0, -150, 125}));
}

TEST(BlockEditing, LayoutScalesTheBlockByTheAreaAndAnAreaOfZeroDividesByOne)
{
    const UnitRect parent{0, 0, 200, 100};
    auto block = MakeBlock({0, 0, 100, 50}, 40, 21, 1, 1);
    block->SetLayoutMode(0, &parent);
    // The parent grows from 200 x 100 to 300 x 150, so the area and the block grow by 1.5: 40
    // becomes 60, and 21 becomes 31.5 before rounding.
    block->ApplyLayout(UnitRect{0, 0, 300, 150});
    EXPECT_EQ(block->m_rect, (UnitRect{0, 0, 150, 75}));
    EXPECT_EQ(block->m_nBlockWidth, 60);
    EXPECT_EQ(block->m_nBlockHeight, 32); // 31.5 + 0.5 truncated

    auto empty = MakeBlock({0, 0, 0, 0}, 3, 2, 1, 1);
    empty->SetLayoutMode(0, &parent);
    // The ratios are written after SetLayoutMode, as an area of size 0 has no share of its parent
    // that could make it grow. Half of 200 x 100 gives an area of 100 x 50.
    empty->m_dRatio[2] = empty->m_dRatio[3] = 0.5; // the area grows out of nothing
    empty->ApplyLayout(parent);
    EXPECT_EQ(empty->m_rect, (UnitRect{0, 0, 100, 50}));
    // The committed width of 0 counts as 1 in the division: 3 * 100 / 1 = 300, and likewise 2 * 50
    // / 1 = 100 for the height.
    EXPECT_EQ(empty->m_nBlockWidth, 300);
    EXPECT_EQ(empty->m_nBlockHeight, 100);
}

TEST(BlockPorts, FoldingOneAlignmentLeavesTheOtherFieldsAlone)
{
    auto block = MakeBlock({0, 0, 100, 50}, 40, 20, 1, 1);
    Bind(*block, block->m_linkHAlign, Value::Integer(ValueKind::Int, 2));
    Bind(*block, block->m_linkColor, Value::None(ValueKind::NoValue)); // read on the panel
    block->FoldConstantLinks();
    EXPECT_EQ(block->m_nHAlign, 2);
    EXPECT_FALSE(block->m_linkHAlign.IsBound());
    // The two alignments are separate one-byte values, so storing one must not spill into the
    // other.
    EXPECT_EQ(block->m_nVAlign, 1);
    EXPECT_EQ(block->m_crColor, kRed);
    EXPECT_TRUE(block->m_linkColor.IsBound());
    EXPECT_EQ(block->m_nBlockWidth, 40);

    struct Case {
        const char* name;
        Value value;
        int field;
        bool bound;
    };
    // Alignments fold to one byte: 0x103 keeps 3, and -1 becomes 255. NoValue keeps both the field
    // and the link, whereas Invalid keeps the field but removes the link.
    const Case cases[] = {
        {"a byte", Value::Integer(ValueKind::Int, 255), 255, false},
        {"beyond the byte: its low byte", Value::Integer(ValueKind::Int, 0x103), 3, false},
        {"negative: its low byte", Value::Integer(ValueKind::Int, -1), 0xFF, false},
        {"no value yet: read on the panel", Value::None(ValueKind::NoValue), 1, true},
        {"invalid", Value::None(ValueKind::Invalid), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto part = MakeBlock({0, 0, 100, 50}, 40, 20, 1, 1);
        Bind(*part, part->m_linkVAlign, c.value);
        part->FoldConstantLinks();
        EXPECT_EQ(part->m_nVAlign, c.field);
        EXPECT_EQ(part->m_linkVAlign.IsBound(), c.bound);
    }

    // Colours and block sizes fold whole.
    auto sized = MakeBlock({0, 0, 100, 50}, 40, 20, 1, 1);
    Bind(*sized, sized->m_linkColor, Value::Integer(ValueKind::Color, kGreen));
    // 70000 does not fit in 16 bits, where it would become 4464, so the result shows that sizes
    // are not cut down as alignments are.
    Bind(*sized, sized->m_linkBlockHeight, Value::Integer(ValueKind::Int, 70000));
    sized->FoldConstantLinks();
    EXPECT_EQ(sized->m_crColor, kGreen);
    EXPECT_EQ(sized->m_nBlockHeight, 70000);
    EXPECT_FALSE(sized->m_linkColor.IsBound());
    EXPECT_FALSE(sized->m_linkBlockHeight.IsBound());
}

TEST(BlockPorts, NinePortsWithTheirCaptionsKindsAndValues)
{
    auto block = MakeBlock({1, 2, 3, 4}, 40, 20, 2, 0);
    std::vector<PortInfo> info;
    block->GetPortInfo(info);
    // A port's number is its place in this list, so the order matters; the captions themselves do
    // not run in sequence.
    const std::vector<PortInfo> expected = {{120, 1}, {121, 1}, {123, 10}, {122, 10}, {124, 7},
                                            {125, 7}, {126, 0}, {57616, 10}, {128, 10}};
    EXPECT_EQ(info, expected);
    EXPECT_EQ(block->GetName(), " BLOCK ");

    struct Case {
        int port, kind;
        int64_t value;
    };
    // Heights come before widths: port 2 gives the area's height 4, port 7 the block's height 20
    // and port 8 its width 40.
    const Case cases[] = {{0, 15, 1}, {2, 15, 4}, {4, 1, 2}, {5, 1, 0}, {6, 5, kRed}, {7, 15, 20}, {8, 15, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE("port " + std::to_string(c.port));
        const Value v = block->GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind);
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), c.value);
    }
    // The nine ports are 0 to 8, so 9 is the first number out of range.
    EXPECT_EQ(block->GetPortValue(9).kind, ValueKind::Invalid);
    Bind(*block, block->m_linkBlockWidth, Value::Integer(ValueKind::Word, 7));
    EXPECT_EQ(block->GetPortValue(8).kind, ValueKind::Word);
    int* value = nullptr;
    ASSERT_TRUE(block->GetPort(CUnitBlock::kPortColor, &value, nullptr));
    EXPECT_EQ(block->PortIndexOf(value), CUnitBlock::kPortColor);
}

TEST(BlockPorts, ANewBlockTakesThePanelsInverseOfTheBackground)
{
    ProjectContext project;
    // The background has to be set before the block is made, because the constructor takes its
    // colour from it: green 0x00FF00 inverts to 0xFF00FF.
    project.panel.SetBackground(0x00FF00);
    CUnitBlock block(&project);
    EXPECT_EQ(block.m_crColor, 0xFF00FFu);
    EXPECT_EQ(block.m_nHAlign, 1);
    EXPECT_EQ(block.m_nVAlign, 1);
    EXPECT_EQ(CUnitBlock().m_crColor, 0x000000u); // a white screen outside a project
}

} // namespace
