#include "platform/SerialDevices.h"

#include "platform/Paths.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using platform::SerialDevicePath;
using testing_support::TempFolder;

TEST(SerialDevices, MapsNamesThroughSoftwareIniAndDefaults)
{
    TempFolder dir;
    const std::string ini = dir.Write("SoftWare.ini", "[SerialDevices]\r\nCOM1=/dev/ttyUSB0\r\nusb=/dev/ttyACM3\r\n"
                                                      "COM4=\r\n");
    struct Case {
        const char* name;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"COM1", "/dev/ttyUSB0"}, {"com1", "/dev/ttyUSB0"}, {"USB", "/dev/ttyACM3"},
        {"COM2", "/dev/ttyS1"},   {"COM10", "/dev/ttyS9"},  {"COM4", std::nullopt}, // an empty key: no device
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerialDevicePath(c.name, ini), c.path) << c.name;
}

TEST(SerialDevices, DefaultsWithoutTheSection)
{
    TempFolder dir;
    EXPECT_EQ(SerialDevicePath("COM1", dir / "SoftWare.ini"), "/dev/ttyS0");
    EXPECT_EQ(SerialDevicePath("USB", dir / "SoftWare.ini"), "/dev/ttyACM0");
}

TEST(SerialDevices, RefusesNamesItDoesNotKnow)
{
    TempFolder dir;
    const std::string ini = dir.Write("SoftWare.ini", "[SerialDevices]\r\nLPT1=/dev/lp0\r\n");
    for (const char* name : {"", "COM", "COM0", "COM01", "COMx", "COM1x", "LPT1", "/dev/ttyS0", "USB1"})
        EXPECT_FALSE(SerialDevicePath(name, ini)) << name;
}

TEST(SerialDevices, ReadsTheProgramFoldersSoftwareIni)
{
    TempFolder dir;
    dir.Write("software.ini", "[serialdevices]\r\nCOM2=/dev/ttyUSB1\r\n");
    platform::SetProgramDirForTesting(dir.path());
    EXPECT_EQ(SerialDevicePath("COM2"), "/dev/ttyUSB1");
    platform::SetProgramDirForTesting("");
}
