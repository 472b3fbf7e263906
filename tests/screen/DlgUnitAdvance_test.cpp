// The composite-part editor driven headless: the tree it builds of its
// copies, the offers and highlights of the selected item, the two-step
// start and cancel, the member order, the names, the part's sheet, the
// painted colours, the layout, the remembered place, and Cancel.
#include <algorithm>

#include "AdvanceFixture.h"
#include "editor/model/UnitServices.h"
#include "editor/screen/DlgEdit.h"
#include "platform/IniFile.h"
#include "platform/gui/testing/Pixels.h"

using namespace advance_test;
using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// The labels stand in port order, so an entry's index is both the port number and the child index
// under "Self Property". Entry 3, "Width", is the item a link with index 3 leads to.
const std::vector<std::string> kTextPorts = {
    "Horizon Coordinate", "Vertical Coordinate", "Height", "Width", "Align Horizon", "Align Vertical",
    "Fore Color", "Is Transparence", "Back Color", "Display Content", "Integer Length", "Float Bit Length",
    "0 Lead", "Display Character"};

// Run opens the dialog on the given parts and calls the lambda with it. Without the last argument
// true the dialog ends with Cancel, so edits made inside most tests are thrown away.
class DlgUnitAdvanceTest : public AdvanceTest {};

// Item follows child indexes from the top of the tree: {0, 0, 1} is the first root, its first
// section, the second entry there. A section appears when it has something to show, so the indexes
// of later sections depend on which earlier ones exist.
TEST_F(DlgUnitAdvanceTest, TheTreeShowsEachCopyWithItsSectionsInOrder)
{
    auto floated = FloatedGroup();
    floated->m_strName = "\xB1\xC3"; // GBK: shown converted
    auto bound = BoundText(&project);
    Run({floated.get(), bound.get()}, [&](D& dlg) {
        ASSERT_EQ(dlg.m_units.size(), 2u);
        CUnit* group = dlg.m_units.front().get();
        CUnit* text = dlg.m_units.back().get();
        EXPECT_NE(group, floated.get()); // copies
        const TreeItem root = Item(dlg, {0});
        // The two GBK bytes of the name come out as the three UTF-8 bytes of the same character.
        EXPECT_EQ(TextOf(dlg, root), "\xE6\xB3\xB5");
        EXPECT_EQ(DataOf<CUnit>(dlg, root), group);
        EXPECT_EQ(ChildTexts(dlg, root), (std::vector<std::string>{"Self Unit", "Self Property", "Float Property"}));
        // An unnamed part is labelled by class and a number that counts along the tree, named
        // parts included: the group is 0, Pump 1, this rectangle 2, Level 3 and the variable below
        // it 4.
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 0})), (std::vector<std::string>{"Pump", "Rectangle0_(2)"}));
        EXPECT_EQ(DataOf<CUnit>(dlg, Item(dlg, {0, 0, 0})), Member(*group, 0));
        EXPECT_EQ(DataOf<CUnit>(dlg, Item(dlg, {0, 0, 1})), Member(*group, 1));
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 0, 0})), (std::vector<std::string>{"Self Property"}));
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 0, 0, 0})), kTextPorts);
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 1})),
                  (std::vector<std::string>{"Top-Left Horizon", "Top-Left Vertical", "Height", "Width"}));
        // The item's data is the address of the link inside the copy, so the test compares
        // identity and not content. Ports and attributes are checked the same way below.
        EXPECT_EQ(DataOf<LinkRecord>(dlg, Item(dlg, {0, 1, 0})), &group->m_linkX);
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 2})), std::vector<std::string>{"Ink"});
        EXPECT_EQ(DataOf<UnitAttr>(dlg, Item(dlg, {0, 2, 0})), &group->m_attrList.front());
        // A section carries no data. The offers test expects no buttons for such an item.
        EXPECT_EQ(DataOf<intptr_t>(dlg, Item(dlg, {0, 0})), nullptr);

        const TreeItem second = Item(dlg, {1});
        EXPECT_EQ(TextOf(dlg, second), "Level");
        EXPECT_EQ(ChildTexts(dlg, second), (std::vector<std::string>{"Contain Unit", "Self Property"}));
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {1, 0})), std::vector<std::string>{"READ0_(4)"});
        EXPECT_EQ(DataOf<CUnit>(dlg, Item(dlg, {1, 0, 0})), Attached(*text, 0));
        const TreeItem valuePort = Item(dlg, {1, 1, CUnitText::kPortValue});
        EXPECT_EQ(DataOf<LinkRecord>(dlg, valuePort), &PortLink(*text, CUnitText::kPortValue));
        // The variable reference leads to the attached part of the copy, the same object the
        // "Contain Unit" item stands for.
        EXPECT_EQ(DataOf<LinkRecord>(dlg, valuePort)->var, Attached(*text, 0));
        // Every part item is in colour list 0.
        for (TreeItem part : {root, Item(dlg, {0, 0, 0}), Item(dlg, {0, 0, 1}), second, Item(dlg, {1, 0, 0})})
            EXPECT_TRUE(dlg.m_tree.InColorList(0, part));
        // Five is the group, its two members, the text and its variable. The exact count shows
        // that no section or property item slipped into the list.
        EXPECT_EQ(dlg.m_tree.ColorItems(0).size(), 5u);
        EXPECT_EQ(Buttons(dlg), std::vector<std::string>{}); // nothing selected yet
    });
}

