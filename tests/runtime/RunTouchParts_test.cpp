// The touch key, the touch table and the containers read from records
// worked out from their writers, to the last byte; the key's press and
// release road (the click, the pressed unit, the look of the next cycle,
// the actions handed to the workers or run at once), the table's scrolling,
// hit test, selection and cell drawing, and the containers' choice of
// children and how they carry them along a linked position and size.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <tuple>

#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "common/records/RecordCodes.h"
#include "common/records/RecordError.h"
#include "runtime/RunGroup.h"
#include "runtime/RunKey.h"
#include "runtime/RunTable.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;

// The coordinate-bearing records below are written in this form, and the fixture sets the panel
// data up with the same one. Change it in one place only and reader and writer no longer agree on
// the record layout.
const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr uint8_t kCellType = 0x71;

// A child that logs its runs with the table's row and column being drawn,
// records its moves and scales, and answers 0 when its id is in `zeros`.
struct CellLog {
    std::vector<std::tuple<int, int, int>> runs; // id, row drawn, column drawn
    std::set<int> zeros;
    CRunUnit* table = nullptr;
};

class CellProbe : public CRunUnit {
public:
    CellProbe(int id, CellLog& log) : m_id(id), m_log(log) {}
    bool GetProperty(int, CRunValue*) override { return false; }
    void Move(int dx, int dy) override { moves.emplace_back(dx, dy); }
    void Scale(double sx, double sy) override { scales.emplace_back(sx, sy); }
    // The probe asks the table for attributes 5 and 6 while it is being drawn, so the log keeps
    // what a child can see at that moment. The run is logged before the answer is chosen, so a
    // child that answers 0 still appears in `runs`.
    int Execute(RunContext*, gui::Canvas*, CRunValue*) override
    {
        CRunValue row, column;
        if (m_log.table) {
            m_log.table->GetProperty(5, &row);
            m_log.table->GetProperty(6, &column);
        }
        m_log.runs.emplace_back(m_id, row.GetLong(), column.GetLong());
        return m_log.zeros.count(m_id) ? 0 : 1;
    }
    std::vector<std::pair<int, int>> moves;
    std::vector<std::pair<double, double>> scales;

private:
    int m_id;
    // Held by reference, so the probes of a test write into one log and their order across
    // children can be compared.
    CellLog& m_log;
};

Bytes Cell() { return RunRecord(kCellType); }
std::vector<Bytes> Cells(size_t n) { return std::vector<Bytes>(n, Cell()); }

// Registers the probe as the cell type, so that loading a record fills its child slots with probes
// that log to `log`. Tests tell children apart by id alone, which works because ids are given out
// in creation order.
class TouchPartTest : public PartRecordTest {
protected:
    TouchPartTest()
    {
        UsePanelOfForm(data, kForm);
        // The id is taken when the loader creates the cell, so the first child of the first record
        // loaded is 0, the next 1, and so on. A second record loaded in the same test goes on
        // counting unless the test sets `nextId` back.
        registry.Register(kCellType, [this] { return std::unique_ptr<CRunUnit>(new CellProbe(nextId++, log)); });
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& run : log.runs)
            ids.push_back(std::get<0>(run));
        return ids;
    }

    CellLog log;
    int nextId = 0;
};

// ---- Touch key ------------------------------------------------------------------------------

// x 10, y 20, height 30, width 40; the four children are cells 0 to 3.
Bytes KeyRecord(size_t children = 4)
{
    // Four is the one child count the key accepts here; the parameter is there so that a test can
    // write a wrong count.
    return RunRecord(code::TouchKey, false, Cells(children), {}, kForm).Coord(10).Coord(20).Coord(30).Coord(40);
}

TEST_F(TouchPartTest, AKeyReadsItsPositionAndAnswersItsEdgesAndPressedFlag)
{
    CRunUnit& key = Load(KeyRecord());
    // The record stores height and width, but attributes 2 and 3 answer the far edges: 20 + 30 =
    // 50 and 10 + 40 = 50. Attribute 4 is the pressed flag, 0 before a press.
    ExpectAttributes(key, {{0, 10}, {1, 20}, {2, 50}, {3, 50}, {4, 0}});
    CRunValue v;
    EXPECT_FALSE(key.GetProperty(5, &v));
}

