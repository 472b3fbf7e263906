// Screens and windows at run time: the frame of a display cycle on a memory
// picture (an empty screen, the two layers, windows with and without a
// frame, parts that answer 0), the storing rule of the read blocks, the
// refresh of a block from its port's cyclic read, and print mode with a
// recording printer and a scripted port.
#include "runtime/RunScreen.h"

#include <gtest/gtest.h>

#include "ProbeUnits.h"
#include "RunDataSupport.h"
#include "RunPayload.h"
#include "ScriptedDevice.h"
#include "common/SysParamLayout.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/Pixels.h"
#include "platform/gui/testing/RecordingPrinter.h"
#include "runtime/AtomicBit.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunDisplayFrame.h"
#include "runtime/RunRequest.h"

namespace {

namespace gui = platform::gui;
using gui::Rect;
using gui::Rgb;
using gui::testing::CountPixels;
using gui::testing::PixelAt;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr int kLcdWidth = 320, kLcdHeight = 240;
constexpr gui::ColorRef kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kBlue = Rgb(0, 0, 255);
constexpr gui::ColorRef kYellow = Rgb(255, 255, 0), kGrey = Rgb(128, 128, 128), kCyan = Rgb(0, 255, 255);
// The same 10, 20, 30 that ScreenRunData writes into the payload as the background colour; a print
// picture is filled with it.
constexpr gui::ColorRef kDefault = Rgb(10, 20, 30);

// Builds a screen without a record, so the frame tests need no loaded run data. The caller owns
// it, while the context keeps bare pointers.
std::unique_ptr<CRunScreen> HandScreen(uint16_t id, int width, int height, gui::ColorRef background)
{
    auto screen = std::make_unique<CRunScreen>(id, width, height);
    screen->m_crBackground = background;
    return screen;
}

// The screen owns the part, so the reference holds as long as the screen keeps it. The answer is
// what the part returns when it is run, and its tag goes into the log at that moment, which shows
// both the order and the parts left out.
FillProbe& AddFill(CRunScreen& screen, Rect rect, gui::ColorRef color, int answer = 1, std::vector<int>* log = nullptr,
                   int tag = 0)
{
    return AddPart(screen, std::make_unique<FillProbe>(rect, color, answer, log, tag));
}

// A memory picture of the LCD, filled with a colour that no screen uses.
struct LcdPicture {
    LcdPicture() { bitmap.Fill(kCyan); }
    // The canvas is built on the bitmap, so the bitmap has to be declared first.
    gui::Bitmap bitmap{kLcdWidth, kLcdHeight};
    gui::Canvas canvas{bitmap};
};

// ---- The frame of a display cycle -----------------------------------------------------

class DisplayFrame : public testing::Test {
protected:
    void SetUp() override
    {
        screen = HandScreen(5, kLcdWidth, kLcdHeight, kGrey);
        ctx.currentScreen = screen.get();
    }
    // A window of that size at that origin, opened last.
    CRunScreen& Open(int left, int top, int width, int height, gui::ColorRef background, int frame = 0)
    {
        // The vector holds pointers, so growing it leaves the windows in place and the addresses
        // in ctx.openWindows stay valid.
        windows.push_back(HandScreen(static_cast<uint16_t>(100 + windows.size()), width, height, background));
        CRunScreen& w = *windows.back();
        w.m_nLeft = left;
        w.m_nTop = top;
        w.m_nFrame = frame;
        ctx.openWindows.push_back(&w);
        return w;
    }
    bool Compose(const DisplayLayers& layers = {}) { return ComposeDisplayFrame(ctx, layers, lcd.canvas); }

