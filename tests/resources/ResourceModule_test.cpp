// Lookups through the resource module on the built English language library.
#include "platform/resources/ResourceModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace platform::res;

namespace {

// Checks lookups in the built English library against known values. SetUpTestSuite loads the
// module once, and the fixture's tests read it through m(), which is const, so no test depends on
// another having run. Menus, toolbars, bitmaps, icon groups and dialogs are looked up by number
// separately for each kind, which is why 127 can name a menu, a toolbar, an accelerator table and
// an icon group at once. The two ResourceModuleLoading tests at the end do without the fixture and
// load for themselves.
class EnglishLibrary : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        // release() gives up ownership to the raw static pointer, so TearDownTestSuite has to
        // delete the module.
        s_module = ResourceModule::Load("en", &error, VELT_BIN_DIR).release();
        ASSERT_NE(s_module, nullptr) << error;
    }
    static void TearDownTestSuite()
    {
        delete s_module;
        // Cleared so that no dangling pointer is left if the suite is set up again in the same
        // process.
        s_module = nullptr;
    }
    // Dereferences the shared pointer, so it may be used only between set-up and tear-down of the
    // suite.
    const ResourceModule& m() const { return *s_module; }
    static ResourceModule* s_module;
};
ResourceModule* EnglishLibrary::s_module = nullptr;

// Flattens one menu level into numbers that can be compared with a literal list: 0 for a
// separator, -1 for a pop-up, otherwise the command id. It does not descend into pop-ups; their
// items need a call of their own. New, Open-style entries with a line between them thus read as
// 57600, 57601, 0.
std::vector<int> Ids(const std::vector<MenuItem>& items)
{
    std::vector<int> ids;
    for (const MenuItem& item : items)
        ids.push_back(item.separator ? 0 : item.popup ? -1 : item.id);
    return ids;
}

} // namespace

