// The screen view's part commands: lock and unlock, the two layers, the
// property and object commands with their undo rule, the composite-part
// editor and its preview of the download copy, loading a template file and
// the material library through the gallery stand-in, and the function
// library checked after the editor. Dialogs run through the modal hook,
// file dialogs through the prompt responder.
#include <dlfcn.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "parts/PictureSupport.h"
#include "screen/ViewScript.h"
#include "editor/model/DownloadCopy.h"
#include "editor/model/ModelPluginServices.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/UnitServices.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/project/PickSavePartners.h"
#include "editor/screen/DlgUnitAdvance.h"
#include "outside/figurine/CDlgFigurine.h"
#include "platform/DebugReport.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"

namespace {

namespace gt = platform::gui::testing;
using platform::gui::Dialog;

// A part whose property sheet the tests write.
class SheetPart : public CUnit {
public:
    // The number under which SetUpTestSuite registers a maker for this part, so that the part
    // registry can build one from its type alone.
    static constexpr int kType = 9302;
    SheetPart() : CUnit(kType) {}
    std::string GetName() const override { return "Sheet"; }
    void Draw(platform::gui::Canvas&, int) override {}
    // Counts the call, then runs the test's hook on this part if one is set. The result is 1
    // whether or not the hook changed anything, so a caller that wants to know about a change has
    // to compare the part itself.
    int ShowProperties(UnitView*) override
    {
        ++sheets;
        if (sheet)
            sheet(*this);
        return 1;
    }
    // Both statics belong to the class and not to one part, so the count and the hook still hold
    // after an undo has put other part objects on the screen. SetUp resets them, because they
    // would otherwise carry over from one test to the next.
    static inline int sheets = 0;
    static inline std::function<void(SheetPart&)> sheet;
};

// Sets m_rect but not the committed rectangle; GroupOf commits its members' rectangles itself.
std::unique_ptr<SheetPart> SheetAt(UnitRect r)
{
    auto part = std::make_unique<SheetPart>();
    part->m_rect = r;
    return part;
}

// The parts as bytes, in list order. Two results compare equal when the content is equal, even if
// the part objects were replaced in between, which is what a check after an undo needs.
std::vector<std::vector<uint8_t>> RecordsOf(const CPic& pic)
{
    std::vector<std::vector<uint8_t>> records;
    for (const auto& part : pic.m_units)
        records.push_back(UnitToBytes(*part));
    return records;
}

// The parts by address, in list order. This shows whether the very same objects are still there
// and in which order, where RecordsOf shows their content. The pointers are borrowed from the
// picture and end with the parts.
std::vector<CUnit*> PartsOf(const CPic& pic)
{
    std::vector<CUnit*> parts;
    for (const auto& part : pic.m_units)
        parts.push_back(part.get());
    return parts;
}

// Builds a group that owns the given members. The list must not be empty, since the first member
// supplies the group's rectangle. That rectangle is not a union: members at x 500 and x 520, each
// 10 wide, give a group at x 500 that is 10 wide.
std::unique_ptr<CUnitGroup> GroupOf(std::vector<std::unique_ptr<CUnit>> members)
{
    auto group = std::make_unique<CUnitGroup>();
    // Read before the loop, which moves the members out and leaves null pointers behind in the
    // vector.
    UnitRect r = members.front()->m_rect;
    for (auto& member : members) {
        member->CommitRect();
        group->AppendMember(std::move(member));
    }
    group->m_rect = r;
    return group;
}

// Fixture with three sheet parts on the first screen, three on the public picture and a document
// open on the first screen. Each test gets its own temporary folder, which serves as program
// folder and, through XDG_CONFIG_HOME, as the parent of the configuration folder. What a test puts
// there is therefore what the commands find.
class PicViewPartsTest : public PicViewEditTest {
protected:
    static void SetUpTestSuite()
    {
        PicViewEditTest::SetUpTestSuite();
        ASSERT_EQ(gt::UseLanguageResources(VELT_BIN_DIR), "");
        UnitRegistry& registry = UnitRegistry::Global();
        RegisterGroupParts(registry);
        RegisterMoveAnimalParts(registry);
        RegisterPictureParts(registry);
        // The captureless maker returns the base type, so the registry can create a SheetPart
        // without knowing the class.
        registry.Register(SheetPart::kType, [] { return std::unique_ptr<CUnit>(new SheetPart()); });
        // The libraries the function library brings in stay in place while
        // the tests load copies of it.
        static void* kept = ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        // A static local is initialised once per process, so the library is opened a single time
        // although the setup also runs for the derived suite. RTLD_NODELETE keeps it mapped even
        // if the handle is closed.
        ASSERT_NE(kept, nullptr);
    }

