// The composite-part editor's restructuring operations, each driven through
// the dialog (select, button, target, Affirm) on fixture composites, with
// the parts and the tree checked afterwards; the results of OK saved and
// read back whole.
#include "AdvanceFixture.h"
#include "editor/model/UnitServices.h"
#include "platform/DebugReport.h"

using namespace advance_test;
using namespace platform::gui;
using namespace platform::gui::testing;

namespace {

// Tree positions are written as paths of child indexes: {0, 1, 0} is the first child of the second
// section of the first root. An operation can move roots and add or remove sections, so each path
// is meant for the tree as it stands at that moment.
class DlgUnitAdvanceOpsTest : public AdvanceTest {
protected:
    // Selects `source`, presses `button`; with a target, selects it and
    // presses the Affirm button.
    static void Do(D& dlg, std::initializer_list<int> source, const std::string& button,
                   std::initializer_list<int> target = {})
    {
        Choose(dlg, Item(dlg, source));
        Press(dlg, button);
        // Without a target the button has either done its work already, as Delete Unit does, or
        // left an operation waiting for a target, which the caller then completes or cancels.
        if (target.size() == 0)
            return;
        Choose(dlg, Item(dlg, target));
        // A failure here leaves this helper but not the test, so the checks after the call still
        // run.
        ASSERT_TRUE(dlg.GetControl(D::kActionButtons[0])->IsEnabled()) << button << ": no valid target";
        Click(dlg, D::kActionButtons[0]);
        // Zero means that no operation is left waiting, so the next Do starts from a clean state.
        EXPECT_EQ(dlg.m_wPending, 0);
    }
    static TreeItem Selected(D& dlg) { return dlg.m_tree.Tree()->GetSelected(); }
    // An empty item stands for the level above the roots, so its children are the roots
    // themselves.
    static int Roots(D& dlg) { return dlg.m_tree.Tree()->GetChildCount({}); }
    static CUnit* Unit(D& dlg, size_t i) { return CUnit::UnitAt(dlg.m_units, i); }
    static UnitAttr* AttrOf(CUnit& unit, size_t i) { return unit.AttrAt(i); }
    // Appends an attribute with no links and no binding of its own, and returns the stored one so
    // that a test can go on to fill it.
    static UnitAttr& AddAttr(CUnit& unit, const std::string& name, int value = 0)
    {
        UnitAttr attr;
        attr.name = name;
        attr.value = value;
        unit.m_attrList.push_back(std::move(attr));
        return unit.m_attrList.back();
    }
};

TEST_F(DlgUnitAdvanceOpsTest, InsertUnitPutsARootIntoAnotherPartsSelfUnit)
{
    auto a = Text("A");
    a->AppendAttached(Text("Inner"));
    auto group = Group("G");
    group->AppendMember(Text("T"));
    Run({a.get(), group.get()}, [&](D& dlg) {
        // The part is remembered before the move and compared by address afterwards: the insertion
        // has to move the object itself, not a copy.
        CUnit* inserted = Unit(dlg, 0);
        // The target {1} is the group. Once A has left the roots the group is root 0, which is why
        // the paths below begin with 0.
        Do(dlg, {0}, "Insert Unit", {1});
        ASSERT_EQ(dlg.m_units.size(), 1u);
        CUnit* g = Unit(dlg, 0);
        EXPECT_EQ(g->m_memberList.size(), 2u);
        EXPECT_EQ(Member(*g, 1), inserted);
        EXPECT_EQ(Roots(dlg), 1);
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 0})), (std::vector<std::string>{"T", "A"}));
        // {0, 0, 1} reads: the group, its "Self Unit" section, the second member. The moved part
        // must stay selected at its new place.
        EXPECT_EQ(Selected(dlg), Item(dlg, {0, 0, 1}));
        EXPECT_EQ(DataOf<CUnit>(dlg, Selected(dlg)), inserted);
        EXPECT_TRUE(dlg.m_tree.InColorList(0, Selected(dlg)));
        EXPECT_EQ(TextOf(dlg, Item(dlg, {0, 0, 1, 0, 0})), "Inner"); // its children came along
        EXPECT_TRUE(dlg.m_tree.InColorList(0, Item(dlg, {0, 0, 1, 0, 0})));
        // The tree holds four parts, G, T, A and Inner. Four entries mean that the move neither
        // lost one nor left the items of the old place in the list.
        EXPECT_EQ(dlg.m_tree.ColorItems(0).size(), 4u);
    });
}