TEST_F(DlgUnitAdvanceTest, UnnamedPartsOfOneClassGetDistinctLabels)
{
    auto a = Text(), b = Text();
    Run({a.get(), b.get()}, [&](D& dlg) {
        EXPECT_EQ(TextOf(dlg, Item(dlg, {0})), "Text0_(0)");
        EXPECT_EQ(TextOf(dlg, Item(dlg, {1})), "Text0_(1)");
    });
}

// ---- Offers ------------------------------------------------------------------

struct OfferCase {
    // Printed through SCOPED_TRACE, so that a failure in the long table names its case.
    const char* what;
    // Builds the roots; the path of the item to select.
    std::function<std::vector<std::unique_ptr<CUnit>>(const ProjectContext*)> build;
    // Child indexes from the top of the tree, one for each level.
    std::vector<int> path;
    // The labels in button order, at most five. The buttons beyond them must be hidden.
    std::vector<std::string> buttons;
};

// A null second part is dropped, which lets a case pass nullptr to mean a single root. The vector
// is filled by push_back because unique_ptr cannot be copied out of an initializer list.
std::vector<std::unique_ptr<CUnit>> Roots(std::unique_ptr<CUnit> a, std::unique_ptr<CUnit> b = nullptr)
{
    std::vector<std::unique_ptr<CUnit>> roots;
    roots.push_back(std::move(a));
    if (b)
        roots.push_back(std::move(b));
    return roots;
}

// A group of three text members.
std::unique_ptr<CUnitGroup> ThreeMembers()
{
    auto group = Group("G");
    // The order of appending is the order under "Self Unit": A is {0, 0, 0}, B is {0, 0, 1} and C
    // is {0, 0, 2}.
    for (const char* name : {"A", "B", "C"})
        group->AppendMember(Text(name));
    return group;
}

// A group that contains a text part, bound to it as `how` says.
std::unique_ptr<CUnitGroup> Containing(const std::string& how)
{
    auto group = Group("G");
    // The group takes ownership. The raw pointer stays good for the bindings below as long as the
    // group lives.
    CUnit* inner = group->AppendAttached(Text("In"));
    // A value that matches none of the branches leaves the part unreferenced. That is the case in
    // which "Delete Unit" is offered; each of the three bindings takes it away.
    if (how == "attr") {
        UnitAttr a;
        a.name = "A";
        a.links.push_back(AttrLink::Port(inner, PortValue(*inner, 0)));
        group->m_attrList.push_back(std::move(a));
    } else if (how == "port") {
        // A link by index needs all three fields: the target part, the flag and the port number.
        // Here the group's port 0 leads to port 1 of the contained part.
        LinkRecord& link = PortLink(*group, 0);
        link.unit = inner;
        link.byIndex = true;
        link.index = 1;
    } else if (how == "var") {
        PortLink(*group, 1).var = inner;
    }
    return group;
}

// A text part whose port 0 is bound as `how` says (under a group when `inGroup`).
std::unique_ptr<CUnit> PortFixture(const std::string& how, bool inGroup, const ProjectContext* project)
{
    std::unique_ptr<CUnit> text = Text("T");
    if (how == "var")
        PortLink(*text, 0).var = text->AppendAttached(std::make_unique<CUnitVarRead>(project));
    if (how == "link") {
        // The link leads from port 0 to port 2 of the same part. The two-step test below likewise
        // accepts another port of the same part as a target and refuses a port of another part.
        LinkRecord& link = PortLink(*text, 0);
        link.unit = text.get();
        link.byIndex = true;
        link.index = 2;
    }
    // A lone part returns here, before "floated" is looked at, so that binding needs inGroup to
    // have any effect.
    if (!inGroup)
        return text;
    auto group = Group("G");
    // After the move `text` is null, so the part is reached through the returned pointer. Links
    // set above stay valid, because ownership changes hands and the part itself does not move.
    CUnit* member = group->AppendMember(std::move(text));
    if (how == "floated") {
        UnitAttr a;
        a.name = "X";
        a.links.push_back(AttrLink::Port(member, PortValue(*member, 0)));
        group->m_attrList.push_back(std::move(a));
    }
    return group;
}

// A text part with an attribute bound as `how` says (under a group when `inGroup`).
std::unique_ptr<CUnit> AttrFixture(const std::string& how, bool inGroup, const ProjectContext* project)
{
    std::unique_ptr<CUnit> text = Text("T");
    UnitAttr attr;
    attr.name = "Size";
    text->m_attrList.push_back(std::move(attr));
    // The reference is taken after the attribute is in the list, so the bindings below are written
    // to the stored element and not to the moved-from local.
    UnitAttr& a = text->m_attrList.front();
    if (how == "var")
        a.own.var = text->AppendAttached(std::make_unique<CUnitVarRead>(project));
    if (how == "link") {
        // `own` holds the attribute's own binding, while `links` holds the inner properties that a
        // group's attribute stands for. A floated attribute is therefore marked on the group and
        // not on the attribute itself.
        a.own.unit = text.get();
        a.own.byIndex = true;
        a.own.index = 3;
    }
    if (!inGroup)
        return text;
    auto group = Group("G");
    CUnit* member = group->AppendMember(std::move(text));
    if (how == "floated") {
        UnitAttr f;
        f.name = "Outer";
        // The link keeps the address of the member's attribute, so that element must stay in place
        // while the link exists.
        f.links.push_back(AttrLink::Attribute(member, &member->m_attrList.front()));
        group->m_attrList.push_back(std::move(f));
    }
    return group;
}

