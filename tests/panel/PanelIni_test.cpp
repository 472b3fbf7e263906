/*
 * Loads panel settings from ini files and checks both the settings and the report that comes back.
 * The catalogue tests read real panel folders through PanelIniPath, once for each root. The
 * PanelIniFile tests write their own text to a temporary file and load it into settings kept by
 * the fixture. Bad values are expected to be listed in the report as section/key=value while the
 * setting takes its default, and a missing size is flagged separately.
 */
#include "editor/panel/LoadPanelIni.h"
#include "editor/panel/PanelColorModel.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

using namespace panel;

namespace {

// Both the catalogue in the source tree and its copy in the program folder.
class CatalogueRoot : public ::testing::TestWithParam<const char*> {};

// Each TEST_P below runs once for each of the two roots, so the two copies of the catalogue must
// give the same values.
INSTANTIATE_TEST_SUITE_P(Panel, CatalogueRoot, ::testing::Values(VELT_SOURCE_DIR "/catalogue", VELT_BIN_DIR));

} // namespace

TEST_P(CatalogueRoot, ClassicPanelLoadsA256ColourPalette)
{
    PanelSettings p;
    const PanelIniReport report = LoadPanelIni(PanelIniPath(GetParam(), "\\Panel\\QC20\\QC20-57"), p);
    EXPECT_FALSE(report.NeedsMessage()) << (report.badValues.empty() ? "" : report.badValues[0]);
    EXPECT_EQ(p.GetPaletteCount(), 256);
    EXPECT_EQ(p.GetColorBits(), 8);
    EXPECT_TRUE(p.HasColorBuckets());
    // Index 73 splits into red 2, green 2 and blue 1 in the 3-3-2 layout, which gives 73, 73 and 1
    // * 85.
    EXPECT_EQ(p.GetPanelPalette()[73], Rgb(73, 73, 85));
    EXPECT_EQ(p.GetPanelColorCodes()[73], 73);
    // With one colour in each of the 256 buckets, no bucket is empty or crowded.
    for (int bucket = 0; bucket < 256; ++bucket)
        EXPECT_EQ(p.GetColorBuckets().Count(bucket), 1) << bucket;
    EXPECT_EQ(p.GetBackground(), kWhite);
    EXPECT_EQ(p.GetInvalidColor(), Rgb(254, 254, 254));
    EXPECT_EQ(p.GetScreenWidth(), 320);
    EXPECT_EQ(p.GetScreenHeight(), 240);
    EXPECT_EQ(p.GetCoordBits(), 16);
    EXPECT_EQ(p.GetWindowHorSpace(), 2);
    EXPECT_EQ(p.GetMarginVerSpace(), 4);
}

TEST_P(CatalogueRoot, QdPanelLoads16BitLevels)
{
    PanelSettings p;
    const PanelIniReport report = LoadPanelIni(PanelIniPath(GetParam(), "\\Panel\\QD10\\QD10-70"), p);
    EXPECT_FALSE(report.NeedsMessage()) << (report.badValues.empty() ? "" : report.badValues[0]);
    EXPECT_EQ(p.GetPaletteCount(), 0);
    EXPECT_FALSE(p.HasColorBuckets());
    EXPECT_EQ(p.GetColorBits(), 16);
    EXPECT_EQ(p.GetRedLength(), 5);
    EXPECT_EQ(p.GetGreenLength(), 6);
    EXPECT_EQ(p.GetBlueLength(), 5);
    // These stop the test on a wrong size, because the lines below index up to the last level.
    ASSERT_EQ(p.GetRedLevels().levels.size(), 32u);
    ASSERT_EQ(p.GetGreenLevels().levels.size(), 64u);
    EXPECT_EQ(p.GetRedLevels().levels[1], 8);
    // The top level is a full 255, not 31 * 8 = 248 as in the table of the dither fixtures.
    EXPECT_EQ(p.GetRedLevels().levels[31], 255);
    EXPECT_EQ(p.GetGreenLevels().levels[63], 255);
    EXPECT_EQ(p.GetBackground(), kWhite);
    EXPECT_EQ(p.GetScreenWidth(), 800);
    EXPECT_EQ(p.GetScreenHeight(), 480);
    EXPECT_EQ(p.GetCoordBits(), 16);
    ColorRef c = Rgb(12, 12, 12);
    EXPECT_TRUE(QuantizeColor(p, c));
    // The tie in red and blue goes to the higher level, while green has a level at 12 and keeps
    // it.
    EXPECT_EQ(c, Rgb(16, 12, 16)); // 12 lies midway between 8 and 16
}