TEST_F(DlgUnitAdvanceOpsTest, InsertUnitMakesTheSelfUnitSectionWhenTheTargetHasNone)
{
    auto a = Text("A"), b = Text("B");
    auto group = Group("G");
    group->AppendMember(Text("T"));
    Run({a.get(), b.get(), group.get()}, [&](D& dlg) {
        // The path counts the roots before the move, with the group third. After A has gone the
        // group is second, so the lines below reach it as 1.
        Do(dlg, {0}, "Insert Unit", {2, 0, 0}); // into the group's member T
        CUnit* t = Member(*Unit(dlg, 1), 0);
        ASSERT_EQ(t->m_memberList.size(), 1u);
        EXPECT_EQ(Member(*t, 0)->m_strName, "A");
        // A section made during editing is added after the existing ones, so "Self Unit" follows
        // "Self Property" here, although a tree built with members shows it first.
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {1, 0, 0})), (std::vector<std::string>{"Self Property", "Self Unit"}));
        EXPECT_EQ(Roots(dlg), 2);
        // A root's own tree is no target.
        Choose(dlg, Item(dlg, {1}));
        Press(dlg, "Insert Unit");
        // The root itself, its member T, and A inside T. Accepting one of them would put a part
        // into its own subtree.
        for (auto path : {std::vector<int>{1}, std::vector<int>{1, 0, 0}, std::vector<int>{1, 0, 0, 1, 0}}) {
            TreeItem item;
            for (int i : path)
                item = dlg.m_tree.Tree()->GetChild(item, i);
            Choose(dlg, item);
            EXPECT_FALSE(dlg.GetControl(1233)->IsEnabled());
        }
        // The other root, B, is a valid target, so the refusals above come from the choice of item
        // and not from a button that stays disabled.
        Choose(dlg, Item(dlg, {0}));
        EXPECT_TRUE(dlg.GetControl(1233)->IsEnabled());
        // Ends the waiting operation without a change before the dialog closes.
        Press(dlg, "Cancel Insert");
    });
}

TEST_F(DlgUnitAdvanceOpsTest, DeleteUnitTakesAPartOutToTheRootsAndRemovesAnEmptiedSection)
{
    auto group = Group("G");
    // With a contained part and members, the sections are "Contain Unit", "Self Unit" and "Self
    // Property", so {0, 1, 0} is A.
    group->AppendMember(Text("A"));
    group->AppendMember(Text("B"));
    group->AppendAttached(Text("C"));
    Run({group.get()}, [&](D& dlg) {
        CUnit* g = Unit(dlg, 0);
        CUnit* a = Member(*g, 0);
        Do(dlg, {0, 1, 0}, "Delete Unit");
        EXPECT_EQ(g->m_memberList.size(), 1u);
        // The same object is now at the end of the unit list; ownership passed from the group to
        // the dialog.
        EXPECT_EQ(Unit(dlg, 1), a);
        EXPECT_EQ(Roots(dlg), 2);
        EXPECT_EQ(Selected(dlg), Item(dlg, {1}));
        EXPECT_EQ(TextOf(dlg, Selected(dlg)), "A");
        EXPECT_TRUE(dlg.m_tree.InColorList(0, Selected(dlg)));
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 1})), std::vector<std::string>{"B"});

        // The same path now means B, which moved up when A left. It is the last member, so the
        // "Self Unit" section goes with it.
        Do(dlg, {0, 1, 0}, "Delete Unit");
        EXPECT_TRUE(g->m_memberList.empty());
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0})), (std::vector<std::string>{"Contain Unit", "Self Property"}));

        Do(dlg, {0, 0, 0}, "Delete Unit"); // a contained part leaves the attached list
        EXPECT_TRUE(g->m_attachList.empty());
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0})), std::vector<std::string>{"Self Property"});
        // G, A, B and C: each part taken out is appended, which puts C at root 3.
        EXPECT_EQ(dlg.m_units.size(), 4u);
        EXPECT_EQ(TextOf(dlg, Item(dlg, {3})), "C");
    });
}

