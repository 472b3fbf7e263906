/*
 * Tests reading device objects from ini files through the Devopt library, first by its exported
 * function and then by LoadDeviceObjects, which fills the tables of a project. The fixture opens
 * the library for each of its tests and looks up the reader; the reader appends to a list up to a
 * limit and returns how many objects it read. LoadDeviceObjects combines main device, second
 * device and panel, and also settles the default station number. The sample catalogue supplies the
 * expected names and counts.
 */
#include "editor/panel/DeviceObjects.h"
#include "editor/panel/LoadPanelIni.h"
#include "platform/Library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace panel;
using devopt::DeviceObjectList;

namespace {

const std::string kCatalogue = VELT_SOURCE_DIR "/catalogue";
// Constants in one file are initialised from top to bottom, so kCatalogue has to stay above the
// paths built from it.
const std::string kModbus = kCatalogue + "/Device/ModbusRTU/ModbusRTU.ini";
const std::string kSimulator = kCatalogue + "/Device/Simulator/Simulator.ini";
const std::string kClassicHmi = PanelIniPath(kCatalogue, "\\Panel\\QC20\\QC20-57");

class Devopt : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        m_lib = platform::Library::OpenPath(std::string(VELT_BIN_DIR) + "/Devopt.so", VELT_BIN_DIR, &error);
        ASSERT_TRUE(m_lib) << error;
        // The export carries a 32-bit stdcall name: the 12 after the @ is the byte size of three
        // 4-byte arguments. The lookup needs this exact text.
        m_read = m_lib->Function<devopt::ReadDeviceFromDiskFn>("_ReadDeviceFromDisk@12");
        ASSERT_NE(m_read, nullptr);
    }
    std::unique_ptr<platform::Library> m_lib;
    // Points into the loaded library, so it may be called only while m_lib is held.
    devopt::ReadDeviceFromDiskFn* m_read = nullptr;
};

} // namespace

TEST_F(Devopt, ReadsThePlcObjectsInto48ByteRecords)
{
    DeviceObjectList list;
    ASSERT_EQ(m_read(kModbus.c_str(), 255, &list), 2);
    ASSERT_EQ(list.size(), 2u);
    // Byte for byte: "4x", id 1, kind 1, 16 bits, station 1, data types 12, one field.
    unsigned char expected[48] = {};
    expected[0] = '4';
    expected[1] = 'x';
    expected[33] = 1;
    expected[34] = 1;
    expected[35] = 16;
    expected[36] = 1;
    expected[40] = 12;
    expected[44] = 1;
    EXPECT_EQ(std::memcmp(&list[1].record, expected, 48), 0);
    // "0x" is the name of an object here, not the start of a hexadecimal number.
    EXPECT_STREQ(list[0].record.name, "0x");
    EXPECT_EQ(list[0].record.unitType, 0);
    EXPECT_EQ(list[0].record.dataTypes, 1);
    ASSERT_EQ(list[1].fields.size(), 1u);
    EXPECT_EQ(list[1].fields[0].radix, 10u);
    EXPECT_EQ(list[1].fields[0].lowerIndex, 1u);
    EXPECT_EQ(list[1].fields[0].upperIndex, 9999u);
}

TEST_F(Devopt, ReadsFieldsInTheirRadixAndKeepsToTheLimit)
{
    DeviceObjectList list;
    ASSERT_EQ(m_read(kClassicHmi.c_str(), 255, &list), 6);
    const auto& psw = list[1]; // PSW bit of a word: word number and hexadecimal bit
    EXPECT_STREQ(psw.record.name, "PSW");
    ASSERT_EQ(psw.record.fieldCount, 2u);
    ASSERT_EQ(psw.fields.size(), 2u);
    // The bit is written in hexadecimal after a dot, so the upper index 15 is typed as F.
    EXPECT_EQ(psw.fields[1].radix, 16u);
    EXPECT_STREQ(psw.fields[1].prefix, ".");
    EXPECT_EQ(psw.fields[1].upperIndex, 15u);
    DeviceObjectList sim;
    ASSERT_EQ(m_read(kSimulator.c_str(), 255, &sim), 2);
    EXPECT_EQ(sim[1].fields[0].upperIndex, 0xFFFFu);
    DeviceObjectList few;
    // The file holds six objects, and the limit of 4 cuts the list short without an error.
    EXPECT_EQ(m_read(kClassicHmi.c_str(), 4, &few), 4);
    EXPECT_EQ(few.size(), 4u);
    EXPECT_EQ(m_read("/nonexistent/x.ini", 255, &few), 0);
    EXPECT_EQ(m_read(nullptr, 255, &few), 0);
    // A missing file and a null path return 0 and leave the four objects read before in the list.
    EXPECT_EQ(few.size(), 4u);
}

