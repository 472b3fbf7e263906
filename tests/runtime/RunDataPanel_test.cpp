// The panel half of the run data: colours and coordinates read from bytes
// worked out by hand, the inverse colour, the window and LCD placed on the
// screen, panel pictures turned into bitmaps, the panel ini found by its
// model code and the panels the runtime refuses.
#include "runtime/RunData.h"

#include <gtest/gtest.h>

#include "RunDataSupport.h"
#include "common/records/RecordError.h"
#include "platform/Bytes.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

using platform::gui::Rgb;
using Bytes = std::vector<uint8_t>;

// A panel of the depth with a palette of `entries` colours: entry i is Rgb(i, 2 i, 3 i).
RunPanelIni PanelWithPalette(int colorBits, int entries, int coordBits = 16)
{
    // The form fixes the coordinate width and colour depth; the palette is then replaced. Red
    // equals the index, so up to 256 entries stay distinct and a colour found in a test names its
    // entry. The other components wrap at 256: entry 100 is (100, 200, 44), since 300 - 256 is 44.
    RunPanelIni panel = PanelOfForm(records::RecordForm::Of(coordBits, colorBits));
    panel.palette.clear();
    for (int i = 0; i < entries; ++i)
        panel.palette.push_back(Rgb(static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(3 * i)));
    // The count is a field of its own beside the vector, so a change to the palette has to keep
    // both in step.
    panel.paletteNumber = entries;
    return panel;
}

// A 16-bit panel without a palette of its own here: a pixel holds the three components directly,
// and redLow says whether red or blue sits in the lowest five bits.
RunPanelIni Panel16(bool redLow)
{
    RunPanelIni panel = PanelOfForm(records::RecordForm::Of(16, 16, redLow));
    panel.redInLowBits = redLow;
    return panel;
}

// Sets the panel on the run data and reports the refusal text if it is turned down. An ASSERT
// leaves just the function it stands in, so after a failure here the calling test still goes on,
// with run data that has no accepted panel.
void Use(CRunData& data, const RunPanelIni& panel, platform::gui::Size screen = {1024, 768})
{
    std::string why;
    ASSERT_TRUE(data.SetPanel(panel, screen, why)) << why;
}

// ---- Colours ------------------------------------------------------------------------

struct ColorCase {
    const char* name;
    RunPanelIni panel;
    // The bytes of one colour as they lie in a record, low byte first at 16 bits, without the
    // guard byte that the test appends.
    Bytes bytes;
    ColorRef color;
};

TEST(RunDataColors, ReadAtEveryDepth)
{
    // At 16 bits, 0x0023 with red low splits into red 0x23 & 0x1F = 3 and green 0x23 >> 5 = 1,
    // which widen to 24 and 4. A full component must give 255, so a bare shift by three, which
    // turns 31 into 248, would not do. With a palette the code is an index, and one past the last
    // entry reads as black.
    const ColorCase cases[] = {
        {"1 bit, code 1", PanelWithPalette(1, 2), {0x01}, Rgb(1, 2, 3)},
        {"4 bits, code 12", PanelWithPalette(4, 16), {0x0C}, Rgb(12, 24, 36)},
        {"8 bits, code 80", PanelWithPalette(8, 256), {0x50}, Rgb(80, 160, 240)},
        {"8 bits, code past a palette of 16", PanelWithPalette(8, 16), {0x10}, platform::gui::kBlack},
        {"8 bits, no palette", PanelWithPalette(8, 0), {0x00}, platform::gui::kBlack},
        {"16 bits red low, 0x001F", Panel16(true), {0x1F, 0x00}, Rgb(255, 0, 0)},
        {"16 bits red low, 0xF800", Panel16(true), {0x00, 0xF8}, Rgb(0, 0, 255)},
        {"16 bits red low, red 3 green 1", Panel16(true), {0x23, 0x00}, Rgb(24, 4, 0)},
        {"16 bits blue low, 0x001F", Panel16(false), {0x1F, 0x00}, Rgb(0, 0, 255)},
        {"16 bits blue low, 0xF800", Panel16(false), {0x00, 0xF8}, Rgb(255, 0, 0)},
        {"16 bits blue low, 0x07E0", Panel16(false), {0xE0, 0x07}, Rgb(0, 255, 0)},
        {"24 bits, red green blue", PanelOfForm(records::RecordForm::Of(16, 24)), {0x11, 0x22, 0x33},
         Rgb(0x11, 0x22, 0x33)},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRunData data;
        Use(data, c.panel);
        Bytes bytes = c.bytes;
        // One byte more than the colour needs, so that a read that takes too much shows up in the
        // position check instead of running out of input.
        bytes.push_back(0xEE);
        platform::ByteReader in(bytes);
        EXPECT_EQ(data.ReadColor(in), c.color);
        EXPECT_EQ(in.position(), c.bytes.size());
    }
}

