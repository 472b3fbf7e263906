// The records that the editor's window position, special function, COM
// send, export, import and enter key write, at both catalogue panels, constant and
// linked, read by the runtime's least classes to the last byte with a write
// behind them that still runs, and the window position's coordinate.
#include <gtest/gtest.h>

#include "EditorRecordTest.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitWnd.h"
#include "editor/shapes/UnitPaintRect.h"
#include "editor/statements/UnitActComSend.h"
#include "editor/statements/UnitActIO.h"
#include "editor/statements/UnitActOnePort.h"
#include "platform/resources/ResourceModule.h"
#include "runtime/RunFieldRecord.h"
#include "runtime/RunActComSend.h"
#include "runtime/RunActIO.h"
#include "runtime/RunActSpecial.h"
#include "runtime/RunEnterKey.h"
#include "runtime/RunWnd.h"

namespace {

// Adds the language resources to the record fixture for the whole suite. ReadBack leaves the type
// and mode bytes in code and mode, so each test checks those right after its own call, before
// another record overwrites them.
class EditorLeastClasses : public EditorRecordTest {
protected:
    static void SetUpTestSuite()
    {
        EditorRecordTest::SetUpTestSuite();
        ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
    }
    // The resource module is shared by the process, so it is taken out again and suites that run
    // later do not inherit it.
    static void TearDownTestSuite() { platform::res::SetResourceModule(nullptr); }
};

INSTANTIATE_TEST_SUITE_P(Panels, EditorLeastClasses, ::testing::ValuesIn(kCataloguePanels),
                         [](const auto& info) { return std::string(info.param.name); });

// Direction 0 works on x and width, direction 1 on y and height. The window goes behind the part
// if it fits: 100 + 200 = 300, and 300 + 200 is within 800. Otherwise it goes before it: 650 + 100
// + 200 = 950 is too much, so 650 - 200 = 450. If that is negative, as 150 - 300 is, the result is
// 0.
TEST_P(EditorLeastClasses, TheWindowPositionAndItsCoordinate)
{
    const struct {
        const char* name;
        UnitRect rect;
        int total, window, direction;
        bool linked; // the total length a read of PSW 20
        int expected;
    } cases[] = {
        {"right of the part", {100, 40, 200, 30}, 800, 200, 0, false, 300},
        {"left of the part", {650, 40, 100, 30}, 800, 200, 0, false, 450},
        {"at the margin", {150, 40, 550, 30}, 800, 300, 0, false, 0},
        {"below the part, the total length linked", {40, 100, 30, 200}, 0, 200, 1, true, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitWnd wnd;
        wnd.m_rect = c.rect;
        wnd.m_nTotalLength = c.total;
        wnd.m_nWindowWidth = c.window;
        wnd.m_byDirection = c.direction;
        // The link has to be in place before ReadBack, which writes the record. This case leaves
        // the constant total at 0, so 300 can only come out if the 800 in word 20 is used.
        if (c.linked)
            wnd.m_linkTotal.var = wnd.AppendAttached(PswRead(20));
        auto& run = ReadBack<CRunWnd>(wnd);
        EXPECT_EQ(code, CUnitWnd::kCode);
        EXPECT_EQ(mode, c.linked ? records::kModeLinked : records::kModeConstant);
        // Attributes answer the constants even when a link is bound, so attribute 4 is 0 in the
        // linked case. Height comes before width here too.
        ExpectAttributes(run, {{0, c.rect.x}, {1, c.rect.y}, {2, c.rect.h}, {3, c.rect.w}, {4, c.total},
                               {5, c.window}});
        // Set after the record is loaded, because the linked read takes the word when the unit
        // executes.
        data.Psw().SetWord(20, 800);
        CRunValue v;
        EXPECT_EQ(run.Execute(&ctx, nullptr, &v), 1);
        EXPECT_EQ(v.GetLong(), c.expected);
    }
}

TEST_P(EditorLeastClasses, TheSpecialFunctionWithAndWithoutALinkedValue)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "constant");
        CUnitActSpecial special;
        // Does not fit in one byte: 0x107 keeps only 7 in the record.
        special.m_nValue = 0x107;
        if (linked)
            special.m_linkValue.var = special.AppendAttached(PswRead(20));
        auto& run = ReadBack<CRunActSpecial>(special);
        EXPECT_EQ(code, records::OpcodeByte(records::StatementOpcode::Special));
        EXPECT_EQ(mode, records::kModeLinked) << "always";
        EXPECT_EQ(run.m_dwValue, 7u) << "the low byte";
    }
}

