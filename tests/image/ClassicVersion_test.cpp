// The classic panel's version check over our identity record, and the
// firmware image put together for it.
#include "editor/image/ClassicVersion.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "ImageTestSupport.h"
#include "platform/IniFile.h"
#include "platform/gui/testing/GuiTest.h"

namespace {

using Vec = std::vector<uint8_t>;

// Replaces a file that is already there, which Size and the refusal cases rely on to change an
// ini. Binary mode keeps each "\n" a single byte and the .Sys files at their exact length.
void WriteFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Template hardware version 2; boot 5 (4 accepted); system 9; the PLC
// device's firmware 7, version 2.
constexpr const char* kHmi = "[Panel]\nPanelModelCode=20\nPanel_HW_Ver=2\n"
                             "[SW_Ver]\nBootVer=5\nSystemVer=9\n[Boot_Ver_4]\nCompatible=1\n"
                             "[HW_Ver_1]\nCompatible=1\n[Range]\nHW_Ver_0=3\nHW_Ver_2=4\n"
                             "[Range_3]\nSoft_Ver_Lo=V1.0\nSoft_Ver_Hi=V1.4\n[Range_4]\nSoft_Ver_Lo=V3.0\nSoft_Ver_Hi=V3.0\n";
constexpr const char* kPlc = "[descript]\nDeviceModelCode=7\n[Device_Ver]\nVersion=2\n";

// A record that agrees with kHmi and kPlc in every compared version, so a case that changes one
// field tests that field's branch alone. The software text differs from the versions in the ini
// ranges, which shows where a message took its version from.
classic::PanelIdentity Matching()
{
    classic::PanelIdentity id;
    id.modelCode = 20;
    id.hardwareVersion = 2;
    id.bootVersion = 5;
    id.systemVersion = 9;
    id.deviceModelCode = 7;
    id.deviceVersion = 2;
    id.softwareText = "V2.5";
    return id;
}

} // namespace

TEST(ClassicVersionCheck, EachBranchOverTheIdentityRecord)
{
    ASSERT_EQ(platform::gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
    ImageScratch folder("classiccheck");
    WriteFile(folder.file("hmi.ini"), kHmi);
    WriteFile(folder.file("plc.ini"), kPlc);
    const platform::IniFile hmi(folder.file("hmi.ini"));
    const platform::IniFile plc(folder.file("plc.ini"));
    // Code 3 refuses another model and code 12 an incompatible version. A firmware difference is
    // no refusal: the code stays 0 and only firmwareNeeded is set.
    const struct {
        const char* name;
        std::function<void(classic::PanelIdentity&)> set;
        int code;
        bool firmware;
        // The ranges are found in two steps. Panel hardware 0 gives HW_Ver_0=3, so [Range_3] and
        // "V1.0 to V1.4". The refused boot version keeps hardware 2, which gives HW_Ver_2=4 and
        // [Range_4]; both its ends are V3.0, so the message names one version.
        const char* message;
    } cases[] = {
        {"all equal", [](auto&) {}, 0, false, ""},
        {"another model", [](auto& p) { p.modelCode = 21; }, 3, false, ""},
        {"lower template, accepted", [](auto& p) { p.hardwareVersion = 3, p.lowestAccepted = 2; }, 0, false, ""},
        {"lower template, the panel accepts none", [](auto& p) { p.hardwareVersion = 3; }, 12, false,
         "Please use V2.5 or advance version software !"},
        {"lower template, below what it accepts", [](auto& p) { p.hardwareVersion = 3, p.lowestAccepted = 3; }, 12,
         false, "Please use V2.5 or advance version software !"},
        {"higher template, Compatible", [](auto& p) { p.hardwareVersion = 1; }, 0, false, ""},
        {"higher template, its range", [](auto& p) { p.hardwareVersion = 0; }, 12, false,
         "Please use V1.0 to V1.4 software !"},
        {"boot version accepted", [](auto& p) { p.bootVersion = 4; }, 0, false, ""},
        {"boot version refused", [](auto& p) { p.bootVersion = 6; }, 12, false, "Please use V3.0 software !"},
        {"another system version", [](auto& p) { p.systemVersion = 8; }, 0, true, ""},
        {"another device firmware", [](auto& p) { p.deviceModelCode = 6; }, 0, true, ""},
        {"another device version", [](auto& p) { p.deviceVersion = 1; }, 0, true, ""},
    };
    for (const auto& c : cases) {
        // A fresh record for each case, so that no change carries over into the next one.
        classic::PanelIdentity panel = Matching();
        c.set(panel);
        panel.memoryLimit = 123456;
        // Through the record, as the panel sends it.
        const ClassicCheckResult r = CheckClassicIdentity(classic::PanelIdentity::From(panel.Record()), hmi, plc);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.firmwareNeeded, c.firmware) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
        // The memory limit is expected in the result only when the panel is accepted.
        if (r.code == 0) {
            EXPECT_EQ(r.memoryLimit, 123456u) << c.name;
        }
    }
}

