// The checks of the language tool: what a translation may not get wrong.
#include "Language/tool/LanguageSource.h"
#include "Language/tool/Pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace language;
using namespace platform::res;

namespace {

std::string Failure(const std::function<void()>& run)
{
    try {
        run();
    } catch (const SourceError& e) {
        return e.what();
    }
    return "";
}

ResourceSet Dialogs(const std::string& text)
{
    ResourceSet set;
    ReadDialogs(SourceLines(text, "dialogs.txt"), set);
    return set;
}

} // namespace

TEST(LanguageTool, DuplicateIdsAreRefused)
{
    ResourceSet set;
    struct Case {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"string", [&] { ReadStrings(SourceLines("1 \"a\"\n1 \"b\"\n", "strings.txt"), set); }},
        {"menu", [&] { ReadMenus(SourceLines("menu 5\nend\nmenu 5\nend\n", "menus.txt"), set); }},
        {"toolbar", [&] { ReadToolbars(SourceLines("toolbar 7 16x15 1 2\ntoolbar 7 16x15 3\n", "toolbars.txt"), set); }},
        {"dialog", [&] { Dialogs("dialog 9 popup 10 10 controls 0\nfont \"x\" 8\nend\n"
                                 "dialog 9 popup 10 10 controls 0\nfont \"x\" 8\nend\n"); }},
        {"accelerator", [&] { ReadAccelerators(SourceLines("accelerators 1\nCtrl+A 5\nCtrl+A 6\nend\n", "accelerators.txt"), set); }},
        {"combo list", [&] { ReadComboLists(SourceLines("combo 9 4 \"a\"\ncombo 9 4 \"b\"\n", "combos.txt"), set); }},
    };
    for (const Case& c : cases) {
        std::string error = Failure(c.read);
        EXPECT_NE(error.find("duplicate"), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find(":1:"), std::string::npos) << c.what << " names the later line: " << error;
        EXPECT_NE(error.find(".txt:"), std::string::npos) << c.what << " names the file: " << error;
    }
}

TEST(LanguageTool, ControlCountsAgreeWithTheCatalogue)
{
    const char* oneControl = "  font \"Microsoft Sans Serif\" 8\n  control edit 1000 \"\" 1 1 20 12 tabstop\nend\n";
    struct Case {
        std::string header;
        bool accepted;
    } cases[] = {
        {"dialog 1 popup 100 50 controls 1 completed\n", true},
        {"dialog 1 popup 100 50 controls 2 completed\n", false},
        {"dialog 1 popup 100 50 controls 0 completed\n", false},
        {"dialog 1 popup 100 50 controls 2\n", true}, // not completed yet
        {"dialog 1 popup 100 50 controls 0\n", false},
    };
    for (const Case& c : cases) {
        ResourceSet set = Dialogs(c.header + oneControl);
        EXPECT_EQ(CheckResources(set, {}).empty(), c.accepted) << c.header;
    }
}

TEST(LanguageTool, ComboListsNeedTheirComboBox)
{
    ResourceSet set = Dialogs("dialog 198 popup 210 137 controls 3\n  font \"x\" 8\n"
                              "  control droplist 17011 \"\" 7 7 100 80\n  control edit 1000 \"\" 7 30 40 12\nend\n");
    ReadComboLists(SourceLines("combo 198 17011 \"None\" \"Single\"\n"), set);
    EXPECT_TRUE(CheckResources(set, {}).empty());
    for (const char* wrong : {"combo 198 1000 \"a\"\n", "combo 198 4 \"a\"\n", "combo 5 17011 \"a\"\n"}) {
        ResourceSet bad = set;
        ReadComboLists(SourceLines(wrong), bad);
        std::vector<std::string> faults = CheckResources(bad, {});
        ASSERT_EQ(faults.size(), 1u) << wrong;
        EXPECT_NE(faults[0].find("no such combo box"), std::string::npos) << faults[0];
    }
}