TEST_F(DlgUnitAdvanceOpsTest, PropertyContainBindsARootAsTheVariableOfAPortAndOfAnAttribute)
{
    auto text = Text("T");
    AddAttr(*text, "Size");
    auto read = std::make_unique<CUnitVarRead>(&project);
    auto second = std::make_unique<CUnitVarRead>(&project);
    // The pointers to the dialog's parts are fetched before the first operation, because root
    // indexes shift when a variable is taken in.
    Run({text.get(), read.get(), second.get()}, [&](D& dlg) {
        CUnit* t = Unit(dlg, 0);
        CUnit* r = Unit(dlg, 1);
        CUnit* s = Unit(dlg, 2);
        Do(dlg, {0, 0, CUnitText::kPortValue}, "Property Contain", {1});
        EXPECT_EQ(PortLink(*t, CUnitText::kPortValue).var, r);
        // The binding moves the variable from the roots into the attached list of the part, which
        // then owns it; the port keeps a plain pointer.
        EXPECT_EQ(Attached(*t, 0), r);
        EXPECT_EQ(dlg.m_units.size(), 2u);
        // The new "Contain Unit" section is added last, so "Self Property" and "Float Property"
        // keep their positions 0 and 1 and the paths used below remain right.
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0})),
                  (std::vector<std::string>{"Self Property", "Float Property", "Contain Unit"}));
        EXPECT_EQ(DataOf<CUnit>(dlg, Item(dlg, {0, 2, 0})), r);
        EXPECT_TRUE(dlg.m_tree.InColorList(0, Item(dlg, {0, 2, 0})));
        // The port now shows its variable.
        Choose(dlg, Item(dlg, {0, 0, CUnitText::kPortValue}));
        // A bound port offers nothing but the undoing of its binding, so a second variable cannot
        // be put over the first.
        EXPECT_EQ(Buttons(dlg), std::vector<std::string>{"Delete Contain"});
        // List 2 marks the variable that the selected port is bound to, here the part inside the
        // new section.
        EXPECT_EQ(dlg.m_tree.ColorItems(2), std::vector<TreeItem>{Item(dlg, {0, 2, 0})});

        // Root 1 is now the second variable, since the first has left the roots. The source {0, 1,
        // 0} is the attribute "Size", whose own binding is set instead of a port's.
        Do(dlg, {0, 1, 0}, "Property Contain", {1});
        EXPECT_EQ(AttrOf(*t, 0)->own.var, s);
        EXPECT_EQ(Attached(*t, 1), s);
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 2})), (std::vector<std::string>{"READ0_(1)", "READ0_(2)"}));
        EXPECT_EQ(Roots(dlg), 1);
    });
}