using B = std::vector<std::string>;
// What remains for a part that can neither be inserted, moved nor deleted: a single root, or a
// contained part that something refers to.
const B kPartOnly = {"Unit Name", "Unit Property"};

// The table pins these rules: inserting a part and "Property Contain" need a second root,
// "Property Float" needs a parent group and goes away once the property is floated, and the first
// and last members each lose one move. "Delete Property" is withheld while the attribute has a
// variable or is floated.
TEST_F(DlgUnitAdvanceTest, TheSelectedItemOffersItsOperationsInTheButtonsOrder)
{
    const auto pf = [](std::string how, bool inGroup, bool twoRoots) {
        // The inner lambda is stored in the table and runs after the outer one has returned, so it
        // must capture the parameters by value.
        return [=](const ProjectContext* p) {
            return Roots(PortFixture(how, inGroup, p), twoRoots ? Text("R") : nullptr);
        };
    };
    const auto af = [](std::string how, bool inGroup, bool twoRoots) {
        return [=](const ProjectContext* p) {
            return Roots(AttrFixture(how, inGroup, p), twoRoots ? Text("R") : nullptr);
        };
    };
    // The paths shift with the sections. An attribute with a variable is at {0, 2, 0} because
    // "Contain Unit" comes first, whereas a linked one is at {0, 1, 0}. A port moves from {0, 0,
    // 0} to {0, 1, 0} for the same reason.
    const std::vector<OfferCase> cases = {
        {"a section", [](const ProjectContext*) { return Roots(ThreeMembers()); }, {0, 0}, {}},
        {"the only root", [](const ProjectContext*) { return Roots(Text()); }, {0}, kPartOnly},
        {"one of two roots", [](const ProjectContext*) { return Roots(Text(), Text()); }, {1},
         {"Insert Unit", "Unit Name", "Unit Property"}},
        {"the first member", [](const ProjectContext*) { return Roots(ThreeMembers()); }, {0, 0, 0},
         {"Move Down", "Delete Unit", "Unit Name", "Unit Property"}},
        {"a middle member", [](const ProjectContext*) { return Roots(ThreeMembers()); }, {0, 0, 1},
         {"Move Up", "Move Down", "Delete Unit", "Unit Name", "Unit Property"}},
        {"the last member", [](const ProjectContext*) { return Roots(ThreeMembers()); }, {0, 0, 2},
         {"Move Up", "Delete Unit", "Unit Name", "Unit Property"}},
        {"a contained part no one refers to", [](const ProjectContext*) { return Roots(Containing("")); },
         {0, 0, 0}, {"Delete Unit", "Unit Name", "Unit Property"}},
        {"a contained part an attribute links to", [](const ProjectContext*) { return Roots(Containing("attr")); },
         {0, 0, 0}, kPartOnly},
        {"a contained part a port links to", [](const ProjectContext*) { return Roots(Containing("port")); },
         {0, 0, 0}, kPartOnly},
        {"a contained part that is a variable", [](const ProjectContext*) { return Roots(Containing("var")); },
         {0, 0, 0}, kPartOnly},
        {"a port with a variable", pf("var", false, true), {0, 1, 0}, {"Delete Contain"}},
        {"a port with its own link", pf("link", false, true), {0, 0, 0}, {"Delete Link"}},
        {"a free port of the only root", pf("", false, false), {0, 0, 0}, {"Property Link"}},
        {"a free port with two roots", pf("", false, true), {0, 0, 0}, {"Property Contain", "Property Link"}},
        {"a free port of a member", pf("", true, false), {0, 0, 0, 0, 0}, {"Property Link", "Property Float"}},
        {"a floated port", pf("floated", true, false), {0, 0, 0, 0, 0}, {"Property Link"}},
        {"a member's port with its own link", pf("link", true, false), {0, 0, 0, 0, 0},
         {"Property Float", "Delete Link"}},
        {"an attribute with a variable", af("var", false, true), {0, 2, 0}, {"Delete Contain", "Modify Name"}},
        {"an attribute with its own link", af("link", false, true), {0, 1, 0},
         {"Delete Link", "Delete Property", "Modify Name"}},
        {"a free attribute of the only root", af("", false, false), {0, 1, 0},
         {"Property Link", "Delete Property", "Modify Name"}},
        {"a free attribute of a member, two roots", af("", true, true), {0, 0, 0, 1, 0},
         {"Property Contain", "Property Link", "Property Float", "Delete Property", "Modify Name"}},
        {"a floated attribute", af("floated", true, false), {0, 0, 0, 1, 0}, {"Property Link", "Modify Name"}},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The roots own the originals and outlive Run, which is given plain pointers.
        auto roots = c.build(&project);
        std::vector<CUnit*> parts;
        for (auto& r : roots)
            parts.push_back(r.get());
        Run(parts, [&](D& dlg) {
            // An empty item stands for the top of the tree, so the first GetChild picks a root and
            // each later one goes a level down.
            TreeItem item;
            for (int i : c.path)
                item = dlg.m_tree.Tree()->GetChild(item, i);
            Choose(dlg, item);
            EXPECT_EQ(Buttons(dlg), c.buttons);
            // With two expected labels the buttons 2, 3 and 4 must be hidden; with none, as for a
            // section, all five.
            for (size_t i = c.buttons.size(); i < 5; ++i)
                EXPECT_FALSE(dlg.GetControl(D::kActionButtons[i])->IsVisible());
            EXPECT_TRUE(dlg.GetControl(kIdOk)->IsEnabled());
            EXPECT_TRUE(dlg.GetControl(kIdCancel)->IsEnabled());
        });
    }
}

