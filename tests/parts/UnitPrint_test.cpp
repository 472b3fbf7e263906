// The print part: its four ports, its saved block, its download record
// against vectors worked out by hand, the print flag of the build, drawing
// and its sheet.
#include <gtest/gtest.h>

#include "PartRecords.h"
#include "editor/model/FixupList.h"
#include "editor/parts/PagePrint.h"
#include "editor/parts/UnitPrint.h"
#include "outside/placard/CPlacardCommon.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/ModalScript.h"
#include "support/ClassContract.h"

namespace {

using namespace platform::gui;
using namespace platform::gui::testing;

TEST(PrintPart, FourPortsCaptionedByTheirCorners)
{
    CUnitPrint print;
    EXPECT_EQ(print.GetType(), 32954);
    EXPECT_EQ(print.GetName(), "Print");
    EXPECT_EQ(print.GetPortCount(), 4);
    // The check returns one text for each broken rule, and ADD_FAILURE does not stop the test, so
    // all of them are reported in one run.
    for (const std::string& failure : PortContractFailures(print))
        ADD_FAILURE() << failure;
    std::vector<PortInfo> info;
    print.GetPortInfo(info);
    ASSERT_EQ(info.size(), 4u);
    for (int port = 0; port < 4; ++port) {
        EXPECT_EQ(info[port].captionId, 111 + port);
        EXPECT_EQ(info[port].kind, 1);
    }
    // GetPort hands out the address of the field itself, so port 3 and the width of the rectangle
    // are the same storage.
    int* value = nullptr;
    ASSERT_TRUE(print.GetPort(3, &value, nullptr));
    EXPECT_EQ(value, &print.m_rect.w);
}

TEST(PrintPart, TheSavedBlockRoundTripsAndNewerVersionsAreRefused)
{
    CUnitPrint print;
    print.m_rect = {10, 20, 100, 60};
    print.m_nDirection = 1;
    const Bytes saved = UnitToBytes(print);
    // The block is the last three bytes: the version 1 in two bytes, low byte first, and then the
    // direction.
    EXPECT_EQ(Bytes(saved.end() - 3, saved.end()), (Bytes{0x01, 0x00, 0x01}));
    auto back = ReadPart<CUnitPrint>(saved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nDirection, 1);
    EXPECT_EQ(UnitToBytes(*back), saved);

    Bytes newer = saved;
    // Third from the end is the low byte of the version, so this turns version 1 into 2 and leaves
    // the rest alone.
    newer[saved.size() - 3] = 2;
    std::string error;
    EXPECT_EQ(ReadPart<CUnitPrint>(newer, &error), nullptr);
    EXPECT_NE(error.find("print part"), std::string::npos) << error;
    // Without its last byte the block has no direction; the read must fail and not fall back to a
    // default.
    EXPECT_EQ(ReadPart<CUnitPrint>(Bytes(saved.begin(), saved.end() - 1)), nullptr);
}

TEST(PrintPart, DownloadRecords)
{
    const panel::PanelSettings settings = RecordPanel(16, 24);
    CUnitPrint print;
    // Width and height differ so that their order shows: the record puts the height (60, 0x3C)
    // before the width (100, 0x64).
    print.m_rect = {10, 20, 100, 60};
    print.m_nDirection = 1;
    int counted = 0;
    Bytes bytes = DownloadOn(print, settings, &counted);
    EXPECT_EQ(bytes, Concat({{0x3A, 0x00, 0x00, 0x00, 0x00},
                             {0x0A, 0x00, 0x14, 0x00, 0x3C, 0x00, 0x64, 0x00}, // x, y, height, width
                             {0x01}}));                                         // direction
    // The counted size must match the bytes written both here and in the longer form with operands
    // below.
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));

    // Only the width bound: every field carries its operand, three unbound.
    print.m_linkW.var = print.AppendAttached(std::make_unique<TestVar>());
    bytes = DownloadOn(print, settings, &counted);
    EXPECT_EQ(bytes, Concat({{0x3A, 0xFF, 0x00, 0x00, 0x01}, kTestVarRecord,
                             {0x0A, 0x00}, kUnboundRef, {0x14, 0x00}, kUnboundRef,
                             {0x3C, 0x00}, kUnboundRef, {0x64, 0x00}, kVarRef,
                             {0x01}}));
    EXPECT_EQ(counted, static_cast<int>(bytes.size()));
}

TEST(PrintPart, SizingTheRecordSetsTheBuildsPrintFlag)
{
    CUnitPrint print;
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(RecordPanel(16, 24)), build};
    EXPECT_EQ(build.flags.printFlag, 0u);
    // Asking for the size has a side effect on the build: it raises the flag before a byte is
    // written. Code that skips or caches the sizing would lose the flag.
    print.GetDownloadSize(ctx);
    EXPECT_EQ(build.flags.printFlag, 1u);
}

TEST(PrintPart, DrawsItsDashedNamedBoxUnlessHidden)
{
    for (int shown : {1, 0}) {
        CUnitPrint print;
        print.m_rect = {5, 5, 80, 30};
        print.m_bShow = shown;
        Bitmap bitmap(100, 50, 32);
        bitmap.Fill(kWhite);
        {
            // The canvas lives in its own block, so it is finished before the pixels are read.
            Canvas dc(bitmap);
            print.Draw(dc, 1);
        }
        int dark = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x)
                dark += bitmap.GetPixel(x, y) != kWhite;
        if (shown) {
            // The box outline is about 2 * (80 + 30) = 220 pixels long; the low limit leaves room
            // for the gaps between the dashes.
            EXPECT_GT(dark, 40);
        } else {
            EXPECT_EQ(dark, 0);
        }
    }
}

TEST(PrintSheet, ADirectionOfOneReloadsAndChecksRightLeft)
{
    CUnitPrint saved;
    saved.m_nDirection = 1;
    // The sheet opens on a part read back from bytes, so the checked button shows that the
    // direction passed through the saved block.
    auto print = ReadPart<CUnitPrint>(UnitToBytes(saved));
    ASSERT_NE(print, nullptr);
    ModalScript script;
    // The steps are queued before ShowProperties, which runs them while the sheet is open.
    script.ThenSheet([](PropertySheet& sheet) {
        EXPECT_EQ(sheet.Caption(), "Print");
        ASSERT_EQ(sheet.GetPageCount(), 2);
        auto* page = dynamic_cast<CPagePrint*>(sheet.GetPage(0));
        ASSERT_NE(page, nullptr);
        EXPECT_NE(dynamic_cast<CPlacardCommon*>(sheet.GetPage(1)), nullptr);
        EXPECT_EQ(page->IsButtonChecked(CPagePrint::kIdRightLeft), 1);
        EXPECT_EQ(page->IsButtonChecked(CPagePrint::kIdLeftRight), 0);
        Click(*page, CPagePrint::kIdLeftRight);
        EXPECT_TRUE(page->IsModified());
        sheet.PressOK();
    });
    EXPECT_EQ(print->ShowProperties(nullptr), 1);
    EXPECT_TRUE(script.Errors().empty());
    // The click reached the part through OK, changing the direction from 1 to 0.
    EXPECT_EQ(print->m_nDirection, 0);
}

} // namespace
