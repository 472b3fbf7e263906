// The moving picture: entering its path, moving and restoring it, its ports,
// its saved record and its download record 0x55.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TextSupport.h"
#include "editor/model/DownloadBuild.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Pixels.h"
#include "support/ValueVar.h"

namespace {

using Point = platform::gui::Point;
using MoveVar = ValueVar<9611>;

// Stands in for a window: it keeps the part's redraw and cursor requests in call order, so a test
// can check what an edit asked of its view.
struct RecordingView : UnitView {
    void InvalidateRect(const UnitRect& r) override { invalidated.push_back(r); }
    void SetCursor(int id) override { cursors.push_back(id); }
    std::vector<UnitRect> invalidated;
    std::vector<int> cursors;
};

// The path (10, 20), (30, 20), (30, 50) with the times 5 and 7, its current
// point the first key point, as a load leaves it.
std::unique_ptr<CUnitMoveAnimal> ThreePoints()
{
    auto part = std::make_unique<CUnitMoveAnimal>();
    part->SetPath({{10, 20}, {30, 20}, {30, 50}}, {5, 7});
    // The current point is set here by hand, to the first key point.
    part->m_nCurX = 10;
    part->m_nCurY = 20;
    part->m_rect = part->PathBounds();
    // The commit comes after the points and the rectangle are in place, because Move and
    // RestoreRect work from the committed copy. Committing earlier would have them start from an
    // older path.
    part->CommitRect();
    return part;
}

// Gives the bytes the part adds to a build at the given coordinate width. Each call has its own
// settings and its own build, so unit indices from one call do not carry over into the next.
Bytes Download(CUnit& part, int coordBits)
{
    panel::PanelSettings settings;
    settings.SetCoordBits(coordBits);
    settings.SetColorBits(16);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    platform::ByteWriter out;
    WritePartDownload(part, out, ctx); // refuses a size other than the bytes written
    return out.take();
}

// ---- Entry and editing ---------------------------------------------------------------

TEST(MoveAnimalEntry, ADoubleClickEndsThePathWithTheSegmentLengthsAsTimes)
{
    CUnitMoveAnimal part;
    int state = 1;
    // The segments are (0, 0) to (30, 40), which is 50 long, and (30, 40) to (30, 100), which is
    // 60 long.
    for (Point p : {Point{0, 0}, Point{30, 40}, Point{30, 100}}) {
        part.BeginCreate(p.x, p.y);
        // Set again before each call, so the check below sees what this EndCreate left and not an
        // earlier result.
        state = 1;
        part.EndCreate(nullptr, p.x, p.y, &state);
        EXPECT_EQ(state, 1); // a placed point keeps the entry going
        EXPECT_EQ(part.m_rect, part.PathBounds());
    }
    // The double click lands on the last placed point and adds no further one: three points give
    // two times, where a fourth point would bring a third time of 0.
    part.EndCreateByDblClk(nullptr, 30, 100, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(part.m_steps, (std::vector<uint16_t>{50, 60}));
    // A rectangle is x, y, width and height, here 30 - 0 and 100 - 0.
    EXPECT_EQ(part.m_rect, (UnitRect{0, 0, 30, 100}));
    EXPECT_EQ(part.m_rcCommit, part.m_rect);
    EXPECT_EQ(part.m_commitPoints, part.m_points);
    // Ending the entry puts the current point on the first key point, not on the one placed last.
    EXPECT_EQ(part.m_nCurX, 0);
    EXPECT_EQ(part.m_nCurY, 0);
}

TEST(MoveAnimalEntry, ASegmentsTimeIsItsLengthRoundedToTheNearestPixel)
{
    CUnitMoveAnimal part;
    part.BeginCreate(0, 0);
    part.BeginCreate(1, 1);  // 1.414 -> 1
    part.BeginCreate(2, 3);  // 2.236 -> 2
    // A point placed twice stays in the path as a segment of time 0. Merging the two would leave
    // six times for the eight points placed here instead of seven.
    part.BeginCreate(2, 3);  // 0
    part.BeginCreate(5, 7);  // 5
    part.BeginCreate(6, 8);  // 1.414 -> 1
    part.BeginCreate(8, 9);  // 2.236 -> 2
    // This segment alone tells rounding from cutting off, which would give 2. The 1.414 and 2.236
    // segments rule out rounding up.
    part.BeginCreate(10, 11); // 2.828 -> 3
    int state = 1;
    part.EndCreateByDblClk(nullptr, 10, 11, &state);
    EXPECT_EQ(part.m_steps, (std::vector<uint16_t>{1, 2, 0, 5, 1, 2, 3}));
}

TEST(MoveAnimalEntry, AnyOtherStateEndsTheEntryWithACommit)
{
    auto part = ThreePoints();
    part->BeginCreate(70, 80);
    // 2 stands for a value other than the 1 that keeps the entry going.
    int state = 2;
    part->EndCreate(nullptr, 70, 80, &state);
    EXPECT_EQ(state, 0);
    // The fourth point, placed by BeginCreate above, is part of the commit.
    EXPECT_EQ(part->m_commitPoints.size(), 4u);
}

TEST(MoveAnimalEntry, TheRubberBandIsDrawnInvertingAndErasedByTheNextOne)
{
    platform::gui::Bitmap picture(60, 60, 32);
    platform::gui::Canvas dc(picture);
    // The ground is white so that an inverting line shows as black pixels that can be counted.
    dc.FillRect({0, 0, 60, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    CUnitMoveAnimal part;
    part.BeginCreate(5, 5);
    using platform::gui::testing::CountPixels;
    // Rectangles here are left, top, right, bottom, so each strip is one pixel thick. Both leave
    // out the start (5, 5), which the two bands share.
    const platform::gui::Rect row{6, 5, 50, 6};
    const platform::gui::Rect column{5, 6, 6, 50};
    part.DrawCreating(dc, 50, 5);
    EXPECT_GT(CountPixels(picture, platform::gui::kBlack, row), 10);
    // The call first draws the old band again, which inverts its pixels back to white, and then
    // draws the new one. It therefore depends on the end point kept from the call before.
    part.DrawCreating(dc, 5, 50);
    EXPECT_EQ(CountPixels(picture, platform::gui::kBlack, row), 0);
    EXPECT_GT(CountPixels(picture, platform::gui::kBlack, column), 10);
    // SetLineMode returns the mode it replaces, so the answer shows the mode DrawCreating left
    // behind.
    EXPECT_EQ(dc.SetLineMode(platform::gui::LineMode::CopyPen), platform::gui::LineMode::CopyPen); // restored
}

TEST(MoveAnimalEditing, MoveOffsetsEveryKeyPointAndRestoreBringsThemBack)
{
    auto part = ThreePoints();
    RecordingView view;
    // The offset is the difference of the two positions: 105 - 100 = 5 and 97 - 100 = -3, which
    // takes (10, 20) to (15, 17). The rectangle and the current point shift with the key points,
    // and the size stays 20 by 30.
    part->Move(&view, 100, 100, 105, 97);
    EXPECT_EQ(part->m_points, (std::vector<Point>{{15, 17}, {35, 17}, {35, 47}}));
    EXPECT_EQ(part->m_rect, (UnitRect{15, 17, 20, 30}));
    EXPECT_EQ(part->m_nCurX, 15);
    EXPECT_EQ(part->m_nCurY, 17);
    EXPECT_EQ(view.cursors, std::vector<int>{kCursorSizeAll});
    EXPECT_FALSE(view.invalidated.empty());
    // The offset (1, 1) gives (11, 21) from the committed point; added to the moved one it would
    // give (16, 18). A drag can thus pass its total offset on every mouse move without the steps
    // adding up.
    part->Move(&view, 100, 100, 101, 101); // from the committed places again, not the moved ones
    EXPECT_EQ(part->m_points.front(), (Point{11, 21}));
    // Nothing was committed since the drag began, so the points go back along with the rectangle.
    part->RestoreRect();
    EXPECT_EQ(part->m_points, (std::vector<Point>{{10, 20}, {30, 20}, {30, 50}}));
    EXPECT_EQ(part->m_rect, (UnitRect{10, 20, 20, 30}));

    // A locked part ignores the move.
    part->m_bLocked = true;
    part->Move(nullptr, 0, 0, 9, 9);
    EXPECT_EQ(part->m_points.front(), (Point{10, 20}));
    // Unlocked first, so that the unchanged rectangle below comes from the missing grips and not
    // from the lock.
    part->m_bLocked = false;
    part->DragHandle(nullptr, 0, 0, 9, 9, kGripBottomRight); // no grips
    EXPECT_EQ(part->m_rect, (UnitRect{10, 20, 20, 30}));
}

TEST(MoveAnimalEditing, TheMoveCursorShowsInsideTheBoundsRightAndBottomLeftOut)
{
    auto part = ThreePoints();
    // The bounds start at (10, 20) and measure 20 by 30, so x runs from 10 to 29 and y from 20 to
    // 49. The point (30, 30) lies on the path's second segment and still shows no move cursor,
    // because that segment runs along the right edge.
    const struct {
        int x, y, cursor;
    } cases[] = {{10, 20, kCursorSizeAll}, {29, 49, kCursorSizeAll}, {30, 30, 0},
                 {20, 50, 0},              {9, 30, 0},               {20, 19, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(part->GetCursorAt(c.x, c.y), c.cursor) << c.x << ", " << c.y;
    EXPECT_EQ(CUnitMoveAnimal().GetCursorAt(0, 0), 0); // an empty path has an empty rectangle
}

TEST(MoveAnimalEditing, TheDottedPathIsDrawnShownOrNot)
{
    auto part = ThreePoints();
    // Turning m_bShow off does not hide the path in this drawing.
    part->m_bShow = false;
    platform::gui::Bitmap picture(60, 60, 32);
    platform::gui::Canvas dc(picture);
    dc.FillRect({0, 0, 60, 60}, platform::gui::Brush::Solid(platform::gui::kWhite));
    part->Draw(dc, 0);
    // Each strip covers one segment, 20 pixels across and 30 down. The limits are well below that,
    // since a dotted line leaves gaps.
    EXPECT_GT(platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {10, 20, 30, 21}), 5);
    EXPECT_GT(platform::gui::testing::CountPixels(picture, platform::gui::kBlack, {30, 20, 31, 50}), 8);
}

// ---- Ports ------------------------------------------------------------------------------

TEST(MoveAnimalPorts, TheSignalsGiveTheirLinksOrConstantsAndTheOutputsNoValue)
{
    CUnitMoveAnimal part;
    std::vector<PortInfo> infos;
    part.GetPortInfo(infos);
    EXPECT_EQ(infos, (std::vector<PortInfo>{{58000, 1}, {58001, 1}, {68, 9}, {25, 9}, {58002, 10}}));

    // Ports 2 and 3 are the permit and reset signals, and a new part has them at 1 and 0. Without
    // a link the constant is given with the kind Input.
    const struct {
        int port, kind;
        int64_t value;
    } unlinked[] = {{2, ValueKind::Input, 1}, {3, ValueKind::Input, 0}};
    for (const auto& c : unlinked) {
        const Value v = part.GetPortValue(c.port);
        EXPECT_EQ(v.kind, c.kind) << c.port;
        ASSERT_NE(v.AsInteger(), nullptr);
        EXPECT_EQ(*v.AsInteger(), c.value);
    }
    for (int port : {0, 1, 4})
        EXPECT_EQ(part.GetPortValue(port).kind, ValueKind::NoValue) << port;
    // Port 5 is the first index past the end. Invalid keeps a wrong index apart from a port that
    // exists but has no value.
    EXPECT_EQ(part.GetPortValue(5).kind, ValueKind::Invalid);

    // The part takes ownership of the variable; the pointer is kept only to change its value
    // later.
    auto* var = static_cast<MoveVar*>(part.AppendAttached(std::make_unique<MoveVar>()));
    var->value = Value::Integer(ValueKind::Word, 7);
    part.m_linkReset.var = var;
    // A linked value passes through with its own kind, so Word here shows that the link was used
    // and not the constant.
    EXPECT_EQ(part.GetPortValue(3).kind, ValueKind::Word);
    var->value = Value::None(ValueKind::None); // the link gives nothing: the constant again
    EXPECT_EQ(part.GetPortValue(3).kind, ValueKind::Input);
}

// ---- Saved record ------------------------------------------------------------------------

Bytes BaseRecord()
{
    // The class type overwrites the first four bytes, low byte first. The rest is the default
    // base, so a part compared with this record must have its base fields at their defaults.
    Bytes base = DefaultTextBaseRecord();
    const Bytes type = Le32(CUnitMoveAnimal::kClassType);
    std::copy(type.begin(), type.end(), base.begin());
    return base;
}

// Null means that the bytes were refused, that some were left over, or that they held another
// class. The error text is filled in by the reader alone, so it can be empty in the last two
// cases.
std::unique_ptr<CUnitMoveAnimal> ReadMoveAnimal(const Bytes& bytes, std::string* error = nullptr)
{
    size_t pos = 0;
    std::unique_ptr<CUnit> unit = BytesToUnit(bytes, pos, error);
    if (!unit || pos != bytes.size() || !dynamic_cast<CUnitMoveAnimal*>(unit.get()))
        return nullptr;
    // The class was checked above, so the cast holds; release hands the one ownership over to the
    // new pointer.
    return std::unique_ptr<CUnitMoveAnimal>(static_cast<CUnitMoveAnimal*>(unit.release()));
}

TEST(MoveAnimalRecord, ThePathIsSavedAsTheBlockLaysItOutAndReadBack)
{
    auto part = ThreePoints();
    // All three values differ from those of a new part (1, 0 and 1), so a field that is not saved
    // or not read shows up as its default. The block stores repeat before reset, while the
    // download record has reset first.
    part->m_nPermitValue = 0;
    part->m_nResetValue = 1;
    part->m_bRepeat = 0;
    part->m_rect = {};  // the base record of a new part
    const Bytes expected = Concat({
        BaseRecord(),
        {0x00, 0x00},                                  // class version 0
        {0x00, 0x00, 0x01},                            // permit, repeat, reset
        Le32(3),                                       // point count
        Le32(10), Le32(20), Le32(30), Le32(20), Le32(30), Le32(50), // points
        {0x05, 0x00, 0x07, 0x00},                      // steps
        kUnboundLink, kUnboundLink,                    // permit and reset links
    });
    const Bytes saved = UnitToBytes(*part);
    EXPECT_EQ(saved, expected);

    auto back = ReadMoveAnimal(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_points, part->m_points);
    EXPECT_EQ(back->m_steps, part->m_steps);
    EXPECT_EQ(back->m_nPermitValue, 0);
    EXPECT_EQ(back->m_nResetValue, 1);
    EXPECT_EQ(back->m_bRepeat, 0);
    // The block has no field for the current point, so loading has to derive it from the path.
    EXPECT_EQ(back->m_nCurX, 10); // the first key point
    EXPECT_EQ(back->m_nCurY, 20);
    // Saving the part again must give the same bytes. A load that worked out the saved rectangle
    // from the points would fail here, as the record holds an empty one.
    EXPECT_EQ(UnitToBytes(*back), saved);
}

TEST(MoveAnimalRecord, OnePointSavesNoStep)
{
    CUnitMoveAnimal part;
    part.SetPath({{7, 9}}, {});
    const Bytes saved = UnitToBytes(part);
    // There is one step fewer than there are points, so the links follow the single point
    // directly.
    const Bytes tail = Concat({Le32(1), Le32(7), Le32(9), kUnboundLink, kUnboundLink});
    // Keeps the start of the comparison below inside the saved bytes.
    ASSERT_GT(saved.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), saved.end() - static_cast<long>(tail.size())));
    auto back = ReadMoveAnimal(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->m_steps.empty());
}

TEST(MoveAnimalRecord, AnEmptyPathReadsBackAndIsRefusedAtDownload)
{
    // With a count of 0 there are no steps either; the rule of one fewer than the points must not
    // go below zero.
    const Bytes record = Concat({BaseRecord(), {0x00, 0x00, 0x01, 0x01, 0x00}, Le32(0), kUnboundLink, kUnboundLink});
    auto part = ReadMoveAnimal(record);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->m_points.empty());
    EXPECT_TRUE(part->m_steps.empty());
    EXPECT_EQ(UnitToBytes(*part), record);
    // The name is set so that the message can be checked for both the class and the part it
    // concerns.
    part->m_strName = "Conveyor";
    try {
        Download(*part, 16);
        // Reached only if Download did not throw. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "an empty path was downloaded";
    } catch (const DownloadError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Move Animal\" part \"Conveyor\""), std::string::npos) << e.what();
    }
}

