/*
 * Checks the 512-byte block that BuildSysParamBlock makes from the project settings. One test
 * compares each byte of a fully filled project with a map of offsets, so a stray or misplaced
 * write fails as well as a wrong value. The others start from a fresh ProjectSettings, change a
 * few fields and read back the words concerned, covering port codes, flag words, cut-off values
 * and the background colour in each panel form. The last test passes the panel format as a
 * separate argument instead of through the project.
 */
#include "editor/image/SysParamBlock.h"

#include <map>

#include "editor/panel/PanelSettings.h"

#include <gtest/gtest.h>

namespace {

uint16_t U16At(const SysParamBlock& b, size_t offset)
{
    // Words are stored low byte first: bytes 0x34, 0x12 read as 0x1234. The offset must leave room
    // for the second byte.
    return static_cast<uint16_t>(b[offset] | b[offset + 1] << 8);
}

// Every byte from `from` up to `to` (exclusive) is 0.
void ExpectZeros(const SysParamBlock& b, size_t from, size_t to)
{
    // When from is not below to, nothing is checked.
    for (size_t i = from; i < to; ++i)
        EXPECT_EQ(b[i], 0) << "offset " << i;
}

// Red takes the lowest byte, so Rgb(0x12, 0x34, 0x56) is 0x563412 and its bytes from the low end
// are R, G, B.
uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) { return r | g << 8 | b << 16; }

// A 24-bit panel project with a value in every field the block reads, and
// values in fields it must leave out.
ProjectSettings FixtureProject()
{
    ProjectSettings p;
    p.panelColors.colorBits = 24;
    // The set high word shows that only the low 16 bits reach the block.
    p.startScreen = 0x00020005;
    p.backgroundColor = Rgb(0x12, 0x34, 0x56);
    p.screenSaverMinutes = 15;
    p.screenSaverScreen = 3;
    p.hitKeyErrorLimit = 10;
    p.showMouseCursor = 1;
    // The visible and hidden PSW counts differ so that their sum, 1536, cannot be mistaken for
    // either one alone.
    p.registerSizes = {.pfwWords = 2048, .pswVisible = 1024, .pswHidden = 512, .cacheNumber = 2, .psbSize = 4096};
    p.downloadPort = {.BaudRate = 115200, .DataBits = 8, .Parity = 2, .StopBits = 0, .WaitTime = 50,
                      .StationNo = 1, .IsSend = 1, .ExchangeWord = 0, .Retry = 3, .VirtualStation = 4};
    // These values differ from the download port's, so swapped port groups would fail.
    // ExchangeWord is 5 to show that the block stores a flag bit and not the number.
    p.plcPort = {.BaudRate = 9600, .DataBits = 7, .Parity = 1, .StopBits = 1, .WaitTime = 0x0102,
                 .StationNo = 0x1234, .IsSend = 0, .ExchangeWord = 5, .Retry = 0x10005, .VirtualStation = 9};
    // Each level takes four bytes from offset 120 on, so level n sits at 120 + 4 * (n - 1) and
    // level 9 at 152.
    p.passwords = {123456, 0xFFFFFFFF, 0, 0, 0, 0, 0, 0, 0x0A0B0C0D};
    p.networkMode = kNetworkSlave;
    // The initial values, the project name and the VirtualStation numbers have no entry in the
    // expected map, so a trace of them anywhere in the block fails the test.
    p.pfwInitialValues.assign(2048, 0xEEEE);
    p.projectName = "name";
    return p;
}

} // namespace