    // The order matters: the program folder is set and the library copied into it before the
    // reload, which looks there. The parts are added before the document opens, at x 100, 200 and
    // 300, with y 100 on the screen and y 300 on the public picture.
    void SetUp() override
    {
        PicViewEditTest::SetUp();
        SheetPart::sheets = 0;
        SheetPart::sheet = nullptr;
        ASSERT_FALSE(dir.path().empty());
        platform::SetProgramDirForTesting(dir.path());
        CopyFunctionLibrary();
        ReloadSharedFunctionLibrary();
        // The old value is copied into a string before setenv replaces it, as the pointer from
        // getenv need not stay valid after that.
        if (const char* xdg = std::getenv("XDG_CONFIG_HOME"))
            m_xdg = xdg;
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        for (int i = 0; i < 3; ++i)
            parts.push_back(Add(Screen(0), SheetAt({100 + 100 * i, 100, 40, 40})));
        for (int i = 0; i < 3; ++i)
            publicParts.push_back(Add(Public(), SheetAt({100 + 100 * i, 300, 40, 40})));
        doc = &Open(Screen(0));
        view = doc->GetView();
    }

    // An unset variable and an empty one are different states, so a variable that was not set
    // before is removed again and not set to "".
    void TearDown() override
    {
        if (m_xdg)
            ::setenv("XDG_CONFIG_HOME", m_xdg->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        platform::SetProgramDirForTesting("");
        // Comes after the program folder is reset, so that the shared library is no longer looked
        // up in this test's folder.
        ReloadSharedFunctionLibrary();
    }

    // Overwriting is allowed so that the copy succeeds whether or not the folder already holds the
    // library. It does not load anything; the loading is left to ReloadSharedFunctionLibrary or to
    // the command under test.
    void CopyFunctionLibrary() const
    {
        std::filesystem::copy_file(std::string(VELT_BIN_DIR) + "/function.so", dir / "function.so",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // A part template file of a test part of `kind` at `rect`.
    std::string WriteTemplate(const std::string& name, int kind, UnitRect rect) const
    {
        // The rectangle is committed before the part is written, so the file holds a part whose
        // m_rect and m_rcCommit both lie at `rect`, away from the origin when the caller wants to
        // see it moved.
        TestPart part;
        part.m_nKind = kind;
        part.m_rect = rect;
        part.CommitRect();
        return dir.Write(name, TemplateToBytes(part));
    }

    // Path relative to `dir`. Its first component is the folder SetUp gives as XDG_CONFIG_HOME, so
    // a file written here turns up in the gallery dialog.
    std::string Gallery(const std::string& name) const { return "config/velt/gallery/" + name; }

    // Undo steps of the first screen, the one `doc` is open on.
    int Depth() { return Screen(0).GetUndoDepth(); }

    testing_support::TempFolder dir;
    // Empty when the variable was not set before the test.
    std::optional<std::string> m_xdg;
    // Borrowed pointers in list order; the pictures own the parts. A test that goes on after an
    // undo must fetch them again with PartsOf.
    std::vector<CUnit*> parts;
    std::vector<CUnit*> publicParts;
    CPicDoc* doc = nullptr;
    CPicView* view = nullptr;
    gt::ScriptedPrompts prompts;
};

// ---- Locking and layers ----------------------------------------------------------------

TEST_F(PicViewPartsTest, LockAndUnlockSetTheSelectedPartsOwnFlagsAndUnlockAllClearsTheWholePrimary)
{
    // A group holding a group with a locked part, and a plain part.
    std::vector<std::unique_ptr<CUnit>> innerMembers;
    innerMembers.push_back(SheetAt({500, 200, 10, 10}));
    innerMembers.front()->m_bLocked = true;
    auto inner = GroupOf(std::move(innerMembers));
    // Taken before the group is moved into the outer list. Moving a unique_ptr leaves the object
    // where it is, so the address stays good.
    CUnit* innerPart = inner->m_memberList.front().get();
    std::vector<std::unique_ptr<CUnit>> outerMembers;
    outerMembers.push_back(std::move(inner));
    outerMembers.push_back(SheetAt({520, 200, 10, 10}));
    CUnit* group = Add(Screen(0), GroupOf(std::move(outerMembers)));
    CUnit* innerGroup = group->m_memberList.front().get();
    CUnit* free = group->m_memberList.back().get();
    // Order of the flags: outer group, inner group, locked inner part, plain member, then the
    // first two parts of the screen.
    const auto flags = [&] {
        return std::vector<bool>{group->m_bLocked, innerGroup->m_bLocked, innerPart->m_bLocked, free->m_bLocked,
                                 parts[0]->m_bLocked, parts[1]->m_bLocked};
    };

    // The last part listed becomes the primary, here the group. The order is irrelevant to Lock
    // and Unlock but decides what Unlock All works on.
    Select(*doc, {parts[0], group});
    view->Execute(CPicView::kCmdLock);
    // Lock marks the two selected parts and does not descend: the inner group and the plain member
    // stay unlocked. The inner part's true is its own lock from the start.
    EXPECT_EQ(flags(), (std::vector<bool>{true, false, true, false, true, false}));
    view->Execute(CPicView::kCmdUnlock);
    // Unlock does not descend either, so the inner part is still locked.
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, true, false, false, false}));