    RunContext ctx;
    std::unique_ptr<CRunScreen> screen;
    std::vector<std::unique_ptr<CRunScreen>> windows;
    LcdPicture lcd;
};

TEST_F(DisplayFrame, TheLayersRunUnderTheCurrentScreenInOrder)
{
    std::vector<int> log;
    auto layerFFFF = HandScreen(0xFFFF, kLcdWidth, kLcdHeight, kRed);
    auto layer0 = HandScreen(0, kLcdWidth, kLcdHeight, kRed);
    AddFill(*layerFFFF, {0, 0, 40, 40}, kRed, 1, &log, 0xFFFF);
    AddFill(*layer0, {20, 20, 60, 60}, kGreen, 1, &log, 0);
    AddFill(*screen, {40, 40, 80, 80}, kBlue, 1, &log, 5);
    EXPECT_TRUE(Compose({layerFFFF.get(), layer0.get()}));
    EXPECT_EQ(log, (std::vector<int>{0xFFFF, 0, 5}));
    EXPECT_EQ(PixelAt(lcd.bitmap, 10, 10), kRed);
    EXPECT_EQ(PixelAt(lcd.bitmap, 30, 30), kGreen) << "screen 0 over screen 0xFFFF";
    EXPECT_EQ(PixelAt(lcd.bitmap, 50, 50), kBlue) << "the current screen over both";
    // The 40 x 40 squares overlap the next one by 20 x 20 at a corner, so each one covered from
    // above keeps 1600 - 400 = 1200 pixels and the topmost keeps all 1600.
    EXPECT_EQ(CountPixels(lcd.bitmap, kBlue), 40 * 40);
    EXPECT_EQ(CountPixels(lcd.bitmap, kGreen), 40 * 40 - 20 * 20);
    EXPECT_EQ(CountPixels(lcd.bitmap, kRed), 40 * 40 - 20 * 20);
    EXPECT_EQ(PixelAt(lcd.bitmap, 100, 100), kGrey) << "the current screen's background, not the layers'";
    // The current screen's background covers the whole LCD and lies under the layers, so no pixel
    // keeps the colour the picture had before.
    EXPECT_EQ(CountPixels(lcd.bitmap, kCyan), 0);
}

TEST_F(DisplayFrame, MissingLayersAreSkipped)
{
    std::vector<int> log;
    auto layer0 = HandScreen(0, kLcdWidth, kLcdHeight, kRed);
    AddFill(*layer0, {0, 0, 10, 10}, kGreen, 1, &log, 0);
    AddFill(*screen, {10, 10, 20, 20}, kBlue, 1, &log, 5);
    EXPECT_TRUE(Compose({nullptr, layer0.get()}));
    EXPECT_EQ(log, (std::vector<int>{0, 5}));
    ctx.currentScreen = nullptr;
    EXPECT_FALSE(Compose()) << "nothing to show without a current screen";
}

TEST_F(DisplayFrame, AWindowIsDrawnAtItsOriginWithItsFrame)
{
    CRunScreen& w = Open(30, 20, 100, 50, kYellow, 1);
    AddFill(w, {10, 5, 20, 15}, kBlue);
    EXPECT_TRUE(Compose());
    // The frame: the window's rectangle, right and bottom edges outside it.
    for (const auto& [x, y] : {std::pair{30, 20}, {129, 20}, {30, 69}, {129, 69}, {80, 20}, {30, 45}})
        EXPECT_EQ(PixelAt(lcd.bitmap, x, y), gui::kBlack) << x << "," << y;
    // The top and bottom rows take 100 pixels each, corners included, so each side adds 50 - 2 =
    // 48: 296 in all. The frame lies inside the window's 100 x 50 and leaves 98 x 48 for its
    // content.
    EXPECT_EQ(CountPixels(lcd.bitmap, gui::kBlack), 2 * 100 + 2 * 48);
    EXPECT_EQ(PixelAt(lcd.bitmap, 31, 21), kYellow);
    EXPECT_EQ(PixelAt(lcd.bitmap, 130, 70), kGrey);
    EXPECT_EQ(PixelAt(lcd.bitmap, 29, 19), kGrey);
    // The part at the window's origin.
    EXPECT_EQ(CountPixels(lcd.bitmap, kBlue, {40, 25, 50, 35}), 100);
    EXPECT_EQ(CountPixels(lcd.bitmap, kBlue), 100);
    EXPECT_EQ(CountPixels(lcd.bitmap, kYellow), 98 * 48 - 100);
}

TEST_F(DisplayFrame, OnlyFrameFlagOneDrawsAFrame)
{
    for (int frame : {0, 2, 255}) {
        SCOPED_TRACE(frame);
        // Both lists are emptied together, since the context holds bare pointers to these windows.
        // The LCD needs no new fill, because each frame covers it with the current screen's grey.
        windows.clear();
        ctx.openWindows.clear();
        Open(10, 10, 40, 30, kYellow, frame);
        EXPECT_TRUE(Compose());
        EXPECT_EQ(CountPixels(lcd.bitmap, gui::kBlack), 0);
        EXPECT_EQ(CountPixels(lcd.bitmap, kYellow, {10, 10, 50, 40}), 40 * 30);
    }
}

TEST_F(DisplayFrame, AWindowThatAnswersZeroIsNotCopiedAndTheWindowsAfterItAreNotDrawn)
{
    std::vector<int> log;
    CRunScreen& first = Open(0, 0, 50, 50, kRed);
    AddFill(first, {0, 0, 10, 10}, kBlue, 1, &log, 1);
    CRunScreen& stopping = Open(100, 100, 50, 50, kYellow);
    AddFill(stopping, {0, 0, 10, 10}, kBlue, 0, &log, 2);
    AddFill(stopping, {10, 10, 20, 20}, kBlue, 1, &log, 3);
    CRunScreen& after = Open(200, 100, 50, 50, kGreen);
    AddFill(after, {0, 0, 10, 10}, kBlue, 1, &log, 4);
    EXPECT_TRUE(Compose()) << "the screen's picture is shown";
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(CountPixels(lcd.bitmap, kRed), 50 * 50 - 100);
    // The first part answered 0, so the part tagged 3 did not run either. That even the background
    // is absent shows that a window is drawn apart from the LCD picture and copied only after it
    // has answered 1.
    EXPECT_EQ(CountPixels(lcd.bitmap, kYellow), 0) << "not copied";
    EXPECT_EQ(CountPixels(lcd.bitmap, kGreen), 0) << "not drawn";
    EXPECT_EQ(CountPixels(lcd.bitmap, kGrey, {100, 100, 250, 150}), 150 * 50);
}

TEST_F(DisplayFrame, ACurrentScreenThatAnswersZeroLeavesThePictureUnshown)
{
    std::vector<int> log;
    AddFill(*screen, {0, 0, 10, 10}, kBlue, 0, &log, 1);
    AddFill(*screen, {0, 0, 10, 10}, kBlue, 1, &log, 2);
    CRunScreen& w = Open(0, 0, 50, 50, kRed);
    AddFill(w, {0, 0, 10, 10}, kBlue, 1, &log, 3);
    // Unlike a window's 0, which ends just the windows, a 0 from the current screen makes the
    // whole frame answer false.
    EXPECT_FALSE(Compose());
    EXPECT_EQ(log, (std::vector<int>{1})) << "the rest of the screen and the windows are not run";
}

// ---- Run data ---------------------------------------------------------------------------

// A program folder of its own, a panel of 16-bit coordinates and 24-bit
// colours, PSB and PSW, and port 2 on a scripted device with one attempt
// and no delay.
class ScreenRunData : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetProgramDirForTesting(folder.path());
        UsePanelOfForm(data, kForm);
        auto port = std::make_unique<CRunPort>(2, 1);
        // The port owns the device; the bare pointer lets a test set its answer and is valid as
        // long as data keeps the port.
        device = new ScriptedDevice;
        port->SetExecutor(std::unique_ptr<RunDeviceExecutor>(device));
        // A sleep that returns at once, so the port's pauses cost no real time.
        port->SetSleep([](std::chrono::milliseconds) {});
        data.AddPort(std::move(port));
        payload.Block32(sysparam::kPsbSize, 256);
        payload.Block32(sysparam::kPswSize, 200);
        payload.Block16(sysparam::kPlcPort + sysparam::kPortRetries, 1);
        payload.block[sysparam::kBackgroundColor] = 10;
        payload.block[sysparam::kBackgroundColor + 1] = 20;
        payload.block[sysparam::kBackgroundColor + 2] = 30;
        ctx.data = &data;
    }
    void TearDown() override
    {
        // The order matters: stop is raised first, then a device call that is being held is
        // released, and only then are the ports waited for. The wait must end before the members
        // go, because stop is declared after data and is destroyed before it.
        stop = 1;
        device->released.Set();
        data.WaitPorts();
        platform::SetProgramDirForTesting("");
    }
    // Call it once the payload is filled in. ASSERT_TRUE leaves only this function, so the calling
    // test goes on after a failed load.
    void Load()
    {
        std::string why;
        ASSERT_TRUE(data.Load(payload.Build(), registry, why)) << why;
    }
    CRunPort& Port() { return *data.FindPort(2); }

    testing_support::TempFolder folder;
    CRunData data;
    ScriptedDevice* device = nullptr;
    RunPayload payload;
    RunUnitRegistry registry;
    RunContext ctx;
    std::atomic<int> stop{0};
};