// ---- Highlights ---------------------------------------------------------------

TEST_F(DlgUnitAdvanceTest, APropertyHighlightsItsVariableAndItsLinkTargets)
{
    auto bound = BoundText(&project);
    {
        // Port 0 is linked to port 3 by index and port 1 to an attribute by address, the two forms
        // of link target that the highlight must resolve.
        LinkRecord& byIndex = PortLink(*bound, 0);
        byIndex.unit = bound.get();
        byIndex.byIndex = true;
        byIndex.index = 3;
        UnitAttr attr;
        attr.name = "Shade";
        bound->m_attrList.push_back(std::move(attr));
        LinkRecord& toAttr = PortLink(*bound, 1);
        toAttr.unit = bound.get();
        toAttr.attr = &bound->m_attrList.front();
    }
    auto floated = FloatedGroup();
    Run({bound.get(), floated.get()}, [&](D& dlg) {
        // The ports are the second section here, since the contained variable takes the first.
        const TreeItem ports = Item(dlg, {0, 1});
        Choose(dlg, dlg.m_tree.Tree()->GetChild(ports, CUnitText::kPortValue));
        // List 2 marks the variable a property is bound to, list 3 the targets of its links.
        EXPECT_EQ(dlg.m_tree.ColorItems(2), std::vector<TreeItem>{Item(dlg, {0, 0, 0})});
        EXPECT_TRUE(dlg.m_tree.ColorItems(3).empty());

        Choose(dlg, dlg.m_tree.Tree()->GetChild(ports, 0));
        // Each selection replaces the highlights of the one before: the variable marked a moment
        // ago is no longer in list 2.
        EXPECT_TRUE(dlg.m_tree.ColorItems(2).empty());
        EXPECT_EQ(dlg.m_tree.ColorItems(3), std::vector<TreeItem>{dlg.m_tree.Tree()->GetChild(ports, 3)});

        Choose(dlg, dlg.m_tree.Tree()->GetChild(ports, 1));
        EXPECT_EQ(dlg.m_tree.ColorItems(3), std::vector<TreeItem>{Item(dlg, {0, 2, 0})});

        // The group's attribute: its link's target, the text's fore colour port.
        Choose(dlg, Item(dlg, {1, 2, 0}));
        // Read the path as the second root, its "Self Unit", the first member, that member's "Self
        // Property" and the port.
        EXPECT_EQ(dlg.m_tree.ColorItems(3), std::vector<TreeItem>{Item(dlg, {1, 0, 0, 0, CUnitText::kPortFore})});
        EXPECT_TRUE(dlg.m_tree.ColorItems(2).empty());
    });
}

TEST_F(DlgUnitAdvanceTest, ALinkThatLeavesTheTreeHighlightsNothing)
{
    auto outside = Text("Outside");
    auto text = Text("T");
    Run({text.get()}, [&](D& dlg) {
        // The link is set on the copy after the tree is built, because the target is not among the
        // parts given to Run.
        LinkRecord& link = PortLink(*dlg.m_units.front(), 1);
        link.unit = outside.get();
        link.byIndex = true;
        // Port 0 exists in every text part, so an empty list comes from the part being absent from
        // the tree and not from a bad index.
        link.index = 0;
        Choose(dlg, Item(dlg, {0, 0, 1}));
        EXPECT_TRUE(dlg.m_tree.ColorItems(3).empty());
        EXPECT_TRUE(dlg.m_tree.ColorItems(2).empty());
        // Cleared before the dialog closes, so that the copy no longer refers to a part outside
        // the dialog.
        link.Clear();
    });
}

// ---- Two-step operations ---------------------------------------------------------