TEST(DeviceObjects, ProjectTablesComeFromTheThreeIniFiles)
{
    DeviceObjectTables tables;
    std::string error;
    ASSERT_TRUE(LoadDeviceObjects(kModbus, kSimulator, kClassicHmi, tables, &error, VELT_BIN_DIR)) << error;
    EXPECT_EQ(tables.mainObjects.size(), 2u);
    EXPECT_EQ(tables.slaveObjects.size(), 2u);
    ASSERT_EQ(tables.panelObjects.size(), 6u);
    EXPECT_STREQ(tables.panelObjects[0].record.name, "PSB");
    EXPECT_STREQ(tables.panelObjects[3].record.name, "PFW");
    EXPECT_EQ(tables.defaultStationNo, 1);
    ASSERT_TRUE(tables.devopt);

    // A project without a download-port device; reloading replaces the lists.
    ASSERT_TRUE(LoadDeviceObjects(kSimulator, "", kClassicHmi, tables, &error, VELT_BIN_DIR));
    EXPECT_EQ(tables.mainObjects.size(), 2u);
    EXPECT_STREQ(tables.mainObjects[0].record.name, "B");
    EXPECT_TRUE(tables.slaveObjects.empty());
    EXPECT_EQ(tables.panelObjects.size(), 6u);
    // The station is settled anew as well: the 1 from the Modbus file does not survive the reload
    // with the simulator.
    EXPECT_EQ(tables.defaultStationNo, 0);
}

TEST(DeviceObjects, StationFallsBackToHmiIniThenMinusOne)
{
    DeviceObjectTables tables;
    const auto dir = std::filesystem::temp_directory_path() / ("velt-devopt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string hmi = (dir / "hmi.ini").string();
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the file is loaded.
        std::ofstream(hmi) << "[StationNo]\nDeviceDefaultStationNo=7\n";
    }
    ASSERT_TRUE(LoadDeviceObjects("", "", hmi, tables, nullptr, VELT_BIN_DIR));
    EXPECT_EQ(tables.defaultStationNo, 7);
    // Three empty paths are no error as long as the library opens; with no file to name a station
    // the result is -1.
    ASSERT_TRUE(LoadDeviceObjects("", "", "", tables, nullptr, VELT_BIN_DIR));
    EXPECT_EQ(tables.defaultStationNo, -1);
    EXPECT_TRUE(tables.panelObjects.empty());
    std::filesystem::remove_all(dir);
}

TEST(DeviceObjects, MissingDevoptLeavesEmptyListsAndSaysWhy)
{
    DeviceObjectTables tables;
    // Three old entries are put in so that the test can tell a cleared list from one that was
    // never filled.
    tables.mainObjects.resize(3);
    std::string error;
    const auto empty = std::filesystem::temp_directory_path();
    EXPECT_FALSE(LoadDeviceObjects(kModbus, "", kClassicHmi, tables, &error, empty.string()));
    EXPECT_TRUE(tables.mainObjects.empty());
    EXPECT_TRUE(tables.panelObjects.empty());
    EXPECT_FALSE(tables.devopt);
    EXPECT_NE(error.find("Devopt"), std::string::npos) << error;
    // The station comes from the ini file itself and not through the library, so it is set even
    // though the load fails.
    EXPECT_EQ(tables.defaultStationNo, 1);
}
