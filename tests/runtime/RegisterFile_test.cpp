// The retentive area PFW on its file PFW.dat.
#include "common/Register.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

#include <gtest/gtest.h>

using testing_support::TempFolder;
namespace fs = std::filesystem;

TEST(RegisterFile, KeepsItsWordsAcrossFreeAndANewCreate)
{
    // Three stages on one file: write and Free, Create again on the same object and let the
    // destructor close it, then read the raw bytes and a second object.
    TempFolder folder;
    const std::string file = folder / "PFW.dat";
    {
        CRegister pfw(16);
        ASSERT_EQ(pfw.Create(300, file.c_str()), TRUE);
        EXPECT_EQ(pfw.IsMapped(), TRUE);
        // GetSize counts bytes, not elements: 300 words of 16 bits are 600.
        EXPECT_EQ(pfw.GetSize(), 600);
        EXPECT_EQ(pfw.GetWord(299), 0) << "a new file starts zeroed";
        pfw.SetWord(1, 0x1234);
        pfw[299] = 0xBEEF;
        pfw.Free();
        EXPECT_EQ(pfw.GetSize(), 0);
        EXPECT_EQ(pfw.GetData(), nullptr);
        ASSERT_EQ(pfw.Create(300, file.c_str()), TRUE);
        EXPECT_EQ(pfw.GetWord(1), 0x1234);
        pfw.SetWord(2, 0x5678);
    } // the destructor writes the area back too
    EXPECT_EQ(fs::file_size(file), 600u);
    const std::string bytes = folder.Read("PFW.dat");
    // Words lie low byte first. Word 1 starts at byte 2, so 0x1234 leaves 0x34 there; byte 5 is
    // the high byte of word 2, and word 299 starts at byte 598.
    EXPECT_EQ(static_cast<uint8_t>(bytes[2]), 0x34);
    EXPECT_EQ(static_cast<uint8_t>(bytes[5]), 0x56);
    EXPECT_EQ(static_cast<uint8_t>(bytes[598]), 0xEF);

    CRegister again(16);
    ASSERT_EQ(again.Create(300, file.c_str()), TRUE);
    EXPECT_EQ(again.GetWord(2), 0x5678);
    EXPECT_EQ(again.GetWord(299), 0xBEEF);
}

TEST(RegisterFile, IsCreatedOwnerOnly)
{
    TempFolder folder;
    const std::string file = folder / "PFW.dat";
    CRegister pfw(16);
    ASSERT_EQ(pfw.Create(256, file.c_str()), TRUE);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the file holds the level passwords";
}

TEST(RegisterFile, GrowsAShortFileKeepingItsBytesAndLeavesALongerOneWhole)
{
    TempFolder folder;
    const std::string shortFile = folder.Write("short.dat", std::vector<uint8_t>{1, 2, 3});
    CRegister pfw(16);
    // Four words need 8 bytes, so five zero bytes follow the three given. Word 1 then pairs byte 3
    // with a zero high byte: 0x0003.
    ASSERT_EQ(pfw.Create(4, shortFile.c_str()), TRUE);
    EXPECT_EQ(fs::file_size(shortFile), 8u);
    EXPECT_EQ(pfw.GetWord(0), 0x0201);
    EXPECT_EQ(pfw.GetWord(1), 0x0003);
    EXPECT_EQ(pfw.GetDWord(2), 0u);
    pfw.Free();

    const std::string longFile = folder.Write("long.dat", std::vector<uint8_t>(20, 0xAA));
    ASSERT_EQ(pfw.Create(2, longFile.c_str()), TRUE);
    EXPECT_EQ(pfw.GetSize(), 4);
    EXPECT_EQ(pfw.GetWord(2), 0) << "only the area's words are reached";
    pfw.SetWord(0, 0);
    pfw.Free();
    EXPECT_EQ(fs::file_size(longFile), 20u);
    // Byte 4 is the first one behind the two-word area, so it shows that the tail was neither cut
    // off nor zeroed.
    EXPECT_EQ(static_cast<uint8_t>(folder.Read("long.dat")[4]), 0xAA);
}

TEST(RegisterFile, AnAreaThatCannotBeMappedKeepsItsSizeAndHasNoData)
{
    TempFolder folder;
    fs::create_directory(folder / "PFW.dat");
    // Two ways to fail: the parent folder does not exist, and the path names a directory.
    for (const std::string& file : {folder / "missing/PFW.dat", folder / "PFW.dat"}) {
        SCOPED_TRACE(file);
        CRegister pfw(16);
        EXPECT_EQ(pfw.Create(10, file.c_str()), FALSE);
        // The size stays 20 without any storage behind it, so a nonzero GetSize does not prove
        // that GetData can be used.
        EXPECT_EQ(pfw.GetSize(), 20);
        EXPECT_EQ(pfw.GetData(), nullptr);
        EXPECT_EQ(pfw.GetWord(0), 0);
        EXPECT_EQ(pfw.SetWord(0, 1), FALSE);
        pfw[3] = 5;
        pfw[1.5] = 5;
        pfw(4) = 1;
        EXPECT_EQ(WORD{pfw[3]}, 0) << "clamped writes go nowhere";
    }
}
