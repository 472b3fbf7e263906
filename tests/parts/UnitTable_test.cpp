// The table part: its fifteen ports, its saved block with the width array
// (and the counts a bad file may carry), its download record against
// vectors worked out by hand, its cells as members, the placeholder grid,
// and the table page.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/parts/PageTable.h"
#include "editor/parts/UnitFrame.h"
#include "editor/parts/UnitTable.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"
#include "support/ClassContract.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

// ---- Ports ------------------------------------------------------------------------------

TEST(TablePorts, FifteenPortsEachWithItsOwnLink)
{
    CUnitTable table;
    EXPECT_EQ(table.GetType(), 32841);
    EXPECT_EQ(table.GetName(), "Table");
    EXPECT_EQ(table.GetPortCount(), 15);
    for (const std::string& failure : PortContractFailures(table))
        ADD_FAILURE() << failure;
    std::vector<PortInfo> info;
    table.GetPortInfo(info);
    ASSERT_EQ(info.size(), 15u);
    const int captions[] = {111, 112, 132, 133, 57974, 57975, 57976, 57977, 57980, 57990, 57991, 57992, 57978, 57979, 57993};
    const int kinds[] = {1, 1, 1, 1, 10, 10, 10, 1, 1, 10, 10, 1, 1, 1, 1};
    std::vector<const LinkRecord*> links;
    for (int port = 0; port < 15; ++port) {
        EXPECT_EQ(info[port].captionId, captions[port]) << port;
        EXPECT_EQ(info[port].kind, kinds[port]) << port;
        LinkRecord* link = nullptr;
        ASSERT_TRUE(table.GetPort(port, nullptr, &link));
        EXPECT_EQ(std::count(links.begin(), links.end(), link), 0) << port;
        links.push_back(link);
    }
    EXPECT_EQ(platform::res::ResString(57993), "Current Cell Height");
    int* value = nullptr;
    ASSERT_TRUE(table.GetPort(8, &value, nullptr));
    EXPECT_EQ(value, &table.m_nCellHeight);
}