TEST(ClassicVersionCheck, TheSoftwareTextIsReadNoFurtherThanItsEightBytes)
{
    // The text field starts at byte 16. With letters from there to the record's end, only the
    // field's length can stop the read, after bytes 16 to 23. A NUL at byte 19, the fourth
    // character, then ends it earlier, at "ABC".
    classic::IdentityRecord record = Matching().Record();
    for (size_t i = 0; i < record.size() - 16; ++i)
        record[16 + i] = static_cast<uint8_t>('A' + i); // no NUL in the text's field or behind it
    EXPECT_EQ(classic::PanelIdentity::From(record).softwareText, "ABCDEFGH");
    record[19] = 0;
    EXPECT_EQ(classic::PanelIdentity::From(record).softwareText, "ABC");
}

namespace {

// A program folder with the sample panel's folder and two devices.
class ClassicFirmwareTest : public ::testing::Test {
public: // the cases' set-ups reach the members

    // Each .Sys file has its own fill byte and length, so a byte of the image tells which file it
    // came from. The refusal test calls this again before each case to restore what the previous
    // one changed.
    void SetUp() override
    {
        sources.programDir = folder.path();
        // The sources use backslashes while the files are written with forward slashes; both
        // spellings have to lead to the same file.
        sources.panelFolder = "\\Panel\\QC20\\QC20-57";
        sources.plcDeviceIni = folder.path() + "\\Device\\Simulator\\Simulator.ini";
        Size(4000);
        WriteFile(folder.file("Panel/QC20/QC20-57/QC20-57.Sys"), std::string(3000, '\x11'));
        WriteFile(folder.file("Device/Simulator/Simulator.ini"), "[descript]\n");
        WriteFile(folder.file("Device/Simulator/Simulator.Sys"), std::string(200, '\x22'));
        // There is no ModbusRTU.Sys, so the three-file case can succeed only by following
        // FirmwareName to Device/Modbus/Modbus.Sys.
        WriteFile(folder.file("Device/ModbusRTU/ModbusRTU.ini"), "[descript]\nFirmwareName=Modbus\n");
        WriteFile(folder.file("Device/Modbus/Modbus.Sys"), std::string(100, '\x33'));
    }
    // Sets the length of the whole image in bytes, header words and check dword included, by
    // rewriting the panel's ini.
    void Size(int bytes)
    {
        WriteFile(folder.file("Panel/QC20/QC20-57/hmi.ini"), "[Panel]\nHWCodeLength=" + std::to_string(bytes) + "\n");
    }
    std::optional<Vec> Build()
    {
        // Cleared first, so a text from an earlier build can't satisfy a check on this one.
        error.clear();
        return BuildClassicFirmware(sources, &error);
    }

