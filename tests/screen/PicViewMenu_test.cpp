// The screen view's context menu: the items of menu 168 that are left for
// one part, several parts and none, by locks, layers, groups, template
// kinds, public and system parts, the user mode and the clipboard, read in
// menu order through the pop-up hook after the window system's context-menu
// event; and the chosen command run by the view, the document or the frame.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/ViewScript.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "platform/DebugReport.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/PopupMenu.h"

namespace {

namespace gt = platform::gui::testing;

// The items of the "UNIT" pop-up, in menu order; 0 is a separator.
enum Item : int {
    Property = 32912, AnimalProp = 32850, Group = 32828, UnGroup = 32829, Lock = 32811, Unlock = 32816,
    TopLayer = 32812, BottomLayer = 32813, PrivateUnit = 32948, PublicUnit = 32947, System = 32949, User = 32950,
    Cut = 32869, Copy = 32852, Delete = 32855, Save = 32810, Template = 32849, Advance = 32924,
    Optimistic = 32925, UnlockAll = 32789, Paste = 32853
};
// This is the full order for a selection. Paste is not in it, since that item is offered only when
// nothing is selected.
const std::vector<int> kUnitMenu = {Property, AnimalProp, 0,        Group,    UnGroup,     Lock,     Unlock,
                                    TopLayer, BottomLayer, PrivateUnit, PublicUnit, System, User,  0,
                                    Cut,      Copy,     Delete,   Save,     Template,    Advance,  Optimistic,
                                    UnlockAll};
// What standard user mode always takes away.
const std::set<int> kStandardMode = {System, User, Template, Advance, Optimistic, UnlockAll};

// Builds the expected menu by taking items away from the full list, so the order is checked along
// with the contents. Separators are kept in every case.
std::vector<int> UnitMenuWithout(std::set<int> removed, bool standardMode = true)
{
    if (standardMode)
        removed.insert(kStandardMode.begin(), kStandardMode.end());
    std::vector<int> left;
    for (int id : kUnitMenu)
        if (id == 0 || removed.count(id) == 0)
            left.push_back(id);
    return left;
}

// The using declarations make inherited members public, because the table's set-up functions are
// lambdas outside the class and could not reach protected ones.
class PicViewMenuTest : public PicViewEditTest {
public:
    // What the table's cases set up.
    using ScreenProjectTest::host;
    using ScreenProjectTest::Screen;
    using ScreenProjectTest::Select;

