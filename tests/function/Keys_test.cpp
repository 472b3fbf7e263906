// The key lists of the key page: every key code's text, and the panel's keys.
#include "FunctionTestSupport.h"

#include "outside/function/FunctionLibrary.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace function_api;
using function_test::ScratchFolder;

TEST(FunctionKeys, AllKeyCodesIndexTheListAnd255IsNone)
{
    FunctionLibrary function(VELT_BIN_DIR);
    auto all = function.LoadAllKeyCode();
    ASSERT_TRUE(all);
    // A key code is a byte; 255 lies past the list's end and so names no key.
    ASSERT_EQ(all->size(), size_t(kNoKeyCode));
    EXPECT_EQ((*all)[0x0D], "0D Enter");
    EXPECT_EQ((*all)[0x70], "70 F1");
    EXPECT_EQ((*all)[0x41], "41"); // a code without a name shows its code
    EXPECT_EQ((*all)[254], "FE");
    // Texts are unique, so the page finds a code again from a combo box text.
    std::vector<std::string> sorted = *all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST(FunctionKeys, ThePanelKeysAreTextsOfTheFullList)
{
    FunctionLibrary function(VELT_BIN_DIR);
    auto all = function.LoadAllKeyCode();
    auto panel = function.PanelKeyNames("\\Panel\\QD");
    ASSERT_TRUE(all && panel);
    EXPECT_FALSE(panel->empty());
    for (const std::string& name : *panel)
        EXPECT_NE(std::find(all->begin(), all->end(), name), all->end()) << name;
    EXPECT_NE(std::find(panel->begin(), panel->end(), "0D Enter"), panel->end());
}

TEST(FunctionKeys, EachPanelModelGetsItsOwnListElseTheDefault)
{
    ScratchFolder program;
    program.CopyLibrary();
    program.Write("Function/keys.ini",
                  "[KeyNames]\n0d=Enter\n70=F1\n71=F2\nZZ=refused\n1FF=refused\n"
                  "[PanelKeys]\nDefault=70-71\nSmall=0D, 70, 0d, ZZ, FF, 30-31\n");
    FunctionLibrary function(program.path());
    struct Case {
        const char* folder;
        std::vector<std::string> keys;
    } cases[] = {
        {"\\Panel\\Small", {"0D Enter", "70 F1", "30", "31"}}, // repeats and codes past FE left out
        {"/opt/velt/Panel/small/", {"0D Enter", "70 F1", "30", "31"}},
        {"\\Panel\\Other", {"70 F1", "71 F2"}},
        {"", {"70 F1", "71 F2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(function.PanelKeyNames(c.folder), c.keys) << c.folder;
}

TEST(FunctionKeys, TheComboBoxIsClearedBeforeItIsFilled)
{
    ScratchFolder program;
    program.CopyLibrary();
    program.Write("Function/keys.ini", "[PanelKeys]\nDefault=0D\n");
    FunctionLibrary function(program.path());
    std::vector<std::string> items{"old item"};
    FunctionTextList combo{&items, [](void* c) { static_cast<std::vector<std::string>*>(c)->clear(); },
                           [](void* c, const char* t) { static_cast<std::vector<std::string>*>(c)->push_back(t); }};
    EXPECT_EQ(function.LoadKeyComboBox(combo, "\\Panel\\QD"), 1);
    EXPECT_EQ(items, std::vector<std::string>{"0D"});
}

TEST(FunctionKeys, WithoutKeyTableEveryCodeIsListed)
{
    ScratchFolder program;
    program.CopyLibrary();
    FunctionLibrary function(program.path());
    auto all = function.LoadAllKeyCode();
    auto panel = function.PanelKeyNames("\\Panel\\QD");
    ASSERT_TRUE(all && panel);
    EXPECT_EQ(all->size(), size_t(kNoKeyCode));
    EXPECT_EQ((*all)[0x0D], "0D");
    EXPECT_EQ(*panel, *all);
}
