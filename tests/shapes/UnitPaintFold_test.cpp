// The polyline and polygon part: its ports by the open flag, folding, the
// entry by clicks, the saved records of every version, and its drawing.
#include <gtest/gtest.h>

#include "ShapeSupport.h"
#include "editor/shapes/UnitPaintFold.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ClassContract.h"

namespace {

using platform::gui::Bitmap;
using platform::gui::Canvas;
using platform::gui::testing::CountPixels;
using Point = CUnitPaintFold::Point;

// Succeeds when the bytes hold exactly one fold: bytes left over or a unit of another type also
// give null, and in those two cases the error text is whatever BytesToUnit left. The type is
// checked before release(), so a unit that is refused is still freed by its first owner.
std::unique_ptr<CUnitPaintFold> ReadFold(const Vec& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    auto unit = BytesToUnit(bytes, pos, nullptr, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<CUnitPaintFold*>(unit.get()))
        return nullptr;
    return std::unique_ptr<CUnitPaintFold>(static_cast<CUnitPaintFold*>(unit.release()));
}

// A figure entered by clicks at `clicks`, ended by a double click.
std::unique_ptr<CUnitPaintFold> Entered(const std::vector<Point>& clicks)
{
    // Each click is a press and a release with the state at 1. The closing double click falls on
    // the last click's position, which EndCreate has already added, so it ends the entry without
    // adding a vertex. The list must not be empty, since back() is read.
    auto fold = std::make_unique<CUnitPaintFold>();
    int state = 1;
    for (const Point& p : clicks) {
        fold->BeginCreate(p.x, p.y);
        fold->EndCreate(nullptr, p.x, p.y, &state);
    }
    fold->EndCreateByDblClk(nullptr, clicks.back().x, clicks.back().y, &state);
    EXPECT_EQ(state, 0);
    return fold;
}

// Keeps what the part asks of its view. The cursor starts at 0, so a test can tell that SetCursor
// was not called.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect& r) override { rects.push_back(r); }
    void SetCursor(int id) override { cursor = id; }
    std::vector<UnitRect> rects;
    int cursor = 0;
};

// ---- Ports ------------------------------------------------------------------------------

TEST(FoldPorts, TheOpenFlagChoosesTheTable)
{
    CUnitPaintFold fold;
    EXPECT_EQ(fold.m_nLineStyle, 0);
    EXPECT_EQ(fold.m_nLineWidth, 1);
    EXPECT_EQ(fold.m_crFold, 0xFFFFFFu);
    EXPECT_EQ(fold.GetName(), "Fold");
    // An open figure has no fill, so its table has just four ports: the fill flag has no index,
    // and port 4 is one past the end and reads as Invalid.
    fold.m_bOpen = 1;
    std::vector<PortInfo> info;
    fold.GetPortInfo(info);
    ASSERT_EQ(fold.GetPortCount(), 4);
    const int openCaptions[] = {165, 166, 152, 130};
    const int openKinds[] = {1, 1, 3, 0};
    for (int port = 0; port < 4; ++port) {
        EXPECT_EQ(info[port].captionId, openCaptions[port]) << port;
        EXPECT_EQ(info[port].kind, openKinds[port]) << port;
    }
    EXPECT_EQ(fold.PortIndexOf(&fold.m_bFill), CUnit::kNoPort);
    EXPECT_EQ(fold.GetPortValue(4).kind, ValueKind::Invalid);

    // From here on the same object is closed. The table is worked out from the current flag and
    // kind, so no other call is needed after changing them.
    fold.m_bOpen = 0;
    // Five ports are fixed for a closed figure and the colours follow, again tried with values at
    // both ends of the kind range. Hatch has two colours, hence the 5 + 2 = 7 ports below.
    for (int kind = -1; kind <= FillKind::Count; ++kind) {
        fold.m_nFillKind = kind;
        EXPECT_EQ(fold.GetPortCount(), 5 + CUnitPaint::FillColorCount(kind)) << kind;
        for (const std::string& failure : PortContractFailures(fold))
            ADD_FAILURE() << "kind " << kind << ": " << failure;
    }
    fold.m_nFillKind = FillKind::Hatch;
    info.clear();
    fold.GetPortInfo(info);
    ASSERT_EQ(info.size(), 7u);
    EXPECT_EQ(info[2].captionId, 160); // "Frame Style"
    EXPECT_EQ(info[4].captionId, 162); // "Is Fill"
    EXPECT_EQ(info[4].kind, 9);
    EXPECT_EQ(info[5].captionId, 134); // the hatch's fore colour
    // The second hatch colour is the last port, index 6. The fill words are unsigned, so the
    // address is cast to an int pointer for the lookup.
    EXPECT_EQ(fold.PortIndexOf(reinterpret_cast<int*>(&fold.m_fill.word[1])), 6);
    const Value fill = fold.GetPortValue(4);
    EXPECT_EQ(fill.kind, ValueKind::Input);
    EXPECT_EQ(*fill.AsInteger(), 1);
    EXPECT_EQ(fold.GetPortValue(3).kind, ValueKind::Color);
    EXPECT_EQ(fold.GetPortValue(0).kind, ValueKind::Own);
}