TEST_F(TouchPartTest, AKeyWithAnotherChildCountIsRefused)
{
    // Zero is refused as well, unlike the table, which loads without children.
    for (size_t count : {0u, 3u, 5u}) {
        SCOPED_TRACE(count);
        const Bytes bytes = KeyRecord(count);
        platform::ByteReader in(bytes);
        RunLoad load(in, registry, data);
        EXPECT_THROW(CreateRunUnit(load), records::RecordFormatError);
    }
}

TEST_F(TouchPartTest, AKeyIsHitInsideItsRectangleAtTheHoldersOrigin)
{
    auto& key = static_cast<CRunKey&>(Load(KeyRecord()));
    // The near edges belong to the key and the far ones do not: x 10 to 49 and y 20 to 49 hit,
    // while x 50 misses. A hit answers {0, 0}, since a key has no cells, and a miss {-1, -1}.
    EXPECT_EQ(key.HitTest(&ctx, 10, 20), (gui::Point{0, 0}));
    EXPECT_EQ(key.HitTest(&ctx, 49, 49), (gui::Point{0, 0}));
    EXPECT_EQ(key.HitTest(&ctx, 50, 30), (gui::Point{-1, -1}));
    EXPECT_EQ(key.HitTest(&ctx, 9, 30), (gui::Point{-1, -1}));
    // With the holder at 100, 5 the key covers x from 110 and y from 25. The point 15, 30, which
    // lay inside it before, now misses, and 110, 25 is its new top left corner.
    screen.m_nLeft = 100;
    screen.m_nTop = 5;
    EXPECT_EQ(key.HitTest(&ctx, 15, 30), (gui::Point{-1, -1}));
    EXPECT_EQ(key.HitTest(&ctx, 110, 25), (gui::Point{0, 0}));
}

TEST_F(TouchPartTest, APressClicksHandsThePressActionToAWorkerAndShowsThePressedLook)
{
    auto& key = static_cast<CRunKey&>(Load(KeyRecord()));
    EXPECT_EQ(key.Execute(&ctx, nullptr, nullptr), 1);
    EXPECT_EQ(Ids(), (std::vector<int>{0})) << "released look";
    // Running the key also enters it in the touch list being built.
    EXPECT_EQ(ctx.touchListBuilt, (std::vector<CRunTouchUnit*>{&key}));
    // Cleared first, so that the wait below can succeed only if the press sets the event. Waiting
    // 0 milliseconds just polls it.
    ctx.beepEvent.Reset();
    const gui::Point hit{0, 0};
    key.OnPress(&ctx, &hit);
    EXPECT_TRUE(ctx.beepEvent.WaitFor(std::chrono::milliseconds(0))) << "the key click";
    EXPECT_EQ(ctx.pressedUnit.load(), &key);
    EXPECT_EQ(ctx.workers[0].unit, key.m_children[CRunKey::kPressAction].get());
    EXPECT_EQ(ctx.workers[0].value, 0);
    ExpectAttributes(key, {{4, 1}});
    // The press itself draws nothing; it changes the flag, and the next Execute picks child 1
    // instead of child 0.
    key.Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1})) << "pressed look in the next cycle";

    key.OnRelease(&ctx);
    EXPECT_EQ(ctx.pressedUnit.load(), nullptr);
    // The first worker slot still holds the press action, so the release action goes into the
    // second.
    EXPECT_EQ(ctx.workers[1].unit, key.m_children[CRunKey::kReleaseAction].get());
    ExpectAttributes(key, {{4, 0}});
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1})) << "no action runs on the pressing thread";
}

TEST_F(TouchPartTest, ReleaseNowRunsTheReleaseActionAtOnceAndAnswersTheLooksResult)
{
    auto& key = static_cast<CRunKey&>(Load(KeyRecord()));
    const gui::Point hit{0, 0};
    key.OnPress(&ctx, &hit);
    // Child 2 is the release action. Making it answer 0 shows that its answer is what ends up in
    // m_nReleaseResult. Unlike OnRelease, ReleaseNow runs it on the calling thread, so the log has
    // it as soon as the call returns.
    log.zeros = {2};
    key.ReleaseNow(&ctx);
    EXPECT_EQ(Ids(), (std::vector<int>{2}));
    EXPECT_EQ(key.m_nReleaseResult, 0);
    EXPECT_EQ(ctx.pressedUnit.load(), nullptr);
    // Child 0 is the look of a key that is no longer pressed, so now Execute's own answer is
    // tested rather than the action's.
    log.zeros = {0};
    EXPECT_EQ(key.Execute(&ctx, nullptr, nullptr), 0) << "the released look's answer";
}