// A link has two forms: to a port it stores the port's index and sets byIndex, to an attribute it
// stores the attribute's pointer and clears byIndex. In both, `unit` names the part.
TEST_F(DlgUnitAdvanceOpsTest, PropertyLinkLinksPortsAndAttributesWithinTheirPart)
{
    auto text = Text("T");
    AddAttr(*text, "Size");
    AddAttr(*text, "Other");
    Run({text.get()}, [&](D& dlg) {
        CUnit* t = Unit(dlg, 0);
        const int ports = t->GetPortCount();
        Do(dlg, {0, 0, 0}, "Property Link", {0, 0, 3}); // port to port: by index
        LinkRecord& byIndex = PortLink(*t, 0);
        EXPECT_EQ(byIndex.unit, t);
        EXPECT_TRUE(byIndex.byIndex);
        EXPECT_EQ(byIndex.index, 3);
        EXPECT_EQ(byIndex.var, nullptr);

        Do(dlg, {0, 0, 1}, "Property Link", {0, 1, 1}); // port to attribute: by position
        LinkRecord& toAttr = PortLink(*t, 1);
        EXPECT_EQ(toAttr.unit, t);
        EXPECT_FALSE(toAttr.byIndex);
        EXPECT_EQ(toAttr.attr, AttrOf(*t, 1));
        EXPECT_EQ(toAttr.index, -1); // left as it was

        Do(dlg, {0, 1, 0}, "Property Link", {0, 0, 2}); // attribute to port
        EXPECT_EQ(AttrOf(*t, 0)->own.unit, t);
        EXPECT_TRUE(AttrOf(*t, 0)->own.byIndex);
        EXPECT_EQ(AttrOf(*t, 0)->own.index, 2);
        // A linked source offers "Delete Link" in place of "Property Link", so the old link has to
        // go before a new one can be made.
        Do(dlg, {0, 1, 0}, "Delete Link");
        Do(dlg, {0, 1, 0}, "Property Link", {0, 1, 1}); // attribute to attribute: number = ports + 1
        EXPECT_EQ(AttrOf(*t, 0)->own.attr, AttrOf(*t, 1));
        EXPECT_FALSE(AttrOf(*t, 0)->own.byIndex);
        (void)ports;

        Choose(dlg, Item(dlg, {0, 0, 0}));
        EXPECT_EQ(Buttons(dlg), std::vector<std::string>{"Delete Link"});
        // List 3 marks the target of the selected link: port 0 was linked to port 3, and that item
        // is the one listed.
        EXPECT_EQ(dlg.m_tree.ColorItems(3), std::vector<TreeItem>{Item(dlg, {0, 0, 3})});
    });
}

TEST_F(DlgUnitAdvanceOpsTest, PropertyFloatAddsALinkOrMakesANamedAttributeOfTheContainer)
{
    auto group = FloatedGroup(); // "Panel": Pump (text), a rectangle; attribute "Ink"
    // Added before the dialog is opened, so that Pump has an attribute of its own to float further
    // down.
    UnitAttr& size = AddAttr(*Member(*group, 0), "Size", 7);
    (void)size;
    Run({group.get()}, [&](D& dlg) {
        CUnit* g = Unit(dlg, 0);
        CUnit* pump = Member(*g, 0);
        // {0, 0, 0, 0} reads: the group, "Self Unit", Pump, Pump's "Self Property". The item is
        // kept, and ports are reached as its children.
        const TreeItem pumpPorts = Item(dlg, {0, 0, 0, 0});
        // Onto the existing attribute: one more link.
        Do(dlg, {0, 0, 0, 0, CUnitText::kPortBack}, "Property Float", {0, 2, 0});
        ASSERT_EQ(g->m_attrList.size(), 1u);
        ASSERT_EQ(AttrOf(*g, 0)->links.size(), 2u);
        const AttrLink& added = AttrOf(*g, 0)->links.back();
        EXPECT_TRUE(added.isPort);
        EXPECT_EQ(added.portUnit, pump);
        // The link points at the value inside the member, not at a copy of it, so the attribute
        // follows the port.
        EXPECT_EQ(added.portValue, PortValue(*pump, CUnitText::kPortBack));

        // Onto the container's part item: a new attribute named after the owner and the port.
        Do(dlg, {0, 0, 0, 0, 0}, "Property Float", {0});
        ASSERT_EQ(g->m_attrList.size(), 2u);
        UnitAttr* made = AttrOf(*g, 1);
        // The name is the owner's name, "of" and the port's name. For a port the attribute's value
        // is the kind of port, not the coordinate itself.
        EXPECT_EQ(made->name, "PumpofHorizon Coordinate");
        EXPECT_EQ(made->value, records::PortKind::Coordinate);
        ASSERT_EQ(made->links.size(), 1u);
        // Port 0 is the horizontal coordinate, so the link must lead straight to the member's x.
        EXPECT_EQ(made->links.front().portValue, &pump->m_rect.x);
        EXPECT_FALSE(made->own.IsBound());
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 2})), (std::vector<std::string>{"Ink", "PumpofHorizon Coordinate"}));
        EXPECT_EQ(DataOf<UnitAttr>(dlg, Item(dlg, {0, 2, 1})), made);
        // Floated now: no more Property Float for it.
        Choose(dlg, dlg.m_tree.Tree()->GetChild(pumpPorts, 0));
        EXPECT_EQ(Buttons(dlg), std::vector<std::string>{"Property Link"});

        // An attribute source onto the "Float Property" section: the attribute's own value.
        Do(dlg, {0, 0, 0, 1, 0}, "Property Float", {0, 2});
        ASSERT_EQ(g->m_attrList.size(), 3u);
        EXPECT_EQ(AttrOf(*g, 2)->name, "PumpofSize");
        EXPECT_EQ(AttrOf(*g, 2)->value, 7);
        EXPECT_FALSE(AttrOf(*g, 2)->links.front().isPort);
        EXPECT_EQ(AttrOf(*g, 2)->links.front().attr, AttrOf(*pump, 0));
    });
}

