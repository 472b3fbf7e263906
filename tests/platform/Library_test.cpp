#include "platform/Library.h"

#include "platform/Paths.h"
#include "platform/TempFolder.h"

#include <filesystem>

#include <gtest/gtest.h>

using namespace platform;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {
const std::string kPlugins = std::string(VELT_TEST_BUILD_DIR) + "/plugins";

using AddTwoFn = int(int, int);
using PlainFn = int();
} // namespace

TEST(Library, MapsWindowsNamesToElfNames)
{
    struct Case {
        const char *from, *to;
    };
    for (const Case& c : {Case{"Function.dll", "Function.so"}, Case{"Devopt.DLL", "Devopt.so"},
                          Case{"Screenlib", "Screenlib.so"}, Case{"StyleSet.so", "StyleSet.so"},
                          Case{"lang\\language.dll", "lang\\language.so"}})
        EXPECT_EQ(MapLibraryName(c.from), c.to) << c.from;
    EXPECT_EQ(MapSymbolName("_OnSysSet@36"), "_OnSysSet$36");
    EXPECT_EQ(MapSymbolName("_f12@12"), "_f12$12");
    EXPECT_EQ(MapSymbolName("PlainAnswer"), "PlainAnswer");
}

TEST(Library, LoadsByBareNameAndFindsDecoratedEntryPoints)
{
    for (const char* name : {"TestPlug", "TestPlug.dll", "testplug.DLL", "TestPlug.so"}) {
        std::string error;
        auto lib = Library::Open(name, kPlugins, &error);
        ASSERT_TRUE(lib) << name << ": " << error;
        EXPECT_EQ(lib->path(), kPlugins + "/TestPlug.so");
        auto add = lib->Function<AddTwoFn>("_AddTwo@8");
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add(2, 3), 5);
        auto plain = lib->Function<PlainFn>("PlainAnswer");
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(plain(), 42);
    }
}

TEST(Library, MissingEntryPointIsNotThere)
{
    auto lib = Library::Open("TestPlug", kPlugins);
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->Symbol("_AddTwo@12"), nullptr) << "wrong byte count";
    EXPECT_EQ(lib->Symbol("AddTwo"), nullptr) << "only the decorated name is exported";
    EXPECT_EQ(lib->Symbol("_Missing@4"), nullptr);
}

TEST(Library, LoadsFromTheProgramFolderByDefault)
{
    SetProgramDirForTesting(kPlugins);
    auto lib = Library::Open("TestPlug.dll");
    auto byPath = Library::OpenPath(kPlugins + "/TestPlug.so");
    SetProgramDirForTesting("");
    EXPECT_TRUE(lib);
    EXPECT_TRUE(byPath);
}

TEST(Library, LoadsFromASubfolderNamedWithBackslashes)
{
    TempFolder dir;
    fs::create_directories(dir / "lang");
    fs::copy_file(kPlugins + "/TestPlug.so", dir / "lang/TestPlug.so");
    auto lib = Library::Open("Lang\\TestPlug.dll", dir.path());
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->path(), dir / "lang/TestPlug.so");
}

TEST(Library, RefusesNamesThatLeaveTheFolder)
{
    TempFolder dir;
    fs::create_directories(dir / "bin");
    // Links inside the folder that point out of it, one spelt in another case.
    fs::create_symlink(kPlugins + "/TestPlug.so", dir / "bin/Escape.so");
    fs::create_symlink(kPlugins + "/TestPlug.so", dir / "bin/SHOUT.so");
    for (const char* name : {"../plugins/TestPlug", "..\\plugins\\TestPlug.dll", "sub/../../TestPlug",
                             "", "Escape", "shout.dll"}) {
        std::string error;
        EXPECT_EQ(Library::Open(name, dir / "bin", &error), nullptr) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_EQ(Library::Open(kPlugins + "/TestPlug.so", dir / "bin", &error), nullptr) << "absolute name";
    EXPECT_EQ(Library::OpenPath(kPlugins + "/TestPlug.so", dir / "bin", &error), nullptr);
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(Library::OpenPath("TestPlug.so", kPlugins, &error), nullptr) << "relative path";
}

TEST(Library, MissingOrBrokenLibraryIsNotThere)
{
    TempFolder dir;
    std::string error;
    EXPECT_EQ(Library::Open("Absent.dll", dir.path(), &error), nullptr);
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    dir.Write("Broken.so", "this is not a library");
    error.clear();
    EXPECT_EQ(Library::Open("Broken", dir.path(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}