TEST_F(ScreenRunData, AnEmptyScreenDrawsOnlyItsBackground)
{
    const Bytes record = ScreenRecord(kForm, kRed);
    EXPECT_EQ(record, (Bytes{0xFF, 0, 0, 0, 0, 0, 0, 0, 0})) << "the colour, then three u16 zeros";
    payload.screens = {{1, record}};
    Load();
    ctx.currentScreen = data.FindScreen(1);
    ASSERT_TRUE(ctx.currentScreen.load());
    LcdPicture lcd;
    EXPECT_TRUE(ComposeDisplayFrame(ctx, FindDisplayLayers(data), lcd.canvas));
    EXPECT_EQ(CountPixels(lcd.bitmap, kRed), kLcdWidth * kLcdHeight);
}

TEST_F(ScreenRunData, TheLayersAreFoundByTheirIds)
{
    const Bytes empty = ScreenRecord(kForm, kRed);
    // Listed with screen 1 in front and the layers in neither end's order, so a lookup by place in
    // the payload would not pass.
    payload.screens = {{1, empty}, {0xFFFF, empty}, {0, empty}};
    Load();
    const DisplayLayers layers = FindDisplayLayers(data);
    EXPECT_EQ(layers.first, data.FindScreen(0xFFFF));
    EXPECT_EQ(layers.second, data.FindScreen(0));
    EXPECT_TRUE(layers.first && layers.second);
}