TEST_F(DlgUnitAdvanceOpsTest, PropertyFloatMakesTheFloatPropertySectionWhenMissing)
{
    auto group = Group("G");
    group->AppendMember(Rectangle("R"));
    Run({group.get()}, [&](D& dlg) {
        // No target is given, so the operation stays open and the items below can be tried as
        // targets one after the other.
        Do(dlg, {0, 0, 0, 0, 1}, "Property Float");
        // These are the "Self Property" section, one of the group's ports and the rectangle
        // itself.
        for (auto path : {std::vector<int>{0, 1}, std::vector<int>{0, 1, 0}, std::vector<int>{0, 0, 0}}) {
            TreeItem item; // the container's ports and sections other than "Float Property" are no target
            for (int i : path)
                item = dlg.m_tree.Tree()->GetChild(item, i);
            Choose(dlg, item);
            EXPECT_FALSE(dlg.GetControl(1233)->IsEnabled());
        }
        Press(dlg, "Cancel Float");
    });
    // The first run was cancelled, so the same group can be used again and still has no "Float
    // Property" section.
    Run({group.get()}, [&](D& dlg) {
        Do(dlg, {0, 0, 0, 0, 1}, "Property Float", {0});
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0})),
                  (std::vector<std::string>{"Self Unit", "Self Property", "Float Property"}));
        // Port 1 of the rectangle named R gives "R", "of" and "Vertical Coordinate", set together
        // without spaces around "of".
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 2})), std::vector<std::string>{"RofVertical Coordinate"});
    });
}

TEST_F(DlgUnitAdvanceOpsTest, DeleteContainReturnsTheVariableToTheRootsAndKeepsTheSection)
{
    auto text = BoundText(&project);
    UnitAttr& attr = AddAttr(*text, "Size");
    // The attribute gets a second variable of its own. The text owns both: the one of the port
    // comes first in the attached list, this one second.
    attr.own.var = text->AppendAttached(std::make_unique<CUnitVarRead>(&project));
    Run({text.get()}, [&](D& dlg) {
        CUnit* t = Unit(dlg, 0);
        CUnit* first = Attached(*t, 0);
        CUnit* second = Attached(*t, 1);
        // With an attached part present, "Contain Unit" is section 0, so the ports are found under
        // {0, 1} and the attributes under {0, 2}.
        Do(dlg, {0, 1, CUnitText::kPortValue}, "Delete Contain");
        EXPECT_EQ(PortLink(*t, CUnitText::kPortValue).var, nullptr);
        EXPECT_EQ(t->m_attachList.size(), 1u);
        EXPECT_EQ(Unit(dlg, 1), first);
        EXPECT_EQ(DataOf<CUnit>(dlg, Item(dlg, {1})), first);
        EXPECT_TRUE(dlg.m_tree.InColorList(0, Item(dlg, {1})));

        Do(dlg, {0, 2, 0}, "Delete Contain");
        EXPECT_EQ(AttrOf(*t, 0)->own.var, nullptr);
        EXPECT_TRUE(t->m_attachList.empty());
        EXPECT_EQ(Unit(dlg, 2), second);
        // Unlike "Delete Unit", this operation leaves the emptied section in the tree. The paths
        // to ports and attributes therefore stay the same after both deletions.
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0})),
                  (std::vector<std::string>{"Contain Unit", "Self Property", "Float Property"}));
        EXPECT_EQ(dlg.m_tree.Tree()->GetChildCount(Item(dlg, {0, 0})), 0);
    });
}