TEST(SysParamBlock, FixtureProjectGivesTheBlockByteForByte)
{
    // offset -> byte; every other byte of the 512 is 0.
    const std::map<size_t, uint8_t> expected{
        {2, 0x05},   {3, 0x00},                                  // start screen, low 16 bits
        {4, 0x12},   {5, 0x34},   {6, 0x56},                     // background R, G, B
        {20, 0x0F},  {22, 0x03},                                 // screen saver 15 min, screen 3
        {24, 0x0A},                                              // hit-key error limit 10
        {26, 0x03},                                              // flags: 1 | mouse cursor
        {30, 0x00},  {31, 0x10},                                 // PSB 4096
        {34, 0x00},  {35, 0x06},                                 // PSW 1024 + 512 = 0x600
        {38, 0x02},                                              // cache 2
        {40, 0x80},  {41, 0x04},                                 // 115200 / 100 = 0x480
        {42, 0x00},                                              // 8 data bits
        {44, 0x02},                                              // stop bits stored 0
        {46, 0x02},                                              // even parity
        {48, 0x01},                                              // station 1
        {50, 0x32},                                              // wait 50
        {52, 0x01},                                              // send flag
        {54, 0x03},                                              // retry 3
        {60, 0x60},                                              // 9600 / 100 = 96
        {62, 0x01},                                              // 7 data bits
        {64, 0x01},                                              // stop bits stored 1
        {66, 0x01},                                              // odd parity
        {68, 0x34},  {69, 0x12},                                 // station 0x1234
        {70, 0x02},  {71, 0x01},                                 // wait 0x0102
        {72, 0x02},                                              // word exchange flag
        {74, 0x05},                                              // retry 0x10005 cut to 16 bits
        {120, 0x40}, {121, 0xE2}, {122, 0x01},                   // level 1: 123456
        {124, 0xFF}, {125, 0xFF}, {126, 0xFF}, {127, 0xFF},      // level 2
        {152, 0x0D}, {153, 0x0C}, {154, 0x0B}, {155, 0x0A},      // level 9
    };
    const SysParamBlock block = BuildSysParamBlock(FixtureProject());
    // A wrong size stops the test here, before the comparison by offset.
    ASSERT_EQ(block.size(), 512u);
    for (size_t i = 0; i < block.size(); ++i) {
        const auto it = expected.find(i);
        // An offset absent from the map must hold 0. The map's own zero entries change nothing in
        // the check; they only show a field's full width.
        EXPECT_EQ(block[i], it == expected.end() ? 0 : it->second) << "offset " << i;
    }
}

TEST(SysParamBlock, DefaultProjectKeepsOnlyItsDefaults)
{
    const SysParamBlock block = BuildSysParamBlock(DefaultProjectSettings());
    EXPECT_EQ(U16At(block, sysparam::kHitKeyErrorLimit), 10);
    EXPECT_EQ(U16At(block, sysparam::kFlags), 1);
    EXPECT_EQ(U16At(block, sysparam::kPswSize), 2048);
    // The first word of a port group is the baud rate divided by 100, so 96 corresponds to 9600.
    EXPECT_EQ(U16At(block, sysparam::kDownloadPort), 96);
}

// The first three fields are the settings as stored in the project, the last three the codes
// expected in the block.
struct PortCase {
    uint32_t dataBits;
    uint32_t stopBits;
    uint32_t parity;
    uint16_t dataCode;
    uint16_t stopCode;
    uint16_t parityCode;
};

class SysParamPortCodes : public testing::TestWithParam<PortCase> {};

TEST_P(SysParamPortCodes, BothPortGroupsCarryTheCodes)
{
    const PortCase& c = GetParam();
    ProjectSettings p;
    // Both ports get the same settings, so one expected set of codes serves both groups in the
    // loop below.
    p.downloadPort.DataBits = p.plcPort.DataBits = c.dataBits;
    p.downloadPort.StopBits = p.plcPort.StopBits = c.stopBits;
    p.downloadPort.Parity = p.plcPort.Parity = c.parity;
    const SysParamBlock block = BuildSysParamBlock(p);
    for (size_t group : {sysparam::kDownloadPort, sysparam::kPlcPort}) {
        // Within a port group, the data bits code is at +2, the stop bits code at +4 and the
        // parity code at +6.
        EXPECT_EQ(U16At(block, group + 2), c.dataCode) << "data bits " << c.dataBits;
        EXPECT_EQ(U16At(block, group + 4), c.stopCode) << "stop bits " << c.stopBits;
        EXPECT_EQ(U16At(block, group + 6), c.parityCode) << "parity " << c.parity;
    }
}