TEST(LanguageTool, FormatSpecifiersMustMatchWhatTheCodeFillsIn)
{
    std::map<int, std::vector<std::string>> formats{{4, {"%d"}}, {58003, {"%d", "%d"}}, {7, {"%s", "%x"}}};
    struct Case {
        int id;
        const char* text;
        bool accepted;
    } cases[] = {
        {4, "Invalid Value, Range: 0-%d, Use Default 0 !", true},
        {4, "Ungültiger Wert, 0-%d", true},
        {4, "Invalid Value, Range: 0-%s", false},
        {4, "Invalid Value", false},
        {4, "Invalid Value %d %d", false},
        {58003, "Key Point:\tX=%d;Y=%d", true},
        {58003, "Key Point:\tX=%2d;Y=%d", false},
        {7, "%s at 0x%x", true},
        {7, "0x%x at %s", false},
        {1, "Name Is Empty!", true},
        {1, "100%% sure", true},
        {1, "Name %s", false},
        {1, "50% done", false}, // a bare percent sign would start a conversion
    };
    for (const Case& c : cases) {
        ResourceSet set;
        set.strings[c.id] = c.text;
        std::map<int, std::vector<std::string>> own;
        if (formats.count(c.id))
            own[c.id] = formats.at(c.id);
        EXPECT_EQ(CheckResources(set, own).size(), c.accepted ? 0u : 1u) << c.id << " " << c.text;
    }
    ResourceSet withoutText;
    EXPECT_EQ(CheckResources(withoutText, {{4, {"%d"}}}).size(), 1u) << "a filled-in string must exist";
    EXPECT_EQ(FormatSpecifiers("Field%d Value %-5.2f %ld", "t"), (std::vector<std::string>{"%d", "%-5.2f", "%ld"}));
}

TEST(LanguageTool, MalformedSourceNamesFileAndLine)
{
    ResourceSet set;
    struct Case {
        const char* what;
        std::function<void()> read;
        const char* error;
    } cases[] = {
        {"open text", [&] { ReadStrings(SourceLines("1 \"abc\n"), set); }, "not closed"},
        {"bad escape", [&] { ReadStrings(SourceLines("1 \"a\\qb\"\n"), set); }, "escape"},
        {"open menu", [&] { ReadMenus(SourceLines("menu 1\npopup \"x\"\nend\n"), set); }, "not closed"},
        {"unknown key", [&] { ReadAccelerators(SourceLines("accelerators 2\nCtrl+Foo 1\nend\n"), set); }, "unknown key"},
        {"unknown control", [&] { Dialogs("dialog 1 popup 1 1 controls 1\nfont \"x\" 8\ncontrol knob 1 \"\" 0 0 1 1\nend\n"); }, "unknown control"},
        {"no font", [&] { Dialogs("dialog 1 popup 1 1 controls 0\nend\n"); }, "no font"},
        {"bad kind", [&] { Dialogs("dialog 1 floating 1 1 controls 0\nfont \"x\" 8\nend\n"); }, "unknown dialog kind"},
        {"short picture row", [&] { ReadPictures(SourceLines("picture button 1 2 1\nk\nend\n")); }, "exactly 2"},
        {"unknown colour", [&] { ReadPictures(SourceLines("picture button 1 1 1\nz\nend\n")); }, "palette"},
    };
    for (const Case& c : cases) {
        std::string error = Failure(c.read);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_TRUE(error.find("test:") != std::string::npos || error.find("dialogs.txt:") != std::string::npos)
            << c.what << ": " << error;
    }
}