TEST_F(DlgUnitAdvanceOpsTest, DeleteContainUnbindsEveryOtherUseOfTheVariable)
{
    auto text = BoundText(&project);
    CUnit* read = Attached(*text, 0);
    PortLink(*text, 0).var = read; // the same variable on two ports
    Run({text.get()}, [&](D& dlg) {
        CUnit* t = Unit(dlg, 0);
        Do(dlg, {0, 1, CUnitText::kPortValue}, "Delete Contain");
        // The variable no longer belongs to the text, so a second port still bound to it would
        // point outside its part. Clearing one use has to clear the other.
        EXPECT_EQ(PortLink(*t, 0).var, nullptr);
        // The variable reaches the roots once, although two ports used it: the text and the
        // variable make two.
        EXPECT_EQ(dlg.m_units.size(), 2u);
    });
}

TEST_F(DlgUnitAdvanceOpsTest, DeleteLinkUndoesPropertyLink)
{
    auto text = Text("T");
    AddAttr(*text, "Size");
    Run({text.get()}, [&](D& dlg) {
        CUnit* t = Unit(dlg, 0);
        Do(dlg, {0, 0, 0}, "Property Link", {0, 1, 0});
        // The port stays selected after the deletion, which is why Buttons below shows what it
        // offers now.
        Do(dlg, {0, 0, 0}, "Delete Link");
        LinkRecord& link = PortLink(*t, 0);
        EXPECT_EQ(link.unit, nullptr);
        EXPECT_EQ(link.index, -1);
        EXPECT_FALSE(link.byIndex);
        EXPECT_EQ(link.attr, AttrOf(*t, 0)); // kept, as the link leaves it
        EXPECT_EQ(Buttons(dlg), std::vector<std::string>{"Property Link"});

        Do(dlg, {0, 1, 0}, "Property Link", {0, 0, 5});
        Do(dlg, {0, 1, 0}, "Delete Link");
        EXPECT_FALSE(AttrOf(*t, 0)->own.IsBound());
        // An attribute that is free again can be linked, deleted or renamed.
        EXPECT_EQ(Buttons(dlg), (std::vector<std::string>{"Property Link", "Delete Property", "Modify Name"}));
    });
}

