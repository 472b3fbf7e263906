// The polygon block: its ports, folding, saved and download records, the
// band it draws, and its page and sheet driven headless.
#include <gtest/gtest.h>

#include "ShapeDownloads.h"
#include "ShapeSupport.h"
#include "editor/model/UnitRegistry.h"
#include "editor/shapes/PageBlockEx.h"
#include "editor/shapes/UnitPaintBlockEx.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "support/ClassContract.h"
#include "support/DownloadUnits.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;
using Point = CUnitPaintFold::Point;

// Three colours that share no channel, so a pixel tells at once whether the frame, the background
// or the band drew it.
constexpr ColorRef kFrame = 0x0000FF, kBack = 0x00FF00, kBlock = 0xFF0000;

// A triangle at (10, 20), 40 wide and 30 high: top-left, top-right, bottom middle.
std::unique_ptr<CUnitPaintBlockEx> Triangle(const ProjectContext* project = nullptr)
{
    auto block = std::make_unique<CUnitPaintBlockEx>(project);
    block->m_rect = {10, 20, 40, 30};
    // The vertices are stored in millionths of the rectangle, not in pixels: {500000, 1000000} is
    // half of 40 across and all of 30 down, which is (20, 30) from the top-left corner. A changed
    // rectangle thus scales the shape without touching the list.
    block->m_points = {{0, 0}, {1000000, 0}, {500000, 1000000}};
    block->m_bOpen = 0;
    block->m_crLine = kFrame;
    block->m_fill.word[0] = kBack;
    block->m_crBlock = kBlock;
    return block;
}

CUnit* Variable(CUnit& part, Value value)
{
    // The variable is attached to the part, which then owns it. A link set to the returned pointer
    // therefore stays good for as long as the part lives.
    auto* var = static_cast<ShapeVar*>(part.AppendAttached(std::make_unique<ShapeVar>()));
    var->value = std::move(value);
    return var;
}

// ---- Ports ------------------------------------------------------------------------------

TEST(BlockExPorts, EightPortsAndNoOther)
{
    auto block = Triangle();
    EXPECT_EQ(block->GetName(), "BlockEx");
    EXPECT_EQ(block->GetType(), 32776);
    EXPECT_NE(dynamic_cast<CUnitPaintFold*>(block.get()), nullptr); // entered by several clicks
    for (const std::string& failure : PortContractFailures(*block))
        ADD_FAILURE() << failure;
    // The index in this table is the port number. Height comes before width here, and the download
    // below writes them in the same order.
    const struct {
        const void* field;
        const LinkRecord* link;
        int caption, kind, valueKind;
    } expected[] = {
        {&block->m_rect.x, &block->m_linkX, 120, 1, ValueKind::Own},
        {&block->m_rect.y, &block->m_linkY, 121, 1, ValueKind::Own},
        {&block->m_rect.h, &block->m_linkH, 123, 10, ValueKind::Own},
        {&block->m_rect.w, &block->m_linkW, 122, 10, ValueKind::Own},
        {&block->m_nBlock, &block->m_linkBlock, 57616, 10, ValueKind::Own},
        {&block->m_crLine, &block->m_linkLineColor, 57833, 0, ValueKind::Color},
        {&block->m_fill.word[0], &block->m_linkFillColor[0], 388, 0, ValueKind::Color},
        {&block->m_crBlock, &block->m_linkBlockColor, 126, 0, ValueKind::Color},
    };
    std::vector<PortInfo> info;
    block->GetPortInfo(info);
    ASSERT_EQ(block->GetPortCount(), 8);
    ASSERT_EQ(info.size(), 8u);
    for (int port = 0; port < 8; ++port) {
        SCOPED_TRACE(port);
        int* value = nullptr;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(block->GetPort(port, &value, &link));
        // Compares addresses, not values. A port must lead to the field itself, since writing
        // through the pointer is meant to change the part.
        EXPECT_EQ(static_cast<const void*>(value), expected[port].field);
        EXPECT_EQ(link, expected[port].link);
        EXPECT_EQ(block->PortIndexOf(value), port);
        EXPECT_EQ(info[size_t(port)].captionId, expected[port].caption);
        EXPECT_EQ(info[size_t(port)].kind, expected[port].kind);
        EXPECT_EQ(block->GetPortValue(port).kind, expected[port].valueKind);
    }
    EXPECT_EQ(*block->GetPortValue(7).AsInteger(), kBlock);
    // Two numbers past the end and one below the start. Such a port has a value of kind None here,
    // where the arc's test expects Invalid.
    for (int port : {8, 9, -1}) {
        const Value none = block->GetPortValue(port);
        EXPECT_FALSE(none.HasValue()) << port;
        EXPECT_EQ(none.kind, ValueKind::None) << port;
        // A marker address that is compared and never read through. It shows that a refused call
        // does not even set the output to null. The link output is passed as null, which the call
        // has to accept.
        int* value = reinterpret_cast<int*>(0x1);
        EXPECT_FALSE(block->GetPort(port, &value, nullptr));
        EXPECT_EQ(value, reinterpret_cast<int*>(0x1)); // left alone
    }
}