// ---- Touch table ----------------------------------------------------------------------------

struct TableShape {
    // Tests fill this with brace lists such as {true, true, true, 6, 2, {20}}, so the order of the
    // members matters: swapping two flags would compile and quietly change the tables under test.
    bool header = false, number = false, fixed = false;
    int rows = 10, visible = 4;
    std::vector<int> widths{20, 30};
};

// Counts the children a table of this shape must have: one action, then the cells of each column
// with a header cell if there is a header. Number and data columns have a cell for each visible
// row, the fixed column one for each row of the table. With all three flags and the default sizes
// that is 1 + (1 + 4) + (1 + 10) + 2 * (1 + 4) = 27; with no flags, 1 + 2 * 4 = 9.
size_t TableChildren(const TableShape& s)
{
    const size_t header = s.header ? 1 : 0;
    const size_t visible = static_cast<size_t>(s.visible);
    return 1 + (s.number ? header + visible : 0) + (s.fixed ? header + static_cast<size_t>(s.rows) : 0)
         + s.widths.size() * (header + visible);
}

// x 100, y 50, height 200, width 300; header 12, number column 8, fixed
// column 16, unused byte 0xAB, row height 10.
Bytes TableRecord(const TableShape& s, size_t children)
{
    RunRecord r(code::Table, false, Cells(children), {}, kForm);
    // The header height and both side column widths are written even when their flags are 0, so
    // the flags never shift the fields behind them. The number of widths comes before the widths
    // themselves.
    r.Coord(100).Coord(50).Coord(200).Coord(300).U16(static_cast<uint16_t>(s.rows))
        .U16(static_cast<uint16_t>(s.visible)).U8(s.header).Coord(12).U8(s.number).Coord(8).U8(s.fixed).Coord(16)
        .U8(0xAB).Coord(10).U16(static_cast<uint16_t>(s.widths.size()));
    for (int w : s.widths)
        r.U16(static_cast<uint16_t>(w));
    return r;
}

Bytes TableRecord(const TableShape& s) { return TableRecord(s, TableChildren(s)); }