TEST_F(ScreenRunData, RunRefreshesAReadBlockFromItsCyclicRead)
{
    // Station 3, object 1, registers 10 on, second field 7, one register: two bytes.
    payload.screens = {{1, ScreenRecord(kForm, kRed, {}, {}, {{0, 3, 1, 10, 7, 1}})}};
    Load();
    CRunScreen& screen = *data.FindScreen(1);
    CRunReadBlock& block = *screen.FindReadBlock(0, 2);
    ASSERT_EQ(block.m_nByteLength, 2);
    // The first Run subscribes the block: m_pNode then points to a cyclic read whose fields are
    // those of the screen record, and the buffer holds zeros until that read is served.
    EXPECT_EQ(screen.Run(&ctx, nullptr), 1);
    ASSERT_NE(block.m_pNode, nullptr) << "the block subscribed to its read";
    const RequestRecord r = block.m_pNode->GetRecord();
    EXPECT_EQ(r.kind, kRequestCyclic);
    EXPECT_EQ(r.station, 3);
    EXPECT_EQ(r.object, 1);
    EXPECT_EQ(r.reg, 10);
    EXPECT_EQ(r.bit, 7);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(block.m_buffer, (Bytes{0, 0})) << "a new read has no value yet";

    device->answer = 0x1234;
    // The read is served here by hand, with no poll thread. In each round AgeReads comes before
    // Run, whose touch keeps the read on the port. Run also copies the value: 0x1234 lands low
    // byte first as 34 12.
    ASSERT_TRUE(Port().Execute(*block.m_pNode));
    for (int cycle = 0; cycle < 3; ++cycle) {
        Port().AgeReads();
        EXPECT_EQ(screen.Run(&ctx, nullptr), 1);
    }
    EXPECT_EQ(block.m_buffer, (Bytes{0x34, 0x12}));
    EXPECT_EQ(Port().CyclicCount(), 1u) << "touched every cycle, so still alive";
    EXPECT_TRUE(block.m_pNode);
}