// Five, six and five bits fill the 16: 0x001F, 0x07E0 and 0xF800. Green keeps the middle in either
// order, so the two models differ in which of red and blue gets the low mask. The same choice has
// to show in Form(), which is checked alongside.
TEST(RunDataColors, SixteenBitMasksFollowTheComponentOrder)
{
    CRunData redLow, blueLow;
    Use(redLow, Panel16(true));
    Use(blueLow, Panel16(false));
    EXPECT_EQ(redLow.GetColorModel16().redMask, 0x001F);
    EXPECT_EQ(redLow.GetColorModel16().greenMask, 0x07E0);
    EXPECT_EQ(redLow.GetColorModel16().blueMask, 0xF800);
    EXPECT_EQ(blueLow.GetColorModel16().blueMask, 0x001F);
    EXPECT_EQ(blueLow.GetColorModel16().redMask, 0xF800);
    EXPECT_TRUE(redLow.Form().redInLowBits);
    EXPECT_FALSE(blueLow.Form().redInLowBits);
}

TEST(RunDataColors, InverseColourAndBackColour)
{
    CRunData data;
    // With a palette the inverse is found by index, not by arithmetic on the components: at 4 bits
    // entry 3 gives entry 15 - 3 = 12. A colour that is no entry falls back to entry 0.
    Use(data, PanelWithPalette(4, 16));
    const std::vector<ColorRef>& palette = data.GetPalette();
    EXPECT_EQ(data.GetInverseColor(palette[3]), palette[12]);
    EXPECT_EQ(data.GetInverseColor(palette[15]), palette[0]);
    EXPECT_EQ(data.GetInverseColor(Rgb(1, 1, 1)), palette[0]) << "a colour not in the palette";

    // The complement is taken from the highest code of the depth, not from the palette's size. At
    // 8 bits entry 3 leads to 255 - 3 = 252, which a palette of 16 does not reach, so the result
    // is black and not entry 12.
    CRunData shortPalette;
    Use(shortPalette, PanelWithPalette(8, 16));
    EXPECT_EQ(shortPalette.GetInverseColor(Rgb(3, 6, 9)), platform::gui::kBlack) << "entry 252 is past the palette";
    EXPECT_EQ(shortPalette.GetBackColor(), Rgb(0, 0, 0));

    // Without a palette each component is inverted by itself: 0x10 becomes 0xFF - 0x10 = 0xEF.
    // Colour 0 gives 0xFFFFFF, so nothing outside the 24 colour bits may be set.
    CRunData noPalette;
    Use(noPalette, Panel16(true));
    EXPECT_EQ(noPalette.GetInverseColor(Rgb(0x10, 0x20, 0x30)), Rgb(0xEF, 0xDF, 0xCF));
    EXPECT_EQ(noPalette.GetInverseColor(0), 0xFFFFFFu);
}

// ---- Coordinates --------------------------------------------------------------------

struct CoordCase {
    int bits;
    Bytes bytes;
    int value;
};