TEST_F(DlgUnitAdvanceOpsTest, DeletePropertyRemovesALinkAndTheLastOneRemovesTheAttribute)
{
    auto group = FloatedGroup();
    CUnit* pump = Member(*group, 0);
    // "Ink" already has a link to the fore port; this second one lets the test remove a link while
    // the attribute stays.
    AttrOf(*group, 0)->links.push_back(AttrLink::Port(pump, PortValue(*pump, CUnitText::kPortBack)));
    Run({group.get()}, [&](D& dlg) {
        CUnit* g = Unit(dlg, 0);
        const TreeItem pumpPorts = Item(dlg, {0, 0, 0, 0});
        Choose(dlg, Item(dlg, {0, 2, 0}));
        // The attribute alone does not say which link is meant, so the button waits for the port
        // whose link is to be removed.
        Press(dlg, "Delete Property");
        Choose(dlg, dlg.m_tree.Tree()->GetChild(pumpPorts, CUnitText::kPortFore + 1)); // not a link target
        EXPECT_FALSE(dlg.GetControl(1233)->IsEnabled());
        Choose(dlg, dlg.m_tree.Tree()->GetChild(pumpPorts, CUnitText::kPortBack));
        Click(dlg, 1233);
        ASSERT_EQ(g->m_attrList.size(), 1u);
        ASSERT_EQ(AttrOf(*g, 0)->links.size(), 1u);
        // Compared with the Pump inside the dialog's group, since the remaining link must lead
        // into that group's own member.
        EXPECT_EQ(AttrOf(*g, 0)->links.front().portValue, PortValue(*Member(*g, 0), CUnitText::kPortFore));

        // This is the last link. Without it the attribute goes, and with the last attribute the
        // "Float Property" section.
        Do(dlg, {0, 2, 0}, "Delete Property", {0, 0, 0, 0, CUnitText::kPortFore});
        EXPECT_TRUE(g->m_attrList.empty());
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0})), (std::vector<std::string>{"Self Unit", "Self Property"}));
    });
}

TEST_F(DlgUnitAdvanceOpsTest, AfterDeletePropertyTheLaterAttributesKeepTheirItemsAndLinks)
{
    auto group = FloatedGroup();
    CUnit* pump = Member(*group, 0);
    UnitAttr& later = AddAttr(*group, "Back");
    later.links.push_back(AttrLink::Port(pump, PortValue(*pump, CUnitText::kPortBack)));
    // A port of the group linked to the attribute that goes, and one to the one that stays.
    PortLink(*group, 0).unit = group.get();
    // Port 0 points at "Ink", which will be deleted, and port 1 at "Back", which stays, so one run
    // shows both outcomes.
    PortLink(*group, 0).attr = AttrOf(*group, 0);
    PortLink(*group, 1).unit = group.get();
    PortLink(*group, 1).attr = &later;
    Run({group.get()}, [&](D& dlg) {
        CUnit* g = Unit(dlg, 0);
        UnitAttr* back = AttrOf(*g, 1);
        // Makes sure that the link in the dialog's group leads to that group's own attribute.
        // Otherwise the cleared pointer checked below would prove nothing.
        ASSERT_EQ(PortLink(*g, 0).attr, AttrOf(*g, 0));
        Do(dlg, {0, 2, 0}, "Delete Property", {0, 0, 0, 0, CUnitText::kPortFore});
        ASSERT_EQ(g->m_attrList.size(), 1u);
        // Still the same object, now at position 0. Pointers to it in links and tree items must
        // survive the removal of the attribute before it.
        EXPECT_EQ(AttrOf(*g, 0), back);
        EXPECT_EQ(ChildTexts(dlg, Item(dlg, {0, 2})), std::vector<std::string>{"Back"});
        EXPECT_EQ(DataOf<UnitAttr>(dlg, Item(dlg, {0, 2, 0})), back);
        EXPECT_EQ(back->links.front().portValue, PortValue(*Member(*g, 0), CUnitText::kPortBack));
        // The link to the removed attribute is cleared, not left dangling; the other stays.
        EXPECT_FALSE(PortLink(*g, 0).IsBound());
        EXPECT_EQ(PortLink(*g, 0).attr, nullptr);
        EXPECT_EQ(PortLink(*g, 1).attr, back);
        // Selecting port 1 follows its link through the tree: the marked item is "Back", which has
        // moved from {0, 2, 1} to {0, 2, 0}.
        Choose(dlg, Item(dlg, {0, 1, 1}));
        EXPECT_EQ(dlg.m_tree.ColorItems(3), std::vector<TreeItem>{Item(dlg, {0, 2, 0})});
    });
}

