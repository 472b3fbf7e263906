#include <gtest/gtest.h>

#include "support/DownloadUnits.h"

namespace {

using Vec = std::vector<uint8_t>;

// ---- Operand references -----------------------------------------------------------

struct OperandCase {
    const char* name;
    int form; // 0 unbound, 1 variable, 2 unit link
    Vec bytes;
};

TEST(OperandRef, ThreeFormsWithIndicesOfTheDownloadList)
{
    panel::PanelSettings settings = MakePanel(16, 24);
    DownPart a, b, target;
    const OperandCase cases[] = {
        {"unbound", 0, {0x00}},
        {"variable", 1, {0x01, 0x02, 0x00}},
        {"unit link, port 7", 2, {0x02, 0x02, 0x00, 0x07}},
    };
    for (const OperandCase& c : cases) {
        DownloadBuild build;
        DownloadContext ctx{PanelFormat(settings), build};
        ctx.downList = {&a, &b, &target};
        LinkRecord link;
        if (c.form == 1)
            link.var = &target;
        if (c.form == 2) {
            link.unit = &target;
            link.byIndex = true;
            link.index = 7;
        }
        platform::ByteWriter out;
        WriteOperandRef(link, out, ctx);
        EXPECT_EQ(static_cast<int>(out.size()), OperandRefSize(link)) << c.name;
        ctx.ResolveFixups(out);
        EXPECT_EQ(Bytes(out), c.bytes) << c.name;
    }
}

TEST(OperandRef, IndexIsALittleEndianWord)
{
    panel::PanelSettings settings = MakePanel(16, 24);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    std::vector<DownPart> units(301);
    for (const DownPart& u : units)
        ctx.downList.push_back(&u);
    LinkRecord link;
    link.var = &units[300];
    platform::ByteWriter out;
    WriteOperandRef(link, out, ctx);
    ctx.ResolveFixups(out);
    EXPECT_EQ(Bytes(out), (Vec{0x01, 0x2C, 0x01}));
}

TEST(OperandRef, VariableWinsOverUnitAndModeFollowsAnyBoundLink)
{
    DownPart var, unit;
    LinkRecord both;
    both.var = &var;
    both.unit = &unit;
    EXPECT_EQ(OperandRefSize(both), 3);
    LinkRecord none;
    EXPECT_EQ(DownloadModeOf({&none, &none}), kDownModeConstant);
    EXPECT_EQ(DownloadModeOf({&none, &both}), kDownModeLinked);
    EXPECT_EQ(DownloadModeOf({}), kDownModeConstant);
}

// ---- Coordinates --------------------------------------------------------------------

struct CoordCase {
    int bits;
    int value;
    Vec bytes;
};

TEST(WriteCoord, ValueCutToThePanelsCoordinateWidth)
{
    const CoordCase cases[] = {
        {8, 300, {0x2C}},
        {16, 300, {0x2C, 0x01}},
        {32, 300, {0x2C, 0x01, 0x00, 0x00}},
        {16, -1, {0xFF, 0xFF}},
        {16, 0x12345, {0x45, 0x23}},
        {32, -2, {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const CoordCase& c : cases) {
        panel::PanelSettings settings = MakePanel(c.bits, 24);
        PanelFormat format(settings);
        platform::ByteWriter out;
        WriteCoord(out, c.value, format);
        EXPECT_EQ(Bytes(out), c.bytes) << c.bits << " bits, " << c.value;
        EXPECT_EQ(CoordSize(format), static_cast<int>(c.bytes.size()));
    }
}

TEST(WriteCoord, AnyOtherWidthRefusesTheBuildWithTheSetting)
{
    for (int bits : {0, 4, 24, 64}) {
        panel::PanelSettings settings = MakePanel(bits, 24);
        PanelFormat format(settings);
        platform::ByteWriter out;
        EXPECT_THROW(WriteCoord(out, 300, format), DownloadError) << bits;
        EXPECT_THROW(CoordSize(format), DownloadError) << bits;
        try {
            CheckPanelFormat(format);
            ADD_FAILURE() << bits << " accepted";
        } catch (const DownloadError& e) {
            EXPECT_NE(std::string(e.what()).find("coordlength"), std::string::npos) << e.what();
        }
        EXPECT_EQ(out.size(), 0u);
    }
}

// ---- Colours ----------------------------------------------------------------------------

struct ColorCase {
    const char* name;
    int depth;
    bool redLow;
    panel::ColorRef color;
    Vec bytes;
};

// Palette: black 10, white 20, (100, 0, 0) 30, (0, 0, 100) 40. (60, 0, 60)
// lies at 5200 from both (100, 0, 0) and (0, 0, 100): the first wins.
// 16 bits, 5-6-5 levels in steps of 8, 4, 8: (200, 100, 50) has levels red
// 25, green 25, blue 6; blue low 6 + (25 << 5) + (25 << 11) = 0xCB26, red low
// 25 + (25 << 5) + (6 << 11) = 0x3339. 52 lies midway between 48 and 56 and
// takes level 7.
TEST(WriteColor, EachDepthWritesItsForm)
{
    const ColorCase cases[] = {
        {"palette, exact entry", 8, false, panel::Rgb(255, 255, 255), {20}},
        {"palette, nearest entry", 8, false, panel::Rgb(240, 250, 230), {20}},
        {"palette, tie takes the first", 8, false, panel::Rgb(60, 0, 60), {30}},
        {"4-bit palette", 4, false, panel::Rgb(0, 0, 90), {40}},
        {"16 bits, blue low", 16, false, panel::Rgb(200, 100, 50), {0x26, 0xCB}},
        {"16 bits, red low", 16, true, panel::Rgb(200, 100, 50), {0x39, 0x33}},
        {"16 bits, midway level", 16, false, panel::Rgb(0, 0, 52), {0x07, 0x00}},
        {"16 bits, white", 16, false, panel::Rgb(255, 255, 255), {0xFF, 0xFF}},
        {"24 bits", 24, false, panel::Rgb(0xA1, 0xB2, 0xC3), {0xA1, 0xB2, 0xC3}},
        {"24 bits, top byte ignored", 24, false, 0xFF010203, {0x03, 0x02, 0x01}},
        {"other depth", 32, false, panel::Rgb(1, 2, 3), {}},
    };
    for (const ColorCase& c : cases) {
        panel::PanelSettings settings =
            MakePanel(16, c.depth,
                      {panel::Rgb(0, 0, 0), panel::Rgb(255, 255, 255), panel::Rgb(100, 0, 0), panel::Rgb(0, 0, 100)},
                      {10, 20, 30, 40});
        PanelFormat format(settings, c.redLow);
        platform::ByteWriter out;
        WriteColor(out, c.color, format);
        EXPECT_EQ(Bytes(out), c.bytes) << c.name;
        EXPECT_EQ(ColorSize(format), static_cast<int>(c.bytes.size())) << c.name;
    }
}

TEST(WriteColor, PanelWithoutPaletteWritesCodeZero)
{
    panel::PanelSettings settings = MakePanel(16, 8);
    platform::ByteWriter out;
    WriteColor(out, panel::Rgb(9, 9, 9), PanelFormat(settings));
    EXPECT_EQ(Bytes(out), Vec{0});
}

TEST(PanelFormat, QD10FolderPutsRedLow)
{
    EXPECT_TRUE(IsQD10Panel("\\Panel\\QD10\\qd10-43"));
    EXPECT_TRUE(IsQD10Panel("\\panel\\qd100"));
    EXPECT_FALSE(IsQD10Panel("\\Panel\\QC20\\QC20-57"));
    EXPECT_FALSE(IsQD10Panel("\\Panel\\QD1\\0"));
}

} // namespace