TEST_F(DlgUnitAdvanceTest, PropertyLinkWaitsForAValidTargetAndCancelReturnsToTheOffers)
{
    auto text = Text("T");
    auto other = Text("O");
    Run({text.get(), other.get()}, [&](D& dlg) {
        const TreeItem ports = Item(dlg, {0, 0});
        const TreeItem source = dlg.m_tree.Tree()->GetChild(ports, 0);
        Choose(dlg, source);
        Press(dlg, "Property Link");
        // The value shifted by kPendingLink is the step: 1 waits for a target, 2 has a valid one
        // selected, and 0 means that no operation is running.
        EXPECT_EQ(dlg.m_wPending, 1 << D::kPendingLink);
        // The source has to be remembered, as the selection now moves on to look for the target.
        EXPECT_EQ(dlg.m_hSource, source);
        EXPECT_EQ(Buttons(dlg), (std::vector<std::string>{"Affirm Link", "Cancel Link"}));
        // The first button carries "Affirm Link" and stays disabled until a target fits. The
        // second, 1235, carries "Cancel Link" and works throughout.
        EXPECT_FALSE(dlg.GetControl(1233)->IsEnabled());
        EXPECT_TRUE(dlg.GetControl(1235)->IsEnabled());
        // Neither OK nor Cancel can end the dialog while the operation is half done.
        EXPECT_FALSE(dlg.GetControl(kIdOk)->IsEnabled());
        EXPECT_FALSE(dlg.GetControl(kIdCancel)->IsEnabled());
        EXPECT_TRUE(dlg.m_dwOffered & D::kPortSource);

        Choose(dlg, dlg.m_tree.Tree()->GetChild(ports, 2)); // another port of the same part
        EXPECT_EQ(dlg.m_wPending, 2 << D::kPendingLink);
        EXPECT_TRUE(dlg.GetControl(1233)->IsEnabled());
        Choose(dlg, Item(dlg, {1, 0, 2})); // a port of another part
        // Validity is judged anew at each selection, so the state falls back from 2 to 1 and a
        // target accepted earlier does not count.
        EXPECT_EQ(dlg.m_wPending, 1 << D::kPendingLink);
        EXPECT_FALSE(dlg.GetControl(1233)->IsEnabled());
        Choose(dlg, Item(dlg, {0})); // the part item
        EXPECT_FALSE(dlg.GetControl(1233)->IsEnabled());
        EXPECT_FALSE(dlg.GetControl(kIdOk)->IsEnabled());

        Press(dlg, "Cancel Link");
        EXPECT_EQ(dlg.m_wPending, 0);
        EXPECT_FALSE(dlg.m_hSource);
        // The offers belong to the item selected now, the part item, and not to the port where the
        // link was started.
        EXPECT_EQ(Buttons(dlg), (std::vector<std::string>{"Insert Unit", "Unit Name", "Unit Property"}));
        // The first button now carries "Insert Unit", so the disabled state left from the waiting
        // step must be lifted.
        EXPECT_TRUE(dlg.GetControl(1233)->IsEnabled());
        EXPECT_TRUE(dlg.GetControl(kIdOk)->IsEnabled());
        EXPECT_TRUE(dlg.GetControl(kIdCancel)->IsEnabled());
    });
}

// ---- Simple operations -----------------------------------------------------------

TEST_F(DlgUnitAdvanceTest, MoveUpAndDownReorderTheMembersAndTheirItems)
{
    auto group = ThreeMembers();
    // C gets a contained part, so that moving it later also moves a subtree.
    group->m_memberList.back()->AppendAttached(Text("Inner"));
    const auto names = [](CUnit& g) {
        std::string s;
        for (auto& m : g.m_memberList)
            s += m->m_strName;
        return s;
    };
    Run({group.get()}, [&](D& dlg) {
        CUnit& copy = *dlg.m_units.front();
        const TreeItem section = Item(dlg, {0, 0});
        Choose(dlg, dlg.m_tree.Tree()->GetChild(section, 1));
        Press(dlg, "Move Up");
        EXPECT_EQ(names(copy), "BAC");
        EXPECT_EQ(ChildTexts(dlg, section), (std::vector<std::string>{"B", "A", "C"}));
        // The handles are fetched again by position after a move, since the moved item need not
        // keep its old handle.
        TreeItem moved = dlg.m_tree.Tree()->GetSelected();
        EXPECT_EQ(moved, dlg.m_tree.Tree()->GetChild(section, 0));
        EXPECT_EQ(DataOf<CUnit>(dlg, moved), Member(copy, 0));
        EXPECT_TRUE(dlg.m_tree.InColorList(0, moved));
        // B is now the first member, so "Move Up" has gone and the other offers close up.
        EXPECT_EQ(Buttons(dlg), (std::vector<std::string>{"Move Down", "Delete Unit", "Unit Name", "Unit Property"}));

        Choose(dlg, dlg.m_tree.Tree()->GetChild(section, 1)); // A
        Press(dlg, "Move Down");
        // A went from index 1 to 2, which turns BAC into BCA. C is then at index 1 for the last
        // move, giving CBA.
        EXPECT_EQ(names(copy), "BCA");
        EXPECT_EQ(ChildTexts(dlg, section), (std::vector<std::string>{"B", "C", "A"}));
        EXPECT_EQ(dlg.m_tree.Tree()->GetSelected(), dlg.m_tree.Tree()->GetChild(section, 2));

        // C, with its contained part, moves up to the front: its children go along.
        Choose(dlg, dlg.m_tree.Tree()->GetChild(section, 1));
        Press(dlg, "Move Up");
        EXPECT_EQ(names(copy), "CBA");
        moved = dlg.m_tree.Tree()->GetChild(section, 0);
        EXPECT_EQ(ChildTexts(dlg, moved), (std::vector<std::string>{"Contain Unit", "Self Property"}));
        const TreeItem inner = dlg.m_tree.Tree()->GetChild(dlg.m_tree.Tree()->GetChild(moved, 0), 0);
        EXPECT_EQ(TextOf(dlg, inner), "Inner");
        EXPECT_TRUE(dlg.m_tree.InColorList(0, inner));
        // The five are the group, C, B, A and Inner. A stale handle or a lost child would change
        // the count.
        EXPECT_EQ(dlg.m_tree.ColorItems(0).size(), 5u); // the old items are gone from the list
        EXPECT_EQ(DataOf<CUnit>(dlg, inner), Attached(*Member(copy, 0), 0));
    });
    EXPECT_EQ(names(*group), "ABC"); // the original is untouched
}