TEST_F(EnglishLibrary, StringsQuotedByTheirUsers)
{
    // The texts are compared in full, with line breaks, tabs and format marks such as %d still in
    // place, because String returns the stored text without splitting or filling it.
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {1, "Name Is Empty!"},
        {4, "Invalid Value, Range: 0-%d, Use Default 0 !"},
        {104, "Item%d"},
        {109, "Nop\nNop"},
        {164, "Fold"},
        {196, "Screen%d"},
        {371, "\nScreen\nScreen\n\n\nDisplay.Document\n"},
        {32801, "Draw a default style Line\nLine"},
        {32872, "New a default style Export\nExport"},
        {32885, "New a default style Import\nImport"},
        {57600, "Create a new project\nNew"},
        {57706, "Window ID is Bigger than 61000"},
        {57727, "Time out, check cable please !"},
        {57855, "Standard"},
        {57864, "Project"},
        {57870, "Project File(*.vqj)"},
        {58003, "Key Point\xEF\xBC\x9A\tX=%d;Y=%d"},
        {58075, "Draw again"},
        {5, "(Template File)|*.kmt|"},
        {198, "(Template)|*.stp|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m().String(c.id), c.text) << "string " << c.id;
    const char* fills[] = {"None", "Solid", "Dot", "Meek", "Hatch", "Linear", "Centerar"};
    // The names belong to consecutive ids, so their order in the array matters: "Hatch" at index 4
    // must be string 57926.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(m().String(57922 + i), fills[i]);
}

TEST_F(EnglishLibrary, StringIdsLieInTheirThreeRanges)
{
    std::vector<int> ids = m().StringIds();
    // The three range counts below add up to this total, 410 + 150 + 434 = 994, so no id can lie
    // outside the ranges.
    EXPECT_EQ(ids.size(), 994u);
    auto in = [&](int lo, int hi) { return std::count_if(ids.begin(), ids.end(), [&](int id) { return id >= lo && id <= hi; }); };
    // The first range has no gaps: 410 ids for 410 numbers. The other two do have gaps, with 150
    // ids in 257 numbers and 434 in 478.
    EXPECT_EQ(in(1, 410), 410);
    EXPECT_EQ(in(32772, 33028), 150);
    EXPECT_EQ(in(57600, 58077), 434);
    // 0 and 411 lie just outside the first range; the other four are gaps inside the second and
    // third.
    for (int absent : {0, 411, 32774, 57608, 57955, 58041})
        EXPECT_FALSE(m().HasString(absent)) << absent;
}

TEST_F(EnglishLibrary, MissingIdsAnswerEmpty)
{
    // A missing string and a stored empty one look the same here; HasString is what tells them
    // apart.
    EXPECT_EQ(m().String(57955), "");
    EXPECT_EQ(m().FindMenu(1), nullptr);
    EXPECT_TRUE(m().Accelerators(128).empty());
    EXPECT_EQ(m().FindToolbar(1), nullptr);
    EXPECT_EQ(m().FindBitmap(999), nullptr);
    EXPECT_FALSE(m().Dialog(12345).has_value());
    // Dialog 100 exists but has no combo lists, so this covers a known dialog as well as an empty
    // answer. The next line does the same for dialog 198, which has a list for control 17011 but
    // none for control 1.
    EXPECT_TRUE(m().ComboLists(100).empty());
    EXPECT_EQ(m().FindComboList(198, 1), nullptr);
    // The index counts every toolbar entry, separators included. Entry 3 of toolbar 127 is the 0
    // after 57603.
    EXPECT_FALSE(m().ButtonPicture(127, 3).has_value()) << "a separator has no picture";
}

TEST_F(EnglishLibrary, CommandStringsSplitIntoPromptAndTooltip)
{
    EXPECT_EQ(m().Prompt(32801), "Draw a default style Line");
    EXPECT_EQ(m().Tooltip(32801), "Line");
    // These strings have no line break, so the whole text is the prompt and the tooltip is empty.
    for (int id : {32779, 32789, 32877, 33003}) {
        // Without this check a missing string would pass the two comparisons below, since empty
        // equals empty.
        EXPECT_FALSE(m().String(id).empty()) << id;
        EXPECT_EQ(m().Tooltip(id), "") << id;
        EXPECT_EQ(m().Prompt(id), m().String(id)) << id;
    }
}

// A toolbar button's tooltip is its string's part after the line break; the
// buttons without one are those whose string has no such part and the
// commands that have no string (the zoom buttons, the two combo boxes'
// places, some statements); a tooltip lost from any other string shows here.
TEST_F(EnglishLibrary, EveryToolbarButtonHasATooltipUnlessItsStringHasNone)
{
    // Two separate reasons for a missing tooltip: these commands have a string without a second
    // part, while those in noString have no string at all.
    const std::set<int> promptOnly{32779, 32877};
    const std::set<int> noString{32780, 32781, 32794, 32795, 32799, 32864, 32865, 32866, 32943};
    std::set<int> without;
    for (int bar : {127, 194, 239, 242, 244, 250, 286, 295, 307, 9023, 9025, 9043})
        for (int id : m().FindToolbar(bar)->buttons) {
            if (id == 0)
                continue;
            // Checked in both directions: a command listed in noString must not have a string, and
            // any other button must have one.
            EXPECT_EQ(m().HasString(id), noString.count(id) == 0) << id;
            if (m().Tooltip(id).empty())
                without.insert(id);
        }
    std::set<int> expected = noString;
    expected.insert(promptOnly.begin(), promptOnly.end());
    // Comparing whole sets catches a newly lost tooltip, and also a listed command that gained a
    // tooltip or left the toolbars. A command on several bars counts once.
    EXPECT_EQ(without, expected);
}

TEST_F(EnglishLibrary, Accelerators)
{
    const std::vector<Accelerator>& table = m().Accelerators(127);
    EXPECT_EQ(table.size(), 20u);
    // Twelve of the twenty entries. Several keys may lead to one command, as Ctrl+M and Ctrl+R do
    // to 32874, and one key may lead to different commands by modifier: F1 + 5, which is F6, gives
    // 57680 alone and 57681 with Shift.
    struct Case {
        uint8_t modifiers;
        uint16_t key;
        int command;
    } cases[] = {
        {mod::Ctrl, 'M', 32874},          {mod::Ctrl, 'R', 32874},          {mod::Alt, key::Backspace, 57643},
        {mod::Ctrl, 'P', 57607},          {mod::Ctrl, 'Z', 57643},          {mod::Shift, key::Delete, 57635},
        {0, key::F1 + 5, 57680},          {mod::Shift, key::F1 + 5, 57681},     {mod::Ctrl, key::Insert, 57634},
        {mod::Shift, key::Insert, 57637}, {mod::Ctrl, 'Q', 32846},          {mod::Ctrl, 'T', 32905},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m().AcceleratorCommand(127, c.modifiers, c.key), c.command) << c.key;
    // 0 is the answer for no match, so it cannot serve as a command id in the table.
    EXPECT_EQ(m().AcceleratorCommand(127, mod::Ctrl, 'B'), 0) << "the menu label alone makes no accelerator";
    // Modifiers have to match exactly: M belongs to a command only together with Ctrl.
    EXPECT_EQ(m().AcceleratorCommand(127, 0, 'M'), 0);
}

TEST_F(EnglishLibrary, MenusWithTheirItemsAndSeparators)
{
    const Menu* noProject = m().FindMenu(127);
    ASSERT_NE(noProject, nullptr);
    ASSERT_EQ(noProject->items.size(), 3u);
    EXPECT_EQ(noProject->items[0].text, "&File");
    EXPECT_EQ(Ids(noProject->items[0].items), (std::vector<int>{57600, 57601, 0, 57616, 0, 57665}));
    // The text keeps the ampersand and the tab with the key label; neither is stripped on loading.
    EXPECT_EQ(noProject->items[0].items[0].text, "&New\tCtrl+N");

    const Menu* document = m().FindMenu(129);
    ASSERT_NE(document, nullptr);
    std::vector<std::string> bar;
    for (const MenuItem& item : document->items)
        bar.push_back(item.text);
    EXPECT_EQ(bar, (std::vector<std::string>{"&File", "&Edit", "&View", "&Part", "&Tool", "&Window", "&Help"}));
    EXPECT_EQ(Ids(document->items[0].items),
              (std::vector<int>{57600, 57601, 32846, 0, 57603, 32848, 0, 32878, 32779, 32798, 0, 32857, 32905, 0,
                                32807, 57616, 0, 57665}));
    // Index 3 is "&Part" in the bar order checked above, so a change to that order also shifts the
    // checks that follow.
    const MenuItem& part = document->items[3];
    ASSERT_EQ(part.items.size(), 15u);
    EXPECT_TRUE(part.items[0].popup);
    EXPECT_EQ(part.items[0].text, "&Text");
    EXPECT_EQ(Ids(part.items[0].items), (std::vector<int>{32887, 32889, 32773}));
    EXPECT_EQ(part.items[6].id, 32918);
    EXPECT_EQ(Ids(part.items[11].items), (std::vector<int>{32784, 33006, 33007, 33008, 33016, 32777, 32778}));
    EXPECT_EQ(Ids(document->items[4].items), (std::vector<int>{32801, 32802, 32803, 32835, 32837, 0, 32915}));

    // FindPopup searches one menu by the pop-up's text, here menu 168, and yields null when
    // nothing matches.
    const MenuItem* unit = m().FindPopup(168, "UNIT");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(Ids(unit->items), (std::vector<int>{32912, 32850, 0, 32828, 32829, 32811, 32816, 32812, 32813, 32948,
                                                  32947, 32949, 32950, 0, 32869, 32852, 32855, 32810, 32849, 32924,
                                                  32925, 32789}));
    ASSERT_NE(m().FindPopup(168, "NONE"), nullptr);
    EXPECT_EQ(Ids(m().FindPopup(132, "PIC")->items), (std::vector<int>{32870, 32875, 32876, 0, 32945, 32871}));
    EXPECT_EQ(Ids(m().FindPopup(132, "PRO")->items), (std::vector<int>{32814}));
    EXPECT_EQ(Ids(m().FindPopup(9055, "List")->items), (std::vector<int>{2005, 2006}));
    EXPECT_EQ(Ids(m().FindPopup(9065, "a")->items), (std::vector<int>{32825, 32826, 32830, 32851}));
}

TEST_F(EnglishLibrary, CommandIdsOfPopUpsDoNotCollideWithBarsAndToolbars)
{
    // The pop-up uses of 32805, 32868, 32828, 32829 and 32850 that meant
    // another command carry ids of their own.
    std::set<int> barAndToolbar;
    // A std::function rather than auto, because the lambda calls itself by name to reach nested
    // pop-ups.
    std::function<void(const std::vector<MenuItem>&)> collect = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            // A pop-up contributes the ids of its items, not an id of its own.
            if (item.popup)
                collect(item.items);
            else if (!item.separator)
                barAndToolbar.insert(item.id);
        }
    };
    collect(m().FindMenu(127)->items);
    collect(m().FindMenu(129)->items);
    for (int id : {127, 194, 239, 242, 244, 250, 286, 295, 307, 9023, 9025, 9043})
        for (int b : m().FindToolbar(id)->buttons)
            barAndToolbar.insert(b);
    for (const char* name : {"PIC", "ROOT", "DIR", "PRO"}) {
        for (const MenuItem& item : m().FindPopup(132, name)->items) {
            if (!item.separator) {
                EXPECT_FALSE(barAndToolbar.count(item.id)) << name << " " << item.text << " " << item.id;
            }
        }
    }
    // Positions count separators too. In the UNIT list checked in the menu test, index 17 is
    // 32810.
    EXPECT_EQ(m().FindPopup(168, "UNIT")->items[17].text, "Save");
    EXPECT_NE(m().FindPopup(168, "UNIT")->items[17].id, 32805);
}

