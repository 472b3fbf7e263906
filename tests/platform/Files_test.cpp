#include "platform/Files.h"

#include "platform/TempFolder.h"
#include "support/FileSizeLimit.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace platform;
using testing_support::FileSizeLimit;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {
size_t EntriesIn(const std::string& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

} // namespace

TEST(Files, AtomicWriteCreatesAndReplaces)
{
    TempFolder dir;
    std::string path = dir / "project.vqj";
    ASSERT_TRUE(WriteFileAtomic(path, std::string_view("first")));
    EXPECT_EQ(dir.Read("project.vqj"), "first");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomic(path, std::string_view("second, longer")));
    EXPECT_EQ(dir.Read("project.vqj"), "second, longer");
    EXPECT_EQ(ModeOf(path), 0640u) << "a replaced file keeps its mode";
    EXPECT_EQ(EntriesIn(dir.path()), 1u) << "no temporary file is left behind";
}

TEST(Files, FailedAtomicWriteLeavesTheOldFile)
{
    TempFolder dir;
    std::string path = dir.Write("project.vqj", "old contents");
    {
        FileSizeLimit limit(4);
        FileResult r = WriteFileAtomic(path, std::string(100, 'x'));
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(dir.Read("project.vqj"), "old contents");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(Files, AtomicWriteReportsWhatItCannotDo)
{
    TempFolder dir;
    FileResult missingFolder = WriteFileAtomic(dir / "no/such/x.bin", std::string_view("x"));
    EXPECT_FALSE(missingFolder);
    EXPECT_NE(missingFolder.error.find(dir / "no/such"), std::string::npos) << missingFolder.error;
    // A folder in the way is not replaced, and what it holds stays.
    dir.Write("busy/inner.txt", "keep");
    EXPECT_FALSE(WriteFileAtomic(dir / "busy", std::string_view("x")));
    EXPECT_EQ(dir.Read("busy/inner.txt"), "keep");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(Files, ReadWholeFileReportsAMissingFile)
{
    TempFolder dir;
    std::string error;
    EXPECT_EQ(ReadWholeFile(dir / "absent", &error), std::nullopt);
    EXPECT_NE(error.find("absent"), std::string::npos);
    auto empty = ReadWholeFile(dir.Write("empty", ""));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(ReadWholeFile(dir.path(), &error), std::nullopt) << "a folder is not a file";
}

TEST(Files, PrivateTempFilesAreOnlyTheOwners)
{
    TempFolder dir;
    auto path = MakePrivateTempFile(dir.path(), "Link");
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::path(*path).parent_path(), fs::path(dir.path()));
    EXPECT_EQ(fs::path(*path).filename().string().rfind("Link", 0), 0u);
    EXPECT_EQ(ModeOf(*path), 0600u);
    auto second = MakePrivateTempFile(dir.path(), "Link");
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *path);
    std::string error;
    EXPECT_EQ(MakePrivateTempFile(dir / "absent", "x", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    auto inSystemTemp = MakePrivateTempFile("", "velt-test-");
    ASSERT_TRUE(inSystemTemp);
    TempFileGuard guard(*inSystemTemp);
}

TEST(Files, TempFileGuardRemovesUnlessReleased)
{
    TempFolder dir;
    std::string a = dir.Write("a", "1"), b = dir.Write("b", "2");
    {
        TempFileGuard removed(a);
        TempFileGuard kept(b);
        kept.release();
    }
    EXPECT_FALSE(fs::exists(a));
    EXPECT_TRUE(fs::exists(b));
}

TEST(Files, CopyAndCompare)
{
    TempFolder dir;
    std::string bytes("\x00\x01\xFF text", 9);
    std::string from = dir.Write("from.bin", bytes);
    ASSERT_TRUE(CopyWholeFile(from, dir / "to.bin"));
    EXPECT_EQ(dir.Read("to.bin"), bytes);
    EXPECT_TRUE(FilesEqual(from, dir / "to.bin"));
    dir.Write("same-size.bin", std::string("\x00\x01\xFE text", 9));
    EXPECT_FALSE(FilesEqual(from, dir / "same-size.bin"));
    dir.Write("shorter.bin", std::string("\x00\x01", 2));
    EXPECT_FALSE(FilesEqual(from, dir / "shorter.bin"));
    EXPECT_FALSE(FilesEqual(from, dir / "absent.bin"));
    EXPECT_FALSE(FilesEqual(dir / "absent.bin", dir / "absent.bin"));
    FileResult missing = CopyWholeFile(dir / "absent.bin", dir / "copy.bin");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(fs::exists(dir / "copy.bin"));
}

TEST(Files, DeleteAcceptsAFileThatIsAlreadyGone)
{
    TempFolder dir;
    std::string path = dir.Write("old.bak", "x");
    EXPECT_TRUE(DeleteFileIfExists(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(DeleteFileIfExists(path));
    dir.Write("folder/inner", "x");
    FileResult folder = DeleteFileIfExists(dir / "folder");
    EXPECT_FALSE(folder);
    EXPECT_FALSE(folder.error.empty());
}