TEST_F(DlgUnitAdvanceTest, UnitNameSetsTheNameAndKeepsTheItemTextForAnEmptyOne)
{
    auto text = Text("Old");
    Run({text.get()}, [&](D& dlg) {
        Choose(dlg, Item(dlg, {0}));
        // The answer is queued before the button is pressed, because Press returns after the modal
        // dialog has closed.
        script.ThenDialog([&](Dialog& edit) {
            EXPECT_EQ(edit.GetItemText(CDlgEdit::kIdContent), "Old");
            SetText(edit, CDlgEdit::kIdContent, "\xE6\xB3\xB5");
            edit.PressOK();
        });
        Press(dlg, "Unit Name");
        // The name typed as UTF-8 is stored as GBK, while the item keeps showing UTF-8.
        EXPECT_EQ(dlg.m_units.front()->m_strName, "\xB1\xC3");
        EXPECT_EQ(TextOf(dlg, Item(dlg, {0})), "\xE6\xB3\xB5");

        script.ThenDialog([&](Dialog& edit) {
            SetText(edit, CDlgEdit::kIdContent, "");
            edit.PressOK();
        });
        Press(dlg, "Unit Name");
        EXPECT_EQ(dlg.m_units.front()->m_strName, "");
        // Name and label may differ from here on: the stored name is empty while the item still
        // shows the last text, so a part without a name stays recognisable in the tree.
        EXPECT_EQ(TextOf(dlg, Item(dlg, {0})), "\xE6\xB3\xB5");

        script.ThenCancel();
        Press(dlg, "Unit Name");
        // Cancel leaves the name as the previous dialog set it, here empty.
        EXPECT_EQ(dlg.m_units.front()->m_strName, "");
        EXPECT_EQ(Buttons(dlg), kPartOnly);
    });
    // The cancelled input counts as well: the editor itself, then three name dialogs.
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"Advance", "Input", "Input", "Input"}));
}

TEST_F(DlgUnitAdvanceTest, ModifyNameAcceptsAnEmptyAndARepeatedName)
{
    auto text = AttrFixture("", false, &project);
    UnitAttr second;
    second.name = "Other";
    text->m_attrList.push_back(second);
    Run({text.get()}, [&](D& dlg) {
        const TreeItem first = Item(dlg, {0, 1, 0});
        Choose(dlg, first);
        // First the empty name, then one the second attribute already has.
        for (const std::string name : {"", "Other"}) {
            script.ThenDialog([&](Dialog& edit) {
                SetText(edit, CDlgEdit::kIdContent, name);
                edit.PressOK();
            });
            Press(dlg, "Modify Name");
            EXPECT_EQ(dlg.m_units.front()->m_attrList.front().name, name);
            // Unlike a part, an attribute with an empty name gets an empty item text.
            EXPECT_EQ(TextOf(dlg, first), name);
        }
        // The rename goes by the selected item, so the attribute that shares the name is not
        // touched.
        EXPECT_EQ(dlg.m_units.front()->m_attrList.back().name, "Other");
    });
}

TEST_F(DlgUnitAdvanceTest, UnitPropertyShowsThePartsSheetOverTheDialog)
{
    auto group = FloatedGroup();
    // Declared outside, because the value can be seen only while the sheet is open and is checked
    // after it has closed.
    void* parentDuringSheet = nullptr;
    Run({group.get()}, [&](D& dlg) {
        Choose(dlg, Item(dlg, {0}));
        script.ThenSheet([&](PropertySheet& sheet) {
            parentDuringSheet = project.plugins.parentWindow;
            sheet.PressCancel();
        });
        Press(dlg, "Unit Property");
        // The cast to Window* fixes which base address is compared, as a pointer to a derived
        // class may differ from one to its base.
        EXPECT_EQ(parentDuringSheet, static_cast<Window*>(&dlg));
        // The parent window is set for the duration of the sheet and must not stay behind pointing
        // at this dialog.
        EXPECT_EQ(project.plugins.parentWindow, nullptr);
        EXPECT_EQ(Buttons(dlg), kPartOnly);
    });
}

// ---- Painting and layout -------------------------------------------------------------

void ExpandAll(TreeView& tree, TreeItem item)
{
    // The item passed in is not expanded itself, just what lies below it. The test therefore
    // starts from the empty item to open the whole tree.
    for (int i = 0; i < tree.GetChildCount(item); ++i) {
        const TreeItem child = tree.GetChild(item, i);
        tree.Expand(child);
        ExpandAll(tree, child);
    }
}