// Data bits 5 to 8 become 8 - n, and 4 and 9 fall back to code 0, the one for 8 bits. Stop bits 0
// to 2 become 2 - n, and larger values give 2. Parity 0 to 2 is kept, and the larger values tried
// here give 2.
INSTANTIATE_TEST_SUITE_P(Codes, SysParamPortCodes,
                         testing::Values(PortCase{5, 0, 0, 3, 2, 0}, PortCase{6, 1, 1, 2, 1, 1},
                                         PortCase{7, 2, 2, 1, 0, 2}, PortCase{8, 3, 3, 0, 2, 2},
                                         PortCase{4, 0xFFFFFFFF, 0xFFFFFFFF, 0, 2, 2},
                                         PortCase{9, 1, 7, 0, 1, 2}));

TEST(SysParamBlock, PortFlagsWordTakesSendAndExchangeAsTruth)
{
    const struct {
        uint32_t isSend, exchange;
        uint16_t flags;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {7, 0x100, 3}};
    // IsSend sets bit 0 and ExchangeWord bit 1. The value 7 must set only its own bit, and 0x100
    // must count as true although its low byte is 0.
    for (const auto& c : cases) {
        ProjectSettings p;
        p.plcPort.IsSend = c.isSend;
        p.plcPort.ExchangeWord = c.exchange;
        EXPECT_EQ(U16At(BuildSysParamBlock(p), sysparam::kPlcPort + 12), c.flags)
            << "send " << c.isSend << " exchange " << c.exchange;
    }
}

TEST(SysParamBlock, FlagsWordShowsTheMouseCursorOption)
{
    const struct {
        uint32_t showMouseCursor;
        // Bit 0 is set in all three cases; a nonzero cursor option adds bit 1, so 2 gives 3 just
        // as 1 does.
        uint16_t flags;
    } cases[] = {{0, 1}, {1, 3}, {2, 3}};
    for (const auto& c : cases) {
        ProjectSettings p;
        p.showMouseCursor = c.showMouseCursor;
        EXPECT_EQ(U16At(BuildSysParamBlock(p), sysparam::kFlags), c.flags) << c.showMouseCursor;
    }
}

namespace {

// Levels 0, step, 2 step ... for a channel of `bits` bits.
std::vector<uint8_t> Levels(int bits, int step)
{
    // A channel of n bits has 2^n levels: Levels(5, 8) gives 32 entries up to 248, and Levels(6,
    // 4) gives 64 up to 252, so both fit a byte.
    std::vector<uint8_t> levels(size_t{1} << bits);
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<uint8_t>(i * step);
    return levels;
}

PanelColorForm Panel565(bool redInLowBits)
{
    PanelColorForm form;
    form.colorBits = 16;
    form.redLength = 5;
    form.greenLength = 6;
    form.blueLength = 5;
    form.redLevels = Levels(5, 8);
    form.greenLevels = Levels(6, 4);
    form.blueLevels = Levels(5, 8);
    form.redInLowBits = redInLowBits;
    return form;
}

PanelColorForm Palette8()
{
    PanelColorForm form;
    form.colorBits = 8;
    // The second numbers differ from the positions in the list, so a result of 20 proves that the
    // entry's own number is stored and not its position. Rgb(60, 0, 60) differs from the third and
    // fourth entries by 40 in one channel and 60 in another; on that tie the earlier entry, 30,
    // wins.
    form.palette = {{Rgb(0, 0, 0), 10}, {Rgb(255, 255, 255), 20}, {Rgb(100, 0, 0), 30}, {Rgb(0, 0, 100), 40}};
    return form;
}

struct ColorCase {
    const char* name;
    PanelColorForm form;
    uint32_t color;
    std::vector<uint8_t> bytes; // at offset 4; the rest up to offset 19 is 0
};

void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class SysParamColor : public testing::TestWithParam<ColorCase> {};

} // namespace

TEST_P(SysParamColor, BackgroundTakesThePanelColourForm)
{
    const ColorCase& c = GetParam();
    ProjectSettings p;
    p.panelColors = c.form;
    p.backgroundColor = c.color;
    const SysParamBlock block = BuildSysParamBlock(p);
    for (size_t i = 0; i < c.bytes.size(); ++i)
        EXPECT_EQ(block[sysparam::kBackgroundColor + i], c.bytes[i]) << "colour byte " << i;
    // The colour area runs from offset 4 to 19 whatever the depth, so a short colour must leave
    // the rest 0. With an empty bytes list the whole area has to be 0.
    ExpectZeros(block, sysparam::kBackgroundColor + c.bytes.size(), sysparam::kScreenSaverMinutes);
}

