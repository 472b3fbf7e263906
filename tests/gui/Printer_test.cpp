// Printers: the document and page steps in their order, the page canvas
// with a mapping mode, and the system's printers answered without failing.
#include "platform/gui/Printer.h"

#include <gtest/gtest.h>

#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/RecordingPrinter.h"

namespace {

using namespace platform::gui;
using platform::gui::testing::CountPixels;
using platform::gui::testing::RecordingPrinters;

constexpr ColorRef kRed = Rgb(255, 0, 0);

TEST(Printer, StepsOutOfOrderAreRefused)
{
    // The flag says whether the service has a printer at all, and the size becomes the page size
    // in pixels.
    RecordingPrinters printers(true, {100, 200});
    auto printer = printers.DefaultPrinter();
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->PageSize(), (Size{100, 200}));
    EXPECT_FALSE(printer->StartPage()) << "outside a document";
    EXPECT_FALSE(printer->EndPage());
    EXPECT_FALSE(printer->EndDoc());
    EXPECT_EQ(printer->PageCanvas(), nullptr);
    EXPECT_TRUE(printer->StartDoc("one"));
    EXPECT_FALSE(printer->StartDoc("two")) << "one document at a time";
    EXPECT_TRUE(printer->StartPage());
    EXPECT_FALSE(printer->StartPage()) << "inside a page";
    EXPECT_TRUE(printer->EndPage());
    EXPECT_TRUE(printer->StartPage());
    EXPECT_TRUE(printer->EndDoc()) << "the open page is sent first";
    // Releasing the printer is what records "close Recorder" and brings the open count back to 0,
    // so it has to come before the record is checked.
    printer.reset();
    // Refused calls leave no entry. The second EndPage was not called by the test: EndDoc added it
    // for the page still open.
    EXPECT_EQ(printers.Record().calls,
              (std::vector<std::string>{"open Recorder", "StartDoc one", "StartPage", "EndPage",
                                        "StartPage", "EndPage", "EndDoc", "close Recorder"}));
    EXPECT_EQ(printers.Record().pages.size(), 2u);
    EXPECT_EQ(printers.Record().open, 0);
}

TEST(Printer, APageIsAWhiteCanvasOfThePageWithTheCanvasMappingModes)
{
    RecordingPrinters printers(true, {200, 400});
    auto printer = printers.DefaultPrinter();
    ASSERT_TRUE(printer->StartDoc("page"));
    ASSERT_TRUE(printer->StartPage());
    Canvas* page = printer->PageCanvas();
    ASSERT_TRUE(page);
    // Ten logical units are twenty pixels on both axes.
    page->SetMapMode(MapMode::Isotropic);
    // The extents alone would give factors of 200 / 100 = 2 across and 400 / 100 = 4 down.
    // Isotropic mode uses the smaller one for both axes.
    page->SetWindowExt({100, 100});
    page->SetViewportExt({200, 400});
    page->FillRect({10, 10, 20, 20}, Brush::Solid(kRed));
    ASSERT_TRUE(printer->EndDoc());
    // EndDoc has finished the open page, so its bitmap is in the record; at() throws if no page
    // was recorded.
    const Bitmap& printed = printers.Record().pages.at(0);
    EXPECT_EQ(printed.GetSize(), (Size{200, 400}));
    EXPECT_EQ(CountPixels(printed, kRed), 20 * 20);
    // The logical square from 10 to 20 lands on pixels 20 to 40, and finding all 400 red pixels
    // there rules out an offset.
    EXPECT_EQ(CountPixels(printed, kRed, {20, 20, 40, 40}), 20 * 20);
    EXPECT_EQ(CountPixels(printed, kWhite), 200 * 400 - 20 * 20);
}

TEST(Printer, AServiceWithoutAPrinterAnswersNone)
{
    RecordingPrinters none(false);
    EXPECT_EQ(none.DefaultPrinter(), nullptr);
    EXPECT_TRUE(none.Record().calls.empty());
}

TEST(Printer, TheSystemsPrintersAnswerAPrinterWithAPageOrNone)
{
    // This asks the real system, so the result depends on the machine. Having no printer is a
    // valid answer and skips the checks.
    const auto printer = SystemPrinters().DefaultPrinter();
    if (!printer)
        GTEST_SKIP() << "this machine has no printer";
    EXPECT_FALSE(printer->Name().empty());
    EXPECT_GT(printer->PageSize().cx, 0);
    EXPECT_GT(printer->PageSize().cy, 0);
}

} // namespace