TEST(FoldPorts, FoldsLinePortsAlwaysAndFillPortsWhenTheFirstVertexDiffersFromTheLast)
{
    for (bool repeated : {false, true}) {
        SCOPED_TRACE(repeated ? "first vertex repeated" : "first vertex not repeated");
        CUnitPaintFold fold;
        // The figure is marked closed in both rounds, so the flag cannot explain the difference.
        // What decides is whether the last vertex equals the first.
        fold.m_bOpen = 0;
        fold.m_points = {{0, 0}, {1000000, 0}, {0, 1000000}};
        if (repeated)
            fold.m_points.push_back({0, 0});
        // Attaches a variable with a fixed value and returns a plain pointer for a link. The fold
        // owns the variable, so the pointer is valid as long as the fold keeps it attached.
        auto constant = [&](Value v) {
            auto* var = static_cast<ShapeVar*>(fold.AppendAttached(std::make_unique<ShapeVar>()));
            var->value = v;
            return var;
        };
        fold.m_linkX.var = constant(Value::Integer(ValueKind::Int, 7));
        fold.m_linkLineStyle.var = constant(Value::Integer(ValueKind::Int, 2));
        fold.m_linkLineColor.var = constant(Value::Integer(ValueKind::Color, 0x123456));
        fold.m_linkLineWidth.var = constant(Value::Integer(ValueKind::Int, 4));
        // The constant 0 differs from the flag's starting value of 1, so m_bFill shows whether
        // this link was folded: it becomes 0 when folded and stays 1 when the link is left bound.
        fold.m_linkFill.var = constant(Value::Integer(ValueKind::Int, 0));
        fold.m_linkFillColor[0].var = constant(Value::Integer(ValueKind::Color, 0x00FF00));
        fold.FoldConstantLinks();
        EXPECT_EQ(fold.m_rect.x, 7);
        EXPECT_EQ(fold.m_nLineStyle, 2);
        EXPECT_EQ(fold.m_crLine, 0x123456u);
        EXPECT_EQ(fold.m_nLineWidth, 4); // no port shows it, the shape base folds it
        EXPECT_FALSE(fold.m_linkX.IsBound() || fold.m_linkLineStyle.IsBound() || fold.m_linkLineColor.IsBound()
                     || fold.m_linkLineWidth.IsBound());
        EXPECT_EQ(fold.m_linkFill.IsBound(), repeated);
        EXPECT_EQ(fold.m_linkFillColor[0].IsBound(), repeated);
        EXPECT_EQ(fold.m_bFill, repeated ? 1 : 0);
    }
}

// ---- Entry ------------------------------------------------------------------------------