TEST_F(TouchPartTest, ATableReadsItsRecordWithAndWithoutHeaderNumberAndFixedColumns)
{
    // The three low bits of the counter switch header, number and fixed column, which covers all
    // eight combinations.
    for (int flags = 0; flags < 8; ++flags) {
        const TableShape s{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
        SCOPED_TRACE(flags);
        auto& table = static_cast<CRunTable&>(Load(TableRecord(s)));
        EXPECT_EQ(table.m_children.size(), TableChildren(s));
        // Attributes 2 and 3 are the stored height and width here, not edges as with the key.
        // Attribute 7 answers the header height even when the table has no header.
        ExpectAttributes(table, {{0, 100}, {1, 50}, {2, 200}, {3, 300}, {4, 0}, {7, 12}, {8, 10}});
        EXPECT_EQ(table.m_nRows, 10);
        EXPECT_EQ(table.m_nVisibleRows, 4);
        EXPECT_EQ(table.m_byUnused, 0xAB);
        EXPECT_EQ(table.m_columnWidths, (std::vector<int>{20, 30}));
        CRunValue v;
        // Attribute 15 is the first number beyond those the table answers; 14 is still valid once
        // a cell is selected.
        EXPECT_FALSE(table.GetProperty(15, &v));
    }
}

TEST_F(TouchPartTest, ALinkedTableHitTestsAtItsOperandsPosition)
{
    // x bound to the value unit, the table's only sub-unit; y unbound.
    const TableShape s{};
    const size_t children = TableChildren(s);
    RunRecord r(code::Table, true, Cells(children), {RunRecord(kValueType)}, kForm);
    // Units are numbered with the table as 0, its nine children as 1 to 9 and the value unit as
    // 10. In a linked table only x and y carry a binding after the stored value; height and width
    // have none, unlike in the containers.
    r.Coord(100).UnitRef(static_cast<uint16_t>(1 + children)).Coord(50).Unbound().Coord(200).Coord(300)
        .U16(10).U16(4).U8(0).Coord(12).U8(0).Coord(8).U8(0).Coord(16).U8(0).Coord(10).U16(2).U16(20).U16(30);
    operandValue = Long(0);
    size_t fixups = 0;
    auto& table = static_cast<CRunTable&>(Load(r, &fixups));
    // One reference needs resolving, the one from x; an unbound y adds none.
    EXPECT_EQ(fixups, 1u);
    // The attributes still answer the stored x of 100, although the hit test below works from the
    // operand's 0.
    ExpectAttributes(table, {{0, 100}, {1, 50}});
    EXPECT_EQ(table.HitTest(&ctx, 5, 55), (gui::Point{0, 0})) << "x from the operand";
    // With x at 0 the two columns end at 20 + 30 = 50, so 105 is past them, while y 55 is still in
    // row 0.
    EXPECT_EQ(table.HitTest(&ctx, 105, 55), (gui::Point{-1, 0}));
}

TEST_F(TouchPartTest, ATableWithoutChildrenShowsNoCellsAndAWrongCountIsRefused)
{
    // No children at all is a valid table, even with all flags set; it draws nothing and answers
    // 1. Any other count must match exactly, so 26, 28 and 1 are refused where 27 is due.
    const TableShape s{true, true, true};
    auto& empty = static_cast<CRunTable&>(Load(TableRecord(s, 0)));
    EXPECT_EQ(empty.Execute(&ctx, nullptr, nullptr), 1);
    EXPECT_TRUE(log.runs.empty());
    for (size_t count : {TableChildren(s) - 1, TableChildren(s) + 1, size_t{1}}) {
        SCOPED_TRACE(count);
        const Bytes bytes = TableRecord(s, count);
        platform::ByteReader in(bytes);
        RunLoad load(in, registry, data);
        EXPECT_THROW(CreateRunUnit(load), records::RecordFormatError);
    }
}

TEST_F(TouchPartTest, ATableScrollsByPagesAndRowsWithinItsRows)
{
    auto& table = static_cast<CRunTable&>(Load(TableRecord({})));
    // A request takes effect in the next Execute, which also resets it, so one request scrolls
    // once.
    const auto scroll = [&](int request) {
        ctx.scrollRequest = request;
        table.Execute(&ctx, nullptr, nullptr);
        EXPECT_EQ(ctx.scrollRequest.load(), kScrollNone) << "the request is taken";
        return table.m_nFirstRow.load();
    };
    table.m_nFirstRow = 5;
    // Ten rows with four visible allow a first row of 6 at most. A page is four rows: 5 + 4 = 9 is
    // cut to 6, then 6 - 4 = 2, and 2 - 4 is held at 0.
    EXPECT_EQ(scroll(kScrollPageDown), 6);
    EXPECT_EQ(scroll(kScrollPageUp), 2);
    EXPECT_EQ(scroll(kScrollPageUp), 0);
    EXPECT_EQ(scroll(kScrollPageUp), 0);
    EXPECT_EQ(scroll(kScrollLineUp), 0);
    EXPECT_EQ(scroll(kScrollLineDown), 1);
    table.m_nFirstRow = 6;
    EXPECT_EQ(scroll(kScrollLineDown), 6);
    EXPECT_EQ(scroll(kScrollNone), 6);
}

TEST_F(TouchPartTest, ATableAnswersTheCellUnderThePointButNoCellInItsHeaderOrSideColumns)
{
    auto& table = static_cast<CRunTable&>(Load(TableRecord({true, true, true})));
    // Columns start at 100 + 8 + 16 = 124 (to 144, then to 174), rows at 50 + 12 = 62.
    const struct {
        // The answer is column first, then row, and a miss in one direction gives -1 in that
        // direction only. The right edge of a column still belongs to it, so 144 is column 0 and
        // 145 column 1, but rows end before their lower edge: 71 is row 0 and 72 row 1. Likewise y
        // 101 is row 3, and 102 is past the four visible rows.
        int x, y;
        gui::Point cell;
    } cases[] = {
        {124, 62, {0, 0}}, {144, 71, {0, 0}}, {145, 72, {1, 1}}, {174, 101, {1, 3}},
        {175, 70, {-1, 0}},  // past the last column
        {130, 102, {0, -1}}, // past the visible rows
        {130, 55, {0, -1}},  // the header row
        {110, 70, {-1, 0}},  // the number column
        {120, 70, {-1, 0}},  // the fixed column
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.HitTest(&ctx, c.x, c.y), c.cell) << c.x << "," << c.y;
    // In a window at another origin the table is hit at its own position.
    screen.m_nLeft = 100;
    // The same points must give the same cells, in contrast to the key, whose rectangle moves with
    // the holder's origin.
    screen.m_nTop = 5;
    for (const auto& c : cases)
        EXPECT_EQ(table.HitTest(&ctx, c.x, c.y), c.cell) << "in a window: " << c.x << "," << c.y;
    // Only a pointer that is not null is needed. The table is no such object, so nothing may call
    // through it, and it is cleared again before the test ends.
    CRunActInputdata* input = reinterpret_cast<CRunActInputdata*>(&table);
    ctx.keypadInput = input;
    EXPECT_EQ(table.HitTest(&ctx, 130, 70), (gui::Point{-1, -1})) << "a keypad input is active";
    ctx.keypadInput = nullptr;
}

TEST_F(TouchPartTest, TouchingACellSelectsItClicksAndHandsTheSelectionActionToAWorker)
{
    auto& table = static_cast<CRunTable&>(Load(TableRecord({true, true, true})));
    ctx.beepEvent.Reset();
    const gui::Point hit{1, 2};
    table.OnPress(&ctx, &hit);
    // Attributes 9 and 10 are the selected row and column, the reverse of the order in the hit
    // point. 11 to 14 are the cell's x, y, width and height: x is 124 + 20 = 144 and y is 62 + 2 *
    // 10 = 82.
    ExpectAttributes(table, {{9, 2}, {10, 1}, {11, 144}, {12, 82}, {13, 30}, {14, 10}});
    EXPECT_TRUE(ctx.beepEvent.WaitFor(std::chrono::milliseconds(0)));
    EXPECT_EQ(ctx.workers[0].unit, table.m_children.front().get());
    table.OnRelease(&ctx);
    table.ReleaseNow(&ctx);
    EXPECT_EQ(ctx.workers[1].unit, nullptr) << "a release does nothing";
}

TEST_F(TouchPartTest, ATableDrawsItsCellsWithTheRowAndColumnBeingDrawn)
{
    const TableShape s{true, true, true, 6, 2, {20}};
    auto& table = static_cast<CRunTable&>(Load(TableRecord(s)));
    log.table = &table;
    // The fixed column has a cell for each of the six rows, so first row 3 picks its cells 5 + 3 =
    // 8 and 9. The number and data columns have cells for the two visible rows only and use the
    // same ones at any scroll position. The row a cell sees is counted from the first visible one,
    // and -1 stands for a header row or a side column.
    table.m_nFirstRow = 3;
    EXPECT_EQ(table.Execute(&ctx, nullptr, nullptr), 1);
    // Ids: 0 action; 1 number header, 2-3 number cells; 4 fixed header,
    // 5-10 fixed cells; 11 column header, 12-13 column cells.
    const std::vector<std::tuple<int, int, int>> expected = {
        {1, -1, -1}, {2, 0, -1}, {3, 1, -1}, {4, -1, -1}, {8, 0, -1}, {9, 1, -1},
        {11, -1, 0}, {12, 0, 0}, {13, 1, 0}};
    EXPECT_EQ(log.runs, expected);
    log.runs.clear();
    // Child 8 is the first fixed cell drawn, so neither the second one nor the data column is
    // reached.
    log.zeros = {8};
    EXPECT_EQ(table.Execute(&ctx, nullptr, nullptr), 0) << "a cell answering 0 ends the drawing";
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 8}));
}