TEST(BlockExPorts, TheBlockColourStartsAsThePanelsFirstColour)
{
    // Without a palette the first colour is black, and with one it is the first entry given. The
    // palette's second entry is black, so picking the wrong one would show.
    auto black = ProjectOn(0xFFFFFF);
    EXPECT_EQ(CUnitPaintBlockEx(black.get()).m_crBlock, 0x000000u);
    auto palette = ProjectOn(0xFFFFFF, {0x00FFFF, 0x000000});
    EXPECT_EQ(CUnitPaintBlockEx(palette.get()).m_crBlock, 0x00FFFFu);
    // Built without a project as well, which the constructor must allow. Height and direction
    // start at 0, so a new block shows no band.
    EXPECT_EQ(CUnitPaintBlockEx().m_nDirection, 0);
    EXPECT_EQ(CUnitPaintBlockEx().m_nBlock, 0);

    std::unique_ptr<CUnit> made = TestShape().CreateForTool(CUnitPaintBlockEx::kToolIndex);
    EXPECT_NE(dynamic_cast<CUnitPaintBlockEx*>(made.get()), nullptr);
}

TEST(BlockExPorts, FoldsEachLinkByItsKind)
{
    auto block = Triangle();
    // Each variable holds a different value, so a link folded into a neighbouring field would be
    // seen. The width link folds as well here, while the arc's width link stays bound in its own
    // test.
    block->m_linkW.var = Variable(*block, Value::Integer(ValueKind::Int, 55));
    block->m_linkBlock.var = Variable(*block, Value::Integer(ValueKind::Int, 12));
    block->m_linkLineColor.var = Variable(*block, Value::Integer(ValueKind::Color, 0x111111));
    block->m_linkFillColor[0].var = Variable(*block, Value::Integer(ValueKind::Color, 0x222222));
    block->m_linkBlockColor.var = Variable(*block, Value::Integer(ValueKind::Color, 0x333333));
    block->FoldConstantLinks();
    EXPECT_EQ(block->m_rect.w, 55);
    EXPECT_EQ(block->m_nBlock, 12);
    EXPECT_EQ(block->m_crLine, 0x111111u);
    EXPECT_EQ(block->m_fill.word[0], 0x222222u);
    EXPECT_EQ(block->m_crBlock, 0x333333u);
    // Folding has to drop each link after copying its value. A link still bound would go on being
    // treated as variable.
    for (const LinkRecord* link : {&block->m_linkW, &block->m_linkBlock, &block->m_linkLineColor,
                                   &block->m_linkFillColor[0], &block->m_linkBlockColor})
        EXPECT_FALSE(link->IsBound());
}

// ---- Records ----------------------------------------------------------------------------