    // Unlock All: the primary and everything below it; the other selected part keeps its lock.
    group->m_bLocked = innerGroup->m_bLocked = free->m_bLocked = parts[0]->m_bLocked = true;
    view->Execute(CPicView::kCmdUnlockAll);
    // Unlock All reaches two levels down to the inner part, while parts[0], selected but not
    // primary, stays locked.
    EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(doc->m_selection, (std::vector<CUnit*>{parts[0], group}));
    EXPECT_EQ(Depth(), 0);
}

TEST_F(PicViewPartsTest, TopLayerReordersOnlyThePrimarysListAndBottomLayerPutsItFirst)
{
    // The command must find the list the primary lies in: the public picture's order goes from 0,
    // 1, 2 to 1, 2, 0 while the screen's own list is untouched.
    Select(*doc, {publicParts[0]});
    view->Execute(CPicView::kCmdTopLayer);
    EXPECT_EQ(PartsOf(Public()), (std::vector<CUnit*>{publicParts[1], publicParts[2], publicParts[0]}));
    EXPECT_EQ(PartsOf(Screen(0)), parts);
    EXPECT_TRUE(doc->m_selection.empty());
    EXPECT_EQ(doc->m_pPrimary, nullptr);

    // parts[2] is the primary, so it alone moves to the front: 0, 1, 2 becomes 2, 0, 1. The other
    // selected part, parts[1], keeps its place after parts[0].
    Select(*doc, {parts[1], parts[2]});
    view->Execute(CPicView::kCmdBottomLayer);
    EXPECT_EQ(PartsOf(Screen(0)), (std::vector<CUnit*>{parts[2], parts[0], parts[1]}));
    // Still the order the first command left, so the second one did not touch the public list.
    EXPECT_EQ(PartsOf(Public()), (std::vector<CUnit*>{publicParts[1], publicParts[2], publicParts[0]}));
    EXPECT_TRUE(doc->m_selection.empty());
    EXPECT_EQ(doc->m_pPrimary, nullptr);
    EXPECT_EQ(Depth(), 0);
}

// Without a selection, or with a primary that lies on no screen of the view,
// the commands change nothing and open nothing.
TEST_F(PicViewPartsTest, ThePartCommandsDoNothingWithoutAPartToWorkOn)
{
    // A part of the second screen, which the view on the first screen does not show.
    CUnit* elsewhere = Add(Screen(1), SheetAt({10, 10, 10, 10}));
    // The object property and object delete commands are left out, because without a selection
    // they do act: they go to the project bar, as a later test checks.
    const std::vector<int> commands = {CPicView::kCmdLock,          CPicView::kCmdUnlock,
                                       CPicView::kCmdUnlockAll,     CPicView::kCmdTopLayer,
                                       CPicView::kCmdBottomLayer,   CPicView::kCmdUnitProperty,
                                       CPicView::kCmdAnimalProperty, CPicView::kCmdUnitAdvance,
                                       CPicView::kCmdUnitOptimistic};
    // Compares addresses, so replacing a part by an equal copy would fail as well. No dialog step
    // is scripted, and an empty caption list means that none was opened.
    const auto unchanged = [&](gt::ModalScript& script) {
        EXPECT_EQ(PartsOf(Screen(0)), parts);
        EXPECT_EQ(PartsOf(Public()), publicParts);
        EXPECT_EQ(PartsOf(Screen(1)), std::vector<CUnit*>{elsewhere});
        EXPECT_TRUE(script.Captions().empty());
        EXPECT_EQ(Depth(), 0);
        EXPECT_EQ(SheetPart::sheets, 0);
    };
    for (int command : commands) {
        SCOPED_TRACE(std::to_string(command) + " without a selection");
        Select(*doc, {});
        const auto before = RecordsOf(Screen(0));
        gt::ModalScript script;
        view->Execute(command);
        // Catches a change inside a part, which the comparison of addresses in `unchanged` cannot
        // see.
        EXPECT_EQ(RecordsOf(Screen(0)), before);
        unchanged(script);
    }
    // The commands that work on the primary's list.
    for (int command : {CPicView::kCmdTopLayer, CPicView::kCmdBottomLayer, CPicView::kCmdUnitAdvance}) {
        SCOPED_TRACE(std::to_string(command) + " with a primary on another screen");
        Select(*doc, {elsewhere});
        gt::ModalScript script;
        platform::DebugReportRecorder reports;
        view->Execute(command);
        // A primary that is found in no list is reported exactly once, and the selection is kept,
        // unlike after a successful layer command.
        EXPECT_EQ(reports.Reports().size(), 1u);
        EXPECT_EQ(doc->m_selection, std::vector<CUnit*>{elsewhere});
        unchanged(script);
    }
}

// ---- Property and object commands ----------------------------------------------------------

TEST_F(PicViewPartsTest, APropertySheetLeavesAnUndoStepOnlyWhenItChangedThePart)
{
    for (int command : {CPicView::kCmdUnitProperty, CPicView::kCmdObjectProperty}) {
        SCOPED_TRACE(command);
        Select(*doc, {parts[1]});
        // Without a hook the sheet opens and returns 1 but changes nothing. No undo step may
        // follow, so the step has to depend on a real change and not on the sheet's return value.
        SheetPart::sheet = nullptr;
        // The baselines are read anew in each round, since the sheet counter keeps running through
        // both commands.
        const int depth = Depth();
        const int sheets = SheetPart::sheets;
        view->Execute(command);
        EXPECT_EQ(SheetPart::sheets, sheets + 1);
        EXPECT_EQ(Depth(), depth);

        SheetPart::sheet = [](SheetPart& p) { p.m_strName = "renamed"; };
        view->Execute(command);
        EXPECT_EQ(Depth(), depth + 1);
        doc->OnEditUndo();
        EXPECT_EQ(Screen(0).m_units.size(), 3u);
        // Looks the second part up through the screen and not through parts[1], since undo may
        // have put another object in its place.
        EXPECT_EQ(std::next(Screen(0).m_units.begin())->get()->m_strName, "");
        // Fetched again for the next round, which selects parts[1] by address.
        parts = PartsOf(Screen(0));
    }
    // With a part selected, the object property command stays with the part and sends nothing to
    // the project bar.
    EXPECT_TRUE(host.treeCommands.empty());
}

TEST_F(PicViewPartsTest, TheAnimalPropertyOpensTheMovingPicturesSheetWithTheUndoRule)
{
    // The group holds a moving picture and a sheet part. One caption and a sheet count of 0
    // together show that the command picked the moving picture out of the group and opened neither
    // member twice.
    auto group = std::make_unique<CUnitGroup>();
    group->AppendMember(std::make_unique<CUnitMoveAnimal>());
    group->AppendMember(SheetAt({500, 100, 10, 10}));
    CUnit* animal = Add(Screen(0), std::move(group));
    Select(*doc, {animal});
    gt::ModalScript script;
    script.ThenCancel();
    view->Execute(CPicView::kCmdAnimalProperty);
    EXPECT_EQ(script.Captions().size(), 1u);
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(SheetPart::sheets, 0); // not the other member's sheet
    EXPECT_EQ(Depth(), 0);
}

TEST_F(PicViewPartsTest, WithoutASelectionTheObjectCommandsGoToTheProjectBar)
{
    // The address alone matters: the host must be handed the same pointer that the document was
    // given as its tree item.
    int item = 0;
    doc->SetTreeItem(&item);
    struct ObjectCase {
        int command;
        int barCommand;
    };
    for (const ObjectCase& c : {ObjectCase{CPicView::kCmdObjectProperty, CPicView::kCmdBarProperty},
                                ObjectCase{CPicView::kCmdObjectDelete, CPicView::kCmdBarDelete}}) {
        SCOPED_TRACE(c.command);
        // Cleared in each round, so that the second command cannot pass on what the first one left
        // in the host.
        host.treeCommands.clear();
        host.selectedItem = nullptr;
        Select(*doc, {});
        view->Execute(c.command);
        EXPECT_EQ(host.treeCommands, std::vector<int>{c.barCommand});
        EXPECT_EQ(host.selectedItem, &item);
        EXPECT_EQ(PartsOf(Screen(0)), parts);
    }
    // With a selection Delete deletes the parts, with one undo step.
    host.treeCommands.clear();
    Select(*doc, {parts[0], parts[2]});
    view->Execute(CPicView::kCmdObjectDelete);
    EXPECT_EQ(PartsOf(Screen(0)), std::vector<CUnit*>{parts[1]});
    // One step for the whole command, although two parts were deleted.
    EXPECT_EQ(Depth(), 1);
    EXPECT_TRUE(host.treeCommands.empty());
}

// ---- The composite-part editor --------------------------------------------------------------

TEST_F(PicViewPartsTest, AdvanceWithOKPutsTheEditorsPartsInPlaceOfTheSelectionWithOneUndoStep)
{
    const auto before = RecordsOf(Screen(0));
    Select(*doc, {parts[0], parts[2]});
    gt::ModalScript script;
    std::vector<CUnit*> edited;
    // Runs while the editor is open. It collects the addresses of the editor's own parts and
    // renames the first, so that the checks after OK can tell both which objects arrive on the
    // screen and that the edit came with them.
    script.ThenDialog([&](Dialog& d) {
        auto& dialog = static_cast<CDlgUnitAdvance&>(d);
        for (const auto& unit : dialog.m_units)
            edited.push_back(unit.get());
        if (!edited.empty())
            edited.front()->m_strName = "first";
        d.PressOK();
    });
    view->Execute(CPicView::kCmdUnitAdvance);
    EXPECT_TRUE(script.Errors().empty());
    ASSERT_EQ(edited.size(), 2u);
    // The editor's part objects themselves are handed to the screen, with no further copy. They go
    // to the end of the list and not to the old places: from 0, 1, 2 with 0 and 2 selected, part 1
    // is now first.
    EXPECT_EQ(PartsOf(Screen(0)), (std::vector<CUnit*>{parts[1], edited[0], edited[1]}));
    EXPECT_EQ(edited[0]->m_strName, "first");
    EXPECT_EQ(edited[1]->m_rect, (UnitRect{300, 100, 40, 40}));
    EXPECT_EQ(doc->m_selection, edited);
    // The first part from the editor becomes the primary, whereas Select makes the last one listed
    // the primary.
    EXPECT_EQ(doc->m_pPrimary, edited[0]);
    EXPECT_EQ(Depth(), 1);

    doc->OnEditUndo();
    // Compared by content, so the test does not depend on whether undo brings back the same
    // objects.
    EXPECT_EQ(RecordsOf(Screen(0)), before);
    EXPECT_EQ(Depth(), 0);
}

TEST_F(PicViewPartsTest, AdvanceTakesAPublicPartOutOfEveryDocumentsSelection)
{
    // The public picture is shared, so a second document on another screen can have the same part
    // selected.
    CPicDoc& other = Open(Screen(1));
    Select(other, {publicParts[1]});
    Select(*doc, {publicParts[1]});
    gt::ModalScript script;
    script.ThenOK();
    view->Execute(CPicView::kCmdUnitAdvance);
    ASSERT_EQ(Public().m_units.size(), 3u);
    CUnit* copy = Public().m_units.back().get();
    EXPECT_NE(copy, publicParts[1]);
    EXPECT_EQ(doc->m_selection, std::vector<CUnit*>{copy});
    // The old part has been replaced, so a pointer left in the other document's selection or
    // primary would refer to a part that is no longer in the picture.
    EXPECT_TRUE(other.m_selection.empty());
    EXPECT_EQ(other.m_pPrimary, nullptr);
}

TEST_F(PicViewPartsTest, AdvanceCancelledLeavesTheScreenTheSelectionAndTheUndoDepth)
{
    // With a depth of 1 to begin with, the final check fails both when a cancelled editor leaves a
    // step of its own behind and when it takes away one too many.
    Screen(0).PushUndo(doc->GetUndoContext()); // an earlier step, which stays
    Select(*doc, {parts[0], parts[1]});
    const auto before = RecordsOf(Screen(0));
    gt::ModalScript script;
    script.ThenCancel();
    view->Execute(CPicView::kCmdUnitAdvance);
    EXPECT_EQ(script.Captions().size(), 1u);
    EXPECT_EQ(RecordsOf(Screen(0)), before);
    EXPECT_EQ(PartsOf(Screen(0)), parts);
    EXPECT_EQ(doc->m_selection, (std::vector<CUnit*>{parts[0], parts[1]}));
    EXPECT_EQ(doc->m_pPrimary, parts[1]);
    EXPECT_EQ(Depth(), 1);
}

// Optimistic shows the primary as the download copies it, without named
// attributes: a group with an attribute stays a group (listed), a group
// without gives its one member; the screen stays as it was.
TEST_F(PicViewPartsTest, OptimisticShowsTheDownloadCopyWithoutNamedAttributesAndChangesNothing)
{
    struct PreviewCase {
        const char* name;
        bool attribute;
        int shownType;
    };
    for (const PreviewCase& c : {PreviewCase{"with an attribute", true, CUnitGroup::kClassType},
                                 PreviewCase{"without", false, SheetPart::kType}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<CUnit>> members;
        members.push_back(SheetAt({600, 100, 20, 20}));
        auto group = GroupOf(std::move(members));
        // The attribute goes on the group and on its member, so the strip is checked at both
        // levels. In the other case neither has one, and the group dissolves into its member.
        if (c.attribute) {
            UnitAttr attr;
            attr.name = "Tone";
            group->m_attrList.push_back(attr);
            group->m_memberList.front()->m_attrList.push_back(attr);
        }
        CUnit* primary = Add(Screen(0), std::move(group));
        Select(*doc, {primary});
        std::vector<std::vector<uint8_t>> expected;
        // The expected bytes come from the same two steps the preview should take, copy and then
        // strip, applied to the primary before the command runs.
        auto copy = PartDownloadCopy(*primary, true);
        ASSERT_TRUE(copy.has_value());
        for (auto& part : *copy) {
            CPicView::StripAttributes(*part);
            expected.push_back(UnitToBytes(*part));
        }
        // Read after the group is added; the group from the first round is still on the screen in
        // the second.
        const auto before = RecordsOf(Screen(0));
        const int depth = Depth();

        gt::ModalScript script;
        std::vector<std::vector<uint8_t>> shown;
        std::vector<int> types;
        bool attributes = false;
        script.ThenDialog([&](Dialog& d) {
            for (const auto& unit : static_cast<CDlgUnitAdvance&>(d).m_units) {
                // The bytes are taken before the rename below, as they would otherwise not match
                // the expected copy.
                shown.push_back(UnitToBytes(*unit));
                types.push_back(unit->GetType());
                attributes = attributes || !unit->m_attrList.empty();
                for (const auto& member : unit->m_memberList)
                    attributes = attributes || !member->m_attrList.empty();
                // The preview is changed and closed with OK on purpose: even then the screen, the
                // selection and the undo depth must stay as they were.
                unit->m_strName = "changed in the preview";
            }
            d.PressOK();
        });
        view->Execute(CPicView::kCmdUnitOptimistic);
        EXPECT_TRUE(script.Errors().empty());
        EXPECT_EQ(types, std::vector<int>{c.shownType});
        EXPECT_FALSE(attributes);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(RecordsOf(Screen(0)), before);
        EXPECT_EQ(doc->m_selection, std::vector<CUnit*>{primary});
        EXPECT_EQ(doc->m_pPrimary, primary);
        EXPECT_EQ(Depth(), depth);
    }
}

// After the editor, a function library whose entry no longer resolves is
// loaded again from the program folder.
TEST_F(PicViewPartsTest, AfterAdvanceAndOptimisticTheFunctionLibraryIsLoadedAgainWhenItIsGone)
{
    for (int command : {CPicView::kCmdUnitAdvance, CPicView::kCmdUnitOptimistic}) {
        SCOPED_TRACE(command);
        // Removing the file and reloading gives a state with no library loaded. The file is then
        // put back without a reload, so only the command itself can bring the library in again.
        std::filesystem::remove(dir / "function.so");
        ReloadSharedFunctionLibrary();
        ASSERT_FALSE(SharedFunctionLibrary().IsLoaded());
        CopyFunctionLibrary();
        Select(*doc, {parts[0]});
        gt::ModalScript script;
        // Cancel is enough, as the check of the library does not depend on how the editor was
        // closed.
        script.ThenCancel();
        view->Execute(command);
        EXPECT_TRUE(SharedFunctionLibrary().Has(function_api::kGetVeltLanguage));
    }
}

// ---- Parts from files -----------------------------------------------------------------------

TEST_F(PicViewPartsTest, LoadTemplateAppendsTheFilesPartAtTheOriginWithoutKind)
{
    // The file's part has both a kind and a position, so the test can see them dropped: {50, 60,
    // 30, 20} must arrive as {0, 0, 30, 20} with kNoKind.
    const std::string path = WriteTemplate("valve.kmt", (2 << 16) + 112, {50, 60, 30, 20});
    // Set beforehand so that the change to kSelectTool after the load can be seen.
    doc->m_nTool = 32802;
    prompts.AnswerFile(path);
    view->Execute(CPicView::kCmdLoadTemplate);
    ASSERT_EQ(prompts.Files().size(), 1u);
    EXPECT_EQ(prompts.Files()[0].kind, platform::gui::FileRequest::Kind::Open);
    EXPECT_EQ(prompts.Files()[0].filter, "Template File(*.kmt)|*.kmt||");
    EXPECT_EQ(prompts.Files()[0].flags,
              platform::gui::file_flags::HideReadOnly | platform::gui::file_flags::OverwritePrompt);
    ASSERT_EQ(Screen(0).m_units.size(), 4u);
    const CUnit& loaded = *Screen(0).m_units.back();
    EXPECT_EQ(loaded.GetType(), kTypeTestPart);
    EXPECT_EQ(loaded.m_nKind, CUnit::kNoKind);
    EXPECT_EQ(loaded.m_rect, (UnitRect{0, 0, 30, 20}));
    EXPECT_EQ(loaded.m_rcCommit, (UnitRect{0, 0, 30, 20}));
    EXPECT_EQ(doc->m_nTool, kSelectTool);
    // Loading a template adds a part without leaving an undo step.
    EXPECT_EQ(Depth(), 0);

    // A cancelled dialog and a file of other bytes add nothing.
    prompts.CancelFile();
    // The answers are used in the order given: the first of the two commands gets the cancel, the
    // second the file whose bytes are no template.
    prompts.AnswerFile(dir.Write("other.kmt", std::string("NOTATEMPLATE")));
    view->Execute(CPicView::kCmdLoadTemplate);
    view->Execute(CPicView::kCmdLoadTemplate);
    EXPECT_EQ(Screen(0).m_units.size(), 4u);
    EXPECT_EQ(Depth(), 0);
}

// One run through the gallery: what is chosen, how the dialog is closed and what must come of it.
// `rect` is expected of both the current and the committed rectangle, and is not looked at when
// nothing is inserted.
struct LibraryCase {
    const char* name;
    std::string item;      // the gallery entry chosen; empty: OK with none
    bool ok;
    int insertedType;      // 0: nothing inserted
    UnitRect rect;
    bool partnerTemplate;  // the PickSave partner's template is there
};

// googletest finds this overload by argument lookup and prints the case's name in its messages in
// place of the raw bytes.
void PrintTo(const LibraryCase& c, std::ostream* os)
{
    *os << c.name;
}

class MaterialLibraryTest : public PicViewPartsTest, public ::testing::WithParamInterface<LibraryCase> {
protected:
    void SetUp() override
    {
        // Must come first: it checks the temporary folder and points the program and configuration
        // folders at it.
        PicViewPartsTest::SetUp();
        WriteTemplate(Gallery("valve.kmt"), 112, {50, 60, 30, 20});
        WriteTemplate(Gallery("history.kmt"), kKindHistoryData, {10, 10, 60, 40});
        dir.Write(Gallery("lamp.bmp"), BmpFile(Dib24(4, 3, [](int, int) { return kRed; })));
        // Lies in the gallery folder but must not appear in the dialog's list.
        dir.Write(Gallery("notes.txt"), std::string("not an item"));
        project.Context().plugins.hmiIniPath = dir / "Panel/T/hmi.ini";
        // The entry names the partner's template with backslashes and without an extension; the
        // file written below is Template/HistoryData.kmt in the test's folder.
        dir.Write("Panel/T/hmi.ini", std::string("[UnitTempPath]\r\nTempName30=\\Template\\HistoryData\r\n"));
        // Without this file the partner cannot be made, and then the chosen item itself must not
        // be inserted either.
        if (GetParam().partnerTemplate)
            WriteTemplate("Template/HistoryData.kmt", kKindTrendData, {0, 0, 10, 10});
    }
};

TEST_P(MaterialLibraryTest, InsertsTheChosenItemAtTheOrigin)
{
    const LibraryCase& c = GetParam();
    doc->m_nTool = 32802;
    gt::ModalScript script;
    std::vector<std::string> listed;
    // Collects every listed name and selects the one that matches. An empty item matches none, so
    // that case presses OK with nothing chosen.
    script.ThenDialog([&](Dialog& d) {
        EXPECT_EQ(static_cast<CDlgFigurine&>(d).GetFunction(), CDlgFigurine::kFunctionInsert);
        const platform::gui::ListBox* list = d.GetList(CDlgFigurine::kIdItems);
        for (int i = 0; i < list->GetCount(); ++i) {
            listed.push_back(list->GetItemText(i));
            if (list->GetItemText(i) == c.item)
                gt::Select(d, CDlgFigurine::kIdItems, i);
        }
        if (c.ok)
            d.PressOK();
        else
            d.PressCancel();
    });
    platform::DebugReportRecorder reports;
    view->Execute(CPicView::kCmdMaterialLibrary);
    EXPECT_TRUE(script.Errors().empty());
    // The list is in name order and holds templates and bitmaps; notes.txt is left out.
    EXPECT_EQ(listed, (std::vector<std::string>{"history.kmt", "lamp.bmp", "valve.kmt"}));
    EXPECT_EQ(Depth(), 0);
    // The same result is expected for cancel, for OK with nothing chosen and for a partner that
    // fails: no part in either picture, and the tool stays as it was.
    if (c.insertedType == 0) {
        EXPECT_EQ(PartsOf(Screen(0)), parts);
        EXPECT_TRUE(PickSave().m_units.empty());
        EXPECT_EQ(doc->m_nTool, 32802u);
        return;
    }
    ASSERT_EQ(Screen(0).m_units.size(), 4u);
    const CUnit& inserted = *Screen(0).m_units.back();
    EXPECT_EQ(inserted.GetType(), c.insertedType);
    // A template keeps its size and loses its position, so {10, 10, 60, 40} becomes {0, 0, 60,
    // 40}. A picture takes its size from the bitmap, 4 by 3.
    EXPECT_EQ(inserted.m_rect, c.rect);
    EXPECT_EQ(inserted.m_rcCommit, c.rect);
    EXPECT_EQ(doc->m_nTool, kSelectTool);
    if (TemplateKindOf(inserted) == kKindHistoryData) {
        ASSERT_EQ(PickSave().m_units.size(), 1u);
        EXPECT_EQ(TemplateKindOf(*PickSave().m_units.front()), kKindTrendData);
        // The partner goes to the PickSave picture and not to the screen. The shared link id is
        // what ties the two parts together.
        EXPECT_EQ(PickSave().m_units.front()->m_nLinkId, inserted.m_nLinkId);
    } else {
        EXPECT_TRUE(PickSave().m_units.empty());
    }
}

// The gallery dialog itself: the kind of the item chosen, and a new part
// from the caller's makers (never the blank part handed in), or none.
TEST_P(MaterialLibraryTest, TheGalleryDialogNamesTheChosenItemsKindAndMakesItsPart)
{
    const LibraryCase& c = GetParam();
    for (bool makers : {true, false}) {
        SCOPED_TRACE(makers ? "with makers" : "without makers");
        // Without makers the dialog can still name the kind of the chosen item but has nothing to
        // build a part with.
        CDlgFigurine dialog(nullptr, makers ? &host.services : nullptr);
        gt::ModalScript script;
        script.ThenDialog([&](Dialog& d) {
            const platform::gui::ListBox* list = d.GetList(CDlgFigurine::kIdItems);
            for (int i = 0; i < list->GetCount(); ++i)
                if (list->GetItemText(i) == c.item)
                    gt::Select(d, CDlgFigurine::kIdItems, i);
            if (c.ok)
                d.PressOK();
            else
                d.PressCancel();
        });
        dialog.DoModal();
        // The kind depends on the choice and the button: cancel with valve.kmt gives "", OK with
        // lamp.bmp gives "BMP", and OK with either template gives "KMT".
        const std::string ext = !c.ok || c.item.empty() ? "" : c.item == "lamp.bmp" ? "BMP" : "KMT";
        EXPECT_EQ(dialog.GetCurFileExt(), ext);
        CUnitMap blank;
        // The caller owns the returned part, hence the unique_ptr.
        std::unique_ptr<CUnit> part(dialog.GetCurUnit(&blank));
        EXPECT_NE(part.get(), &blank);
        // Both conditions are needed: lamp.bmp without makers gives "BMP" but no part. The partner
        // plays no role here, so history.kmt yields a part even in the case without the partner's
        // template.
        EXPECT_EQ(part != nullptr, makers && !ext.empty());
        if (part) {
            EXPECT_EQ(part->GetType(), ext == "BMP" ? CUnitMap::kClassType : kTypeTestPart);
        }
    }
}

// Each case runs through both tests above. Its name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Items, MaterialLibraryTest,
    ::testing::Values(LibraryCase{"AGalleryItem", "valve.kmt", true, kTypeTestPart, {0, 0, 30, 20}, true},
                      LibraryCase{"APicture", "lamp.bmp", true, CUnitMap::kClassType, {0, 0, 4, 3}, true},
                      LibraryCase{"AnItemWithItsPartner", "history.kmt", true, kTypeTestPart, {0, 0, 60, 40}, true},
                      LibraryCase{"AnItemWhosePartnerCannotBeMade", "history.kmt", true, 0, {}, false},
                      LibraryCase{"NothingChosen", "", true, 0, {}, true},
                      LibraryCase{"Cancel", "valve.kmt", false, 0, {}, true}),
    [](const ::testing::TestParamInfo<LibraryCase>& info) { return std::string(info.param.name); });

} // namespace