TEST(ReadBlockStore, ByTheBlocksByteLength)
{
    struct Case {
        const char* name;
        int length;
        CRunValue value;
        Bytes expected;
    };
    auto buffer = [](std::initializer_list<uint8_t> bytes) {
        CRunValue v;
        const Bytes b(bytes);
        v.SetData(static_cast<int>(b.size()), b.data());
        return v;
    };
    auto byte = [](BYTE b) { CRunValue v; v.SetByte(b); return v; };
    auto word = [](WORD w) { CRunValue v; v.SetWord(w); return v; };
    auto dword = [](DWORD d) { CRunValue v; v.SetDWord(d); return v; };
    // A buffer is stored only when its length equals the block's. A number goes into a block of 1,
    // 2 or 4 bytes, low byte first, cut off or filled with zeros as needed: 0x01020304 leaves 04
    // in one byte, and 0x0102 gives 02 01 00 00 in four. A number for a 3-byte block and an empty
    // value leave the block as it was.
    const Case cases[] = {
        {"a buffer of the block's length", 3, buffer({1, 2, 3}), {1, 2, 3}},
        {"a buffer of another length", 3, buffer({1, 2}), {0xEE, 0xEE, 0xEE}},
        {"a byte", 1, byte(0x5A), {0x5A}},
        {"a word", 2, word(0xBEEF), {0xEF, 0xBE}},
        {"a dword", 4, dword(0x01020304), {4, 3, 2, 1}},
        {"a word into a 4-byte block", 4, word(0x0102), {2, 1, 0, 0}},
        {"a dword into a byte", 1, dword(0x01020304), {4}},
        {"a word for a 3-byte block", 3, word(0x0102), {0xEE, 0xEE, 0xEE}},
        {"an empty value", 2, CRunValue(), {0xEE, 0xEE}},
    };
    for (const Case& c : cases) {
        CRunReadBlock block(2, nullptr);
        block.m_nByteLength = c.length;
        // 0xEE marks bytes that were not written; zeros could not be told from those that fill up
        // a widened value.
        block.m_buffer.assign(static_cast<size_t>(c.length), 0xEE);
        StoreReadValue(block, c.value);
        EXPECT_EQ(block.m_buffer, c.expected) << c.name;
    }
}

TEST(ReadBlockLookup, TheBlocksOfTheOtherPortAreSkipped)
{
    CRunScreen screen(1, 10, 10);
    // The index counts the blocks of one port: with ports 2, 1, 2, 1, index 1 on port 2 is the
    // third block, while index 2 is past the end and gives null.
    for (int port : {2, 1, 2, 1})
        screen.m_readBlocks.push_back(std::make_unique<CRunReadBlock>(port, &screen));
    const auto& b = screen.m_readBlocks;
    EXPECT_EQ(screen.FindReadBlock(1, 2), b[2].get()) << "a block of port 1 stands between";
    EXPECT_EQ(screen.FindReadBlock(1, 1), b[3].get());
    EXPECT_EQ(screen.FindReadBlock(2, 2), nullptr);
    EXPECT_EQ(screen.NextReadBlock(b[0].get()), b[2].get());
    // A block of port 1 still follows, but the search stays on the port of the block it starts
    // from.
    EXPECT_EQ(screen.NextReadBlock(b[2].get()), nullptr);
}

// ---- Print mode ---------------------------------------------------------------------------

// A window of 60 x 40 with one read block on port 2 and a part that fills
// a 5 x 5 square further right at every run.
class PrintMode : public ScreenRunData {
protected:
    void SetUp() override
    {
        ScreenRunData::SetUp();
        payload.screens = {{1, ScreenRecord(kForm, kRed)}};
        payload.windows = {{9, 60, 40, 1, ScreenRecord(kForm, kYellow, {}, {}, {{0, 1, 1, 0, 0, 1}})}};
        Load();
        window = data.FindWindow(9);
        ASSERT_TRUE(window);
        window->m_nLeft = 100;
        window->m_nTop = 50;
        part = &AddFill(*window, {0, 0, 5, 5}, kBlue);
        // Run 1 paints at x 0, run 2 at x 10 and so on, so the picture shows which passes are
        // still in it. The window's width of 60 has room for six runs.
        part->m_perRun = [](int run, Rect r) { return r.Offset(10 * (run - 1), 0); };
        ctx.currentScreen = data.FindScreen(1);
        ctx.openWindows = {window};
        ctx.printers = &printers;
    }
    int Draw() { return window->Draw(&ctx, lcd.canvas); }
    // The square of that run in the picture.
    int BlueOfRun(int run) const
    {
        return CountPixels(*window->PrintPicture(), kBlue, {10 * (run - 1), 0, 10 * (run - 1) + 5, 5});
    }
    // The PSB bit that StartPrint clears and a later pass sets, once the port has latched a read
    // pass.
    bool Ready() { return GetBitAtomic(data.Psb(), kPrintReadyBit) != 0; }

    gui::testing::RecordingPrinters printers;
    CRunScreen* window = nullptr;
    FillProbe* part = nullptr;
    LcdPicture lcd;
};