namespace {

// Every test gets its own file and fresh settings. Within one test m_settings is reused, so a
// second Load works on what the first one left.
class PanelIniFile : public ::testing::Test {
protected:
    // The result is dereferenced unchecked: a temporary file that cannot be made ends in undefined
    // behaviour, not in a failed check.
    void SetUp() override { m_path = *platform::MakePrivateTempFile({}, "hmi"); }
    void TearDown() override { platform::DeleteFileIfExists(m_path); }
    PanelIniReport Load(const std::string& text)
    {
        EXPECT_TRUE(platform::WriteFileAtomic(m_path, text));
        return LoadPanelIni(m_path, m_settings);
    }
    std::string m_path;
    PanelSettings m_settings;
};

// The text ends inside [generate], so keys appended straight after it still belong to that
// section.
const char* kSize = "[generate]\nwidth=320\nheight=240\n";

} // namespace

TEST_F(PanelIniFile, MissingFileGivesDefaultsAndTheSizeMessage)
{
    // SetUp has already created the file, so it must go before the load can find nothing.
    platform::DeleteFileIfExists(m_path);
    const PanelIniReport report = LoadPanelIni(m_path, m_settings);
    EXPECT_TRUE(report.sizeMissing);
    EXPECT_TRUE(report.NeedsMessage());
    EXPECT_TRUE(report.badValues.empty());
    EXPECT_EQ(m_settings.GetPaletteCount(), 0);
    EXPECT_EQ(m_settings.GetColorBits(), 0);
    EXPECT_EQ(m_settings.GetInvalidColor(), kDefaultInvalidColor);
    EXPECT_EQ(m_settings.GetBackground(), kWhite);
    // A length of 0 bits still means one level, as 1 << 0 is 1.
    EXPECT_EQ(m_settings.GetRedLevels().levels.size(), 1u);
}

TEST_F(PanelIniFile, ZeroHeightAsksToCheckTheIniFile)
{
    // The height is absent here and not written as 0. That counts as a missing size, not as a bad
    // value.
    const PanelIniReport report = Load("[generate]\nwidth=320\n");
    EXPECT_TRUE(report.sizeMissing);
    EXPECT_TRUE(report.badValues.empty());
    EXPECT_STREQ(kCheckIniMessage, "please close the project and check the ini file!");
}

TEST_F(PanelIniFile, PaletteBackgroundAndInvalidColour)
{
    const PanelIniReport report = Load(std::string(kSize) +
                                       "colors=2\ncolorlength=1\n[color0]\nred=0\ngreen=0\nblue=0\nvalue=7\n"
                                       "[color1]\nred=255\ngreen=128\nblue=1\nvalue=9\n"
                                       "[Generate]\nBackGround=1\nInvalidColor=( 300 , 2,3)\n");
    // A component of 300 in InvalidColor is cut to 44 without being reported, unlike red=256 in a
    // colour section, which the next test expects in the report.
    EXPECT_FALSE(report.NeedsMessage());
    ASSERT_EQ(m_settings.GetPaletteCount(), 2);
    EXPECT_EQ(m_settings.GetPanelPalette()[1], Rgb(255, 128, 1));
    EXPECT_EQ(m_settings.GetPanelColorCodes()[0], 7);
    // BackGround is an index into the palette, so 1 picks the second colour.
    EXPECT_EQ(m_settings.GetBackground(), Rgb(255, 128, 1));
    EXPECT_EQ(m_settings.GetInvalidColor(), Rgb(300 & 0xFF, 2, 3)); // each cut to 8 bits
    EXPECT_FALSE(m_settings.HasColorBuckets());
}