// ---- Containers ------------------------------------------------------------------------------

// x 10, y 20, height 30, width 100; linked: x and width bound to the value
// unit, the container's only sub-unit (unit 1 + children).
Bytes Container(uint8_t type, size_t children, bool linked, const std::function<void(RunRecord&)>& own = {})
{
    const uint16_t value = static_cast<uint16_t>(1 + children);
    RunRecord r(type, linked, Cells(children), linked ? std::vector<Bytes>{RunRecord(kValueType)} : std::vector<Bytes>{},
                kForm);
    r.Coord(10);
    if (linked)
        r.UnitRef(value);
    r.Coord(20);
    if (linked)
        r.Unbound();
    r.Coord(30);
    if (linked)
        r.Unbound();
    r.Coord(100);
    if (linked)
        r.UnitRef(value);
    if (own)
        own(r);
    return r;
}

TEST_F(TouchPartTest, ContainersReadTheirFieldsAndAnswerAttribute4)
{
    const std::function<void(RunRecord&)> cond = [](RunRecord& r) { r.U8(1); };
    // 515 is 2 * 256 + 3, so its two bytes differ and reading them in the wrong order would give
    // another index.
    const std::function<void(RunRecord&)> index = [](RunRecord& r) { r.U16(515); };
    CRunUnit& group = Load(Container(code::Group, 2, false));
    ExpectAttributes(group, {{0, 10}, {1, 20}, {2, 30}, {3, 100}});
    CRunValue v;
    EXPECT_FALSE(group.GetProperty(4, &v));
    ExpectAttributes(Load(Container(code::AlterIf, 2, false, cond)), {{4, false}});
    ExpectAttributes(Load(Container(code::AlterSwitch, 2, false, index)), {{4, 515}});
    operandValue = Long(10);
    // In a linked record the condition and the index have a binding of their own behind the stored
    // value, here left unbound.
    Load(Container(code::AlterIf, 1, true, [](RunRecord& r) { r.U8(0).Unbound(); }));
    Load(Container(code::AlterSwitch, 1, true, [](RunRecord& r) { r.U16(2).Unbound(); }));
}