TEST_F(EnglishLibrary, Toolbars)
{
    // The entries column counts separators as well as buttons.
    struct Case {
        int id, width, height;
        size_t entries;
    } cases[] = {{127, 16, 15, 10}, {194, 16, 15, 5},  {239, 16, 16, 14}, {242, 16, 15, 42},
                 {244, 16, 15, 37}, {250, 16, 15, 12}, {286, 16, 15, 7},  {295, 16, 15, 25},
                 {307, 16, 16, 33}, {9023, 16, 15, 2}, {9025, 16, 15, 1}, {9043, 16, 16, 1}};
    for (const Case& c : cases) {
        const Toolbar* t = m().FindToolbar(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_EQ(t->buttonWidth, c.width) << c.id;
        EXPECT_EQ(t->buttonHeight, c.height) << c.id;
        EXPECT_EQ(t->buttons.size(), c.entries) << c.id;
        // The picture strip has the same id as its toolbar but is looked up among the bitmaps.
        const Bitmap* strip = m().FindBitmap(c.id);
        ASSERT_NE(strip, nullptr) << c.id;
        // Separators take no room in the strip. Toolbar 127 has 10 entries, 2 of them 0, so its
        // strip must be 8 x 16 = 128 pixels wide.
        long pictures = std::count_if(t->buttons.begin(), t->buttons.end(), [](int b) { return b != 0; });
        EXPECT_EQ(strip->width, pictures * c.width) << c.id;
        EXPECT_EQ(strip->height, c.height) << c.id;
    }
    EXPECT_EQ(m().FindToolbar(127)->buttons,
              (std::vector<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 57643, 0, 57664}));
    const std::vector<int>& advance = m().FindToolbar(242)->buttons;
    EXPECT_NE(std::find(advance.begin(), advance.end(), 109), advance.end());
    EXPECT_EQ(m().String(57955), "") << "toolbar 9043 has no title";
}