TEST_F(PrintMode, ThePictureIsFilledUntilAPassIsReadAndReleasedOnceTheFlagIsCleared)
{
    // Both flags are set beforehand, as if left from an earlier print, so the checks show that
    // StartPrint clears them.
    data.Psb().SetBit(kPrintReadyBit, 1);
    Port().m_bReadPassLatched = true;
    window->StartPrint(data);
    EXPECT_EQ(window->m_nPrint.load(), 1);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(Port().m_bReadPassLatched);

    // The first pass creates the picture at the window's size and opens the printer.
    EXPECT_EQ(Draw(), 1);
    const gui::Bitmap* picture = window->PrintPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetSize(), (gui::Size{60, 40}));
    EXPECT_EQ(BlueOfRun(1), 25) << "the window's origin is the picture's (0, 0)";
    EXPECT_EQ(CountPixels(*picture, kDefault), 60 * 40 - 25) << "filled with the default colour";
    EXPECT_EQ(CountPixels(lcd.bitmap, kCyan), kLcdWidth * kLcdHeight) << "nothing reaches the screen";
    ASSERT_TRUE(window->PrintPrinter());
    EXPECT_EQ(printers.Record().open, 1);

    EXPECT_EQ(Draw(), 1);
    // The second pass wipes the first one's square before it draws, so the picture holds a single
    // pass.
    EXPECT_EQ(BlueOfRun(1), 0) << "filled again while PSB16 is 0";
    EXPECT_EQ(BlueOfRun(2), 25);
    EXPECT_FALSE(Ready());

    // The poll thread serves the window's read; every read of its pass succeeds.
    Port().Start(&stop);
    ASSERT_TRUE(Eventually([&] { return Port().m_bReadPassLatched.load(); }));
    // This pass still fills the picture, which wipes run 2, and leaves the ready bit set. The next
    // pass draws on top of it, so the squares of runs 3 and 4 stand side by side.
    EXPECT_EQ(Draw(), 1);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(BlueOfRun(2), 0);
    EXPECT_EQ(BlueOfRun(3), 25);
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(BlueOfRun(3), 25) << "no longer filled once the data is ready";
    EXPECT_EQ(BlueOfRun(4), 25);

    // The print area clears the flag during a pass: the picture goes after it.
    part->m_perRun = [this](int run, Rect r) {
        window->m_nPrint = 0;
        return r.Offset(10 * (run - 1), 0);
    };
    // The pass in which the flag is cleared still answers 1, and by its end the picture and the
    // printer are let go. The calls are just open and close, because this window holds no part
    // that prints a document.
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(window->PrintPicture(), nullptr);
    EXPECT_EQ(window->PrintPrinter(), nullptr);
    EXPECT_EQ(printers.Record().open, 0);
    EXPECT_EQ(printers.Record().calls, (std::vector<std::string>{"open Recorder", "close Recorder"}));
    EXPECT_EQ(CountPixels(lcd.bitmap, kCyan), kLcdWidth * kLcdHeight);

    EXPECT_EQ(Draw(), 1);
    // With the window at (100, 50) this is its pixel (20, 30), well below the blue square of the
    // sixth run in rows 0 to 4.
    EXPECT_EQ(PixelAt(lcd.bitmap, 120, 80), kYellow) << "drawn on the screen again";
}

TEST_F(PrintMode, WithoutAPrinterThePassDrawsAndNothingIsPrinted)
{
    gui::testing::RecordingPrinters none(false);
    ctx.printers = &none;
    window->StartPrint(data);
    EXPECT_EQ(Draw(), 1);
    ASSERT_TRUE(window->PrintPicture());
    EXPECT_EQ(window->PrintPrinter(), nullptr);
    EXPECT_EQ(BlueOfRun(1), 25);
    EXPECT_TRUE(none.Record().calls.empty());
    // The flag is cleared between two passes this time, not by a part during one; the next Draw
    // lets the picture go.
    window->m_nPrint = 0;
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(window->PrintPicture(), nullptr);
}

TEST_F(PrintMode, APartThatAnswersZeroIsTheAnswerOfAPrintPass)
{
    part->m_answer = 0;
    window->StartPrint(data);
    // The part's 0 is passed on to the caller, and as the print flag is still set the window keeps
    // its picture.
    EXPECT_EQ(Draw(), 0);
    EXPECT_TRUE(window->PrintPicture());
}

} // namespace