TEST_F(PanelIniFile, BadValuesTakeTheirDefaultsAndAskToCheckTheFile)
{
    struct Case {
        const char* ini;
        const char* bad;
    };
    // Most cases lie outside the range of their key. BackGround is checked against the palette: 0
    // is bad when there are no colours, and 2 is one past the end of two colours. A BlueLength of
    // 2 gives four levels, so Blue3 is the last one read.
    const Case cases[] = {
        {"colors=300\n", "generate/colors=300"},
        {"colors=-5\n", "generate/colors=-5"},
        {"colors=1\n[color0]\nred=256\n", "color0/red=256"},
        {"colors=1\n[color0]\nvalue=-1\n", "color0/value=-1"},
        {"colorlength=12\n", "generate/colorlength=12"},
        {"RedLength=9\n", "generate/RedLength=9"},
        {"BlueLength=2\n[Blue]\nBlue3=999\n", "Blue/Blue3=999"},
        {"coordlength=12\n", "generate/coordlength=12"},
        {"width=-320\n", "generate/width=-320"},
        {"[Generate]\nInvalidColor=grey\n", "Generate/InvalidColor=grey"},
        {"[Generate]\nBackGround=0\n", "Generate/BackGround=0"},
        {"colors=2\n[Generate]\nBackGround=2\n", "Generate/BackGround=2"},
        {"colors=2\n[Generate]\nBackGround=-2\n", "Generate/BackGround=-2"},
    };
    for (const auto& k : cases) {
        // The size comes last, so that a bad size of the case is the one read.
        const PanelIniReport report = Load(std::string("[generate]\n") + k.ini + kSize);
        // Exactly one entry: a value replaced by its default must not lead to further reports.
        ASSERT_EQ(report.badValues.size(), 1u) << k.ini;
        EXPECT_EQ(report.badValues[0], k.bad);
        EXPECT_TRUE(report.NeedsMessage());
    }
    // and the defaults that replaced them
    Load(std::string(kSize) + "colors=300\ncolorlength=12\nRedLength=9\ncoordlength=12\n[Generate]\nBackGround=4\n"
                              "InvalidColor=grey\n");
    // With colors refused there is no palette, so BackGround=4 has nothing to point at and white
    // takes its place.
    EXPECT_EQ(m_settings.GetPaletteCount(), 0);
    EXPECT_EQ(m_settings.GetColorBits(), 0);
    EXPECT_EQ(m_settings.GetRedLength(), 0);
    EXPECT_EQ(m_settings.GetRedLevels().levels.size(), 1u);
    EXPECT_EQ(m_settings.GetCoordBits(), 0);
    EXPECT_EQ(m_settings.GetBackground(), kWhite);
    EXPECT_EQ(m_settings.GetInvalidColor(), kDefaultInvalidColor);
}

TEST_F(PanelIniFile, CrowdedBucketKeepsThePaletteWithoutBuckets)
{
    std::string ini = std::string(kSize) + "colors=256\ncolorlength=8\n";
    // Red cycles through 0, 1 and 2 for the first 21 entries and is 255 for the rest; green and
    // blue are not given.
    for (int i = 0; i < 256; ++i) // 21 near-blacks land in bucket 0
        ini += "[color" + std::to_string(i) + "]\nred=" + std::to_string(i < 21 ? i % 3 : 255) +
               "\nvalue=" + std::to_string(i) + "\n";
    const PanelIniReport report = Load(ini);
    ASSERT_EQ(report.badValues.size(), 1u);
    // The crowding is reported as text that names the bucket, and it costs only the buckets, not
    // the palette.
    EXPECT_NE(report.badValues[0].find("bucket"), std::string::npos);
    EXPECT_EQ(m_settings.GetPaletteCount(), 256);
    EXPECT_FALSE(m_settings.HasColorBuckets());
    // The download's full search still has every entry.
    EXPECT_EQ(NearestPaletteIndex(m_settings.GetPanelPalette(), Rgb(2, 0, 0)), 2);
}

TEST(PanelIniPath, JoinsTheStoredPanelFolder)
{
    // The stored folder may start with a backslash or not. Either way one separator joins it to
    // the root, backslashes become slashes and the file name is added.
    EXPECT_EQ(PanelIniPath("/opt/velt", "\\Panel\\QC20\\QC20-57"), "/opt/velt/Panel/QC20/QC20-57/hmi.ini");
    EXPECT_EQ(PanelIniPath("/opt/velt", "Panel\\QD10\\QD10-70"), "/opt/velt/Panel/QD10/QD10-70/hmi.ini");
}