TEST_F(EnglishLibrary, EveryButtonHasAVisiblePictureOfItsOwn)
{
    for (int id : {127, 242, 307}) {
        const Toolbar* t = m().FindToolbar(id);
        // Started afresh for each toolbar, so two toolbars may share a picture but two buttons of
        // one toolbar may not.
        std::set<std::vector<uint32_t>> seen;
        for (size_t i = 0; i < t->buttons.size(); ++i) {
            if (t->buttons[i] == 0)
                continue;
            std::optional<Bitmap> picture = m().ButtonPicture(id, i);
            ASSERT_TRUE(picture) << id << "/" << i;
            EXPECT_EQ(picture->width, t->buttonWidth);
            // The top byte of a pixel is its alpha, so this counts the pixels that are not fully
            // transparent. More than 8 are needed, which rejects a blank or nearly blank cut from
            // the strip.
            long opaque = std::count_if(picture->pixels.begin(), picture->pixels.end(),
                                        [](uint32_t p) { return (p >> 24) != 0; });
            EXPECT_GT(opaque, 8) << "button " << t->buttons[i];
            // insert reports false in second when an identical pixel array is already in the set.
            EXPECT_TRUE(seen.insert(picture->pixels).second) << "button " << t->buttons[i] << " looks like another";
        }
    }
}

