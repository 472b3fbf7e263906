/*
 * Checks how the device catalogue and the system font are read from ini files. Some tests read the
 * sample catalogue; the others write small files into a temporary directory through the fixture
 * and load that. LoadDeviceList takes a root directory and returns panel models and devices in
 * list order, leaving out entries it cannot use instead of failing. ReadLogFont fills a font from
 * one section and returns false when that section is missing.
 */
#include "editor/panel/DeviceList.h"
#include "editor/panel/SystemFont.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace panel;

namespace {

const std::string kCatalogue = VELT_SOURCE_DIR "/catalogue";

} // namespace

TEST(DeviceList, SampleCatalogueListsItsModelsAndDevices)
{
    // The build directory must offer the same catalogue as the source tree, so both roots go
    // through the same checks.
    for (const std::string& root : {kCatalogue, std::string(VELT_BIN_DIR)}) {
        const DeviceCatalogue c = LoadDeviceList(root);
        ASSERT_EQ(c.panelModelNames.size(), 2u) << root;
        EXPECT_EQ(c.panelModelNames[0].folder, "QC20-57");
        EXPECT_EQ(c.panelModelNames[1].folder, "QD10-70");
        EXPECT_EQ(c.panelModelNames[1].name, "QD10-70 (7\", 65536 colours)");
        ASSERT_EQ(c.devices.size(), 2u) << root;
        EXPECT_EQ(c.devices[0].fileName, "ModbusRTU");
        EXPECT_EQ(c.devices[0].deviceName, "Modbus RTU PLC");
        EXPECT_EQ(c.devices[0].iniPath, root + "/Device/ModbusRTU/ModbusRTU.ini");
        EXPECT_TRUE(std::filesystem::exists(c.devices[0].iniPath));
        EXPECT_EQ(c.devices[1].fileName, "Simulator");
        EXPECT_EQ(c.devices[1].deviceName, "Simulated Device");
        EXPECT_TRUE(std::filesystem::exists(c.devices[1].iniPath));
    }
}

namespace {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's
        // directory.
        m_dir = std::filesystem::temp_directory_path() / ("velt-panel-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "Device");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    void Write(const std::string& name, const std::string& text)
    {
        // A failed ASSERT leaves just this helper, not the test that called it, but the test is
        // still marked as failed.
        ASSERT_TRUE(platform::WriteFileAtomic((m_dir / name).string(), text));
    }
    std::filesystem::path m_dir;
};

} // namespace

TEST_F(Catalogue, DeviceNameFallsBackToCustomDatThenTheFolder)
{
    // Each device shows one source of the name: C has its own in its section, A gets one from
    // custom.dat, and B has neither and falls back to its file name.
    Write("Device/Device.ini", "[option]\nnumber=3\n[sequence1]\nfilename=A\n[sequence2]\nfilename=B\n"
                               "[sequence3]\nfilename=C\nDevice_Name=Own\n");
    Write("custom.dat", "[Device_Name]\nA=Shown A\n");
    const DeviceCatalogue c = LoadDeviceList(m_dir.string());
    ASSERT_EQ(c.devices.size(), 3u);
    EXPECT_EQ(c.devices[0].deviceName, "Shown A");
    EXPECT_EQ(c.devices[1].deviceName, "B");
    EXPECT_EQ(c.devices[2].deviceName, "Own");
    EXPECT_TRUE(c.panelModelNames.empty());
}

TEST_F(Catalogue, BadEntriesAndCountsAreLeftOut)
{
    // The count is far larger than the three sections present. The name that climbs out of the
    // device folder and the empty one are skipped, and reading still goes on to the third.
    Write("Device/Device.ini", "[option]\nnumber=1000000000\n[sequence1]\nfilename=..\\..\\etc\n"
                               "[sequence2]\nfilename=\n[sequence3]\nfilename=Good\n");
    const DeviceCatalogue c = LoadDeviceList(m_dir.string());
    ASSERT_EQ(c.devices.size(), 1u);
    EXPECT_EQ(c.devices[0].fileName, "Good");
    // A negative count, like a missing file further down, means no devices.
    Write("Device/Device.ini", "[option]\nnumber=-4\n[sequence1]\nfilename=Good\n");
    EXPECT_TRUE(LoadDeviceList(m_dir.string()).devices.empty());
    std::filesystem::remove(m_dir / "Device/Device.ini");
    EXPECT_TRUE(LoadDeviceList(m_dir.string()).devices.empty());
}

TEST(LogFont, SystemFontOfAnOldProjectComesFromNoteIni)
{
    // The section name is the last part of the path without its hyphens, followed by _SystemFont:
    // QC20-57 becomes QC2057.
    EXPECT_EQ(SystemFontSection("\\Panel\\QC20\\QC20-57"), "QC2057_SystemFont");
    EXPECT_EQ(SystemFontSection("Q-D-1"), "QD1_SystemFont");
    platform::LogFont font;
    ASSERT_TRUE(ReadLogFont(kCatalogue + "/en/Note.ini", SystemFontSection("\\Panel\\QC20\\QC20-57"), font));
    EXPECT_EQ(font.height, -12);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.charSet, 134);
    EXPECT_EQ(font.pitchAndFamily, 2);
    EXPECT_EQ(font.Face(), "Arial");
}

TEST_F(Catalogue, LogFontCutsBytesAndLongFaceNames)
{
    // Italic is a single byte, so 257 = 256 + 1 is cut to 1, while the height keeps its full
    // value. The face name holds 32 characters with the closing zero, so 31 of the 40 remain.
    Write("Note.ini", "[F]\nlfHeight=-70000\nlfItalic=257\nlfFaceName=" + std::string(40, 'x') + "\n");
    platform::LogFont font;
    ASSERT_TRUE(ReadLogFont((m_dir / "Note.ini").string(), "F", font));
    EXPECT_EQ(font.height, -70000);
    EXPECT_EQ(font.italic, 1);
    EXPECT_EQ(font.Face(), std::string(31, 'x'));
    // Set to an odd value first, to show that a read of a missing section leaves the font
    // untouched.
    font.weight = 123;
    EXPECT_FALSE(ReadLogFont((m_dir / "Note.ini").string(), "Missing", font));
    EXPECT_EQ(font.weight, 123);
}