TEST(MoveAnimalRecord, ANewerBlockAndACountPastTheRecordAreRefused)
{
    // 2^31 points of eight bytes come to 2^34 bytes, which wraps to 0 in 32 bits, so a product of
    // that width would let the count pass. In the last row two points need one step of two bytes,
    // and only one byte is there.
    const struct {
        const char* what;
        Bytes block;
        const char* message;
    } cases[] = {
        {"block version 1", Concat({{0x01, 0x00, 0x01, 0x01, 0x00}, Le32(0), kUnboundLink, kUnboundLink}),
         "Move Animal"},
        {"a count of 2^31 points", Concat({{0x00, 0x00, 0x01, 0x01, 0x00}, Le32(0x80000000u), Le32(1), Le32(2)}),
         "count"},
        {"steps cut short", Concat({{0x00, 0x00, 0x01, 0x01, 0x00}, Le32(2), Le32(1), Le32(2), Le32(3), Le32(4), {0x05}}),
         ""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ReadMoveAnimal(Concat({BaseRecord(), c.block}), &error), nullptr) << c.what;
        // An empty message is found in every string, so the last row checks the refusal alone.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

// ---- Download record -----------------------------------------------------------------------

TEST(MoveAnimalDownload, AThreePointPathAtEachCoordinateWidth)
{
    // This part is the same at all three widths: the current point keeps two bytes for each
    // coordinate even when the path uses one or four.
    const Bytes head = {0x55, 0x00,             // code, mode
                        0x00, 0x00, 0x00,       // no members, no attached units
                        0x0A, 0x00, 0x14, 0x00, // current X and Y, two bytes each
                        0x01, 0x00, 0x01,       // permit, reset, repeat
                        0x00, 0x00,             // current step
                        0x03, 0x00};            // point count
    // Only the first point is absolute. Each later one is stored as its distance from the point
    // before and the segment's time: (30, 20) becomes 20, 0, 5 and (30, 50) becomes 0, 30, 7.
    const struct {
        int bits;
        Bytes path;
    } cases[] = {
        {8, {0x0A, 0x14, /**/ 0x14, 0x00, 0x05, 0x00, /**/ 0x00, 0x1E, 0x07, 0x00}},
        {16, {0x0A, 0x00, 0x14, 0x00, /**/ 0x14, 0x00, 0x00, 0x00, 0x05, 0x00, /**/ 0x00, 0x00, 0x1E, 0x00, 0x07, 0x00}},
        {32, Concat({Le32(10), Le32(20), /**/ Le32(20), Le32(0), {0x05, 0x00}, /**/ Le32(0), Le32(30), {0x07, 0x00}})},
    };
    for (const auto& c : cases) {
        auto part = ThreePoints();
        EXPECT_EQ(Download(*part, c.bits), Concat({head, c.path})) << c.bits << " bits";
    }
    auto part = ThreePoints();
    // The head takes 16 bytes, the first point 4, and each of the two segments 6 (two distances
    // and a time), 32 in all.
    EXPECT_EQ(Download(*part, 16).size(), 2u + 3 + 4 + 3 + 2 + 2 + 4 + 2 * 6);
}

TEST(MoveAnimalDownload, OnePointDownloadsCountOneWithoutSegments)
{
    CUnitMoveAnimal part;
    part.SetPath({{7, 9}}, {});
    part.m_nCurX = 7;
    part.m_nCurY = 9;
    // Two different bytes show the order: the step is written low byte first, as 02 01.
    part.m_nCurStep = 0x0102;
    EXPECT_EQ(Download(part, 16), (Bytes{0x55, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x09, 0x00, 0x01, 0x00, 0x01,
                                         0x02, 0x01, 0x01, 0x00, 0x07, 0x00, 0x09, 0x00}));
}

TEST(MoveAnimalDownload, ABoundSignalCarriesBothOperandsAndTheModeFollowsTheLinks)
{
    auto part = ThreePoints();
    CUnit* var = part->AppendAttached(std::make_unique<MoveVar>());
    // One bound signal changes the layout for both: each constant is now followed by an operand.
    // The bound one is 01 and the index 1 in two bytes, the unbound one a single 00. With mode 00
    // the operands are left out entirely.
    part->m_linkPermit.var = var;
    const Bytes tail = {0x00, 0x00, 0x03, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x14, 0x00, 0x00,
                        0x00, 0x05, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x07, 0x00};
    EXPECT_EQ(Download(*part, 16), Concat({{0x55, 0xFF},                  // code, mode: a signal is bound
                                           {0x00, 0x00, 0x01},            // no members, one attached unit
                                           {kValueVarCode, 0x00, 0x00, 0x00, 0x00}, // the variable (index 1)
                                           {0x0A, 0x00, 0x14, 0x00},      // current X and Y
                                           {0x01, 0x01, 0x01, 0x00},      // permit and its variable operand
                                           {0x00, 0x00},                  // reset, unbound operand
                                           {0x01},                        // repeat
                                           tail}));
    // Either link alone turns the mode to FF, and it returns to 00 once both are cleared.
    part->m_linkPermit.Clear();
    part->m_linkReset.var = var;
    EXPECT_EQ(Download(*part, 16)[1], 0xFF);
    part->m_linkReset.Clear();
    EXPECT_EQ(Download(*part, 16)[1], 0x00);
}

TEST(MoveAnimalDownload, TheCurrentPointIsItsLowWordAtEveryWidth)
{
    auto part = ThreePoints();
    part->m_nCurX = 0x12345;
    part->m_nCurY = -2;
    const Bytes bytes = Download(*part, 32);
    // Five bytes come before the current point: code, mode and the three for members and attached
    // units. 0x12345 keeps 0x2345, and -2 becomes 0xFFFE.
    EXPECT_EQ(Bytes(bytes.begin() + 5, bytes.begin() + 9), (Bytes{0x45, 0x23, 0xFE, 0xFF}));
}

TEST(MoveAnimalRegistry, TheClassIsRegisteredWithItsNameAndPorts)
{
    // The test registers nothing itself, so the class has to be in the registry already when the
    // test starts.
    const UnitClassDescriptor* d = UnitRegistry::Global().Find(CUnitMoveAnimal::kClassType);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nameStringId, 57998);
    EXPECT_EQ(d->ports.size(), 5u);
    EXPECT_EQ(CUnitMoveAnimal().GetName(), "Move Animal");
    EXPECT_EQ(CUnitMoveAnimal().GetType(), 0x8102);
}

} // namespace
