#include "platform/IniFile.h"

#include "platform/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::IniFile;
using platform::ReadIniInt;
using platform::ReadIniString;
using platform::WriteIniString;
using testing_support::TempFolder;

namespace {
const char* kSample = "; the panel settings\r\n"
                      "[Screen]\r\n"
                      "  Width = 800  \r\n"
                      "Height=600\r\n"
                      "Title=\"  spaced  \"\r\n"
                      "Expr=a=b\r\n"
                      "Empty=\r\n"
                      "\r\n"
                      "[ Colors ]\r\n"
                      "Depth=16\r\n";
} // namespace

TEST(IniFile, FindsSectionsAndKeysWithoutRegardToCase)
{
    TempFolder dir;
    IniFile ini(dir.Write("hmi.ini", kSample));
    EXPECT_EQ(ini.GetString("screen", "WIDTH"), "800");
    EXPECT_EQ(ini.GetString("SCREEN", "height"), "600");
    EXPECT_EQ(ini.GetString("colors", "depth"), "16");
    EXPECT_TRUE(ini.HasSection("sCrEeN"));
    EXPECT_TRUE(ini.HasKey("Colors", "DEPTH"));
    EXPECT_FALSE(ini.HasKey("Screen", "Depth"));
}

TEST(IniFile, TrimsValuesAndKeepsWhatQuotesHold)
{
    TempFolder dir;
    IniFile ini(dir.Write("hmi.ini", kSample));
    EXPECT_EQ(ini.GetString("Screen", "Width"), "800");
    EXPECT_EQ(ini.GetString("Screen", "Title"), "  spaced  ");
    EXPECT_EQ(ini.GetString("Screen", "Expr"), "a=b");
    // A key that is there with no value answers the empty text, not the default.
    EXPECT_EQ(ini.GetString("Screen", "Empty", "def"), "");
}

TEST(IniFile, AnswersTheDefaultForWhatIsMissing)
{
    TempFolder dir;
    IniFile ini(dir.Write("hmi.ini", kSample));
    EXPECT_EQ(ini.GetString("Screen", "Missing", "def"), "def");
    EXPECT_EQ(ini.GetString("Nowhere", "Width", "def"), "def");
    EXPECT_EQ(ini.GetInt("Screen", "Missing", 7), 7);
    EXPECT_EQ(ReadIniString(dir / "absent.ini", "Screen", "Width", "none"), "none");
    EXPECT_EQ(ReadIniInt(dir / "absent.ini", "Screen", "Width", -1), -1);
    IniFile absent;
    EXPECT_FALSE(absent.Load(dir / "absent.ini"));
    EXPECT_TRUE(absent.Sections().empty());
}

TEST(IniFile, GetIntTakesTheLeadingNumber)
{
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {
        {"12", 12}, {"12abc", 12}, {"-3", -3}, {"+7", 7}, {"  42  ", 42}, {"007", 7},
        {"abc", 99}, {"", 99}, {"-", 99}, {"x12", 99}, {"1.5", 1},
    };
    for (const auto& c : cases) {
        IniFile ini;
        ini.SetString("S", "K", c.value);
        EXPECT_EQ(ini.GetInt("S", "K", 99), c.expected) << "value \"" << c.value << "\"";
    }
}

TEST(IniFile, ListsSectionsAndKeysInFileOrder)
{
    TempFolder dir;
    IniFile ini(dir.Write("hmi.ini", kSample));
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Screen", "Colors"}));
    EXPECT_EQ(ini.Keys("screen"), (std::vector<std::string>{"Width", "Height", "Title", "Expr", "Empty"}));
}

TEST(IniFile, WriteCreatesFileAndSection)
{
    TempFolder dir;
    ASSERT_TRUE(WriteIniString(dir / "new.ini", "Options", "AutoSave", "10"));
    EXPECT_EQ(dir.Read("new.ini"), "[Options]\r\nAutoSave=10\r\n");
    ASSERT_TRUE(WriteIniString(dir / "new.ini", "Ports", "COM1", "/dev/ttyS0"));
    EXPECT_EQ(dir.Read("new.ini"), "[Options]\r\nAutoSave=10\r\n[Ports]\r\nCOM1=/dev/ttyS0\r\n");
    EXPECT_EQ(ReadIniInt(dir / "new.ini", "options", "autosave"), 10);
}

TEST(IniFile, WriteChangesOnlyItsOwnLine)
{
    TempFolder dir;
    std::string path = dir.Write("hmi.ini", kSample);
    ASSERT_TRUE(WriteIniString(path, "screen", "HEIGHT", "480"));
    ASSERT_TRUE(WriteIniString(path, "Screen", "Depth", "24"));
    // The changed key keeps its spelling; the new key follows the section's
    // last entry, before the blank line; comments and spacing stay as they were.
    EXPECT_EQ(dir.Read("hmi.ini"), "; the panel settings\r\n"
                                   "[Screen]\r\n"
                                   "  Width = 800  \r\n"
                                   "Height=480\r\n"
                                   "Title=\"  spaced  \"\r\n"
                                   "Expr=a=b\r\n"
                                   "Empty=\r\n"
                                   "Depth=24\r\n"
                                   "\r\n"
                                   "[ Colors ]\r\n"
                                   "Depth=16\r\n");
}

TEST(IniFile, WriteKeepsTheFilesLineEndings)
{
    TempFolder dir;
    std::string path = dir.Write("unix.ini", "# made on Linux\n[A]\nx=1\n");
    ASSERT_TRUE(WriteIniString(path, "A", "y", "2"));
    EXPECT_EQ(dir.Read("unix.ini"), "# made on Linux\n[A]\nx=1\ny=2\n");
}

TEST(IniFile, FileNameMatchesWithoutRegardToCase)
{
    TempFolder dir;
    dir.Write("Panel/SoftWare.ini", "[Main]\nPort=2\n");
    EXPECT_EQ(ReadIniInt(dir / "PANEL/software.INI", "main", "port"), 2);
    ASSERT_TRUE(WriteIniString(dir / "panel/SOFTWARE.ini", "Main", "Port", "3"));
    // The existing file was changed; no second spelling appeared.
    EXPECT_EQ(ReadIniInt(dir / "Panel/SoftWare.ini", "Main", "Port"), 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "Panel"), {}), 1);
    // A new file in an existing folder spelt differently lands in that folder.
    ASSERT_TRUE(WriteIniString(dir / "PANEL/Note.ini", "N", "k", "v"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Panel/Note.ini"));
}

TEST(IniFile, WriteFailsWhenTheFolderIsMissing)
{
    TempFolder dir;
    EXPECT_FALSE(WriteIniString(dir / "no/such/folder/x.ini", "S", "K", "V"));
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}

TEST(IniFile, WriteLeavesAFileItCannotReadAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempFolder dir;
    const std::string path = dir / "locked.ini";
    {
        std::ofstream out(path);
        out << "[Keep]\nall=of this\n";
    }
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_FALSE(WriteIniString(path, "S", "K", "V"));
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(platform::ReadIniString(path, "Keep", "all"), "of this");
}
