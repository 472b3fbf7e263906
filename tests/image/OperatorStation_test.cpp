/*
 * Checks which files make up an operator station and how they are copied out of a runtime folder.
 * SetUp fills a temporary runtime folder in which nearly every file contains its own name, so a
 * copy can be matched to its source. The tests alter that folder or the target, call
 * OperatorStationFiles or PackOperatorStation, and compare the outcome with the list from
 * Expected. Problems come back in the result while the remaining files are still copied.
 */
#include "editor/image/OperatorStation.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

// The files every station gets, whatever the device and panel settings.
const std::vector<std::string> kFixed = {
    "RunData.kmd",       "Screenlib.so",   "SoftWare.ini",         "simtera",          "libvelt_platform.so",
    "libvelt_common.so", "libvelt_gui.so", "libvelt_resources.so", "Device/Common.so", "Device/Anydev.so",
    "Device/Device.ini",
};

// A runtime folder with two devices and two panel settings files, each file
// holding its own name; beside them files that are not the station's.
class OperatorStationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Device.ini is left out because it needs real contents, which WriteDevices supplies
        // below.
        for (const std::string& name : kFixed)
            if (name != "Device/Device.ini")
                runtime.Write(name, name);
        // Gives the program file a permission whose survival the copy test can check.
        fs::permissions(runtime / "simtera", fs::perms::owner_exec, fs::perm_options::add);
        WriteDevices("Device0=ModbusRTU\nDevice1=Simulator\n");
        // Unnamed.ini appears in no device list, and notes.txt and PFW.dat belong to no group, so
        // these three must stay behind. The upper-case extension of qd10.INI must still count.
        for (const char* name : {"Device/ModbusRTU.ini", "Device/Simulator.ini", "Device/Unnamed.ini",
                                 "Panel/QC20.ini", "Panel/qd10.INI", "Panel/notes.txt", "PFW.dat"})
            runtime.Write(name, name);
        // A folder with a matching name must not be taken for a settings file.
        fs::create_directories(runtime / "Panel/folder.ini");
    }

    void WriteDevices(const std::string& typeNames) const
    {
        // Numbering ends at the first gap: after Device0 and Device1 there is no Device2, so Late
        // is not reached. If it were, its absent ini file would show up in the results.
        runtime.Write("Device/Device.ini", "[TypeName]\n" + typeNames + "Device9=Late\n");
    }

    static std::vector<std::string> Expected(std::vector<std::string> devices)
    {
        // The order matters, since the listing test compares without sorting: fixed files, devices
        // in the order of their numbers, then panel settings.
        std::vector<std::string> files = kFixed;
        for (const std::string& d : devices)
            files.push_back("Device/" + d + ".ini");
        files.insert(files.end(), {"Panel/QC20.ini", "Panel/qd10.INI"});
        return files;
    }

    // Every file below the station folder, relative, sorted.
    std::vector<std::string> StationFiles() const
    {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(station.path()))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), station.path()).string());
        // Directory iteration has no defined order, so comparisons need the sort.
        std::sort(files.begin(), files.end());
        return files;
    }

    static std::vector<std::string> Sorted(std::vector<std::string> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }

    TempFolder runtime;
    TempFolder station;
};

} // namespace

TEST_F(OperatorStationTest, ListsTheRuntimeTheDevicesNamedAndThePanelSettings)
{
    const StationFileList list = OperatorStationFiles(runtime.path());
    EXPECT_EQ(list.files, Expected({"ModbusRTU", "Simulator"}));
    EXPECT_TRUE(list.refused.empty());
}

TEST_F(OperatorStationTest, FillsAnEmptyFolderWithExactlyTheList)
{
    const StationPackResult result = PackOperatorStation(runtime.path(), station.path());
    EXPECT_TRUE(result.ok()) << result.Message();
    EXPECT_EQ(result.Message(), "");
    const std::vector<std::string> expected = Expected({"ModbusRTU", "Simulator"});
    // Equal name lists prove that nothing extra was copied; the loop below then compares the
    // contents.
    EXPECT_EQ(StationFiles(), Sorted(expected));
    for (const std::string& name : expected)
        EXPECT_TRUE(platform::FilesEqual(runtime / name, station / name)) << name;
    EXPECT_NE(fs::status(station / "simtera").permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(OperatorStationTest, OverwritesTheListedFilesAndKeepsTheOthers)
{
    station.Write("RunData.kmd", "old run data");
    station.Write("Panel/QC20.ini", "old panel");
    station.Write("Panel/Own.ini", "the user's");
    station.Write("notes.txt", "the user's");
    const StationPackResult result = PackOperatorStation(runtime.path(), station.path());
    EXPECT_TRUE(result.ok()) << result.Message();
    EXPECT_TRUE(platform::FilesEqual(runtime / "RunData.kmd", station / "RunData.kmd"));
    EXPECT_TRUE(platform::FilesEqual(runtime / "Panel/QC20.ini", station / "Panel/QC20.ini"));
    // The text "the user's" has 10 characters. An unreadable file counts as 0 bytes and fails
    // here.
    EXPECT_EQ(platform::ReadWholeFile(station / "Panel/Own.ini").value_or(std::vector<uint8_t>()).size(), 10u);
    EXPECT_TRUE(fs::exists(station / "notes.txt"));
}

// A device name that reaches outside the Device folder is not followed;
// the names after it still count.
TEST_F(OperatorStationTest, RefusesADeviceNameThatIsNoPlainFileName)
{
    for (const char* bad : {"../x", "sub/x", "..\\x", ".."}) {
        SCOPED_TRACE(bad);
        // From the Device folder, "../x" plus ".ini" leads to this existing file, so following the
        // name would really copy something.
        runtime.Write("x.ini", "outside");
        WriteDevices(std::string("Device0=") + bad + "\nDevice1=Simulator\n");
        // A new target each round, so that no file from an earlier name can affect the checks.
        TempFolder target;
        const StationPackResult result = PackOperatorStation(runtime.path(), target.path());
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_NE(result.Message().find(std::string("\"") + bad + "\""), std::string::npos);
        EXPECT_FALSE(fs::exists(target / "x.ini"));
        EXPECT_FALSE(fs::exists(target / "Device/x.ini"));
        EXPECT_TRUE(fs::exists(target / "Device/Simulator.ini"));
    }
}

// A missing file is named in the report; the rest is copied all the same.
TEST_F(OperatorStationTest, ReportsAMissingFileAndCopiesTheRest)
{
    fs::remove(runtime / "Device/Anydev.so");
    fs::remove(runtime / "Device/Simulator.ini");
    const StationPackResult result = PackOperatorStation(runtime.path(), station.path());
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_NE(result.Message().find("Anydev.so"), std::string::npos);
    EXPECT_NE(result.Message().find("Simulator.ini"), std::string::npos);
    std::vector<std::string> expected = Expected({"ModbusRTU"});
    // The erase needs a found element: Anydev.so has to remain in kFixed, or this would erase at
    // end(), which is undefined.
    expected.erase(std::find(expected.begin(), expected.end(), "Device/Anydev.so"));
    EXPECT_EQ(StationFiles(), Sorted(expected));
}