TEST_F(TouchPartTest, ContainersChooseTheirChildren)
{
    // The log is emptied for each record, but `nextId` is not, so the caller sets it to 0 before
    // the next one; otherwise the expected ids would not match.
    const auto run = [&](const Bytes& bytes) {
        log.runs.clear();
        const int answer = Load(bytes).Execute(&ctx, nullptr, nullptr);
        return std::make_pair(answer, Ids());
    };
    const auto alterIf = [](uint8_t c) { return [c](RunRecord& r) { r.U8(c); }; };
    const auto alterSwitch = [](uint16_t i) { return [i](RunRecord& r) { r.U16(i); }; };
    using Seen = std::pair<int, std::vector<int>>;
    EXPECT_EQ(run(Container(code::Group, 3, false)), (Seen{1, {0, 1, 2}}));
    nextId = 0;
    EXPECT_EQ(run(Container(code::AlterIf, 1, false, alterIf(0))), (Seen{1, {}})) << "false, one child";
    nextId = 0;
    EXPECT_EQ(run(Container(code::AlterIf, 1, false, alterIf(1))), (Seen{1, {0}}));
    nextId = 0;
    EXPECT_EQ(run(Container(code::AlterIf, 2, false, alterIf(0))), (Seen{1, {1}})) << "false, two children";
    nextId = 0;
    // Index 3 is one past the last of three children. Nothing runs and the answer is still 1.
    EXPECT_EQ(run(Container(code::AlterSwitch, 3, false, alterSwitch(3))), (Seen{1, {}}));
    nextId = 0;
    // This stays set for the cases below. The same 0 from child 1 is swallowed by the switch, ends
    // the group before child 2, and is passed on by the condition.
    log.zeros = {1};
    EXPECT_EQ(run(Container(code::AlterSwitch, 3, false, alterSwitch(1))), (Seen{1, {1}})) << "its answer is not passed on";
    nextId = 0;
    EXPECT_EQ(run(Container(code::Group, 3, false)), (Seen{0, {0, 1}}));
    nextId = 0;
    EXPECT_EQ(run(Container(code::AlterIf, 2, false, alterIf(0))), (Seen{0, {1}}));
}