    // This hides the base class's function of the same name, so that one has to be called by hand.
    // It runs once for each suite built on this class, PartMenuTest included, so the registrations
    // have to stand being repeated in one process.
    static void SetUpTestSuite()
    {
        PicViewEditTest::SetUpTestSuite();
        ASSERT_EQ(gt::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterGroupParts(UnitRegistry::Global());
        RegisterMoveAnimalParts(UnitRegistry::Global());
    }

    void SetUp() override
    {
        PicViewEditTest::SetUp();
        // Three parts on the first screen, three on the public screen.
        for (int i = 0; i < 3; ++i)
            parts.push_back(Add(Screen(0), RectAt({100 + 100 * i, 100, 40, 40})));
        // The public parts lie 200 pixels below the screen's own, so a click in one row cannot hit
        // the other.
        for (int i = 0; i < 3; ++i)
            publicParts.push_back(Add(Public(), RectAt({100 + 100 * i, 300, 40, 40})));
        doc = &Open(Screen(0));
        // Puts a format that is not the parts' own on the clipboard, so that no test starts with
        // what an earlier one left there.
        platform::gui::SetClipboardData("Other", {1});
    }

    // One test makes the clipboard unavailable, and that setting would outlast it.
    void TearDown() override { gt::SetClipboardAvailable(true); }

    // The items the context menu offers, in order, after the window
    // system's context-menu event over the view; the menu answers `choose`.
    std::vector<int> MenuItems(int choose = 0)
    {
        std::vector<int> ids;
        // The hook stands in for the pop-up: it records the items and answers at once, with 0 for
        // no choice. It refers to local variables, so the previous hook must be back in place
        // before this function returns. If the view opens no menu, the list stays empty.
        const platform::gui::PopupHook previous = platform::gui::SetPopupHook([&](const auto& items) {
            for (const platform::gui::PopupItem& item : items)
                ids.push_back(item.separator ? 0 : item.id);
            return choose;
        });
        ++menus;
        // The event does not change the selection, so a test selects its parts beforehand.
        gt::SendContextMenuTo(*doc->GetView(), {10, 10});
        platform::gui::SetPopupHook(previous);
        return ids;
    }

    std::unique_ptr<CUnitGroup> TwoRectGroup(UnitRect r)
    {
        auto group = std::make_unique<CUnitGroup>();
        group->AppendMember(RectAt({r.x, r.y, 10, 10}));
        group->AppendMember(RectAt({r.x + 20, r.y, 10, 10}));
        // The group's rectangle is set by hand and may be larger than its members: for a width of
        // 40 they reach only 30 pixels to the right.
        group->m_rect = r;
        return group;
    }

    CPicDoc* doc = nullptr;
    std::vector<CUnit*> parts;
    std::vector<CUnit*> publicParts;
    int menus = 0;
};

struct MenuCase {
    const char* name;
    // Runs in the test body, after SetUp has made the parts and opened the document.
    std::function<void(PicViewMenuTest&)> setUp;
    // Only the items missing because of the selection are listed. Those that standard mode takes
    // away are added when standardMode is true.
    std::set<int> removed;
    bool standardMode = true;
};

// GoogleTest finds this by its name and uses it for the parameter in messages. Without it the case
// would be printed as raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

using T = PicViewMenuTest;

// Takes a function rather than a list of parts, because the table is built before any fixture
// exists and the parts differ from test to test. The lambda copies the function, since it outlives
// this call.
std::function<void(T&)> SelectParts(std::function<std::vector<CUnit*>(T&)> which)
{
    return [which](T& t) { T::Select(*t.doc, which(t)); };
}

// The middle part of the screen replaced by another, which is selected.
std::function<void(T&)> SelectInMiddle(std::function<std::unique_ptr<CUnit>(T&)> make)
{
    return [make](T& t) {
        // The second of three parts has a neighbour on both sides, so neither layer item
        // disappears because of its position.
        auto it = std::next(t.Screen(0).m_units.begin());
        *it = make(t);
        (*it)->CommitRect();
        // The assignment above destroyed the old part, so the pointer kept in parts must be
        // renewed before anyone uses it.
        t.parts[1] = it->get();
        T::Select(*t.doc, {it->get()});
    };
}

// In the first case, taking away the five listed items and those of standard mode leaves Property,
// a separator, Lock, TopLayer, BottomLayer, PublicUnit, a separator, Cut, Copy, Delete and Save.
const MenuCase kMenuCases[] = {
    {"OnePartInTheMiddle", SelectParts([](T& t) { return std::vector<CUnit*>{t.parts[1]}; }),
     {Group, UnGroup, AnimalProp, Unlock, PrivateUnit}},
    {"OneLockedPart",
     [](T& t) {
         t.parts[1]->m_bLocked = true;
         T::Select(*t.doc, {t.parts[1]});
     },
     {Group, UnGroup, AnimalProp, Lock, PrivateUnit}},
    {"TheFirstPartOfItsList", SelectParts([](T& t) { return std::vector<CUnit*>{t.parts[0]}; }),
     {Group, UnGroup, AnimalProp, Unlock, BottomLayer, PrivateUnit}},
    {"TheLastPartOfItsList", SelectParts([](T& t) { return std::vector<CUnit*>{t.parts[2]}; }),
     {Group, UnGroup, AnimalProp, Unlock, TopLayer, PrivateUnit}},
    {"TheOnlyPartOfItsList",
     [](T& t) {
         // This destroys the other two parts, so only parts[0] may be used from here on. Being
         // first and last at once, it loses both layer items.
         t.Screen(0).m_units.resize(1);
         T::Select(*t.doc, {t.parts[0]});
     },
     {Group, UnGroup, AnimalProp, Unlock, TopLayer, BottomLayer, PrivateUnit}},
    {"AGroup", SelectInMiddle([](T& t) { return t.TwoRectGroup({200, 100, 40, 40}); }),
     {Group, AnimalProp, Unlock, PrivateUnit}},
    {"AnAnimalGroup",
     SelectInMiddle([](T&) {
         auto group = std::make_unique<CUnitGroup>();
         // One such member is enough to keep AnimalProp for the whole group, which the plain group
         // above does not get.
         group->AppendMember(std::make_unique<CUnitMoveAnimal>());
         group->AppendMember(RectAt({200, 100, 10, 10}));
         return group;
     }),
     {Group, Unlock, PrivateUnit}},
    {"ATemplateGroup",
     SelectInMiddle([](T& t) {
         auto group = t.TwoRectGroup({200, 100, 40, 40});
         // The kind, 65548, is what takes UnGroup away here; the same group without it may be
         // ungrouped.
         group->m_nKind = (1 << 16) + 12;
         return group;
     }),
     {Group, UnGroup, AnimalProp, Unlock, PrivateUnit}},
    {"ATemplatePart",
     [](T& t) {
         // The result equals that of an ordinary part, since standard mode has already removed
         // Template.
         t.parts[1]->m_nKind = 12;
         T::Select(*t.doc, {t.parts[1]});
     },
     {Group, UnGroup, AnimalProp, Unlock, PrivateUnit}},
    {"SeveralPartsNoneLocked", SelectParts([](T& t) { return std::vector<CUnit*>{t.parts[0], t.parts[2]}; }),
     {UnGroup, AnimalProp, Unlock, TopLayer, BottomLayer, PrivateUnit}},
    {"SeveralPartsSomeLocked",
     [](T& t) {
         // With a locked and an unlocked part selected, both Lock and Unlock have something to do
         // and both stay.
         t.parts[2]->m_bLocked = true;
         T::Select(*t.doc, {t.parts[0], t.parts[2]});
     },
     {UnGroup, AnimalProp, TopLayer, BottomLayer, PrivateUnit}},
    {"SeveralPartsAllLocked",
     [](T& t) {
         t.parts[0]->m_bLocked = t.parts[2]->m_bLocked = true;
         T::Select(*t.doc, {t.parts[0], t.parts[2]});
     },
     {UnGroup, AnimalProp, Lock, TopLayer, BottomLayer, PrivateUnit}},
    {"APublicPart", SelectParts([](T& t) { return std::vector<CUnit*>{t.publicParts[1]}; }),
     {Group, UnGroup, AnimalProp, Unlock, PublicUnit}},
    {"APublicSystemPartInUserMode",
     [](T& t) {
         t.host.options.userMode = 1;
         // A public system part loses both System and User, whereas a part of the screen loses
         // only the one that matches its present state.
         t.publicParts[1]->SetFlags(CUnit::kFlagSystem);
         T::Select(*t.doc, {t.publicParts[1]});
     },
     {Group, UnGroup, AnimalProp, Unlock, PublicUnit, System, User},
     false},
    {"APartInUserMode",
     [](T& t) {
         t.host.options.userMode = 1;
         T::Select(*t.doc, {t.parts[1]});
     },
     {Group, UnGroup, AnimalProp, Unlock, PrivateUnit, User},
     false},
    {"ASystemPartInUserMode",
     [](T& t) {
         t.host.options.userMode = 1;
         t.parts[1]->SetFlags(CUnit::kFlagSystem);
         T::Select(*t.doc, {t.parts[1]});
     },
     {Group, UnGroup, AnimalProp, Unlock, PrivateUnit, System},
     false},
    {"SeveralPartsInUserModeWithASystemPrimary",
     [](T& t) {
         t.host.options.userMode = 1;
         // Only the last part carries the flag, yet System goes and User stays: the primary part
         // decides for the whole selection.
         t.parts[2]->SetFlags(CUnit::kFlagSystem);
         T::Select(*t.doc, {t.parts[0], t.parts[2]});
     },
     {UnGroup, AnimalProp, Unlock, TopLayer, BottomLayer, PrivateUnit, System},
     false},
};

// Adds the parameter to a fixture that plain TEST_F tests use as well, which is why it is a class
// of its own.
class PartMenuTest : public PicViewMenuTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(PartMenuTest, OffersWhatTheSelectionAllowsInMenuOrder)
{
    GetParam().setUp(*this);
    EXPECT_EQ(MenuItems(), UnitMenuWithout(GetParam().removed, GetParam().standardMode));
    // Opening the menu and choosing nothing must not touch the undo history.
    EXPECT_EQ(Screen(0).GetUndoDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Selections, PartMenuTest, ::testing::ValuesIn(kMenuCases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// When the clipboard cannot be opened, its contents are unknown and Paste is offered all the same.
// It is withheld only when the clipboard can be read and holds no parts.
TEST_F(PicViewMenuTest, WithoutASelectionPasteIsOfferedWhileTheClipboardMayHoldParts)
{
    struct ClipboardCase {
        const char* name;
        std::function<void()> setUp;
        std::vector<int> items;
    };
    const std::vector<ClipboardCase> cases = {
        {"parts on the clipboard", [] { platform::gui::SetClipboardData("UnitCopy", {1, 2, 3}); }, {Paste}},
        {"something else on the clipboard", [] { platform::gui::SetClipboardData("PicNodeCopy", {1}); }, {}},
        {"the clipboard held by another program",
         [] {
             platform::gui::SetClipboardData("PicNodeCopy", {1});
             gt::SetClipboardAvailable(false);
         },
         {Paste}},
    };
    for (const ClipboardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Access comes back before the case fills the clipboard, and the last case fills it first
        // and blocks it afterwards.
        gt::SetClipboardAvailable(true);
        c.setUp();
        Select(*doc, {});
        EXPECT_EQ(MenuItems(), c.items);
    }
}

TEST_F(PicViewMenuTest, ASelectionWithoutAPrimaryOpensNoMenu)
{
    // The fields are set directly to get a selection with no primary. The view answers with one
    // debug report and no menu, and the recorder has to exist before the event to catch it.
    doc->m_selection = {parts[1]};
    doc->m_pPrimary = nullptr;
    platform::DebugReportRecorder reports;
    EXPECT_TRUE(MenuItems().empty());
    EXPECT_EQ(reports.Reports().size(), 1u);
}

TEST_F(PicViewMenuTest, TheRightButtonPicksAPartAndTheChosenCommandRunsWhereItBelongs)
{
    CPicView& view = *doc->GetView();
    // The view's own command: the right button picks the part, the menu locks it.
    gt::SendMouseTo(view, MouseAction::Down, {310, 110}, MouseButton::Right);
    gt::SendMouseTo(view, MouseAction::Up, {310, 110}, MouseButton::Right);
    EXPECT_EQ(doc->m_selection, std::vector<CUnit*>{parts[2]});
    // The list is recorded before the command runs, so it still shows Lock and not Unlock.
    // TopLayer is missing because parts[2] is the last in its list.
    EXPECT_EQ(MenuItems(Lock), UnitMenuWithout({Group, UnGroup, AnimalProp, Unlock, TopLayer, PrivateUnit}));
    EXPECT_TRUE(parts[2]->m_bLocked);

    // The frame's: Copy.
    platform::gui::CommandTarget frame;
    int copies = 0;
    frame.OnCommand(Copy, [&] { ++copies; });
    // Copy is run by neither the view nor the document, so it reaches the frame, and the handler
    // must be called exactly once.
    host.frame = &frame;
    MenuItems(Copy);
    EXPECT_EQ(copies, 1);

    // The document's: Delete, with its undo step.
    Select(*doc, {parts[1]});
    MenuItems(Delete);
    EXPECT_EQ(Screen(0).m_units.size(), 2u);
    // The depth is 1 in total, so the earlier Lock left no undo step.
    EXPECT_EQ(Screen(0).GetUndoDepth(), 1);
    EXPECT_TRUE(doc->m_selection.empty());
}

} // namespace