TEST_P(EditorLeastClasses, ComSendWithAConstantAndALinkedContent)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "content linked" : "constant");
        CUnitActComSend send;
        send.m_nValue = 2;
        // Mixes both notations: 0x41 becomes one byte, the comma only separates, and B and C go as
        // their characters, three bytes in all.
        send.m_strContent = "0x41,BC";
        if (linked)
            send.m_linkContent.var = send.AppendAttached(PswRead(20));
        auto& run = ReadBack<CRunActComSend>(send);
        EXPECT_EQ(code, records::OpcodeByte(records::StatementOpcode::ComSend));
        EXPECT_EQ(mode, linked ? records::kModeLinked : records::kModeConstant);
        EXPECT_EQ(run.m_dwValue, 2u);
        // The constant bytes are expected in the linked round as well; the link comes in addition
        // to them and does not replace them.
        EXPECT_EQ(run.m_bytes, (std::vector<uint8_t>{0x41, 'B', 'C'}));
        EXPECT_EQ(run.m_content.IsBound(), linked);
    }
}

// Options, base, parameter, two items, the date-and-time parameters,
// device and text as the editor keeps them.
void FillCommon(CUnitActIO& io, bool dateTime, int fileIdMode)
{
    io.m_nOption1 = 1;
    io.m_nOption2 = 2;
    io.m_nBase = 9;
    io.m_nParam16 = 0x1234;
    // The second item has an empty text, and its value 6 must still be read from the right place
    // behind it.
    io.m_itemList = {{"ab", 5}, {"", 6}};
    io.m_bDateTime = dateTime;
    io.m_nDateTimeParam1 = 3;
    io.m_nDateTimeParam2 = 4;
    // 300 is 256 + 44, so ExpectCommon looks for 44.
    io.m_nDeviceId = 300; // goes as its low byte
    io.m_strText = "f.csv";
    io.m_nFileIdMode = fileIdMode;
    // Both bytes differ, which shows how much of the id is written: the export keeps 2, the import
    // the whole 0x0302.
    io.m_nFileId = 0x0302;
}

void ExpectCommon(const CRunActIO& run, bool dateTime, int fileIdMode)
{
    EXPECT_EQ(run.m_byOption1, 1);
    EXPECT_EQ(run.m_byOption2, 2);
    EXPECT_EQ(run.m_base.m_dwValue, 9u);
    EXPECT_EQ(run.m_wParameter, 0x1234);
    // A failed assertion leaves only this helper, not the calling test; it guards the two indexed
    // checks below.
    ASSERT_EQ(run.m_items.size(), 2u);
    EXPECT_EQ(run.m_items[0].text, "ab");
    EXPECT_EQ(run.m_items[1].value, 6u);
    EXPECT_EQ(run.m_byDateTime, dateTime);
    // FillCommon sets 4 in either case, but the parameter reaches the record only when date and
    // time are on.
    EXPECT_EQ(run.m_byDateTimeParam2, dateTime ? 4 : 0);
    EXPECT_EQ(run.m_deviceId.m_dwValue, 44u);
    EXPECT_EQ(run.m_strText, "f.csv");
    // FillCommon sets no permit, so this 1 is what the editor writes unasked.
    EXPECT_EQ(run.m_permit.m_dwValue, 1u);
    EXPECT_EQ(run.m_byFileIdMode, fileIdMode);
}

