// Loading the function library by path, and callers that find it or one of
// its entry points missing.
#include "FunctionTestSupport.h"

#include "outside/function/FunctionLibrary.h"

#include "platform/Library.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace function_api;
using function_test::ScratchFolder;

namespace {

std::vector<std::string> EveryEntryPoint()
{
    std::vector<std::string> names{kGetVeltLanguage, kLoadKeyComboBox, kLoadAllKeyCode, kGetMaxRect,
                                   kLoadDib,         kLoadJPG,         kTransformPixel, kOnComInfoSet,
                                   kGetColorTable,   kGetSubUnit,      kFindUnit,       kSetUnitAccess,
                                   kSetComInfoDialog};
    for (const char* name : kSaveObjectNames)
        names.push_back(name);
    return names;
}

} // namespace

TEST(FunctionLoading, LoadsByPathFromTheProgramFolderWithEveryEntryPoint)
{
    auto library = platform::Library::Open("function", VELT_BIN_DIR);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->path(), std::string(VELT_BIN_DIR) + "/function.so");
    // The Windows file name reaches the same library.
    EXPECT_NE(platform::Library::Open("Function.dll", VELT_BIN_DIR), nullptr);
    for (const std::string& name : EveryEntryPoint())
        EXPECT_NE(library->Symbol(name), nullptr) << name;
}

TEST(FunctionLoading, GivesTheLanguageFolderOfTheResourceLibrary)
{
    FunctionLibrary function(VELT_BIN_DIR);
    ASSERT_TRUE(function.IsLoaded()) << function.LoadError();
    EXPECT_EQ(function.GetVeltLanguage(), "en");
}

TEST(FunctionLoading, LanguageFolderFromTheDataFileMustBeABareName)
{
    struct Case {
        const char* ini;
        std::optional<std::string> expected;
    } cases[] = {
        {"[Language]\nFolder=de\n", "de"},
        {"", "en"}, // no name set: the one language that ships
        {"[Language]\nFolder=../elsewhere\n", std::nullopt},
        {"[Language]\nFolder=\n", std::nullopt},
    };
    for (const Case& c : cases) {
        ScratchFolder program;
        program.CopyLibrary();
        program.Write("Function/language.ini", c.ini);
        FunctionLibrary function(program.path());
        ASSERT_TRUE(function.IsLoaded());
        EXPECT_EQ(function.GetVeltLanguage(), c.expected) << c.ini;
    }
}

TEST(FunctionLoading, ACutLanguageTextReportsItsWholeLength)
{
    auto library = platform::Library::Open("function", VELT_BIN_DIR);
    ASSERT_NE(library, nullptr);
    auto* fn = library->Function<FunctionGetVeltLanguage>(kGetVeltLanguage);
    char buffer[2] = {'x', 'x'};
    FunctionText text{buffer, 2, 0};
    EXPECT_EQ(fn(&text), 1);
    EXPECT_STREQ(buffer, "e");
    EXPECT_EQ(text.length, 2);
}

// Every caller step when function.so is not in the program folder at all.
TEST(FunctionLoading, AMissingLibraryLeavesEveryCallerStepUndone)
{
    ScratchFolder empty;
    FunctionLibrary function(empty.path());
    EXPECT_FALSE(function.IsLoaded());
    EXPECT_FALSE(function.LoadError().empty());

    EXPECT_EQ(function.GetVeltLanguage(), std::nullopt);
    EXPECT_EQ(function.LoadAllKeyCode(), std::nullopt);
    EXPECT_EQ(function.PanelKeyNames("\\Panel\\QD"), std::nullopt);

    FunctionRect preview{120, 10, 340, 200};
    EXPECT_FALSE(function.GetMaxRect(preview, 10, 10));
    EXPECT_EQ(preview.left, 120);
    EXPECT_EQ(preview.right, 340);

    EXPECT_EQ(function.LoadDib(empty / "any.bmp"), std::nullopt);
    FunctionPicture* picture = nullptr;
    EXPECT_FALSE(function.LoadJPG(empty / "any.jpg", picture));
    EXPECT_EQ(picture, nullptr);

    uint8_t r = 10, g = 20, b = 30;
    EXPECT_FALSE(function.TransformPixel(r, g, b, {0x000000, 0xFFFFFF}));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);

    FunctionComInfo settings{19200, 8, 2, 1, 10, 1, 0, 0, 3, 0};
    FunctionComInfo before = settings;
    EXPECT_EQ(function.OnComInfoSet(settings, nullptr), std::nullopt);
    EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0);

    EXPECT_EQ(function.GetColorTable(empty / "hmi.ini"), std::nullopt);
    function_test::TestUnit root{"root", {}, {}};
    EXPECT_EQ(function.GetSubUnit(root.handle()), std::nullopt);
    EXPECT_EQ(function.FindUnit(root.handle(), {1}), std::nullopt);
    EXPECT_EQ(function.SetSaveObject(SaveObject::XYTrendPick, {root.handle()}), std::nullopt);
    EXPECT_FALSE(function.SetUnitAccess(function_test::TestUnitAccess()));
    EXPECT_FALSE(function.SetComInfoDialog(nullptr));
}

TEST(FunctionLoading, AMissingEntryPointIsNotCalledWhileThePresentOneWorks)
{
    FunctionLibrary function(std::string(VELT_TEST_BUILD_DIR) + "/stub");
    ASSERT_TRUE(function.IsLoaded()) << function.LoadError();
    EXPECT_EQ(function.GetVeltLanguage(), "stub");
    EXPECT_FALSE(function.Has(kLoadDib));
    EXPECT_EQ(function.LoadAllKeyCode(), std::nullopt);
    EXPECT_EQ(function.LoadDib(VELT_BIN_DIR "/Function/keys.ini"), std::nullopt);
    FunctionRect preview{0, 0, 100, 50};
    EXPECT_FALSE(function.GetMaxRect(preview, 1, 1));
    EXPECT_EQ(preview.right, 100);
    function_test::TestUnit root{"root", {}, {}};
    EXPECT_EQ(function.FindUnit(root.handle(), {}), std::nullopt);
}
