// The panel's colour table from its hmi.ini.
#include "FunctionTestSupport.h"

#include "outside/function/FunctionLibrary.h"

#include <gtest/gtest.h>

using namespace function_api;
using function_test::ScratchFolder;

namespace {

class FunctionColors : public testing::Test {
protected:
    // Two separate folders: this one holds the library with its colors.ini, the other the panel's
    // hmi.ini.
    ScratchFolder program;
    ScratchFolder panel;
    void SetUp() override
    {
        program.CopyLibrary();
        // Color2 holds no numbers on purpose, so a table of Count=4 can yield at most three
        // colours.
        program.Write("Function/colors.ini",
                      "[Colors]\nCount=4\nColor0=0,0,0\nColor1=255,0,0\nColor2=bad\nColor3=250,250,250\n");
    }
};

} // namespace

TEST_F(FunctionColors, APaletteIsGivenInThePanelsOrder)
{
    // Colours come back with red in the lowest byte. For color2, red 16 is 0x10, green 32 is 0x20
    // and blue 300 keeps 300 - 256 = 44, 0x2C, which makes 0x2C2010. The value=7 of color0 doesn't
    // show in the result.
    std::string ini = panel.Write("Panel/QD/hmi.ini", "[generate]\ncolors=3\ncolorlength=8\n"
                                                      "[color0]\nred=255\ngreen=255\nblue=255\nvalue=7\n"
                                                      "[color1]\nred=0\ngreen=0\nblue=0\n"
                                                      "[color2]\nred=16\ngreen=32\nblue=300\n");
    FunctionLibrary function(program.path());
    // The third channel value is cut to its 8 bits, as the panel reads it.
    EXPECT_EQ(function.GetColorTable(ini), (std::vector<uint32_t>{0xFFFFFF, 0x000000, 0x2C2010}));
    // A path in the stored form, of other case, reaches the same file.
    EXPECT_EQ(function.GetColorTable(panel.path() + "\\PANEL\\qd\\HMI.INI")->size(), 3u);
}

TEST_F(FunctionColors, APanelWithoutPaletteOffersTheLibrarysTable)
{
    // With colors=-1 the entries come from colors.ini instead: 255,0,0 turns into 0x0000FF.
    std::string ini = panel.Write("hmi.ini", "[generate]\ncolors=-1\ncolorlength=24\n");
    FunctionLibrary function(program.path());
    // An entry that holds no colour is left out.
    EXPECT_EQ(function.GetColorTable(ini), (std::vector<uint32_t>{0x000000, 0x0000FF, 0xFAFAFA}));
}

TEST_F(FunctionColors, A16BitPanelShowsTheTableAtItsLevels)
{
    // Two levels per channel: 0 and 255; the two near-white entries meet.
    program.Write("Function/colors.ini",
                  "[Colors]\nCount=4\nColor0=10,10,10\nColor1=200,100,20\nColor2=250,250,250\nColor3=255,255,255\n");
    // Each channel moves to 0 or 255: 200,100,20 becomes 255,0,0, which is 0x0000FF. Both 250 and
    // 255 end at 255, so the last two entries give one 0xFFFFFF and four entries leave three
    // colours.
    std::string ini = panel.Write("hmi.ini", "[generate]\ncolors=-1\ncolorlength=16\n"
                                             "RedLength=1\nGreenLength=1\nBlueLength=1\n"
                                             "[Red]\nRed0=0\nRed1=255\n[Green]\nGreen0=0\nGreen1=255\n"
                                             "[Blue]\nBlue0=0\nBlue1=255\n");
    FunctionLibrary function(program.path());
    EXPECT_EQ(function.GetColorTable(ini), (std::vector<uint32_t>{0x000000, 0x0000FF, 0xFFFFFF}));
}

TEST_F(FunctionColors, AMissingHmiIniGivesNoColours)
{
    FunctionLibrary function(program.path());
    // The result must hold an empty list, since an empty optional would not equal the vector. The
    // library's own table doesn't step in, although colors.ini is there.
    EXPECT_EQ(function.GetColorTable(panel / "none/hmi.ini"), std::vector<uint32_t>{});
    EXPECT_EQ(function.GetColorTable(""), std::vector<uint32_t>{});
}

TEST(FunctionColorsShipped, TheShippedTableFillsAPanelWithoutPalette)
{
    ScratchFolder panel;
    // The colors key is left out altogether, which leads to the library's table just as -1 does.
    std::string ini = panel.Write("hmi.ini", "[generate]\ncolorlength=24\n");
    // Runs on the build's own folder, not a scratch copy, so the 48 colours counted are those of
    // the colors.ini found there.
    FunctionLibrary function(VELT_BIN_DIR);
    auto colors = function.GetColorTable(ini);
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->size(), 48u);
    EXPECT_EQ(colors->front(), 0x000000u);
}
