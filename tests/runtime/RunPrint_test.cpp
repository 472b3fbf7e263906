// The print area: its record (one worked out byte for byte, both modes) and
// the print of its rectangle of a window's print picture on the recording
// printer: the document, the page, the isotropic mapping onto the printer's
// pixels at several page sizes, the offset of (12, 12), and the window's
// print flag cleared; without a printer nothing, and the flag stays.
#include "runtime/RunPrint.h"

#include <gtest/gtest.h>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunFieldRecord.h"
#include "RunRecordBuilder.h"
#include "common/records/RecordCodes.h"
#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/RecordingPrinter.h"

namespace {

namespace gui = platform::gui;
using gui::Rect;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::RecordingPrinters;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr uint8_t kPrint = records::DownloadCode::Print;
constexpr gui::ColorRef kGrey = Rgb(128, 128, 128), kBlue = Rgb(0, 0, 255), kCyan = Rgb(0, 255, 255);

const std::vector<std::string> kOnePrint = {"open Recorder", "StartDoc Simtera", "StartPage",
                                            "EndPage",       "EndDoc",           "close Recorder"};

// The window is the fixture's screen, moved to (100, 50): grey all over
// with a blue square of 10 x 10 at (20, 10) of the window.
class PrintTest : public PartRecordTest {
protected:
    PrintTest()
    {
        UsePanelOfForm(data, kForm);
        screen.m_nLeft = 100;
        screen.m_nTop = 50;
        AddPart(screen, std::make_unique<FillProbe>(Rect{0, 0, 320, 240}, kGrey));
        AddPart(screen, std::make_unique<FillProbe>(Rect{20, 10, 30, 20}, kBlue));
        lcd.Fill(kCyan);
    }

    // The print area of that record, the window's last part.
    CRunPrint& AddPrint(const Bytes& bytes)
    {
        auto& print = dynamic_cast<CRunPrint&>(Load(bytes));
        screen.m_parts.push_back(std::move(units.back()));
        units.pop_back();
        return print;
    }
    static Bytes PrintRecord(int x, int y, int height, int width)
    {
        RunRecord r(kPrint, false, {}, {}, kForm);
        r.Coord(x).Coord(y).Coord(height).Coord(width).U8(0);
        return r;
    }
    gui::Bitmap lcd{320, 240};
    gui::Canvas lcdCanvas{lcd};
};

TEST_F(PrintTest, TheRecordByteForByteAndInBothModes)
{
    // Type 0x3A, mode 0, no children, no sub-units; x 15, y 5, height 20,
    // width 30 (u16 each); the direction 1.
    const Bytes bytes{0x3A, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x05, 0x00, 0x14, 0x00, 0x1E, 0x00, 0x01};
    RunRecord r(kPrint, false, {}, {}, kForm);
    r.Coord(15).Coord(5).Coord(20).Coord(30).U8(1);
    EXPECT_EQ(r.Take(), bytes);
    auto& print = dynamic_cast<CRunPrint&>(Load(bytes));
    EXPECT_EQ(print.m_byDirection, 1);
    ExpectReadInBothModes({"print", kPrint, [](ShapeRecord& s) { s.Position(15, 5, 20, 30).U8(1, false); },
                           {{0, 15}, {1, 5}, {2, 20}, {3, 30}}, {4}});
}

TEST_F(PrintTest, TheRectangleGoesToThePrinterOnceMappedOntoItsPage)
{
    struct Case {
        const char* name;
        gui::Size page;
        int scale; // printer pixels per logical unit
    };
    const Case cases[] = {
        {"a page of the logical size", {762, 1077}, 1},
        {"twice the size", {1524, 2154}, 2},
        {"isotropic: the smaller scale of the two", {1524, 3231}, 2},
    };
    CRunPrint& print = AddPrint(PrintRecord(15, 5, 20, 30));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lcd.Fill(kCyan);
        RecordingPrinters printers(true, c.page);
        ctx.printers = &printers;
        screen.StartPrint(data);
        EXPECT_EQ(screen.Draw(&ctx, lcdCanvas), 1);
        EXPECT_EQ(screen.m_nPrint.load(), 0) << "the print area clears the window's print flag";
        EXPECT_EQ(screen.PrintPicture(), nullptr) << "and the window lets its picture go";
        EXPECT_EQ(printers.Record().calls, kOnePrint);
        ASSERT_EQ(printers.Record().pages.size(), 1u);
        const gui::Bitmap& page = printers.Record().pages[0];
        EXPECT_EQ(page.GetSize(), c.page);
        const int s = c.scale;
        // The part's 30 x 20 at (12, 12); the blue square, at (5, 5) of it, at (17, 17).
        EXPECT_EQ(CountPixels(page, kGrey) + CountPixels(page, kBlue), 30 * 20 * s * s);
        EXPECT_EQ(CountPixels(page, kGrey, {12 * s, 12 * s, 42 * s, 32 * s}), (30 * 20 - 100) * s * s);
        EXPECT_EQ(CountPixels(page, kBlue, {17 * s, 17 * s, 27 * s, 27 * s}), 100 * s * s);
        EXPECT_EQ(CountPixels(lcd, kCyan), 320 * 240) << "nothing reaches the screen";

        EXPECT_EQ(screen.Draw(&ctx, lcdCanvas), 1);
        EXPECT_EQ(printers.Record().calls, kOnePrint) << "printed once per print request";
    }
    EXPECT_EQ(print.Execute(&ctx, nullptr, nullptr), 1) << "outside print mode: nothing";
}

TEST_F(PrintTest, TheCurrentSizeOfALinkedRecord)
{
    operandValue = Long(10);
    ShapeRecord linked(kPrint, true, 3);
    linked.Position(15, 5, 20, 30).U8(0, false);
    AddPrint(linked.Take());
    RecordingPrinters printers;
    ctx.printers = &printers;
    screen.StartPrint(data);
    EXPECT_EQ(screen.Draw(&ctx, lcdCanvas), 1);
    ASSERT_EQ(printers.Record().pages.size(), 1u);
    const gui::Bitmap& page = printers.Record().pages[0];
    EXPECT_EQ(CountPixels(page, kGrey) + CountPixels(page, kBlue), 10 * 20) << "the width its operand gives";
    EXPECT_EQ(CountPixels(page, kBlue, {17, 17, 22, 27}), 50);
}

TEST_F(PrintTest, WithoutAPrinterNothingIsPrintedAndTheFlagStays)
{
    AddPrint(PrintRecord(15, 5, 20, 30));
    RecordingPrinters none(false);
    ctx.printers = &none;
    screen.StartPrint(data);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(screen.Draw(&ctx, lcdCanvas), 1);
        EXPECT_EQ(screen.m_nPrint.load(), 1);
        EXPECT_TRUE(screen.PrintPicture());
    }
    EXPECT_TRUE(none.Record().calls.empty());
}

} // namespace