// The file id mode picks what the record carries: 0 the file byte, 2 the file id, 1 neither. The
// field left out must read as 0.
TEST_P(EditorLeastClasses, ExportInEveryFileIdModeWithAndWithoutTheHeadings)
{
    const struct {
        const char* name;
        bool dateTime;
        int fileIdMode;
        bool linked; // the file id a read
    } cases[] = {
        {"the file byte and the headings", true, 0, false},
        {"a linked file id", true, 2, true},
        {"no file id, no headings", false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CUnitActIOExport io;
        FillCommon(io, c.dateTime, c.fileIdMode);
        io.m_nFileByte = 0x0B;
        // Read as the last byte, so it shows that the optional fields before it were taken or
        // skipped correctly in each mode.
        io.m_nTailByte = 0x99;
        if (c.linked)
            io.m_linkFileId.var = io.AppendAttached(PswRead(20));
        auto& run = ReadBack<CRunActIOExport>(io);
        EXPECT_EQ(code, records::OpcodeByte(records::StatementOpcode::IOExport));
        EXPECT_EQ(mode, c.linked ? records::kModeLinked : records::kModeConstant);
        ExpectCommon(run, c.dateTime, c.fileIdMode);
        EXPECT_EQ(run.m_byFileByte, c.fileIdMode == 0 ? 0x0B : 0);
        EXPECT_EQ(run.m_fileId.m_dwValue, c.fileIdMode == 2 ? 2u : 0u) << "one byte of the file id";
        EXPECT_EQ(run.m_fileId.m_op.IsBound(), c.linked);
        // The test sets no heading texts; they appear with date and time switched on and are empty
        // otherwise.
        EXPECT_EQ(run.m_strDateHeading, c.dateTime ? "Date" : "");
        EXPECT_EQ(run.m_strTimeHeading, c.dateTime ? "Time" : "");
        EXPECT_EQ(run.m_byLastByte, 0x99);
    }
}

// Here mode 1 is the one that carries the file id, unlike in the export. Date and time are
// switched together with the mode, so each round has one optional part present and the other
// absent.
TEST_P(EditorLeastClasses, ImportWithAndWithoutItsFileId)
{
    for (const int fileIdMode : {0, 1}) {
        SCOPED_TRACE(fileIdMode);
        CUnitActIOImport io;
        FillCommon(io, fileIdMode == 0, fileIdMode);
        io.m_nImportId = 0x0A0B0C0D;
        // Bound in both rounds, hence the linked mode byte is expected whatever the file id mode.
        io.m_linkImportId.var = io.AppendAttached(PswRead(20));
        auto& run = ReadBack<CRunActIOImport>(io);
        EXPECT_EQ(code, records::OpcodeByte(records::StatementOpcode::IOImport));
        EXPECT_EQ(mode, records::kModeLinked);
        ExpectCommon(run, fileIdMode == 0, fileIdMode);
        EXPECT_EQ(run.m_fileId.m_dwValue, fileIdMode == 1 ? 0x0302u : 0u);
        EXPECT_EQ(run.m_importId.m_dwValue, 0x0A0B0C0Du);
        EXPECT_TRUE(run.m_importId.m_op.IsBound());
    }
}

TEST_P(EditorLeastClasses, TheEnterKeyConstantAndLinked)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "x and the key code linked" : "constant");
        CUnitKey key;
        key.m_bTouchKey = 0;
        key.m_byKeyCode = 0x0D;
        key.m_rect = {10, 20, 40, 30};
        auto look = std::make_unique<CUnitPaintRect>(&project);
        // Lies apart from the key's own rectangle, so the hit tests below show that the touch area
        // comes from this look: x 110 is within 100 to 130, x 140 is beyond it.
        look->m_rect = {100, 50, 30, 20};
        key.AppendMember(std::move(look));
        // Adds writes of 2, 3 and 4 to words 21, 22 and 23 behind the rectangle, which makes four
        // children. They leave a trace if executing the key runs more than its first look.
        for (uint16_t i = 1; i < 4; ++i)
            key.AppendMember(PswWrite(20 + i, static_cast<uint16_t>(1 + i)));
        if (linked) {
            key.m_linkX.var = key.AppendAttached(PswRead(100));
            key.m_linkKeyCode.var = key.AppendAttached(PswRead(101));
        }
        auto& run = ReadBack<CRunEnterKey>(key);
        EXPECT_EQ(code, CUnitKey::kCodeEnter);
        EXPECT_EQ(mode, linked ? records::kModeLinked : records::kModeConstant);
        ExpectAttributes(run, {{0, 10}, {1, 20}, {4, 0}, {5, 0x0D}});
        ASSERT_EQ(run.m_children.size(), 4u);
        EXPECT_EQ(run.m_keyCode.m_op.IsBound(), linked);
        // Cleared in each round, so a value found afterwards can only come from this Execute.
        for (uint32_t w = 21; w < 24; ++w)
            data.Psw().SetWord(w, 0);
        EXPECT_EQ(run.Execute(&ctx, nullptr, nullptr), 1);
        EXPECT_EQ(ctx.touchListBuilt.back(), &run) << "the rectangle look makes a touch area";
        for (uint32_t w = 21; w < 24; ++w)
            EXPECT_EQ(Word(w), 0) << "the released look only";
        // HitTest answers x 0 for a point inside the area and -1 for a miss.
        EXPECT_EQ(run.HitTest(&ctx, 110, 60).x, 0);
        EXPECT_EQ(run.HitTest(&ctx, 140, 60).x, -1);
    }
}

} // namespace