TEST(BlockExRecord, RoundTripsWithItsLinks)
{
    TestShape parent;
    auto* block = static_cast<CUnitPaintBlockEx*>(parent.AppendMember(Triangle()));
    block->m_nBlock = -7;
    block->m_nDirection = 3;
    // The links go to the parent by port index, so the record can name the target without an
    // address.
    block->m_linkBlock.unit = &parent;
    block->m_linkBlock.byIndex = true;
    block->m_linkBlock.index = CUnit::kPortX;
    block->m_linkBlockColor.unit = &parent;
    block->m_linkBlockColor.byIndex = true;
    block->m_linkBlockColor.index = CUnitPaint::kPortLineColor;
    const Vec saved = UnitToBytes(*block);
    // The block's own fields take 11 bytes: a 16-bit 0, the height and the colour with 4 bytes
    // each, and the direction in a single byte. The height is signed, so -7 is stored in two's
    // complement.
    const Vec tail = Concat({Le16(0), Le32(uint32_t(-7)), Le32(kBlock), {0x03}});
    // The last 16 bytes are the two links, so the block's own fields end just before them.
    const Vec own(saved.end() - long(tail.size()) - 16, saved.end() - 16);
    EXPECT_EQ(own, tail);
    EXPECT_EQ(Vec(saved.end() - 16, saved.end()), Concat({kUnboundLink, kUnboundLink})); // targets outside
    // Saved together with its parent, the same links now have a target inside the record and must
    // survive, unlike in the save of the block alone above.
    const Vec whole = UnitToBytes(parent);
    size_t pos = 0;
    std::string error;
    auto back = BytesToUnit(whole, pos, nullptr, &error);
    ASSERT_NE(back, nullptr) << error;
    auto* read = dynamic_cast<CUnitPaintBlockEx*>(CUnit::UnitAt(back->m_memberList, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nBlock, -7);
    EXPECT_EQ(read->m_nDirection, 3);
    EXPECT_EQ(read->m_crBlock, kBlock);
    EXPECT_EQ(read->m_points, block->m_points);
    // The link has to lead to the parent that was read, not to the one that was saved.
    EXPECT_EQ(read->m_linkBlock.unit, back.get());
    EXPECT_EQ(read->m_linkBlock.index, CUnit::kPortX);
    EXPECT_EQ(read->m_linkBlockColor.unit, back.get());
    EXPECT_EQ(read->m_linkBlockColor.index, CUnitPaint::kPortLineColor);
    EXPECT_EQ(UnitToBytes(*back), whole);
}

TEST(BlockExRecord, AttributesBoundToTheBlockHeightAndColourSurviveAReload)
{
    TestShape group;
    group.AppendMember(Triangle());
    // The last argument is the port number in the order of the port table: 4 is the block height
    // and 7 the block colour.
    ASSERT_TRUE(group.AddAttrLink(0, 1, 4)); // block height
    ASSERT_TRUE(group.AddAttrLink(1, 1, 7)); // block colour
    const Vec saved = UnitToBytes(group);
    size_t pos = 0;
    std::string error;
    auto back = BytesToUnit(saved, pos, nullptr, &error);
    ASSERT_NE(back, nullptr) << error;
    auto* block = dynamic_cast<CUnitPaintBlockEx*>(CUnit::UnitAt(back->m_memberList, 0));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(back->m_attrList.size(), 2u);
    const AttrLink& height = back->m_attrList.front().links.front();
    const AttrLink& colour = back->m_attrList.back().links.front();
    EXPECT_EQ(height.portUnit, block);
    // The address must lie in the block that was read. An address can't be carried over from the
    // saved unit, so loading has to look the field up again from its port.
    EXPECT_EQ(height.portValue, &block->m_nBlock);
    // The colour is an unsigned field while a port hands out a pointer to int, so the cast is
    // needed to compare the two addresses.
    EXPECT_EQ(colour.portValue, reinterpret_cast<int*>(&block->m_crBlock));
}

// ---- Download ---------------------------------------------------------------------------

const Vec kHead = {0x00, 0x00, 0x00}; // no members, no attached units

TEST(BlockExDownload, UnlinkedAndWithTheBlockHeightLinked)
{
    auto project = ProjectOn(0xFFFFFF);
    auto block = Triangle(project.get());
    block->m_nBlock = 12;
    block->m_nDirection = 1;
    block->m_fill.word[1] = 50; // no meek step for the block
    // A count of 4 and then pairs of 16-bit numbers in pixels from the rectangle's corner: (0, 0),
    // (40, 0), (20, 30) and (0, 0) again. The middle of the bottom edge, {500000, 1000000},
    // becomes 0x14 and 0x1E.
    const Vec vertices = {0x04, 0x00,                       // the list closed: four vertices
                          0x00, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00,
                          0x14, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00};
    // Numbers are written low byte first, and so are the colours: 0x0000FF goes out as FF 00 00.
    EXPECT_EQ(Download(*block, MakePanel(16, 24)),
              Concat({{0x49, 0x00}, kHead,
                      {0x0A, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x28, 0x00}, // x, y, height, width
                      {0x01},                                           // direction
                      {0x0C, 0x00},                                     // block height
                      {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0x00, 0xFF}, // frame, back, block colour
                      vertices}));

    // With a variable attached the layout changes for the whole part and not just for the linked
    // field. Each number and colour gets a flag byte, 0 where there is no link, and the block
    // height carries 1 and the variable's index. The literal 12 is still sent, and the vertices
    // get no flags.
    block->m_linkBlock.var = block->AppendAttached(std::make_unique<ShapeVar>());
    EXPECT_EQ(Download(*block, MakePanel(16, 24)),
              Concat({{0x49, 0xFF, 0x00, 0x00, 0x01}, {kValueVarCode, 0x00, 0x00, 0x00, 0x00},
                      {0x0A, 0x00, 0x00, 0x14, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x28, 0x00, 0x00},
                      {0x01},
                      {0x0C, 0x00, 0x01, 0x01, 0x00},                  // block height and the variable
                      {0xFF, 0x00, 0x00, 0x00}, {0x00, 0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF, 0x00},
                      vertices}));
}

TEST(BlockExDownload, TheVertexListIsAlwaysClosed)
{
    auto project = ProjectOn(0xFFFFFF);
    // The count is the one expected in the download. An open list of three gains a vertex, a list
    // whose last vertex repeats the first must not gain another, and an empty list stays empty,
    // since it has no first vertex to copy.
    struct Case {
        const char* name;
        std::vector<Point> points;
        uint16_t count;
    } cases[] = {
        {"closed by a copy of the first", {{0, 0}, {1000000, 0}, {0, 1000000}}, 4},
        {"already closed", {{0, 0}, {1000000, 0}, {0, 1000000}, {0, 0}}, 4},
        {"no vertex (a damaged file)", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto block = Triangle(project.get());
        block->m_points = c.points;
        const Vec bytes = Download(*block, MakePanel(8, 24));
        // Where the vertex count starts: 2 bytes of code, 3 of head, 4 for the rectangle, 1 for
        // the direction, 1 for the block height and 9 for three colours. With the panel made for 8
        // and not 16, a number takes one byte, and a vertex takes two.
        const size_t countAt = 2 + 3 + 4 + 1 + 1 + 9;
        ASSERT_EQ(bytes.size(), countAt + 2 + 2 * size_t{c.count});
        // The shift binds tighter than the or, so this puts the low byte first and the high byte
        // second together.
        EXPECT_EQ(bytes[countAt] | bytes[countAt + 1] << 8, c.count);
        // Left out for an empty list, where the last two bytes are the count and not a vertex.
        if (c.count) {
            EXPECT_EQ(Vec(bytes.end() - 2, bytes.end()), (Vec{0x00, 0x00})); // the first vertex again
        }
    }
}

// ---- Drawing ----------------------------------------------------------------------------

TEST(BlockExDraw, TheBandFollowsTheHeightAsModulus)
{
    // The band is as thick as the block height modulo the rectangle's height: 130 % 100 gives 30,
    // and 100 % 100 gives 0, so no band. The height is the measure for the sideways directions
    // too: 60 % 50 gives 10 although the width is 200. From the right it then starts at 200 - 10 =
    // 190, and from the bottom at 100 - 30 = 70.
    struct Case {
        const char* name;
        UnitRect rect;
        int block, direction;
        UnitRect band;
    } cases[] = {
        {"no block", {0, 0, 100, 100}, 0, 0, {}},
        {"a block of the height", {0, 0, 100, 100}, 100, 0, {}},
        {"a block above the height", {0, 0, 100, 100}, 130, 0, {0, 0, 100, 30}},
        {"from the bottom", {0, 0, 100, 100}, 30, 1, {0, 70, 100, 30}},
        {"from the left, measured by the height", {0, 0, 200, 50}, 60, 2, {0, 0, 10, 50}},
        {"from the right", {0, 0, 200, 50}, 60, 3, {190, 0, 10, 50}},
        {"another direction", {0, 0, 200, 50}, 60, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitPaintBlockEx block;
        block.m_rect = c.rect;
        block.m_nBlock = c.block;
        block.m_nDirection = c.direction;
        EXPECT_EQ(block.BandRect(), c.band);
    }
}

TEST(BlockExDraw, TheBandInsideATriangleInEachDirection)
{
    for (int direction = 0; direction < 4; ++direction) {
        SCOPED_TRACE(direction);
        auto block = Triangle();
        block->m_nBlock = 10;
        block->m_nDirection = direction;
        // Larger than the part, which covers (10, 20) to (50, 50), so that a band drawn outside
        // the rectangle would still land on the bitmap and be caught.
        Bitmap screen(70, 60, 32);
        Canvas dc(screen);
        block->Draw(dc, 0);
        const UnitRect band = block->BandRect();
        // The block colour only inside the band and inside the polygon.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 70; ++x)
                if (screen.GetPixel(x, y) == kBlock) {
                    // Ends the whole test at the first stray pixel, as one misplaced band would
                    // otherwise report hundreds of them.
                    ASSERT_TRUE(x >= band.x && x < band.x + band.w && y >= band.y && y < band.y + band.h)
                        << x << ", " << y;
                }
        // These counts keep the loop above from passing on an empty picture: band, background and
        // frame must all have been drawn.
        EXPECT_GT(CountPixels(screen, kBlock), 0);
        EXPECT_GT(CountPixels(screen, kBack), 0);
        EXPECT_GT(CountPixels(screen, kFrame), 0);
        // The pixel keeps the black of the untouched bitmap. For the bands from the bottom and
        // from the left it lies within the band's rectangle too, so it stays black only if the
        // band is cut to the polygon.
        EXPECT_EQ(screen.GetPixel(12, 48), kBlack); // within the rectangle, outside the triangle
    }
    // From the top the band spans the triangle's width; from the bottom only its tip.
    auto top = Triangle();
    top->m_nBlock = 10;
    Bitmap screen(70, 60, 32);
    Canvas dc(screen);
    top->Draw(dc, 0);
    // The band covers y 20 to 29, so y 25 is in it and y 35 is below it. Both probes are on the
    // middle line, where the triangle reaches furthest down.
    EXPECT_EQ(screen.GetPixel(30, 25), kBlock);
    EXPECT_EQ(screen.GetPixel(30, 35), kBack);
}

// ---- Page and sheet ---------------------------------------------------------------------

TEST(BlockExSheet, ItsPagesAndApplyWritingHeightAndDirection)
{
    auto project = ProjectOn(0xFFFFFF);
    auto block = Triangle(project.get());
    block->m_nBlock = 15;
    block->m_nDirection = 2;
    ModalScript script;
    // Queued before ShowProperties, because that call does not return until the sheet closes. The
    // steps run while it is open.
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Block");
        ASSERT_EQ(sheet.GetPageCount(), 3);
        auto* page = dynamic_cast<CPageBlockEx*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetItemText(CPageBlockEx::kIdBlock), "15");
        // The radio index is counted from kIdUpDown, the first button of the group, and is the
        // direction itself: 2 is the left-to-right button that the next line finds checked.
        EXPECT_EQ(page->GetRadioIndex(CPageBlockEx::kIdUpDown), 2);
        EXPECT_EQ(page->IsButtonChecked(CPageBlockEx::kIdLeftRight), 1);
        auto* colours = dynamic_cast<CHuetabCommon*>(sheet.GetPage(1));
        ASSERT_NE(colours, nullptr);
        EXPECT_EQ(colours->GetItemCount(), 3);
        EXPECT_NE(dynamic_cast<CPlacardCommon*>(sheet.GetPage(2)), nullptr);
        // Filling the page from the block must not count as a change. Only the click after it may
        // mark the page as modified.
        EXPECT_FALSE(page->IsModified());
        Click(*page, CPageBlockEx::kIdDownUp);
        EXPECT_TRUE(page->IsModified());
        // A negative height is a valid entry and must reach the block as it is.
        SetText(*page, CPageBlockEx::kIdBlock, "-40");
        sheet.PressOK();
    });
    EXPECT_EQ(block->ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    // Read after the sheet has closed, so this shows that OK wrote both fields to the part and not
    // just to the page.
    EXPECT_EQ(block->m_nBlock, -40);
    EXPECT_EQ(block->m_nDirection, 1);
}

TEST(BlockExSheet, ABlockHeightThatIsNoIntegerIsRefused)
{
    auto block = Triangle();
    block->m_nBlock = 15;
    block->m_nDirection = 2;
    // Has to be in place before the sheet opens, since the refusal shows a message that would
    // otherwise wait for a user.
    ScriptedPrompts prompts;
    ModalScript script;
    script.ThenSheet([](PropertySheet& sheet) {
        // The cast to a reference throws if the first page is of another class, so no null check
        // is needed here.
        auto& page = dynamic_cast<CPageBlockEx&>(*sheet.GetPage(0));
        // A valid change made next to the bad text. It tells below whether a refused page still
        // writes part of its values.
        Click(page, CPageBlockEx::kIdUpDown);
        SetText(page, CPageBlockEx::kIdBlock, "4x");
        sheet.PressOK();
        EXPECT_NE(sheet.Result(), result::Ok);
        // A refused OK leaves the sheet open, so it has to be closed by Cancel, or ShowProperties
        // would not return.
        sheet.PressCancel();
    });
    block->ShowProperties(nullptr);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(block->m_nBlock, 15);
    // The direction keeps its 2 although the click itself was fine: either all of the page is
    // written or none of it.
    EXPECT_EQ(block->m_nDirection, 2);
}

} // namespace