TEST(FoldEntry, ADoubleClickOnTheFirstVertexClosesTheFigure)
{
    // Vertices become millionths of the bounding rectangle. The first figure spans 40 by 40 from
    // (10, 20), so (30, 60) gives 20 / 40 = 500000 and 40 / 40 = 1000000. The click that closes it
    // is dropped from the list. In the second, x = 11 gives 1 / 40 = 25000, so being one pixel off
    // keeps the figure open.
    struct Case {
        const char* name;
        std::vector<Point> clicks;
        int open;
        std::vector<Point> normalised;
    } cases[] = {
        {"back on the first vertex", {{10, 20}, {50, 20}, {30, 60}, {10, 20}}, 0,
         {{0, 0}, {1000000, 0}, {500000, 1000000}}},
        {"anywhere else", {{10, 20}, {50, 20}, {30, 60}, {11, 20}}, 1,
         {{0, 0}, {1000000, 0}, {500000, 1000000}, {25000, 0}}},
        {"a flat figure: the extent of 0 gives 0", {{10, 20}, {40, 20}, {25, 20}}, 1,
         {{0, 0}, {1000000, 0}, {500000, 0}}},
        {"one vertex stays", {{5, 5}}, 1, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fold = Entered(c.clicks);
        EXPECT_EQ(fold->m_bOpen, c.open);
        EXPECT_EQ(fold->m_points, c.normalised);
        // The rectangle comes from the raw clicks. The repeated closing click adds nothing to the
        // bounds, so the same check fits closed and open figures.
        EXPECT_EQ(fold->m_rect, CUnitPaintFold::BoundsOf(c.clicks));
        EXPECT_EQ(fold->m_rcCommit, fold->m_rect);
    }
}

TEST(FoldEntry, EachClickSpansTheRectangleAndTheBandRunsFromTheLastVertex)
{
    // Follows one fold through its mouse calls in order: clicks, the rubber band, a commit, a
    // move, a resize and finally a move while locked. Each step starts from what the one before
    // left behind.
    CUnitPaintFold fold;
    fold.m_crLine = 0xFFFFFF;
    int state = 1;
    fold.BeginCreate(30, 10);
    fold.EndCreate(nullptr, 30, 10, &state);
    fold.BeginCreate(10, 40);
    fold.EndCreate(nullptr, 10, 40, &state);
    EXPECT_EQ(state, 1); // the entry goes on
    // The clicks (30, 10) and (10, 40) span x from 10 to 30 and y from 10 to 40, whichever corner
    // was clicked first.
    EXPECT_EQ(fold.m_rect, (UnitRect{10, 10, 20, 30}));
    EXPECT_EQ(fold.m_points, (std::vector<Point>{{30, 10}, {10, 40}})); // screen points while entered

    Bitmap screen(60, 60, 32);
    Canvas dc(screen);
    // The band starts at the last vertex (10, 40), so a pointer at (10, 55) makes a vertical line
    // through (10, 50). The next call runs level to (50, 40) through (30, 40) and has to clear the
    // first line, which is why the last pointer position is kept in m_ptLast.
    fold.DrawCreating(dc, 10, 55);
    EXPECT_EQ(screen.GetPixel(10, 50), platform::gui::kWhite);
    fold.DrawCreating(dc, 50, 40); // the old band goes, the new one comes
    EXPECT_EQ(screen.GetPixel(10, 50), platform::gui::kBlack);
    EXPECT_EQ(screen.GetPixel(30, 40), platform::gui::kWhite);
    EXPECT_EQ(fold.m_ptLast, (Point{50, 40}));

    // A drag (state 2) commits; the view gets the move cursor while moving.
    fold.m_rect = {0, 0, 5, 5};
    state = 2;
    fold.EndCreate(nullptr, 0, 0, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(fold.m_rcCommit, fold.m_rect);
    RecordingView view;
    // Move adds the pointer's travel, (3, 4), to the committed rectangle {0, 0, 5, 5}.
    fold.Move(&view, 0, 0, 3, 4);
    EXPECT_EQ(view.cursor, kCursorSizeAll);
    EXPECT_EQ(fold.m_rect, (UnitRect{3, 4, 5, 5}));
    // Cleared first so that the check after DragHandle proves that the resize marks the cache
    // dirty again.
    fold.m_bCacheDirty = 0;
    fold.DragHandle(nullptr, 5, 5, 7, 7, kGripBottomRight);
    // The resize also starts from the committed rectangle and not from the moved one: {0, 0, 5, 5}
    // plus a travel of (2, 2) is {0, 0, 7, 7}. Since the move was never committed, its offset (3,
    // 4) is gone.
    EXPECT_EQ(fold.m_rect, (UnitRect{0, 0, 7, 7}));
    EXPECT_EQ(fold.m_bCacheDirty, 1);
    // A locked part does not ask for the move cursor, so the second view keeps its 0.
    fold.m_bLocked = true;
    RecordingView still;
    fold.Move(&still, 0, 0, 9, 9);
    EXPECT_EQ(still.cursor, 0);
}

TEST(FoldVertices, CoordinatesKeepWithinIntForAnyVertex)
{
    CUnitPaintFold fold;
    fold.m_rect = {100, 200, 2000000000, 3};
    // Vertex times extent divided by 1000000 must be worked out in more than 32 bits. 2147483647 *
    // 2000000000 / 1000000 is about 4.3e12 and is held at the int maximum, while -2147483648 * 3 /
    // 1000000 = -6442.45 is cut towards zero to -6442.
    fold.m_points = {{500000, 1000000}, {2147483647, -2147483647 - 1}, {-1000000, 0}};
    const std::vector<Point> relative = fold.RelativePoints();
    EXPECT_EQ(relative[0], (Point{1000000000, 3}));
    EXPECT_EQ(relative[1], (Point{2147483647, -6442}));
    EXPECT_EQ(relative[2], (Point{-2000000000, 0}));
    const std::vector<Point> shown = fold.ScreenPoints();
    // Adding the left edge of 100 to an x already at the maximum must not wrap round to a negative
    // number, so it stays there. The y has room and just gains 200.
    EXPECT_EQ(shown[1], (Point{2147483647, 200 - 6442}));
}

// ---- Records ----------------------------------------------------------------------------

// The shape base's block of version 1 (no fill): line colour, style -1, width 2, three links.
Vec OldShapeBlock()
{
    // The style 0xFFFFFFFF reads as -1. OlderVersionsReadAsTheirLayoutSays checks the line colour
    // and the width of 2 from this block, so those values belong together.
    return Concat({Le16(1), Le32(0x0000FF), Le32(0xFFFFFFFF), {0x02}, kUnboundLink, kUnboundLink, kUnboundLink});
}

Vec Points(std::initializer_list<Point> points)
{
    // Writes the coordinates alone, x before y, four bytes each, with negative values in two's
    // complement. The count is left to the caller because its size differs: one byte up to version
    // 3 and four bytes in version 4.
    Vec out;
    for (const Point& p : points)
        out = Concat({out, Le32(uint32_t(p.x)), Le32(uint32_t(p.y))});
    return out;
}

TEST(FoldRecord, VersionFourRoundTripsByteForByte)
{
    CUnitPaintFold fold;
    fold.m_rect = {5, 6, 70, 80};
    fold.m_bOpen = 0;
    fold.m_crFold = 0x00ABCDEF;
    fold.m_points = {{0, 0}, {1000000, 500000}, {-3, 2000000}};
    const Vec saved = UnitToBytes(fold);
    // Cuts the fold's own block from the end of the record: version 2 bytes, open flag 1, m_crFold
    // 4, count 4 and three vertices of 8 bytes, 35 in total.
    const Vec block(saved.end() - 2 - 1 - 4 - 4 - 24, saved.end());
    EXPECT_EQ(block, Concat({Le16(4), {0x00}, Le32(0x00ABCDEF), Le32(3), Points({{0, 0}, {1000000, 500000},
                                                                                   {-3, 2000000}})}));
    auto back = ReadFold(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_points, fold.m_points); // kept as read, also outside 0..1000000
    EXPECT_EQ(back->m_bOpen, 0);
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(FoldRecord, OlderVersionsReadAsTheirLayoutSays)
{
    // Version 1 holds screen points, which the record's rectangle turns into millionths: (50 - 10)
    // / 40 = 1000000, and an extent of 0 gives 0. Versions 2 and 3 keep points as stored. Up to
    // version 2 equal first and last vertices mean closed, and the repeated vertex stays in the
    // list. Version 3 stores the flag, so its two equal points can still be open.
    struct Case {
        const char* name;
        UnitRect rect;
        Vec block;
        int open, fill, kind;
        uint32_t word0, word1;
        std::vector<Point> points;
    } cases[] = {
        {"version 1: screen points, closed by the repeat, normalised", {10, 20, 40, 0},
         Concat({Le16(1), {0x01, 0x00}, Le32(0x00FF00), Le32(0x010101), {0x03},
                 Points({{10, 20}, {50, 20}, {10, 20}}), kUnboundLink, kUnboundLink}),
         0, 1, FillKind::Solid, 0x00FF00, 0, {{0, 0}, {1000000, 0}, {0, 0}}},
        {"version 1: open, a rectangle of width 0 gives every x 0", {10, 20, 0, 40},
         Concat({Le16(1), {0x00, 0x00}, Le32(0), Le32(0), {0x02}, Points({{10, 20}, {10, 60}}), kUnboundLink,
                 kUnboundLink}),
         1, 0, FillKind::Solid, 0, 0, {{0, 0}, {0, 1000000}}},
        {"version 2: Meek; open since first and last differ", {0, 0, 10, 10},
         Concat({Le16(2), {0x01, 0x02, 0xCE}, Le32(0x808080), Le32(0), {0x02}, Points({{0, 0}, {1, 0}}),
                 kUnboundLink, kUnboundLink}),
         1, 1, FillKind::Meek, 0x808080, static_cast<uint32_t>(-50), {{0, 0}, {1, 0}}},
        {"version 2: Dot takes its density; closed by the repeat", {0, 0, 10, 10},
         Concat({Le16(2), {0x01, 0x01, 0x05}, Le32(0x123456), Le32(0), {0x03}, Points({{7, 7}, {9, 0}, {7, 7}}),
                 kUnboundLink, kUnboundLink}),
         0, 1, FillKind::Dot, 5, 0, {{7, 7}, {9, 0}, {7, 7}}},
        {"version 3: the open flag as stored", {0, 0, 10, 10},
         Concat({Le16(3), {0x00, 0x03, 0x00}, Le32(0x0000FF), {0x01}, Le32(0), {0x02}, Points({{1, 2}, {1, 2}}),
                 kUnboundLink, Le32(0)}),
         1, 0, FillKind::Hatch, 0x0000FF, 0, {{1, 2}, {1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec bytes = Concat({DefaultBaseRecord(CUnitPaintFold::kClassType, c.rect), OldShapeBlock(), c.block});
        std::string error;
        auto fold = ReadFold(bytes, &error);
        ASSERT_NE(fold, nullptr) << error;
        EXPECT_EQ(fold->m_bOpen, c.open);
        EXPECT_EQ(fold->m_bFill, c.fill);
        EXPECT_EQ(fold->m_nFillKind, c.kind);
        EXPECT_EQ(fold->m_fill.word[0], c.word0);
        // The parameter byte is signed: 0xCE is -50 for the Meek ratio and is widened with its
        // sign into word1. For Dot the byte goes to word0 instead, where the stored colour would
        // otherwise be.
        EXPECT_EQ(fold->m_fill.word[1], c.word1);
        EXPECT_EQ(fold->m_points, c.points);
        EXPECT_EQ(fold->m_crLine, 0x0000FFu);
        EXPECT_EQ(fold->m_nLineWidth, 2);
    }
}

TEST(FoldRecord, BadRecordsFailCleanly)
{
    CUnitPaintFold fold;
    fold.m_points = {{0, 0}, {1000000, 1000000}};
    const Vec saved = UnitToBytes(fold);
    // The offset of the version is counted back from the end: version 2, flag 1, m_crFold 4, count
    // 4 and two vertices of 8 bytes. It must follow any change to the block or to the number of
    // vertices above.
    const size_t versionAt = saved.size() - 2 - 1 - 4 - 4 - 16;
    for (uint16_t version : {uint16_t{0}, uint16_t{5}}) {
        Vec bad = saved;
        bad[versionAt] = static_cast<uint8_t>(version);
        std::string error;
        EXPECT_EQ(ReadFold(bad, &error), nullptr) << version;
        EXPECT_NE(error.find("version " + std::to_string(version)), std::string::npos) << error;
    }
    // A count that claims more than the bytes that remain is refused before
    // anything is allocated for it.
    for (uint32_t count : {3u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        Vec bad = saved;
        const Vec claimed = Le32(count);
        // The count follows the version (2 bytes), the open flag (1) and m_crFold (4).
        std::copy(claimed.begin(), claimed.end(), bad.begin() + long(versionAt + 2 + 1 + 4));
        std::string error;
        EXPECT_EQ(ReadFold(bad, &error), nullptr) << count;
        EXPECT_NE(error.find("count"), std::string::npos) << error;
    }
    // Tries every shorter length, from no bytes to one byte short. A failed read must leave the
    // position where it was, so the caller can tell that nothing was consumed.
    for (size_t cut = 0; cut < saved.size(); ++cut) {
        size_t pos = 0;
        EXPECT_EQ(BytesToUnit(std::span<const uint8_t>(saved.data(), cut), pos), nullptr) << cut;
        EXPECT_EQ(pos, 0u);
    }
}

// ---- Drawing ----------------------------------------------------------------------------

// A triangle at (10, 10), 40 wide and 30 high: top-left, top-right, bottom middle.
std::unique_ptr<CUnitPaintFold> Triangle(const ProjectContext* project, int open = 0)
{
    // On the canvas the vertices are (10, 10), (50, 10) and (30, 40), since 500000 of the width 40
    // is 20. The sample points in the drawing tests depend on these numbers.
    auto fold = std::make_unique<CUnitPaintFold>(project);
    fold->m_rect = {10, 10, 40, 30};
    fold->m_points = {{0, 0}, {1000000, 0}, {500000, 1000000}};
    fold->m_bOpen = open;
    fold->m_crLine = 0x0000FF;
    fold->m_fill.word[0] = 0x00FF00;
    return fold;
}

TEST(FoldDraw, EachFillAsTheEditorShowsIt)
{
    // The expected values treat black as untouched screen, and the line and fill colours differ
    // from it and from each other, so a pixel tells which step painted it.
    auto project = ProjectOn(0x000000);
    struct Case {
        const char* name;
        int open, fill, kind;
        ColorRef inside, outline;
    } cases[] = {
        {"open: no fill, the closing side not drawn", 1, 1, FillKind::Solid, platform::gui::kBlack, 0x0000FF},
        {"closed, unfilled", 0, 0, FillKind::Solid, platform::gui::kBlack, 0x0000FF},
        {"Solid", 0, 1, FillKind::Solid, 0x00FF00, 0x0000FF},
        {"Meek: the meek colour also outlines", 0, 1, FillKind::Meek, 0x7FFF7F, 0x7FFF7F},
        {"Linear: the gradient inside only", 0, 1, FillKind::Linear, 0x0000FF, platform::gui::kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fold = Triangle(project.get(), c.open);
        fold->m_bFill = c.fill;
        fold->m_nFillKind = c.kind;
        fold->m_fill.word[1] = 50; // the Meek ratio
        // With both ends of the gradient equal, its colour does not depend on where the pixel is
        // sampled. Solid still expects green from word[0], so these members must not share storage
        // with it.
        fold->m_fill.linear[0] = fold->m_fill.linear[1] = 0x0000FF;
        Bitmap screen(80, 60, 32);
        Canvas dc(screen);
        fold->Draw(dc, 0);
        // At y = 20 the triangle reaches from about x = 17 to 43, so (30, 20) is inside. At y = 38
        // its left side is near x = 29, which leaves (12, 38) outside. Meek fills and outlines
        // with 0x7FFF7F because a ratio of 50 raises the zero channels to 127.
        EXPECT_EQ(screen.GetPixel(30, 20), c.inside);
        EXPECT_EQ(screen.GetPixel(20, 10), c.outline); // on the top side
        EXPECT_EQ(screen.GetPixel(12, 38), platform::gui::kBlack); // inside the rectangle, outside the figure
        if (c.open) {
            // This point is on the side between the first two vertices, which is drawn for an open
            // figure as well.
            EXPECT_EQ(screen.GetPixel(30, 10), 0x0000FFu);
        }
    }
    auto hidden = Triangle(project.get());
    hidden->m_bShow = false;
    Bitmap screen(80, 60, 32);
    Canvas dc(screen);
    hidden->Draw(dc, 0);
    // Counting the whole bitmap, 80 * 60 = 4800 pixels, catches a stray mark anywhere and not just
    // at the sample points.
    EXPECT_EQ(CountPixels(screen, platform::gui::kBlack), 80 * 60);
}

TEST(FoldDraw, AHatchPolygonIsFilledAndOutlinedSmoothly)
{
    auto project = ProjectOn(0x000000);
    auto fold = Triangle(project.get());
    fold->m_nFillKind = FillKind::Hatch;
    fold->m_fill.word[0] = 0xFFFFFF;
    fold->m_fill.word[1] = 0x00FF00;
    // A width of 3 centred on y = 10 covers rows 9 to 11, so the area counted below begins at row
    // 12 to stay clear of the top side.
    fold->m_nLineWidth = 3;
    Bitmap screen(80, 60, 32);
    Canvas dc(screen);
    fold->Draw(dc, 0);
    // The area is given by its edges, x from 25 to 35 and y from 12 to 30. At y = 30 the triangle
    // still reaches from about 23 to 37, so the area lies inside it. Both hatch colours must
    // appear and no black may remain, as the hatch paints its background too.
    EXPECT_GT(CountPixels(screen, 0x00FF00, {25, 12, 35, 30}), 0);
    EXPECT_GT(CountPixels(screen, 0xFFFFFF, {25, 12, 35, 30}), 0);
    EXPECT_EQ(CountPixels(screen, platform::gui::kBlack, {25, 12, 35, 30}), 0);
    EXPECT_EQ(screen.GetPixel(30, 10), 0x0000FFu);
    EXPECT_EQ(screen.GetPixel(12, 38), platform::gui::kBlack);
}

} // namespace