TEST(TablePorts, ValuesOfTheHeightsAndOfThePanelsOutputs)
{
    CUnitTable table;
    table.m_nTitleHeight = 18;
    table.m_nCellHeight = 21;
    const Value title = table.GetPortValue(7);
    EXPECT_EQ(title.kind, ValueKind::Own);
    EXPECT_EQ(*title.AsInteger(), 18);
    EXPECT_EQ(*table.GetPortValue(8).AsInteger(), 21);
    for (int port : {4, 5, 6, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(table.GetPortValue(port).kind, ValueKind::NoValue) << port;
    EXPECT_EQ(table.GetPortValue(15).kind, ValueKind::Invalid);
}

// ---- Saved record ---------------------------------------------------------------------

std::unique_ptr<CUnitTable> SampleTable()
{
    auto table = std::make_unique<CUnitTable>();
    table->m_rect = {10, 20, 120, 40};
    table->m_nAllRecords = 3;
    table->m_nPageRecords = 2;
    table->m_nAllFields = 2;
    table->m_widths = {0x12345, 60};
    table->m_nOption = 1;
    table->m_bAutoAddField = 1;
    table->m_nAutoAddFieldCount = 30;
    table->m_nTitleHeight = 18;
    table->m_nCellHeight = 21;
    return table;
}

const Bytes kSampleBlock = Concat({
    {0x00, 0x00},                                         // version
    {0x03, 0, 0, 0}, {0x02, 0, 0, 0}, {0x02, 0, 0, 0},    // records, fields, page records
    {0x01, 0x00, 0x01, 0x00},                             // option, static, auto add, alternate XY
    {0x12, 0, 0, 0}, {0x15, 0, 0, 0}, {0, 0, 0, 0}, {0x1E, 0, 0, 0}, // heights, field counts
    {0x45, 0x23, 0x01, 0x00}, {0x3C, 0, 0, 0},            // widths
});

TEST(TableRecord, TheBlockRoundTrips)
{
    auto table = SampleTable();
    const Bytes saved = UnitToBytes(*table);
    ASSERT_GE(saved.size(), kSampleBlock.size());
    EXPECT_EQ(Bytes(saved.end() - static_cast<long>(kSampleBlock.size()), saved.end()), kSampleBlock);
    auto back = ReadPart<CUnitTable>(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_widths, (std::vector<uint32_t>{0x12345, 60}));
    EXPECT_EQ(back->m_nAutoAddFieldCount, 30);
    EXPECT_EQ(UnitToBytes(*back), saved);

    CUnitTable empty;
    const Bytes none = UnitToBytes(empty);
    auto emptyBack = ReadPart<CUnitTable>(none);
    ASSERT_NE(emptyBack, nullptr);
    EXPECT_TRUE(emptyBack->m_widths.empty());
}

TEST(TableRecord, BadBlocksAreRefusedCleanly)
{
    const Bytes saved = UnitToBytes(*SampleTable());
    const size_t block = saved.size() - kSampleBlock.size();
    struct Case {
        const char* name;
        size_t offset;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"a newer version", block, {0x01, 0x00}, "table part"},
        {"a huge field count", block + 6, {0xFF, 0xFF, 0xFF, 0x7F}, "cannot fit"},
        {"a negative field count", block + 6, {0xFF, 0xFF, 0xFF, 0xFF}, "fields"},
        {"one width more than the bytes", block + 6, {0x03, 0, 0, 0}, "cannot fit"},
    };
    for (const Case& c : cases) {
        Bytes bad = saved;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<long>(c.offset));
        std::string error;
        EXPECT_EQ(ReadPart<CUnitTable>(bad, &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

// ---- Download record ----------------------------------------------------------------

TEST(TableDownload, RecordsOfNoFieldsAndOfTwo)
{
    const panel::PanelSettings settings = RecordPanel(16, 24);
    CUnitTable empty;
    empty.m_rect = {10, 20, 120, 40};
    int counted = 0;
    Bytes bytes = DownloadOn(empty, settings, &counted);
    EXPECT_EQ(bytes, Concat({{0x53, 0x00, 0x00, 0x00, 0x00},
                             {0x0A, 0x00, 0x14, 0x00, 0x28, 0x00, 0x78, 0x00}, // x, y, height, width
                             {0x00, 0x00, 0x00, 0x00, 0x00},                   // records, page records, option
                             {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // title, number and fixed columns
                             {0x00, 0x00, 0x00},                               // alternate XY, cell height
                             {0x00, 0x00}}));                                  // no fields, no widths
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));

    auto table = SampleTable();
    table->m_linkX.var = table->AppendAttached(std::make_unique<TestVar>());
    bytes = DownloadOn(*table, settings, &counted);
    EXPECT_EQ(bytes, Concat({{0x53, 0xFF, 0x00, 0x00, 0x01}, kTestVarRecord,
                             {0x0A, 0x00}, kVarRef, {0x14, 0x00}, kUnboundRef, // x, y with their operands
                             {0x28, 0x00, 0x78, 0x00},                         // height, width: none
                             {0x03, 0x00, 0x02, 0x00, 0x01},                   // records, page records, option
                             {0x12, 0x00},                                     // title height
                             {0x01, 0x1E, 0x00},                               // number column and its width
                             {0x00, 0x00, 0x00},                               // fixed column and its width
                             {0x00, 0x15, 0x00},                               // alternate XY, cell height
                             {0x02, 0x00, 0x45, 0x23, 0x3C, 0x00}}));          // fields, widths' low words
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));
}

// The table's cells as frames at x = 0, 1, 2 ...
void AddCells(CUnitTable& table, int count)
{
    for (int i = 0; i < count; ++i) {
        auto cell = std::make_unique<CUnitFrame>();
        cell->m_rect = {i, 0, 10, 10};
        table.AppendMember(std::move(cell));
    }
}

TEST(TableDownload, ItsCellsGoInListOrderAndAWrongCountIsRefused)
{
    const panel::PanelSettings settings = RecordPanel(16, 24);
    auto table = SampleTable(); // 1 + (1 + 2) + 0 + 2 x (1 + 2) cells
    EXPECT_EQ(table->MemberCountFor(), 10);
    AddCells(*table, 10);
    int counted = 0;
    const Bytes bytes = DownloadOn(*table, settings, &counted);
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));
    Bytes cells;
    for (int i = 0; i < 10; ++i) {
        CUnitFrame frame;
        frame.m_rect = {i, 0, 10, 10};
        cells = Concat({cells, DownloadOn(frame, settings)});
    }
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4 + static_cast<long>(cells.size())),
              Concat({{0x53, 0x00, 0x0A, 0x00}, cells}));

    for (int count : {9, 11}) {
        auto wrong = SampleTable();
        AddCells(*wrong, count);
        DownloadBuild build;
        DownloadContext ctx{PanelFormat(settings), build};
        ctx.screenId = 7;
        platform::ByteWriter out;
        try {
            WritePartDownload(*wrong, out, ctx);
            ADD_FAILURE() << count << " cells were written";
        } catch (const DownloadError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("screen 7"), std::string::npos) << what;
            EXPECT_NE(what.find(std::to_string(count) + " members"), std::string::npos) << what;
            EXPECT_NE(what.find("10 cells"), std::string::npos) << what;
        }
    }
}

TEST(TableDownload, CellCountsForEachColumnKind)
{
    struct Case {
        int option, autoAdd, fixed, records, page, fields;
        int64_t cells;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 1},  {1, 0, 0, 5, 2, 3, 1 + 3 * 3},     {0, 1, 0, 5, 2, 3, 1 + 2 + 3 * 2},
        {1, 0, 1, 5, 2, 1, 1 + 6 + 3}, {1, 1, 1, 4, 2, 2, 1 + 3 + 5 + 2 * 3},
    };
    for (const Case& c : cases) {
        CUnitTable table;
        table.m_nOption = c.option;
        table.m_bAutoAddField = c.autoAdd;
        table.m_bStaticField = c.fixed;
        table.m_nAllRecords = c.records;
        table.m_nPageRecords = c.page;
        table.m_nAllFields = c.fields;
        EXPECT_EQ(table.MemberCountFor(), c.cells);
    }
}