// 16-bit words: (200, 100, 50) has levels red 25, green 25, blue 6 (50 is
// nearer 48 than 56); blue in the low bits 6 + 25 << 5 + 25 << 11 = 0xCB26,
// red in the low bits 25 + 25 << 5 + 6 << 11 = 0x3339. 52 lies midway between
// 48 and 56 and takes the higher level 7.
INSTANTIATE_TEST_SUITE_P(
    Depths, SysParamColor,
    testing::Values(ColorCase{"24 bits", [] { PanelColorForm f; f.colorBits = 24; return f; }(),
                              Rgb(0xA1, 0xB2, 0xC3), {0xA1, 0xB2, 0xC3}},
                    ColorCase{"16 bits, blue low", Panel565(false), Rgb(200, 100, 50), {0x26, 0xCB}},
                    ColorCase{"16 bits, red low", Panel565(true), Rgb(200, 100, 50), {0x39, 0x33}},
                    ColorCase{"16 bits, midway level", Panel565(false), Rgb(0, 0, 52), {0x07, 0x00}},
                    ColorCase{"8 bits, exact entry", Palette8(), Rgb(255, 255, 255), {20}},
                    ColorCase{"8 bits, first of equal distances", Palette8(), Rgb(60, 0, 60), {30}},
                    ColorCase{"8 bits, no palette", PanelColorForm{}, Rgb(1, 2, 3), {0}},
                    ColorCase{"depth without a colour form", [] { PanelColorForm f; f.colorBits = 32; return f; }(),
                              Rgb(1, 2, 3), {}}));

TEST(SysParamBlock, StartScreenAndSizesAreCutToTheirWords)
{
    ProjectSettings p;
    p.startScreen = 0x12345678;
    p.registerSizes.cacheNumber = 0x10003;
    // The sum is taken in 32 bits and wraps: 0xFFFF0000 + 0x00020000 leaves 0x00010000.
    p.registerSizes.pswVisible = 0xFFFF0000;
    p.registerSizes.pswHidden = 0x00020000;
    p.registerSizes.psbSize = 0x01020304;
    const SysParamBlock block = BuildSysParamBlock(p);
    EXPECT_EQ(U16At(block, sysparam::kStartScreen), 0x5678);
    EXPECT_EQ(U16At(block, sysparam::kCacheSize), 3);
    EXPECT_EQ(U16At(block, sysparam::kPswSize) | U16At(block, sysparam::kPswSize + 2) << 16, 0x00010000);
    // The PSB size fills two words, low word first, so unlike the start screen and the cache
    // number it arrives uncut.
    EXPECT_EQ(U16At(block, sysparam::kPsbSize) | U16At(block, sysparam::kPsbSize + 2) << 16, 0x01020304);
    ExpectZeros(block, 28, 30);
}

TEST(SysParamBlock, BackgroundTakesTheDownloadsPanelForm)
{
    panel::PanelSettings settings;
    settings.SetColorBits(16);
    panel::LevelTable red{5, Levels(5, 8)}, green{6, Levels(6, 4)}, blue{5, Levels(5, 8)};
    // Without the level tables the colour check below would mean nothing, so a refusal ends the
    // test.
    ASSERT_TRUE(settings.SetLevelTables(red, green, blue));
    ProjectSettings p;
    p.backgroundColor = Rgb(200, 100, 50);
    // The project's own panelColors stay at their defaults, so the 16-bit result can only come
    // from the format passed here. It equals the word of the red-low case above for the same
    // colour.
    const SysParamBlock block = BuildSysParamBlock(p, PanelFormat(settings, true));
    EXPECT_EQ(U16At(block, sysparam::kBackgroundColor), 0x3339);
    ExpectZeros(block, sysparam::kBackgroundColor + 2, sysparam::kScreenSaverMinutes);
}