TEST_F(DlgUnitAdvanceTest, ThePaintedTreeShowsTheListedItemsInTheirColours)
{
    auto bound = BoundText(&project);
    Run({bound.get()}, [&](D& dlg) {
        TreeView& tree = *dlg.m_tree.Tree();
        // The window is made tall enough to show the expanded rows, since the pixels are counted
        // inside the items' text rectangles.
        dlg.SetWindowRect({0, 0, 700, 700});
        ExpandAll(tree, {});
        const TreeItem root = Item(dlg, {0});
        const TreeItem read = Item(dlg, {0, 0, 0});
        const TreeItem port = Item(dlg, {0, 1, CUnitText::kPortValue});
        tree.Select(root); // out of the way for the first picture
        Choose(dlg, port);
        // Lets the pending painting happen before the picture is taken.
        Pump();
        const Bitmap shown = ShownPicture(tree);
        const auto count = [&](TreeItem item, ColorRef c) { return CountPixels(shown, c, tree.GetItemTextRect(item)); };
        // An empty rectangle would make the zero counts below pass without proving anything.
        ASSERT_GT(tree.GetItemTextRect(root).Height(), 0);
        EXPECT_GT(count(root, D::kColors[0]), 0);
        // The variable is a part item (list 0) and highlighted (list 2): the later list wins.
        EXPECT_GT(count(read, D::kColors[2]), 0);
        EXPECT_EQ(count(read, D::kColors[0]), 0);
        // The selected item keeps the selection look.
        for (ColorRef c : D::kColors)
            EXPECT_EQ(count(port, c), 0);
        EXPECT_EQ(count(Item(dlg, {0, 1}), D::kColors[0]), 0); // a section is in no list

        // Selected, a part item loses its colour.
        Choose(dlg, root);
        Pump();
        const Bitmap again = ShownPicture(tree);
        EXPECT_EQ(CountPixels(again, D::kColors[0], tree.GetItemTextRect(root)), 0);
        // With the port no longer selected, the variable leaves list 2 and its colour from list 0
        // shows again.
        EXPECT_EQ(CountPixels(again, D::kColors[2], tree.GetItemTextRect(read)), 0);
        EXPECT_GT(CountPixels(again, D::kColors[0], tree.GetItemTextRect(read)), 0);
    });
}

TEST_F(DlgUnitAdvanceTest, ColourListsTakeItemsOnlyOnceTheyHaveTheirColour)
{
    auto text = Text();
    Run({text.get()}, [&](D& dlg) {
        const TreeItem root = Item(dlg, {0});
        const TreeItem section = Item(dlg, {0, 0});
        // A second colour tree on the same control, with no colours set, as the dialog gives its
        // own lists their colours at once.
        CColorTreeCtrl fresh;
        ASSERT_TRUE(fresh.SubclassDlgItem(D::kIdTree, dlg));
        fresh.AddColorItem(0, root); // no colour yet
        EXPECT_TRUE(fresh.ColorItems(0).empty());
        fresh.SetColor(0, Rgb(1, 2, 3));
        fresh.AddColorItem(0, root);
        fresh.RemoveColorItem(0, section); // not in the list: ignored
        EXPECT_EQ(fresh.ColorItems(0), std::vector<TreeItem>{root});
        fresh.ClearColorList(0);
        EXPECT_TRUE(fresh.ColorItems(0).empty());
        // Clearing removes the items and keeps the colour, so the list can be filled again without
        // another SetColor.
        EXPECT_EQ(fresh.ListColor(0), Rgb(1, 2, 3));
        fresh.AddColorItem(4, root); // no such list
        // The lists run from 0 to 3. An index beyond them is ignored when adding and has no colour
        // when asked.
        EXPECT_EQ(fresh.ListColor(4), std::nullopt);

        // The dialog's lists have their colours from the start; list 1 stays empty.
        for (int list = 0; list < 4; ++list)
            EXPECT_EQ(dlg.m_tree.ListColor(list), D::kColors[list]);
        EXPECT_TRUE(dlg.m_tree.ColorItems(1).empty());
        // A deleted item leaves every list.
        dlg.m_tree.AddColorItem(3, section);
        dlg.m_tree.DeleteItem(root);
        EXPECT_TRUE(dlg.m_tree.ColorItems(0).empty());
        EXPECT_TRUE(dlg.m_tree.ColorItems(3).empty());
        dlg.m_units.clear(); // its part goes with it, as the tree no longer shows it
    });
}

TEST_F(DlgUnitAdvanceTest, AfterAResizeTheControlsStandWhereTheLayoutPutsThem)
{
    auto text = Text();
    Run({text.get()}, [&](D& dlg) {
        ASSERT_TRUE(dlg.IsResizable());
        // Left and top stay as they are, so only the size changes.
        dlg.SetWindowRect({dlg.GetWindowRect().left, dlg.GetWindowRect().top, dlg.GetWindowRect().left + 640,
                           dlg.GetWindowRect().top + 420});
        const Rect client = dlg.GetClientRect();
        // The tree keeps a margin of 5 and leaves the right side to the buttons: it ends at client
        // width - 145, 15 short of their left edge at width - 130.
        EXPECT_EQ(dlg.GetControl(D::kIdTree)->GetRect(), (Rect{5, 5, 5 + client.Width() - 150, 5 + client.Height() - 10}));
        const int ids[] = {1233, 1235, 1237, 1238, 1239, kIdOk, kIdCancel};
        for (int i = 0; i < 7; ++i) {
            const Rect r = dlg.GetControl(ids[i])->GetRect();
            EXPECT_EQ(r.left, client.Width() - 130) << ids[i];
            // The seven buttons stand 40 apart, from 20 for the first to 260 for Cancel. Hidden
            // ones keep their place in the column.
            EXPECT_EQ(r.top, 20 + 40 * i) << ids[i];
            EXPECT_GT(r.Width(), 0);
        }
    });
}