// ---- Drawing ------------------------------------------------------------------------

Bitmap Drawn(CUnitTable& table)
{
    Bitmap bitmap(140, 60, 32);
    bitmap.Fill(0x808080);
    Canvas dc(bitmap);
    table.Draw(dc, 1);
    return bitmap;
}

TEST(TableDraw, ThePlaceholderGridWhenithasNoMembers)
{
    CUnitTable table; // no project: a white screen, black lines
    table.m_rect = {0, 0, 120, 40};
    const Bitmap fresh = Drawn(table);
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(fresh.GetPixel(50, y), kBlack) << y;
        EXPECT_EQ(fresh.GetPixel(100, y), kBlack) << y;
    }
    for (int x = 0; x < 120; ++x) {
        EXPECT_EQ(fresh.GetPixel(x, 16), kBlack) << x;
        EXPECT_EQ(fresh.GetPixel(x, 32), kBlack) << x;
        EXPECT_EQ(fresh.GetPixel(x, 0), kBlack) << x;
    }
    EXPECT_EQ(fresh.GetPixel(25, 8), kWhite);   // the inside in the screen colour
    EXPECT_EQ(fresh.GetPixel(25, 24), kWhite);
    EXPECT_EQ(fresh.GetPixel(125, 8), 0x808080u); // outside untouched

    table.m_nAllFields = 3;
    table.m_nAllRecords = 5;
    const Bitmap configured = Drawn(table);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 140; ++x)
            ASSERT_EQ(configured.GetPixel(x, y), fresh.GetPixel(x, y)) << x << ", " << y;

    table.m_bShow = 0;
    const Bitmap hidden = Drawn(table);
    EXPECT_EQ(hidden.GetPixel(50, 10), 0x808080u);
}

TEST(TableDraw, MembersAreDrawnInsteadOfTheGridAndGripsDoNotResize)
{
    CUnitTable table;
    table.m_rect = {0, 0, 120, 40};
    AddCells(table, 1);
    const Bitmap bitmap = Drawn(table);
    EXPECT_EQ(bitmap.GetPixel(50, 30), 0x808080u); // no grid line
    EXPECT_NE(bitmap.GetPixel(0, 0), 0x808080u);   // the frame of the cell

    table.CommitRect();
    table.DragHandle(nullptr, 120, 40, 200, 90, kGripBottomRight);
    EXPECT_EQ(table.m_rect, (UnitRect{0, 0, 120, 40}));
}

// ---- Table page ---------------------------------------------------------------------

void RunTablePage(CUnitTable& table, const std::function<void(PropertySheet&, CPageTable&)>& step)
{
    ModalScript script;
    script.ThenSheet([&](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Table");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        EXPECT_NE(dynamic_cast<CPlacardCommon*>(sheet.GetPage(1)), nullptr);
        auto* page = dynamic_cast<CPageTable*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        step(sheet, *page);
    });
    EXPECT_EQ(table.ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
}

TEST(TablePage, ApplyKeepsTheWidthsOfTheColumnsThatRemainAndLeavesTheCells)
{
    struct Case {
        const char* fields;
        std::vector<uint32_t> widths;
    } cases[] = {
        {"5", {7, 8, 9, 0, 0}},
        {"2", {7, 8}},
        {"3", {7, 8, 9}},
    };
    for (const Case& c : cases) {
        CUnitTable table;
        table.m_nAllFields = 3;
        table.m_widths = {7, 8, 9};
        AddCells(table, 2);
        RunTablePage(table, [&](PropertySheet& sheet, CPageTable& page) {
            EXPECT_EQ(page.GetItemText(CPageTable::kIdAllFields), "3");
            EXPECT_FALSE(page.GetControl(CPageTable::kIdStaticFieldCount)->IsEnabled());
            Check(page, CPageTable::kIdStaticField);
            EXPECT_TRUE(page.GetControl(CPageTable::kIdStaticFieldCount)->IsEnabled());
            SetText(page, CPageTable::kIdStaticFieldCount, "40");
            SetText(page, CPageTable::kIdAllFields, c.fields);
            sheet.PressOK();
        });
        EXPECT_EQ(table.m_widths, c.widths) << c.fields;
        EXPECT_EQ(table.m_nAllFields, static_cast<int>(c.widths.size()));
        EXPECT_EQ(table.m_bStaticField, 1);
        EXPECT_EQ(table.m_nStaticFieldCount, 40);
        EXPECT_EQ(table.m_memberList.size(), 2u);
    }
}

TEST(TablePage, ACountOutsideTheRecordsFieldsIsRefused)
{
    CUnitTable table;
    ScriptedPrompts prompts;
    RunTablePage(table, [](PropertySheet& sheet, CPageTable& page) {
        SetText(page, CPageTable::kIdAllFields, "70000");
        sheet.PressOK();
        EXPECT_NE(sheet.Result(), result::Ok);
        sheet.PressCancel();
    });
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NE(prompts.Messages()[0].text.find("0 to 65535"), std::string::npos);
    EXPECT_EQ(table.m_nAllFields, 0);
}

} // namespace