TEST(RunDataCoords, ReadInThePanelsWidth)
{
    // The 16-bit form is neither plainly signed nor plainly unsigned. In these cases a top hex
    // digit of 0 or 8 leaves the value as it is, so 0x8000 is 32768 and 0x8FFF is 36863. With 1, 9
    // or F there, 65536 is subtracted: 0x1000 gives 4096 - 65536 = -61440 and 0x9000 gives -28672.
    // An 8-bit coordinate is unsigned, a 32-bit one signed.
    const CoordCase cases[] = {
        {8, {0xC8}, 200},
        {8, {0xFF}, 255},
        {16, {0xFF, 0x0F}, 4095},
        {16, {0x00, 0xF0}, -4096},
        {16, {0x00, 0x10}, -61440},
        {16, {0x00, 0x80}, 32768},
        {16, {0xFF, 0xFF}, -1},
        {16, {0x00, 0x90}, -28672},
        {16, {0xFF, 0x8F}, 36863},
        {32, {0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {32, {0x00, 0x00, 0x01, 0x00}, 0x10000},
    };
    for (const CoordCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, value " << c.value);
        CRunData data;
        // The colour depth stays at 8 in all cases, so the coordinate width alone decides how many
        // bytes are taken.
        Use(data, PanelOfForm(records::RecordForm::Of(c.bits, 8)));
        Bytes bytes = c.bytes;
        bytes.push_back(0xEE);
        platform::ByteReader in(bytes);
        EXPECT_EQ(data.ReadCoord(in), c.value);
        EXPECT_EQ(in.position(), c.bytes.size());
    }
}

// Three bytes where the panel's width asks for four: the reader has to throw, not return a value
// put together from the bytes that are there.
TEST(RunDataCoords, AShortCoordinateIsTruncatedInput)
{
    CRunData data;
    Use(data, PanelOfForm(records::RecordForm::Of(32, 8)));
    const Bytes bytes{0x01, 0x02, 0x03};
    platform::ByteReader in(bytes);
    EXPECT_THROW(data.ReadCoord(in), platform::TruncatedInput);
}

// ---- Window and LCD -----------------------------------------------------------------

struct PlaceCase {
    const char* name;
    platform::gui::Size screen;
    int panelWidth, panelHeight, lcdWidth, lcdHeight;
    platform::gui::Rect window, lcd;
};

TEST(RunDataPanel, WindowCentredOnTheScreenAndLcdInTheWindow)
{
    // Each offset is half the difference of the two sizes: (1024 - 400) / 2 = 312 for the window
    // and (400 - 320) / 2 = 40 for the LCD, while 401 / 2 truncates to 200. A window larger than
    // the screen is held at 0 on that axis alone, but an LCD larger than its window keeps its
    // negative offset: (300 - 320) / 2 = -10.
    const PlaceCase cases[] = {
        {"inside the screen", {1024, 768}, 400, 300, 320, 240, {312, 234, 712, 534}, {40, 30, 360, 270}},
        {"odd differences truncate", {801, 601}, 400, 300, 321, 241, {200, 150, 600, 450}, {39, 29, 360, 270}},
        {"wider than the screen", {800, 600}, 880, 560, 800, 480, {0, 20, 880, 580}, {40, 40, 840, 520}},
        {"larger both ways", {640, 480}, 880, 560, 800, 480, {0, 0, 880, 560}, {40, 40, 840, 520}},
        {"an LCD larger than the window", {1024, 768}, 300, 200, 320, 240, {362, 284, 662, 484},
         {-10, -20, 310, 220}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunPanelIni panel = PanelOfForm(records::RecordForm::Of(16, 16));
        panel.panelWidth = c.panelWidth;
        panel.panelHeight = c.panelHeight;
        panel.lcdWidth = c.lcdWidth;
        panel.lcdHeight = c.lcdHeight;
        CRunData data;
        Use(data, panel, c.screen);
        EXPECT_EQ(data.GetWindowRect(), c.window);
        EXPECT_EQ(data.GetLcdRect(), c.lcd);
        EXPECT_EQ(data.GetLcdSize(), (platform::gui::Size{c.lcdWidth, c.lcdHeight}));
    }
}

TEST(RunDataPanel, PanelsTheRuntimeCannotReadAreRefusedNamingTheValue)
{
    struct Refusal {
        const char* name;
        RunPanelIni panel;
        // Text that the refusal has to contain, so that the message names the value that was
        // wrong.
        const char* value;
    };
    // Each panel starts from a form the runtime accepts and then has one value spoilt, so the
    // refusal can be put down to that value. The copies overwrite the value spoilt before them:
    // coord0 replaces the 12 of coord12, and its colour depth is still a good one.
    RunPanelIni coord12 = PanelOfForm(records::RecordForm::Of(16, 16));
    coord12.coordBits = 12;
    RunPanelIni coord0 = coord12;
    coord0.coordBits = 0;
    RunPanelIni depth32 = PanelOfForm(records::RecordForm::Of(16, 16));
    depth32.colorBits = 32;
    RunPanelIni depth0 = depth32;
    depth0.colorBits = 0;
    // A component may not be empty, and the three together have to fit into 16 bits: 5 + 7 + 5 is
    // 17, one too many.
    RunPanelIni lengths = Panel16(false);
    lengths.greenLength = 0;
    RunPanelIni tooLong = Panel16(false);
    tooLong.greenLength = 7;
    // The palette vector stays empty while the count says 300, so the count itself has to be
    // checked. An 8-bit code can address 256 entries.
    RunPanelIni bigPalette = PanelWithPalette(8, 0);
    bigPalette.paletteNumber = 300;
    const Refusal cases[] = {
        {"coordinate width 12", coord12, "12 bits"},      {"no coordinate width", coord0, "0 bits"},
        {"colour depth 32", depth32, "32 bits"},          {"no colour depth", depth0, "0 bits"},
        {"a component of no bits", lengths, "5, 0 and 5"}, {"components past 16 bits", tooLong, "5, 7 and 5"},
        {"a palette of 300", bigPalette, "300 colours"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        CRunData data;
        std::string why;
        // The last argument is the name of the ini, which the message has to carry as well as the
        // value.
        EXPECT_FALSE(data.SetPanel(c.panel, {1024, 768}, why, "Panel/X.ini"));
        EXPECT_NE(why.find(c.value), std::string::npos) << why;
        EXPECT_NE(why.find("Panel/X.ini"), std::string::npos) << why;
    }
}

// ---- Pictures -----------------------------------------------------------------------

struct PictureCase {
    const char* name;
    RunPanelIni panel;
    int width, height;
    Bytes pixels;
    std::vector<ColorRef> colors; // row by row
};

TEST(RunDataPictures, PanelRowsBecomeBitmapPixels)
{
    const ColorRef black = platform::gui::kBlack;
    // The same formula as in PanelWithPalette, so p(i) is the colour expected for index i.
    const auto p = [](int i) { return Rgb(static_cast<uint8_t>(i), static_cast<uint8_t>(2 * i), static_cast<uint8_t>(3 * i)); };
    // Pixels start at the top bit of a byte: 0xA0 0x40 is 1010 0000 01, ten pixels, and the six
    // bits left over are skipped. At 4 bits 0x1F 0x20 gives 1, 15 and 2. Rows are padded to whole
    // bytes and no further, so the 24-bit rows of one pixel follow each other after three bytes.
    // Picture pixels of 24 bits come blue first, unlike the red-first bytes that ReadColor takes.
    const PictureCase cases[] = {
        // 10 pixels a row take two bytes; the second row starts at a new byte.
        {"1 bit", PanelWithPalette(1, 2), 10, 2, {0xA0, 0x40, 0x00, 0x80},
         {p(1), p(0), p(1), p(0), p(0), p(0), p(0), p(0), p(0), p(1),
          p(0), p(0), p(0), p(0), p(0), p(0), p(0), p(0), p(1), p(0)}},
        {"4 bits", PanelWithPalette(4, 16), 3, 2, {0x1F, 0x20, 0xC0, 0x50},
         {p(1), p(15), p(2), p(12), p(0), p(5)}},
        {"8 bits, an index past the palette", PanelWithPalette(8, 100), 2, 2, {0x07, 0x63, 0x64, 0xFF},
         {p(7), p(99), black, black}},
        {"16 bits, red low", Panel16(true), 2, 1, {0x1F, 0x00, 0xE0, 0x07}, {Rgb(255, 0, 0), Rgb(0, 255, 0)}},
        {"16 bits, blue low", Panel16(false), 2, 1, {0x1F, 0x00, 0x00, 0xF8}, {Rgb(0, 0, 255), Rgb(255, 0, 0)}},
        {"24 bits, blue green red", PanelOfForm(records::RecordForm::Of(16, 24)), 1, 2,
         {0x33, 0x22, 0x11, 0x01, 0x02, 0x03}, {Rgb(0x11, 0x22, 0x33), Rgb(0x03, 0x02, 0x01)}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRunData data;
        Use(data, c.panel);
        const platform::gui::Bitmap bitmap = data.CreateDIB(c.pixels, c.width, c.height);
        // Fatal, like the size check below, because the loop reads pixels by position and would
        // mean nothing on a null or differently sized bitmap.
        ASSERT_FALSE(bitmap.IsNull());
        // The bitmap has 32 bits a pixel whatever the panel's depth; the indices are already
        // turned into colours.
        EXPECT_EQ(bitmap.BitsPerPixel(), 32);
        ASSERT_EQ(bitmap.GetSize(), (platform::gui::Size{c.width, c.height}));
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                EXPECT_EQ(bitmap.GetPixel(x, y), c.colors[static_cast<size_t>(y * c.width + x)])
                    << "pixel " << x << ", " << y;
        // The length is checked against rows times the padded row size. For the 1-bit case that is
        // 2 * 2 = 4 bytes, so three give a null bitmap and not a partly filled one.
        EXPECT_TRUE(data.CreateDIB(std::span(c.pixels).first(c.pixels.size() - 1), c.width, c.height).IsNull())
            << "one byte short";
    }
}

TEST(RunDataPictures, AnEmptySizeGivesNoBitmap)
{
    CRunData data;
    Use(data, PanelWithPalette(8, 256));
    // Sixteen bytes would do for 4 by 4 pixels at 8 bits, so the null results come from the zero
    // and negative sizes and not from a lack of data.
    const Bytes pixels(16, 0);
    EXPECT_TRUE(data.CreateDIB(pixels, 0, 4).IsNull());
    EXPECT_TRUE(data.CreateDIB(pixels, 4, -1).IsNull());
}

// ---- Panel ini files ----------------------------------------------------------------

class PanelIniFiles : public ::testing::Test {
protected:
    // The program folder is a setting that outlives the fixture, so TearDown sets it again. That
    // happens before the member folder is destroyed, as members go after TearDown has run.
    void SetUp() override { platform::SetProgramDirForTesting(folder.path()); }
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    testing_support::TempFolder folder;
};

TEST_F(PanelIniFiles, FoundByModelCodeSkippingFoldersAndFilesWithoutTheKey)
{
    // A.ini is a folder, so the ini inside it must not be found. Both C.INI and d.ini carry code 7
    // and the first by name wins; its extension, section and key are in another case and still
    // match. b.ini has no code: it must not pass for code 0, which belongs to f.ini, nor for
    // 0xFFFF.
    folder.Write("panel/A.ini/hmi.ini", "[Machine]\nModelCode=7\n");
    folder.Write("panel/b.ini", "[Size]\nLCDWidth=320\n");
    folder.Write("panel/C.INI", "[machine]\nmodelcode=7\n");
    folder.Write("panel/d.ini", "[Machine]\nModelCode=7\n");
    folder.Write("panel/e.txt", "[Machine]\nModelCode=8\n");
    folder.Write("panel/f.ini", "[Machine]\nModelCode=0\n");
    EXPECT_EQ(FindPanelIni(7), folder / "panel/C.INI");
    EXPECT_EQ(FindPanelIni(0), folder / "panel/f.ini");
    EXPECT_EQ(FindPanelIni(8), "") << "only ini files";
    EXPECT_EQ(FindPanelIni(0xFFFF), "") << "a file without the key never matches";
}

// A missing folder is an ordinary outcome: the answer is an empty path, the same as for a code
// that no ini has, and not an exception.
TEST_F(PanelIniFiles, NoPanelFolderFindsNothing)
{
    EXPECT_EQ(FindPanelIni(20), "");
}

TEST_F(PanelIniFiles, ReadWithItsPaletteComPortsAndSeries)
{
    folder.Write("SoftWare.ini", "[ComPort]\nMain=4\nSlave=3\n");
    // Number and BitLength stand under [COLOR], the component lengths under [Color]. Names are
    // matched without regard to case, so the keys of both sections have to be reachable under one
    // name.
    folder.Write("Panel/QD10-43.ini", "[Machine]\nModelCode=43\n[Size]\nPanelWidth=500\nPanelHeight=300\n"
                                      "LCDWidth=480\nLCDHeight=272\nBitLength=16\n[COLOR]\nNumber=0\nBitLength=16\n"
                                      "[Color]\nRedLength=5\nGreenLength=6\nBlueLength=5\n");
    folder.Write("Panel/Mono.ini", "[Machine]\nModelCode=2\n[Size]\nBitLength=8\n[COLOR]\nNumber=3\nBitLength=1\n"
                                   "[Color]\nColor1=0,0,0\nColor2=255,128\n");
    CRunData qd;
    std::string why;
    ASSERT_TRUE(qd.LoadPanelOf(43, {1024, 768}, why)) << why;
    EXPECT_TRUE(qd.Form().redInLowBits) << "a QD10 panel by the name of its ini";
    EXPECT_EQ(qd.Form().coordBytes, 2);
    EXPECT_EQ(qd.GetLcdSize(), (platform::gui::Size{480, 272}));
    // Port 1 takes the COM number under Slave and port 2 the one under Main, the reverse of their
    // order in the ini. A port number beyond these two gives a null pointer.
    EXPECT_EQ(qd.GetPortSettings(1)->comNumber, 3);
    EXPECT_EQ(qd.GetPortSettings(2)->comNumber, 4);
    EXPECT_EQ(qd.GetPortSettings(3), nullptr);

    // Read directly, without the checks of SetPanel. The palette's length follows Number=3:
    // Color2=255,128 lacks its blue, which becomes 0, and the absent Color3 becomes a black entry
    // instead of shortening the list.
    const RunPanelIni mono = ReadRunPanelIni(folder / "Panel/Mono.ini");
    EXPECT_FALSE(mono.redInLowBits);
    EXPECT_EQ(mono.palette, (std::vector<ColorRef>{Rgb(0, 0, 0), Rgb(255, 128, 0), Rgb(0, 0, 0)}))
        << "missing components and entries read 0";
}

// No SoftWare.ini is written here, so both ports fall back to COM number 1.
TEST_F(PanelIniFiles, ComPortsDefaultToOne)
{
    folder.Write("Panel/P.ini", "[Machine]\nModelCode=5\n[Size]\nBitLength=16\n[COLOR]\nBitLength=24\n");
    CRunData data;
    std::string why;
    ASSERT_TRUE(data.LoadPanelOf(5, {1024, 768}, why)) << why;
    EXPECT_EQ(data.GetPortSettings(1)->comNumber, 1);
    EXPECT_EQ(data.GetPortSettings(2)->comNumber, 1);
}

// Two different failures: code 99 finds no ini, so the message can name just the code, while code
// 5 finds P.ini and the message names both the refused width and the file. The second call also
// shows that a failed load does not spoil the object for the next one.
TEST_F(PanelIniFiles, AModelCodeNoIniHasAndAnUnreadableIniAreRefused)
{
    folder.Write("Panel/P.ini", "[Machine]\nModelCode=5\n[Size]\nBitLength=12\n[COLOR]\nBitLength=8\n");
    CRunData data;
    std::string why;
    EXPECT_FALSE(data.LoadPanelOf(99, {1024, 768}, why));
    EXPECT_NE(why.find("ModelCode 99"), std::string::npos) << why;
    EXPECT_FALSE(data.LoadPanelOf(5, {1024, 768}, why));
    EXPECT_NE(why.find("12 bits"), std::string::npos) << why;
    EXPECT_NE(why.find("P.ini"), std::string::npos) << why;
}

} // namespace