TEST(LanguageTool, ToolbarButtonsNeedAPictureOrALabel)
{
    PictureSource pictures = ReadPictures(SourceLines("color k 000000\npicture button 5 2 1\nk.\nend\nlabel 6 \"AB\"\n"));
    Toolbar toolbar{1, 16, 15, {5, 0, 6}};
    Bitmap strip = ButtonStrip(pictures, toolbar);
    EXPECT_EQ(strip.width, 32);
    EXPECT_EQ(strip.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(strip.pixel(1, 0), 0u);
    EXPECT_EQ(CommandsWithoutPicture(pictures, toolbar), std::vector<int>{6}) << "the label is drawn, and warned of";
    toolbar.buttons.push_back(7);
    EXPECT_NE(Failure([&] { ButtonStrip(pictures, toolbar); }).find("command 7"), std::string::npos);
}

TEST(LanguageTool, TheEnglishSourceCompiles)
{
    std::string root = std::string(VELT_SOURCE_DIR) + "/Language";
    std::vector<std::string> warnings;
    ResourceSet set = CompileLanguage(root + "/en", root, &warnings);
    EXPECT_EQ(set.strings.size(), 994u);
    EXPECT_EQ(set.dialogs.size(), 254u);
    EXPECT_TRUE(warnings.empty()) << "first warning: " << warnings.front();
}

// Every button of every toolbar is drawn, in the palette of pictures.txt,
// with a picture of its own: a copied picture that was never redrawn, or a
// button that fell back to its label, shows here.
TEST(LanguageTool, EveryToolbarButtonHasADrawnPictureOfItsOwn)
{
    std::string root = std::string(VELT_SOURCE_DIR) + "/Language";
    ResourceSet set = CompileLanguage(root + "/en", root);
    std::set<uint32_t> palette;
    for (const auto& [letter, colour] : ReadPictures(ReadSourceFile(root + "/pictures.txt")).palette)
        if (letter != '.')
            palette.insert(colour);
    ASSERT_GE(palette.size(), 2u);

    std::map<std::vector<uint32_t>, int> drawnFor; // picture bytes -> the command first seen with them
    for (const auto& [id, toolbar] : set.toolbars) {
        const Bitmap& strip = set.bitmaps.at(id);
        int slot = 0;
        for (int command : toolbar.buttons) {
            if (command == 0)
                continue;
            std::vector<uint32_t> picture;
            std::set<uint32_t> colours;
            for (int y = 0; y < toolbar.buttonHeight; ++y)
                for (int x = 0; x < toolbar.buttonWidth; ++x) {
                    uint32_t p = strip.pixel(slot * toolbar.buttonWidth + x, y);
                    picture.push_back(p);
                    if (p != 0)
                        colours.insert(p);
                }
            ++slot;
            std::string where = "toolbar " + std::to_string(id) + ", command " + std::to_string(command);
            for (uint32_t c : colours)
                EXPECT_TRUE(palette.count(c)) << where << ": colour " << std::hex << c << " is not in the palette";
            EXPECT_GE(colours.size(), 2u) << where << ": fewer than two colours besides the clear one";
            auto [first, fresh] = drawnFor.emplace(picture, command);
            EXPECT_TRUE(fresh || first->second == command) << where << " looks like command " << first->second;
        }
    }
}

TEST(LanguageTool, AnEditCanBeMaskedAndTakeDigitsOnly)
{
    ResourceSet set = Dialogs("dialog 2 popup 100 50 controls 1\n  font \"x\" 8\n"
                              "  control edit 9338 \"\" 7 7 40 12 tabstop password number\nend\n");
    const uint32_t style = set.dialogs.at(2).dialog.controls.at(0).style;
    EXPECT_EQ(style & edit_style::Password, edit_style::Password);
    EXPECT_EQ(style & edit_style::Number, edit_style::Number);
    const std::string error = Failure(
        [] { Dialogs("dialog 2 popup 100 50 controls 1\n  font \"x\" 8\n  control static 1 \"\" 7 7 40 12 password\nend\n"); });
    EXPECT_NE(error.find("unknown control flag \"password\""), std::string::npos) << error;
}

TEST(LanguageTool, AResizableDialogWithATreeOfLinesAndAScrollingEdit)
{
    ResourceSet set = Dialogs("dialog 3 popup 100 50 controls 2 completed resizable\n  font \"x\" 8\n"
                              "  control tree 1104 \"\" 3 3 40 40 lines buttons linesatroot\n"
                              "  control edit 1000 \"\" 50 7 40 12 autohscroll\nend\n"
                              "dialog 4 popup 100 50 controls 0 resizable\n  font \"x\" 8\nend\n");
    const DialogTemplate& d = set.dialogs.at(3).dialog;
    EXPECT_TRUE(set.dialogs.at(3).completed);
    EXPECT_EQ(d.style & style::ThickFrame, style::ThickFrame);
    EXPECT_EQ(set.dialogs.at(4).dialog.style & style::ThickFrame, style::ThickFrame);
    EXPECT_EQ(d.controls.at(0).style & 0x7u, tree_style::HasButtons | tree_style::HasLines | tree_style::LinesAtRoot);
    EXPECT_EQ(d.controls.at(1).style & edit_style::AutoHScroll, edit_style::AutoHScroll);
    const ResourceSet plain = Dialogs("dialog 5 popup 100 50 controls 0\n  font \"x\" 8\nend\n");
    EXPECT_EQ(plain.dialogs.at(5).dialog.style & style::ThickFrame, 0u);
    for (const char* wrong : {"dialog 6 popup 100 50 controls 0 resizable completed\n  font \"x\" 8\nend\n",
                              "dialog 6 popup 100 50 controls 1\n  font \"x\" 8\n  control edit 1 \"\" 1 1 9 9 lines\nend\n"}) {
        const std::string error = Failure([&] { Dialogs(wrong); });
        EXPECT_FALSE(error.empty()) << wrong;
    }
}