TEST_F(TouchPartTest, ALinkedGroupCarriesItsChildrenAlongOnce)
{
    operandValue = Long(10);
    CRunUnit& group = Load(Container(code::Group, 2, true));
    auto& value = static_cast<ValueUnit&>(*group.m_subUnits.front());
    auto& child = static_cast<CellProbe&>(*group.m_children.front());
    // The move is the difference, 15 - 10 = 5, and the scale the ratio, 15 / 100 = 0.15. The
    // unbound y and height give 0 and 1.0.
    value.value.SetLong(15); // x 10 -> 15, width 100 -> 15
    group.Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(child.moves, (std::vector<std::pair<int, int>>{{5, 0}}));
    EXPECT_EQ(child.scales, (std::vector<std::pair<double, double>>{{0.15, 1.0}}));
    // The group has taken over 15 as its own x and width, so the second run finds no difference.
    // Without that the children would move and shrink further in each cycle.
    group.Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(child.moves.size(), 1u) << "not again in the next cycle";
    EXPECT_EQ(child.scales.size(), 1u);
    ExpectAttributes(group, {{0, 15}, {3, 15}});
}

TEST_F(TouchPartTest, ALinkedWidthScalesTheChildrenOnceByTheRatio)
{
    operandValue = Long(100);
    // Only the width bound: x stays.
    RunRecord r(code::Group, true, Cells(1), {RunRecord(kValueType)}, kForm);
    // Unit 2 is the value unit, after the group as 0 and its single child as 1.
    r.Coord(10).Unbound().Coord(20).Unbound().Coord(30).Unbound().Coord(100).UnitRef(2);
    CRunUnit& group = Load(r);
    auto& value = static_cast<ValueUnit&>(*group.m_subUnits.front());
    auto& child = static_cast<CellProbe&>(*group.m_children.front());
    group.Execute(&ctx, nullptr, nullptr);
    EXPECT_TRUE(child.scales.empty()) << "the same width";
    value.value.SetLong(150);
    group.Execute(&ctx, nullptr, nullptr);
    // Run twice on purpose: the ratio 150 / 100 = 1.5 must be applied once and not build up.
    group.Execute(&ctx, nullptr, nullptr);
    EXPECT_EQ(child.scales, (std::vector<std::pair<double, double>>{{1.5, 1.0}}));
    EXPECT_TRUE(child.moves.empty());
}

TEST_F(TouchPartTest, AStoredWidthOf0TakesTheNewSizeWithoutScaling)
{
    // From a width of 0 there is no ratio to scale by, since 40 / 0 has no usable result. The
    // group takes the 40 and leaves its children as they are.
    operandValue = Long(0);
    RunRecord r(code::Group, true, Cells(1), {RunRecord(kValueType)}, kForm);
    r.Coord(10).Unbound().Coord(20).Unbound().Coord(30).Unbound().Coord(0).UnitRef(2);
    CRunUnit& group = Load(r);
    static_cast<ValueUnit&>(*group.m_subUnits.front()).value.SetLong(40);
    group.Execute(&ctx, nullptr, nullptr);
    EXPECT_TRUE(static_cast<CellProbe&>(*group.m_children.front()).scales.empty());
    ExpectAttributes(group, {{3, 40}});
}

TEST_F(TouchPartTest, MoveAndScaleReachEveryChildOfEveryContainer)
{
    for (uint8_t type : {code::Group, code::AlterIf, code::AlterSwitch}) {
        SCOPED_TRACE(int{type});
        CRunUnit& unit = Load(Container(type, 2, false, [type](RunRecord& r) {
            // Both types need their own field at the end of the record, or it would be too short
            // to load.
            if (type == code::AlterIf)
                r.U8(1);
            else if (type == code::AlterSwitch)
                r.U16(0);
        }));
        unit.Move(3, -4);
        unit.Scale(2.0, 0.5);
        // Move shifts x and y to 10 + 3 and 20 - 4; Scale changes only the size, to 30 * 0.5 and
        // 100 * 2.
        ExpectAttributes(unit, {{0, 13}, {1, 16}, {2, 15}, {3, 200}});
        // The children not chosen by the condition or index are moved and scaled too. Otherwise
        // one chosen later would show up at the old place and size.
        for (auto& c : unit.m_children) {
            auto& child = static_cast<CellProbe&>(*c);
            EXPECT_EQ(child.moves, (std::vector<std::pair<int, int>>{{3, -4}}));
            EXPECT_EQ(child.scales, (std::vector<std::pair<double, double>>{{2.0, 0.5}}));
        }
    }
}

} // namespace