TEST_F(EnglishLibrary, TreePicturesIconsAndVersion)
{
    for (int id : {152, 157, 160, 161, 155}) {
        const Bitmap* b = m().FindBitmap(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_EQ(b->width, 16);
        EXPECT_EQ(b->height, 16);
    }
    ASSERT_NE(m().FindBitmap(246), nullptr);
    for (int group : {127, 129}) {
        const IconGroup* g = m().FindIconGroup(group);
        ASSERT_NE(g, nullptr) << group;
        // A set, because a group may hold several icons of one width; what counts is that 16 and
        // 32 both occur and no other width does.
        std::set<int> sizes;
        for (int icon : g->icons) {
            ASSERT_NE(m().FindIcon(icon), nullptr) << icon;
            sizes.insert(m().FindIcon(icon)->width);
        }
        EXPECT_EQ(sizes, (std::set<int>{16, 32})) << group;
    }
    for (int icon = 1; icon <= 4; ++icon)
        EXPECT_NE(m().FindIcon(icon), nullptr) << icon;
    const VersionInfo& v = m().Version();
    EXPECT_EQ(std::vector<uint16_t>(v.fileVersion, v.fileVersion + 4), (std::vector<uint16_t>{1, 0, 0, 1}));
    EXPECT_EQ(std::vector<uint16_t>(v.productVersion, v.productVersion + 4), (std::vector<uint16_t>{1, 0, 0, 1}));
    EXPECT_EQ(v.translation, 0x080404B0u);
    // at() throws for a key that is not there, so both names have to be present in the version
    // values.
    EXPECT_EQ(v.values.at("CompanyName"), "");
    EXPECT_FALSE(v.values.at("ProductName").empty());
}

TEST_F(EnglishLibrary, DialogCatalogue)
{
    std::vector<int> ids = m().DialogIds();
    EXPECT_EQ(ids.size(), 254u);
    int overlapped = 0, child = 0, msSansSerif = 0;
    for (int id : ids) {
        const DialogEntry* e = m().FindDialog(id);
        // A window with neither the pop-up nor the child bit is an overlapped one, as that style
        // has no bit of its own. Dialog 197 is the one allowed.
        uint32_t kind = e->dialog.style & (style::Popup | style::Child);
        if (kind == 0) {
            ++overlapped;
            EXPECT_EQ(id, 197);
        }
        // The comparison adds 1 or 0. With 1 overlapped and 15 child dialogs, the remaining 238 of
        // 254 must have the pop-up bit.
        child += kind == style::Child;
        msSansSerif += e->dialog.fontName == "MS Sans Serif";
        // The id is held twice, as lookup key and inside the template, and the two must agree.
        EXPECT_EQ(e->dialog.id, id);
    }
    EXPECT_EQ(overlapped, 1);
    EXPECT_EQ(child, 15);
    EXPECT_EQ(msSansSerif, 12);

    DialogTemplate download = *m().Dialog(197);
    EXPECT_EQ(download.caption, "Download");
    EXPECT_EQ(download.cx, 204);
    EXPECT_EQ(download.cy, 67);
    EXPECT_TRUE(download.style & style::Caption);

    const DialogEntry* object = m().FindDialog(22000);
    // A dialog that declares no controls counts as completed although its control list is empty.
    EXPECT_EQ(object->declaredControls, 0);
    EXPECT_TRUE(object->completed);
    EXPECT_TRUE(object->dialog.controls.empty());

    for (int pane : {258, 283, 9016, 9017, 9018, 9019, 9020, 9021, 23003, 23004, 29059}) {
        DialogTemplate d = *m().Dialog(pane);
        EXPECT_EQ(d.caption, "") << pane;
        // Fails if either bit is set, not just when both are.
        EXPECT_FALSE(d.style & (style::Caption | style::Border)) << pane;
    }
    EXPECT_EQ(m().Dialog(107)->caption, "Panel");
    EXPECT_EQ(m().Dialog(9053)->fontName, "Times New Roman");
    EXPECT_EQ(m().Dialog(8001)->caption, "Coordinates");
    // declaredControls is a number stored beside the control list, not the size of that list.
    EXPECT_EQ(m().FindDialog(8001)->declaredControls, 41);
}

TEST_F(EnglishLibrary, AboutBoxAndTemplateFilePanesAreLaidOut)
{
    const DialogEntry* about = m().FindDialog(100);
    ASSERT_TRUE(about->completed);
    ASSERT_EQ(about->dialog.controls.size(), 4u);
    std::set<int> ids;
    for (const DialogControl& c : about->dialog.controls) {
        ids.insert(c.id);
        // No control may reach past the right or bottom edge of the dialog, measured in the
        // dialog's own units.
        EXPECT_LE(c.x + c.cx, about->dialog.cx);
        EXPECT_LE(c.y + c.cy, about->dialog.cy);
    }
    // Four controls giving four different ids also shows that no id is used twice.
    EXPECT_EQ(ids, (std::set<int>{-1, 1, 1216, 1217}));
    const DialogEntry* type = m().FindDialog(258);
    ASSERT_TRUE(type->completed);
    // Controls are reached by position here, so their order in the layout matters.
    EXPECT_EQ(type->dialog.controls[1].id, 9063);
    EXPECT_EQ(type->dialog.controls[1].kind, ControlKind::ComboBox);
}

TEST_F(EnglishLibrary, ComboBoxLists)
{
    int templates = 0;
    for (int id : m().DialogIds()) {
        const std::vector<ComboList>& lists = m().ComboLists(id);
        // Counts dialogs that have at least one list, not the lists themselves.
        templates += !lists.empty();
        for (const ComboList& list : lists) {
            const DialogEntry* e = m().FindDialog(id);
            // Each list must name a control of its own dialog, and that control must be a combo
            // box; a matching id on another kind of control is not enough.
            bool found = std::any_of(e->dialog.controls.begin(), e->dialog.controls.end(), [&](const DialogControl& c) {
                return c.id == list.controlId && c.kind == ControlKind::ComboBox;
            });
            EXPECT_TRUE(found) << id << "/" << list.controlId;
        }
    }
    EXPECT_EQ(templates, 40);
    EXPECT_EQ(m().FindComboList(198, 17011)->items, (std::vector<std::string>{"None", "Single"}));
    EXPECT_EQ(m().FindComboList(277, 9042)->items,
              (std::vector<std::string>{"Year", "Month", "Date", "Hour", "Minute", "Second", "Week", ""}));
    EXPECT_EQ(m().FindComboList(8001, 9016)->items.back(), "");
    // The doubled ampersand stays as stored; list texts are not unescaped.
    EXPECT_EQ(m().FindComboList(9006, 1011)->items[1], "Clear&&Draw");
    EXPECT_EQ(m().FindComboList(9006, 9448)->items.size(), 11u);
    EXPECT_EQ(m().ComboLists(261).size(), 3u);
    EXPECT_EQ(m().ComboLists(261)[0].controlId, 1231);
}

TEST(ResourceModuleLoading, RefusesWhatCannotBeALanguageLibrary)
{
    // The checks below look for a fragment of the message, so the rest of its wording is free to
    // change.
    std::string error;
    EXPECT_EQ(ResourceModule::Load("../en", &error, VELT_BIN_DIR), nullptr);
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_EQ(ResourceModule::Load("nowhere", &error, VELT_BIN_DIR), nullptr);
    EXPECT_NE(error.find("not"), std::string::npos) << error;

    // Expects a library in the test build directory whose data block is cut short, so the refusal
    // has to come from unpacking and reach the caller through LoadPath.
    std::string bad = std::string(VELT_TEST_BUILD_DIR) + "/bad";
    EXPECT_EQ(ResourceModule::LoadPath(bad + "/language.so", bad, &error), nullptr);
    EXPECT_NE(error.find("truncated"), std::string::npos) << error;
}

TEST(ResourceModuleLoading, TheCurrentModuleAnswersStringsForEveryone)
{
    // The current module is shared by the whole process, so it is cleared first to make the result
    // independent of earlier tests. With none set, ResString answers an empty string instead of
    // failing.
    SetResourceModule(nullptr);
    EXPECT_EQ(ResString(1), "");
    std::string error;
    SetResourceModule(ResourceModule::Load("en", &error, VELT_BIN_DIR));
    EXPECT_EQ(ResString(1), "Name Is Empty!") << error;
    // Leaves no module behind for tests that run later.
    SetResourceModule(nullptr);
}