TEST_F(DlgUnitAdvanceOpsTest, APartNotAmongTheRootsIsNotTakenTwice)
{
    auto a = Text("A"), b = Text("B");
    Run({a.get(), b.get()}, [&](D& dlg) {
        Choose(dlg, Item(dlg, {0}));
        Press(dlg, "Insert Unit");
        Choose(dlg, Item(dlg, {1}));
        // The source leaves the unit list behind the dialog's back.
        std::unique_ptr<CUnit> gone = CUnit::TakeUnit(dlg.m_units, Unit(dlg, 0));
        // Has to exist before the click so that it receives the report the failed insertion makes.
        platform::DebugReportRecorder reports;
        Click(dlg, 1233);
        EXPECT_EQ(reports.Reports().size(), 1u);
        // Unit 0 is now B, the target. It must have gained no member, and the tree must still show
        // both roots.
        EXPECT_TRUE(Unit(dlg, 0)->m_memberList.empty());
        EXPECT_EQ(Roots(dlg), 2);
        // Put back at the front, where it was. Otherwise the part would be destroyed at the end of
        // this block while its tree item still refers to it.
        dlg.m_units.push_front(std::move(gone));
    });
}

TEST_F(DlgUnitAdvanceOpsTest, TheResultsOfOkSaveAndReadBackWhole)
{
    auto group = Group("G");
    group->AppendMember(Text("Pump"))->m_rect.x = 42;
    auto read = std::make_unique<CUnitVarRead>(&project);
    // The trailing `true` closes the dialog with OK, so the edited parts arrive in `results`. The
    // three operations cover a floated port, a bound variable and a link by index.
    const int result = Run({group.get(), read.get()}, [&](D& dlg) {
        Do(dlg, {0, 0, 0, 0, 0}, "Property Float", {0});                          // x floated up
        Do(dlg, {0, 0, 0, 0, CUnitText::kPortValue}, "Property Contain", {1});     // bound to the read part
        // The path to Pump's ports still holds after the binding, because the new "Contain Unit"
        // section was added behind "Self Property".
        Do(dlg, {0, 0, 0, 0, 2}, "Property Link", {0, 0, 0, 0, 3});                // height linked to width
    }, true);
    ASSERT_EQ(result, result::Ok);
    // Two parts went in, but the read part now belongs to Pump, so one root is left.
    ASSERT_EQ(results.size(), 1u);
    CUnit& g = *results.front();
    ASSERT_EQ(g.m_attrList.size(), 1u);
    // The attribute's stored value is a kind of port; evaluating it follows the link to Pump's x
    // and gives 42.
    EXPECT_EQ(*g.EvalAttr(AttrOf(g, 0)).AsInteger(), 42);

    const std::vector<uint8_t> bytes = UnitToBytes(g);
    size_t position = 0;
    std::unique_ptr<CUnit> back = BytesToUnit(bytes, position);
    ASSERT_TRUE(back);
    // Reading must use up exactly what was written; a smaller position would mean bytes left over.
    EXPECT_EQ(position, bytes.size());
    CUnit* pump = Member(*back, 0);
    ASSERT_TRUE(pump);
    ASSERT_EQ(pump->m_attachList.size(), 1u);
    // The pointer has to be rebuilt to the variable that was read back with this Pump, not merely
    // be set.
    EXPECT_EQ(PortLink(*pump, CUnitText::kPortValue).var, Attached(*pump, 0));
    EXPECT_EQ(PortLink(*pump, 2).unit, pump);
    EXPECT_TRUE(PortLink(*pump, 2).byIndex);
    EXPECT_EQ(PortLink(*pump, 2).index, 3);
    ASSERT_EQ(back->m_attrList.size(), 1u);
    EXPECT_EQ(AttrOf(*back, 0)->name, "PumpofHorizon Coordinate");
    // The link again leads into the part read back, so the 42 below comes from its own x and not
    // from the first group.
    EXPECT_EQ(AttrOf(*back, 0)->links.front().portValue, &pump->m_rect.x);
    EXPECT_EQ(*back->EvalAttr(AttrOf(*back, 0)).AsInteger(), 42);
    // Writing the part once more gives the same bytes, which also covers fields not compared one
    // by one above.
    EXPECT_EQ(UnitToBytes(*back), bytes);
}

} // namespace
