#include "platform/Paths.h"

#include "platform/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TempFolder;
namespace fs = std::filesystem;

TEST(Paths, StoredPathsTurnBackslashesIntoSlashes)
{
    EXPECT_EQ(StoredToNative("Panel\\QD50\\hmi.ini"), "Panel/QD50/hmi.ini");
    EXPECT_EQ(StoredToNative("already/native"), "already/native");
}

TEST(Paths, JoinPutsExactlyOneSeparatorBetween)
{
    struct Case {
        const char *a, *b, *joined;
    };
    const Case cases[] = {
        {"/a", "b", "/a/b"},        {"/a/", "b", "/a/b"},     {"/a", "/b", "/a/b"},
        {"/a//", "\\b", "/a/b"},    {"", "b", "b"},           {"/", "b", "/b"},
        {"/a", "", "/a"},           {"Panel\\", "QD\\hmi.ini", "Panel/QD/hmi.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST(Paths, ProgramFolderComesFromTheRunningProgram)
{
    std::string dir = GetProgramDir();
    EXPECT_EQ(dir, fs::read_symlink("/proc/self/exe").parent_path().string());
    EXPECT_NE(dir.back(), '/');
    SetProgramDirForTesting("/opt/velt/bin/");
    EXPECT_EQ(GetProgramDir(), "/opt/velt/bin");
    SetProgramDirForTesting("");
    EXPECT_EQ(GetProgramDir(), dir);
}

TEST(Paths, FindsAnExistingFileWithoutRegardToCase)
{
    TempFolder dir;
    std::string real = dir.Write("Panel/QD50/hmi.ini", "");
    EXPECT_EQ(FindCaseInsensitive(real), real);
    EXPECT_EQ(FindCaseInsensitive(dir / "panel\\qd50\\HMI.INI"), real);
    EXPECT_EQ(FindCaseInsensitive(dir / "PANEL/qd50"), dir / "Panel/QD50");
    EXPECT_EQ(FindCaseInsensitive(dir / "Panel/QD51/hmi.ini"), std::nullopt);
    EXPECT_EQ(FindCaseInsensitive(dir / "Panel/QD50/hmi.ini/x"), std::nullopt);
}

TEST(Paths, ResolveKeepsTheSpellingOfWhatExists)
{
    TempFolder dir;
    std::string real = dir.Write("Panel/QD50/hmi.ini", "");
    EXPECT_EQ(ResolveCaseInsensitive(dir / "PANEL/qd50/HMI.ini"), real);
    EXPECT_EQ(ResolveCaseInsensitive(dir / "PANEL/qd50/New.ini"), dir / "Panel/QD50/New.ini");
    EXPECT_EQ(ResolveCaseInsensitive(dir / "panel\\New\\x.ini"), dir / "Panel/New/x.ini");
    EXPECT_EQ(ResolveCaseInsensitive("relative-and-absent.ini"), "relative-and-absent.ini");
}

TEST(Paths, InsideFolderRefusesEveryWayOut)
{
    TempFolder dir;
    dir.Write("bin/plug.so", "");
    dir.Write("outside.so", "");
    std::string bin = dir / "bin";
    fs::create_symlink(dir / "outside.so", bin + "/escape.so");
    fs::create_symlink(dir / "not-there-yet.so", bin + "/dangling.so");
    fs::create_symlink("plug.so", bin + "/alias.so");
    fs::create_symlink("loop2", bin + "/loop1");
    fs::create_symlink("loop1", bin + "/loop2");
    fs::create_directories(dir / "binary");
    struct Case {
        std::string path;
        bool inside;
    };
    const Case cases[] = {
        {bin + "/plug.so", true},
        {bin + "/new/file.so", true},
        {bin + "/alias.so", true},
        {bin + "/./plug.so", true},
        {bin, false},
        {bin + "/", false},
        {bin + "/../outside.so", false},
        {bin + "/new/../../outside.so", false},
        {bin + "\\..\\outside.so", false},
        {"/etc/passwd", false},
        {dir / "binary/x.so", false},
        {bin + "/escape.so", false},
        {bin + "/dangling.so", false},
        {bin + "/loop1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInsideFolder(bin, c.path), c.inside) << c.path;
        EXPECT_EQ(IsInsideFolder(bin + "/", c.path), c.inside) << c.path << " (folder with a slash)";
    }
}

TEST(Paths, BareFileNamesHaveNoFolderPart)
{
    for (const char* name : {"Function.dll", "x", "a..b"})
        EXPECT_TRUE(IsBareFileName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "/abs", "..\\up"})
        EXPECT_FALSE(IsBareFileName(name)) << name;
}