    ImageScratch folder{"firmware"};
    FirmwareSources sources;
    std::string error;
};

// Reads a little-endian dword: B8 0B 00 00 gives 0x0BB8, which is 3000. The bytes are widened
// before the shift so that the top one can't run into a sign bit. The caller keeps at + 3 inside
// the buffer.
uint32_t Le32(const Vec& b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

} // namespace

TEST_F(ClassicFirmwareTest, HeaderWordsWithTwoAndThreeFilesAndTheCheckDword)
{
    const struct {
        const char* name;
        std::string downloadIni;
        // Length of the panel file and the PLC device's file together, 3000 + 200, stored only
        // when a third file follows them; otherwise the word is 0.
        uint32_t pairLength;
        // Offset just past the last file, where the zero fill begins.
        size_t used;
    } cases[] = {
        {"two files", "", 0, 3200},
        {"three files (FirmwareName)", folder.path() + "\\Device\\ModbusRTU\\ModbusRTU.ini", 3200, 3300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sources.downloadDeviceIni = c.downloadIni;
        const auto image = Build();
        ASSERT_TRUE(image.has_value()) << error;
        ASSERT_EQ(image->size(), 4000u); // 15 pages and 160 bytes: the tail is no whole page
        // Both header words lie inside the 3000 bytes of the panel file, so they replace fill
        // bytes there rather than stand in front of the file.
        EXPECT_EQ(Le32(*image, 0xA0C), 3000u);
        EXPECT_EQ(Le32(*image, 0xA08), c.pairLength);
        EXPECT_EQ((*image)[0], 0x11);
        EXPECT_EQ((*image)[3000], 0x22);
        EXPECT_EQ((*image)[3199], 0x22);
        EXPECT_EQ((*image)[3200], c.used == 3300 ? 0x33 : 0x00);
        EXPECT_EQ((*image)[c.used], 0x00);
        // Adds the 999 dwords before the last one, with unsigned wrap-around. The last dword is
        // the complement of that sum, so all 1000 add up to 0xFFFFFFFF. The header words are part
        // of the sum and must be in place before it is taken.
        uint32_t sum = 0;
        for (size_t at = 0; at < 3996; at += 4)
            sum += Le32(*image, at);
        EXPECT_EQ(Le32(*image, 3996), ~sum);
    }
    EXPECT_EQ(ClassicPageCount(4000), 16u); // the pages reach the check dword
}

TEST_F(ClassicFirmwareTest, RefusalsNameTheFileOrTheKey)
{
    const struct {
        const char* name;
        // Breaks one thing in an otherwise buildable folder. 0xA10 is a multiple of 4 but ends
        // right behind the header word at 0xA0C, leaving no room for the check dword. 3196 passes
        // both of those rules and is still less than the 3200 bytes of the two files.
        std::function<void(ClassicFirmwareTest&)> set;
        const char* names;
    } cases[] = {
        {"a size not a multiple of 4", [](auto& t) { t.Size(4002); }, "HWCodeLength"},
        {"a size within the header words", [](auto& t) { t.Size(0xA10); }, "HWCodeLength"},
        {"a missing panel file",
         [](auto& t) { std::filesystem::remove(t.folder.file("Panel/QC20/QC20-57/QC20-57.Sys")); }, "QC20-57.Sys"},
        {"a missing device file",
         [](auto& t) { std::filesystem::remove(t.folder.file("Device/Simulator/Simulator.Sys")); }, "Simulator.Sys"},
        {"files longer than the buffer", [](auto& t) { t.Size(3196); }, "do not fit"},
        {"a firmware name with a separator",
         [](auto& t) {
             // The name becomes both a folder and a file name, so a separator would point to
             // another place. The error has to name the key, not a file that wasn't found.
             WriteFile(t.folder.file("Device/Simulator/Simulator.ini"), "[descript]\nFirmwareName=../Modbus\n");
         },
         "FirmwareName"},
    };
    for (const auto& c : cases) {
        SetUp();
        c.set(*this);
        EXPECT_FALSE(Build().has_value()) << c.name;
        EXPECT_NE(error.find(c.names), std::string::npos) << c.name << ": " << error;
    }
}