TEST_F(DlgUnitAdvanceTest, TheWindowPlaceIsRememberedAndAPlaceOffTheScreensIsNotUsed)
{
    auto text = Text();
    const std::string optionDat = programDir / "Option.dat";
    // The place the dialog takes before the test has set one. It is the expected fallback for each
    // unusable entry below.
    Rect first;
    Run({text.get()}, [&](D& dlg) {
        first = dlg.GetWindowRect();
        // The place is stored when the dialog ends, even though this run ends with Cancel.
        dlg.SetWindowRect({30, 40, 30 + 600, 40 + 380});
    });
    const platform::IniFile ini(optionDat);
    EXPECT_EQ(ini.GetString("Position", "Advance_X"), "30");
    EXPECT_EQ(ini.GetString("Position", "Advance_Y"), "40");
    EXPECT_EQ(ini.GetString("Position", "Advance_W"), "600");
    EXPECT_EQ(ini.GetString("Position", "Advance_H"), "380");
    Run({text.get()}, [&](D& dlg) { EXPECT_EQ(dlg.GetWindowRect(), (Rect{30, 40, 630, 420})); });

    // Each row breaks one condition: a position no screen covers, a width of 0, a negative height,
    // and the pair -1, -1 that stands for nothing stored.
    const struct {
        const char* what;
        int x, y, w, h;
    } unusable[] = {{"off every screen", 20000, 20000, 600, 380},
                    {"no width", 30, 40, 0, 380},
                    {"no height", 30, 40, 600, -5},
                    {"never stored", -1, -1, 600, 380}};
    for (const auto& u : unusable) {
        SCOPED_TRACE(u.what);
        // All four values are written again for each row, because the run before it stored its own
        // place on closing.
        platform::IniFile place(optionDat);
        place.SetString("Position", "Advance_X", std::to_string(u.x));
        place.SetString("Position", "Advance_Y", std::to_string(u.y));
        place.SetString("Position", "Advance_W", std::to_string(u.w));
        place.SetString("Position", "Advance_H", std::to_string(u.h));
        // The dialog reads the file and not this object, so the values must be saved before Run.
        ASSERT_TRUE(place.Save(optionDat));
        Run({text.get()}, [&](D& dlg) { EXPECT_EQ(dlg.GetWindowRect(), first); });
    }
}

TEST_F(DlgUnitAdvanceTest, CancelDeletesTheCopiesAndLeavesTheOriginalsAlone)
{
    auto group = FloatedGroup();
    auto bound = BoundText(&project);
    // The serialised form is compared as a whole, so a change to the order, the name or the
    // attributes of the original would show.
    const std::vector<uint8_t> before = UnitToBytes(*group);
    const int result = Run({group.get(), bound.get()}, [&](D& dlg) {
        Choose(dlg, Item(dlg, {0, 0, 1}));
        Press(dlg, "Move Up");
        // Changed directly on the copy, next to the move made through the button, to cover more
        // than one kind of edit.
        dlg.m_units.front()->m_strName = "Changed";
        dlg.m_units.front()->m_attrList.clear();
    });
    EXPECT_EQ(result, result::Cancel);
    // The caller receives parts on OK alone; after Cancel there is nothing to take over.
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(UnitToBytes(*group), before);
}

TEST_F(DlgUnitAdvanceTest, OkHandsTheCopiesToTheCaller)
{
    auto group = ThreeMembers();
    const int result = Run({group.get()}, [&](D& dlg) {
        // C is at index 2 and moves to 1, so the result reads A, C, B while the original still has
        // B there.
        Choose(dlg, Item(dlg, {0, 0, 2}));
        Press(dlg, "Move Up");
    }, true);
    EXPECT_EQ(result, result::Ok);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Member(*results.front(), 1)->m_strName, "C");
    EXPECT_EQ(Member(*group, 1)->m_strName, "B");
}

// A plain TEST without the fixture, so it loads the language resources and creates its own script
// before the dialog opens.
TEST(DlgEdit, TheTextIsExchangedAsTyped)
{
    ASSERT_EQ(UseLanguageResources(VELT_BIN_DIR), "");
    ModalScript script;
    CDlgEdit edit;
    // The member goes both ways: it fills the field when the dialog opens and takes the field's
    // text on OK.
    edit.m_strContent = "before";
    script.ThenDialog([](Dialog& d) {
        EXPECT_EQ(d.GetItemText(CDlgEdit::kIdContent), "before");
        // The blanks on both sides would reveal any trimming on the way back.
        SetText(d, CDlgEdit::kIdContent, "  after  ");
        d.PressOK();
    });
    EXPECT_EQ(edit.DoModal(), result::Ok);
    EXPECT_EQ(edit.m_strContent, "  after  ");
    EXPECT_EQ(script.Captions(), std::vector<std::string>{"Input"});
}

} // namespace
