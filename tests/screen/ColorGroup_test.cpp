// Grouping on a screen: the colour groups dialog (its candidates, moves,
// renames, buttons and owner-drawn lists) and the view's Group and UnGroup
// commands, with the animal group of a moving picture, the dialog's Cancel
// and public parts selected in two documents. The dialogs run through the
// modal hook.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/ViewScript.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/screen/DlgEdit.h"
#include "editor/screen/DlgUnitColorGroup.h"
#include "platform/DebugReport.h"
#include "platform/gui/SystemColors.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/Pixels.h"

namespace {

using D = CDlgUnitColorGroup;
using platform::gui::Dialog;
namespace gt = platform::gui::testing;

// Colours keep red in the lowest byte and blue in the third, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr ColorRef kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kGrey = 0x808080;

// The pointer leads to the part's own value: writing through it recolours the part, and it is the
// same address that AttrLink::Port keeps, so links can be compared by it. A port without a value
// yields null and a recorded failure.
int* PortValue(CUnit& unit, int port)
{
    int* value = nullptr;
    LinkRecord* link = nullptr;
    EXPECT_TRUE(unit.GetPort(port, &value, &link));
    return value;
}

// The port must exist and have a link record, because the result is dereferenced after a check
// that records a failure but does not return.
LinkRecord& PortLink(CUnit& unit, int port)
{
    int* value = nullptr;
    LinkRecord* link = nullptr;
    EXPECT_TRUE(unit.GetPort(port, &value, &link));
    return *link;
}

// The numbers of the rectangle's colour ports: its frame, then its fill.
struct ColourPorts {
    // The value -1 means that the port was not found.
    int frame = -1, fill = -1;
};
// Ports are found by their description, so the tests do not fix their numbers. It relies on the
// frame being listed before the fill and on there being exactly two colour ports; any other count
// records a failure and gives -1 for both.
ColourPorts ColourPortsOf(const CUnit& unit)
{
    std::vector<PortInfo> ports;
    unit.GetPortInfo(ports);
    std::vector<int> found;
    for (size_t i = 0; i < ports.size(); ++i)
        if (ports[i].kind == 0 && ports[i].colourValue)
            found.push_back(static_cast<int>(i));
    EXPECT_EQ(found.size(), 2u);
    return found.size() == 2 ? ColourPorts{found[0], found[1]} : ColourPorts{};
}

// The colours are written straight into the port values, so the part has its colours but no links
// and no attributes.
std::unique_ptr<CUnitPaintRect> ColouredRect(UnitRect r, ColorRef frame, ColorRef fill)
{
    auto rect = RectAt(r);
    const ColourPorts ports = ColourPortsOf(*rect);
    *PortValue(*rect, ports.frame) = static_cast<int>(frame);
    *PortValue(*rect, ports.fill) = static_cast<int>(fill);
    return rect;
}

std::string Caption(const CUnit& unit, int port)
{
    std::vector<PortInfo> ports;
    unit.GetPortInfo(ports);
    // A port of -1 turns into a huge index here, and at() throws, which fails the test at once
    // instead of reading outside the list.
    return PortCaption(ports.at(static_cast<size_t>(port)));
}

// The names come in list order, which lets a test compare the dialog's entries with the rows of
// its list box in one step.
std::vector<std::string> Names(const std::list<UnitAttr>& entries)
{
    std::vector<std::string> names;
    for (const UnitAttr& e : entries)
        names.push_back(e.name);
    return names;
}

std::vector<std::string> Items(const Dialog& d, int id)
{
    std::vector<std::string> items;
    const platform::gui::ListBox* list = d.GetList(id);
    // A control that is missing counts as an empty list, so a test that expects rows fails on the
    // comparison.
    for (int i = 0; list && i < list->GetCount(); ++i)
        items.push_back(list->GetItemText(i));
    return items;
}

bool Enabled(const Dialog& d, int id) { return d.GetControl(id)->IsEnabled(); }

// The six buttons' states: &Add, A&dd All, D&el, Del A&ll, Re&name, Rena&me.
std::vector<bool> Buttons(const Dialog& d)
{
    std::vector<bool> states;
    // The order of this list is the order of the flags in the tests: {true, true, false, false,
    // true, false} means that Add, Add All and the rename of the left list are enabled.
    for (int id : {D::kIdAdd, D::kIdAddAll, D::kIdDel, D::kIdDelAll, D::kIdRenameSub, D::kIdRenameGroup})
        states.push_back(Enabled(d, id));
    return states;
}

// TwoRectGroup fills a, b and ports for the tests of the dialog by itself. The tests that group
// through the view make their own parts and leave these members as they are.
class ColorGroupTest : public PicViewEditTest {
protected:
    static void SetUpTestSuite()
    {
        // A static function of the same name hides the base's, so the base's set-up runs only
        // through this call.
        PicViewEditTest::SetUpTestSuite();
        ASSERT_EQ(gt::UseLanguageResources(VELT_BIN_DIR), "");
        RegisterGroupParts(UnitRegistry::Global());
        RegisterMoveAnimalParts(UnitRegistry::Global());
        RegisterPictureParts(UnitRegistry::Global());
    }

    // A group holding two rectangles: a red frame and blue fill; a red
    // frame and green fill, with a colour attribute "Tone" fed by its fill
    // and an attribute of another kind.
    std::unique_ptr<CUnitGroup> TwoRectGroup()
    {
        auto group = std::make_unique<CUnitGroup>();
        // The group owns the rectangles from here on; a and b merely point at them and are valid
        // as long as the returned group lives.
        a = static_cast<CUnitPaintRect*>(group->AppendMember(ColouredRect({10, 10, 40, 30}, kRed, kBlue)));
        b = static_cast<CUnitPaintRect*>(group->AppendMember(ColouredRect({60, 10, 40, 30}, kRed, kGreen)));
        // The numbers are taken from a and used for b as well, which holds because both are of one
        // class.
        ports = ColourPortsOf(*a);
        UnitAttr tone;
        tone.name = "Tone";
        tone.links.push_back(AttrLink::Port(b, PortValue(*b, ports.fill)));
        // Tone has to be the first attribute of b, as tests reach it through front(). Its value is
        // left at the default, which marks a colour.
        b->m_attrList.push_back(std::move(tone));
        UnitAttr level;
        level.name = "Level";
        // The value 1 makes this an attribute of another kind. Its link goes to port 0, a
        // coordinate, so a candidate made from it would stand out.
        level.value = 1;
        level.links.push_back(AttrLink::Port(b, PortValue(*b, 0)));
        b->m_attrList.push_back(std::move(level));
        return group;
    }

    gt::ModalScript script;
    CUnitPaintRect* a = nullptr;
    CUnitPaintRect* b = nullptr;
    ColourPorts ports;
};

// ---- Candidates ---------------------------------------------------------------------------------

TEST_F(ColorGroupTest, CandidatesMergeOneColourAndKeepOthersApart)
{
    auto group = TwoRectGroup();
    D dialog;
    // The candidates are collected before any dialog is shown, so the lists can be checked without
    // DoModal.
    dialog.CollectColors(group.get());
    const std::string name = a->GetName();
    const std::string frame = Caption(*a, ports.frame), fill = Caption(*a, ports.fill);

    struct Expected {
        std::string name;
        ColorRef colour;
        std::vector<std::pair<CUnit*, int*>> portLinks;
        std::vector<std::pair<CUnit*, UnitAttr*>> attrLinks;
    };
    // Five sources give three candidates. The frame of a opens red and its fill opens blue; the
    // frame of b joins red, its fill opens green, and Tone, fed by that fill, joins green. The
    // order is that of the first appearance of a colour.
    const std::vector<Expected> expected = {
        // Both frames are red: one candidate, the first member's name directly followed by the second's.
        {name + frame + name + frame, kRed,
         {{a, PortValue(*a, ports.frame)}, {b, PortValue(*b, ports.frame)}}, {}},
        {name + fill, kBlue, {{a, PortValue(*a, ports.fill)}}, {}},
        // The colour attribute is merged with the port of its colour.
        {name + fill + name + "Tone", kGreen, {{b, PortValue(*b, ports.fill)}}, {{b, &b->m_attrList.front()}}},
    };
    // The count is asserted first because the loop below advances an iterator over the dialog's
    // list without looking for its end.
    ASSERT_EQ(dialog.GetSubCount(), static_cast<int>(expected.size()));
    auto it = dialog.m_subColors.begin();
    for (const Expected& e : expected) {
        const UnitAttr& entry = *it++;
        EXPECT_EQ(entry.name, e.name);
        // The value 0 is the colour kind, the same that Tone has by default.
        EXPECT_EQ(entry.value, 0);
        EXPECT_EQ(D::EntryColor(entry), e.colour) << e.name;
        // A fresh candidate is bound to nothing itself; it merely feeds its links. The five checks
        // cover the whole of its own binding.
        EXPECT_EQ(entry.own.unit, nullptr);
        EXPECT_EQ(entry.own.var, nullptr);
        EXPECT_FALSE(entry.own.byIndex);
        EXPECT_EQ(entry.own.index, -1);
        EXPECT_EQ(entry.own.attr, nullptr);
        std::vector<std::pair<CUnit*, int*>> portLinks;
        std::vector<std::pair<CUnit*, UnitAttr*>> attrLinks;
        for (const AttrLink& link : entry.links) {
            // A link is either a port or an attribute, and isPort tells which pair of its fields
            // counts. Sorting them into two lists checks the targets and their order within each
            // kind.
            if (link.isPort)
                portLinks.emplace_back(link.portUnit, link.portValue);
            else
                attrLinks.emplace_back(link.attrUnit, link.attr);
        }
        // No coordinate port and no attribute of another kind is offered.
        EXPECT_EQ(portLinks, e.portLinks) << e.name;
        EXPECT_EQ(attrLinks, e.attrLinks) << e.name;
    }
}

TEST_F(ColorGroupTest, EntryColourIsTheFirstLinkThatGivesOne)
{
    auto rect = ColouredRect({0, 0, 10, 10}, kRed, kBlue);
    const ColourPorts p = ColourPortsOf(*rect);
    UnitAttr none;
    none.name = "None";
    // The attribute must be in the part's list before it is linked, since the link keeps its
    // address there.
    rect->m_attrList.push_back(std::move(none)); // no links: no colour
    UnitAttr entry;
    EXPECT_EQ(D::EntryColor(entry), kNoColor);
    entry.links.push_back(AttrLink::Attribute(rect.get(), &rect->m_attrList.front()));
    EXPECT_EQ(D::EntryColor(entry), kNoColor);
    entry.links.push_back(AttrLink::Port(rect.get(), PortValue(*rect, p.fill)));
    entry.links.push_back(AttrLink::Port(rect.get(), PortValue(*rect, p.frame)));
    // The links are now the colourless attribute, the blue fill and the red frame. The first gives
    // nothing and is passed over, the second decides, and the red one is not reached.
    EXPECT_EQ(D::EntryColor(entry), kBlue);
}

// ---- Moves, renames and buttons -----------------------------------------------------------------

TEST_F(ColorGroupTest, MovesKeepListsAndEntriesInStepAndUpdateTheButtons)
{
    auto group = TwoRectGroup();
    D dialog;
    dialog.CollectColors(group.get());
    // The names are copied before the dialog runs, as the moves below reorder the dialog's own
    // lists. Index 0 is red, 1 is blue and 2 is green.
    const std::vector<std::string> names = Names(dialog.m_subColors);
    // The step runs inside DoModal further down, so the checks in it see the dialog while it is
    // open.
    script.ThenDialog([&](Dialog& d) {
        using B = std::vector<bool>;
        EXPECT_EQ(Items(d, D::kIdSubList), names);
        // Nothing selected: only "A&dd All" while the right list is empty.
        EXPECT_EQ(Buttons(d), (B{false, true, false, false, false, false}));
        gt::Select(d, D::kIdSubList, 1);
        EXPECT_EQ(Buttons(d), (B{true, true, false, false, true, false}));
        // The blue entry moves to the right list and the selection does not follow it, which is
        // why Add and both renames are disabled again below.
        gt::Click(d, D::kIdAdd);
        EXPECT_EQ(Items(d, D::kIdSubList), (std::vector<std::string>{names[0], names[2]}));
        EXPECT_EQ(Items(d, D::kIdGroupList), (std::vector<std::string>{names[1]}));
        EXPECT_EQ(Names(dialog.m_subColors), Items(d, D::kIdSubList));
        EXPECT_EQ(Names(dialog.m_groupColors), Items(d, D::kIdGroupList));
        // The colour travels as the item's data, which the drawing of the row needs, so it has to
        // move together with the text.
        EXPECT_EQ(static_cast<ColorRef>(d.GetList(D::kIdGroupList)->GetItemData(0)), kBlue);
        EXPECT_EQ(Buttons(d), (B{false, true, false, true, false, false}));
        gt::Select(d, D::kIdGroupList, 0);
        EXPECT_EQ(Buttons(d), (B{false, true, true, true, false, true}));
        gt::Click(d, D::kIdAddAll);
        // The moved entries are appended behind what is already there, giving blue, red, green and
        // not the order of the candidates.
        EXPECT_EQ(Items(d, D::kIdGroupList), (std::vector<std::string>{names[1], names[0], names[2]}));
        EXPECT_EQ(Names(dialog.m_groupColors), Items(d, D::kIdGroupList));
        EXPECT_TRUE(dialog.m_subColors.empty());
        EXPECT_FALSE(Enabled(d, D::kIdAddAll));
        // Index 2 is the green entry, the last one added.
        gt::Select(d, D::kIdGroupList, 2);
        gt::Click(d, D::kIdDel);
        EXPECT_EQ(Items(d, D::kIdSubList), (std::vector<std::string>{names[2]}));
        EXPECT_EQ(Names(dialog.m_subColors), Items(d, D::kIdSubList));
        gt::Click(d, D::kIdDelAll);
        // Green was already back, and blue and red follow it in the order of the right list.
        // Moving everything there and back therefore does not restore the first order.
        EXPECT_EQ(Items(d, D::kIdSubList), (std::vector<std::string>{names[2], names[1], names[0]}));
        EXPECT_EQ(Names(dialog.m_subColors), Items(d, D::kIdSubList));
        EXPECT_TRUE(Items(d, D::kIdGroupList).empty());
        EXPECT_EQ(Buttons(d), (B{false, true, false, false, false, false}));
        d.PressCancel();
    });
    EXPECT_EQ(dialog.DoModal(), platform::gui::result::Cancel);
    EXPECT_TRUE(script.Errors().empty());
}

TEST_F(ColorGroupTest, RenamesTakeTheTextAsTypedEvenEmpty)
{
    auto group = TwoRectGroup();
    D dialog;
    dialog.CollectColors(group.get());
    const std::string first = dialog.m_subColors.front().name;
    const std::vector<std::pair<int, std::string>> renames = {{D::kIdRenameSub, "Lamp"}, {D::kIdRenameGroup, ""}};
    std::vector<std::string> shown;
    // Steps are used in the order they are queued. This one belongs to the colour dialog and is
    // still running when the two rename clicks open the edit dialogs, which take the next two
    // steps.
    script.ThenDialog([&](Dialog& d) {
        gt::Select(d, D::kIdSubList, 0);
        // The click returns after the edit dialog has closed, so the new name can be checked on
        // the next line.
        gt::Click(d, D::kIdRenameSub);
        EXPECT_EQ(Items(d, D::kIdSubList).front(), "Lamp");
        // A rename must replace the text alone; losing the item's data would lose the swatch's
        // colour.
        EXPECT_EQ(static_cast<ColorRef>(d.GetList(D::kIdSubList)->GetItemData(0)), kRed);
        gt::Click(d, D::kIdAdd);
        gt::Select(d, D::kIdGroupList, 0);
        gt::Click(d, D::kIdRenameGroup);
        EXPECT_EQ(Items(d, D::kIdGroupList), (std::vector<std::string>{""}));
        // The colour has to survive two renames and a move between the lists.
        EXPECT_EQ(static_cast<ColorRef>(d.GetList(D::kIdGroupList)->GetItemData(0)), kRed);
        d.PressOK();
    });
    // The edit dialogs, each shown the entry's name and given the new one.
    script.ThenDialog([&](Dialog& d) {
        shown.push_back(d.GetItemText(CDlgEdit::kIdContent));
        gt::SetText(d, CDlgEdit::kIdContent, "Lamp");
        d.PressOK();
    });
    script.ThenDialog([&](Dialog& d) {
        shown.push_back(d.GetItemText(CDlgEdit::kIdContent));
        gt::SetText(d, CDlgEdit::kIdContent, "");
        d.PressOK();
    });
    ASSERT_EQ(dialog.DoModal(), platform::gui::result::Ok);
    EXPECT_TRUE(script.Errors().empty());
    // The second edit dialog is offered "Lamp", so the entry kept its new name when it moved to
    // the right list.
    EXPECT_EQ(shown, (std::vector<std::string>{first, "Lamp"}));
    // OK only closes the dialog; this call turns the right list into attributes of the group and
    // leaves that list empty. The two candidates still on the left produce nothing, hence the
    // single attribute.
    dialog.ApplyGroupColors(group.get());
    EXPECT_TRUE(dialog.m_groupColors.empty());
    ASSERT_EQ(group->m_attrList.size(), 1u);
    EXPECT_EQ(group->m_attrList.front().name, "");
    EXPECT_EQ(group->m_attrList.front().value, 0);
}

TEST_F(ColorGroupTest, ListItemsShowTheirSwatchAndTheHighlightBehindTheSelection)
{
    auto group = TwoRectGroup();
    D dialog;
    dialog.CollectColors(group.get());
    script.ThenDialog([&](Dialog& d) {
        platform::gui::ListBox& list = *d.GetList(D::kIdSubList);
        EXPECT_TRUE(list.IsOwnerDrawn());
        gt::Select(d, D::kIdSubList, 1);
        // The colours are asked of the list itself, so the test holds under whatever palette is in
        // use.
        const ColorRef highlight = GetSystemColor(list, platform::gui::SystemColor::Highlight);
        const ColorRef window = GetSystemColor(list, platform::gui::SystemColor::Window);
        const int h = platform::gui::ListBox::kOwnerItemHeight;
        const auto selected = list.RenderItem(1, platform::gui::draw_action::DrawEntire);
        // Row 0 is red and not selected, and serves as the counterpart of the selected blue row.
        const auto plain = list.RenderItem(0, platform::gui::draw_action::DrawEntire);
        // The swatch from (left - 1, top + 1) to (left + 15, bottom - 1).
        EXPECT_EQ(gt::CountPixels(selected, kBlue, {0, 1, 15, h - 1}), 15 * (h - 2))
            << gt::Picture(selected, {0, 0, 20, h}, kBlue);
        // The count over the whole row equals the count within the swatch, so no blue is painted
        // outside it.
        EXPECT_EQ(gt::CountPixels(selected, kBlue), 15 * (h - 2));
        EXPECT_EQ(gt::CountPixels(plain, kRed, {0, 1, 15, h - 1}), 15 * (h - 2));
        // The text area 20 right: the highlight behind the selected item only.
        EXPECT_EQ(gt::PixelAt(selected, 21, 1), highlight);
        EXPECT_EQ(gt::PixelAt(selected, selected.Width() - 2, h - 2), highlight);
        EXPECT_EQ(gt::PixelAt(plain, 21, 1), window);
        // Column 17 lies between the swatch, which ends at 15, and the text area, which starts at
        // 20: the highlight must not reach into this gap.
        EXPECT_EQ(gt::PixelAt(selected, 17, 1), window);
        // The list as shown draws the same rows.
        const auto shown = gt::ShownPicture(list);
        EXPECT_GE(gt::CountPixels(shown, kBlue), 15 * (h - 2));
        EXPECT_GE(gt::CountPixels(shown, kRed), 15 * (h - 2));
        EXPECT_GT(gt::CountPixels(shown, highlight), 0);
        d.PressCancel();
    });
    dialog.DoModal();
    EXPECT_TRUE(script.Errors().empty());
}

// ---- Group and UnGroup in the view --------------------------------------------------------------

TEST_F(ColorGroupTest, GroupWithAllColoursFeedsEveryCollectedPortAndAttribute)
{
    CPicDoc& doc = Open(Screen(0));
    // This part is not selected and has to stay outside the group, below it.
    CUnit* other = Add(Screen(0), RectAt({300, 300, 10, 10}));
    CUnit* r1 = Add(Screen(0), ColouredRect({10, 20, 40, 30}, kRed, kBlue));
    // A negative width is given on purpose: the group's frame must be computed from the normalised
    // rectangle.
    CUnit* r2 = Add(Screen(0), ColouredRect({100, 5, -30, 20}, kRed, kGreen)); // normalised (70, 5, 100, 25)
    const ColourPorts p = ColourPortsOf(*r1);
    UnitAttr tone;
    tone.name = "Tone";
    // Tone is fed by the green fill, so the green candidate links both the port and the attribute,
    // as in the group made by hand.
    tone.links.push_back(AttrLink::Port(r2, PortValue(*r2, p.fill)));
    r2->m_attrList.push_back(std::move(tone));
    Select(doc, {r1, r2});
    script.ThenDialog([](Dialog& d) {
        gt::Click(d, D::kIdAddAll);
        d.PressOK();
    });
    doc.GetView()->OnGroup();
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_EQ(script.Captions(), (std::vector<std::string>{"Group"}));

    ASSERT_EQ(Screen(0).m_units.size(), 2u);
    EXPECT_EQ(Screen(0).m_units.front().get(), other);
    CUnit* group = Screen(0).m_units.back().get();
    EXPECT_EQ(group->GetType(), CUnitGroup::kClassType);
    EXPECT_EQ(doc.m_selection, (std::vector<CUnit*>{group}));
    EXPECT_EQ(doc.m_pPrimary, group);
    // The parts cover 10 to 50 by 20 to 50 and 70 to 100 by 5 to 25. Together that is 10 to 100 by
    // 5 to 50, so the width is 90 and the height 45.
    EXPECT_EQ(group->m_rect, (UnitRect{10, 5, 90, 45}));
    EXPECT_EQ(group->m_rcCommit, group->m_rect);
    ASSERT_EQ(group->m_memberList.size(), 2u);
    // The members are the same objects as before, moved and not copied, so r1 and r2 can still be
    // used below.
    EXPECT_EQ(CUnit::UnitAt(group->m_memberList, 0), r1);
    EXPECT_EQ(CUnit::UnitAt(group->m_memberList, 1), r2);

    // One attribute per candidate, in candidate order: red, blue, green.
    ASSERT_EQ(group->m_attrList.size(), 3u);
    std::vector<ColorRef> colours;
    for (UnitAttr& attr : group->m_attrList)
        colours.push_back(group->GetAttrColor(&attr));
    EXPECT_EQ(colours, (std::vector<ColorRef>{kRed, kBlue, kGreen}));
    // The red attribute feeds two frames, so one new value has to reach both rectangles and leave
    // the blue fill alone.
    group->SetAttrValue(group->AttrAt(0), static_cast<int>(kGrey));
    EXPECT_EQ(*PortValue(*r1, p.frame), static_cast<int>(kGrey));
    EXPECT_EQ(*PortValue(*r2, p.frame), static_cast<int>(kGrey));
    EXPECT_EQ(*PortValue(*r1, p.fill), static_cast<int>(kBlue));
    // Grey was not used here, so that this value is told apart from the one set on the frames.
    group->SetAttrValue(group->AttrAt(2), static_cast<int>(kRed));
    EXPECT_EQ(*PortValue(*r2, p.fill), static_cast<int>(kRed));
    // Tone has no colour of its own but takes it from the fill it is linked to, so it reports the
    // new one.
    EXPECT_EQ(r2->GetAttrColor(&r2->m_attrList.front()), kRed);
}

TEST_F(ColorGroupTest, CancelLeavesThePartsUngroupedSelectedAndOnTopInSelectionOrder)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* r1 = Add(Screen(0), ColouredRect({10, 10, 20, 20}, kRed, kBlue));
    CUnit* r2 = Add(Screen(0), ColouredRect({40, 10, 20, 20}, kRed, kBlue));
    CUnit* r3 = Add(Screen(0), ColouredRect({70, 10, 20, 20}, kGreen, kBlue));
    CUnit* r4 = Add(Screen(0), RectAt({100, 10, 20, 20}));
    // The selection runs against the layer order on purpose, to show which of the two decides the
    // result.
    Select(doc, {r3, r1});
    script.ThenCancel();
    doc.GetView()->OnGroup();
    EXPECT_TRUE(script.Errors().empty());
    std::vector<CUnit*> order;
    for (const auto& u : Screen(0).m_units)
        order.push_back(u.get());
    // The end of the list is the top layer. From r1, r2, r3, r4 the selected parts are taken out
    // and put back on top as r3, r1, even though the grouping was cancelled.
    EXPECT_EQ(order, (std::vector<CUnit*>{r2, r4, r3, r1}));
    EXPECT_EQ(doc.m_selection, (std::vector<CUnit*>{r3, r1}));
    // The primary is the last part of the selection.
    EXPECT_EQ(doc.m_pPrimary, r1);
    EXPECT_EQ(r3->m_rect, (UnitRect{70, 10, 20, 20}));
}

TEST_F(ColorGroupTest, AGroupWithoutColoursGetsNoDialogAndNoAttributes)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* p1 = Add(Screen(0), MakePart(1));
    CUnit* p2 = Add(Screen(0), MakePart(2));
    Select(doc, {p1, p2});
    doc.GetView()->OnGroup(); // a dialog would find no step: an error
    EXPECT_TRUE(script.Errors().empty());
    EXPECT_TRUE(script.Captions().empty());
    ASSERT_EQ(Screen(0).m_units.size(), 1u);
    CUnit* group = Screen(0).m_units.front().get();
    EXPECT_EQ(group->m_memberList.size(), 2u);
    EXPECT_TRUE(group->m_attrList.empty());
    EXPECT_EQ(doc.m_pPrimary, group);

    // UnGroup gives the members back as the top layers and clears the selection.
    CUnit* p3 = Add(Screen(0), MakePart(3));
    doc.GetView()->OnUnGroup();
    std::vector<CUnit*> order;
    for (const auto& u : Screen(0).m_units)
        order.push_back(u.get());
    EXPECT_EQ(order, (std::vector<CUnit*>{p3, p1, p2}));
    EXPECT_TRUE(doc.m_selection.empty());
    // Group and selection must go together: the primary pointed at the group, which is no longer
    // on the screen.
    EXPECT_EQ(doc.m_pPrimary, nullptr);
}

TEST_F(ColorGroupTest, WithoutAPrimaryOrWithAPartOutOfTheListNothingChanges)
{
    CPicDoc& doc = Open(Screen(0));
    CUnit* p1 = Add(Screen(0), MakePart(1));
    TestPart stray;
    // The fields are set directly because a selection without a primary is the state under test.
    doc.m_selection = {p1};
    doc.m_pPrimary = nullptr;
    doc.GetView()->OnGroup();
    doc.GetView()->OnUnGroup();
    EXPECT_EQ(Screen(0).m_units.size(), 1u);
    // The recorder has to exist before the call whose report it should catch.
    platform::DebugReportRecorder reports;
    // The stray part belongs to no list. Grouping has to notice this before it takes p1 out, so
    // the screen and the selection stay as they were.
    Select(doc, {&stray, p1});
    doc.GetView()->OnGroup();
    EXPECT_FALSE(reports.Reports().empty());
    EXPECT_EQ(Screen(0).m_units.size(), 1u);
    EXPECT_EQ(Screen(0).m_units.front().get(), p1);
    EXPECT_EQ(doc.m_selection, (std::vector<CUnit*>{&stray, p1}));
    doc.GetView()->OnUnGroup(); // the primary is no group
    EXPECT_EQ(Screen(0).m_units.front().get(), p1);
}

TEST_F(ColorGroupTest, AMovingPictureMakesItsPartFollowThePath)
{
    CPicDoc& doc = Open(Screen(0));
    auto animal = std::make_unique<CUnitMoveAnimal>();
    animal->SetPath({{200, 150}, {400, 150}, {400, 300}}, {10, 10});
    CUnit* path = Add(Screen(0), std::move(animal));
    auto map = std::make_unique<CUnitMap>();
    map->m_rect = {10, 20, 40, 30};
    // The lock is set to show that it neither keeps the picture from being placed on the path nor
    // gets lost by it.
    map->m_bLocked = true;
    CUnit* picture = Add(Screen(0), std::move(map));
    CUnit* other = Add(Screen(0), RectAt({500, 10, 20, 20}));
    Select(doc, {path, picture});
    doc.GetView()->OnGroup();
    EXPECT_TRUE(script.Captions().empty());

    CUnit* group = Screen(0).m_units.back().get();
    ASSERT_EQ(group->GetType(), CUnitGroup::kClassType);
    EXPECT_EQ(Screen(0).m_units.front().get(), other);
    // The picture goes from (10, 20) to the first point of the path, (200, 150), and keeps its
    // size of 40 by 30.
    EXPECT_EQ(picture->m_rect, (UnitRect{200, 150, 40, 30}));
    EXPECT_TRUE(picture->m_bLocked);
    // The group takes the picture's rectangle alone; the path, which reaches to (400, 300), does
    // not widen it.
    EXPECT_EQ(group->m_rect, picture->m_rect);
    EXPECT_EQ(group->m_rcCommit, picture->m_rect);

    // The order of the rows matters, as the checks after the loop address the attributes by index:
    // 0 and 1 belong to the path, 2 and 3 to the picture.
    struct Expected {
        std::string name;
        CUnit* part;
        int port;
    } expected[] = {{"AnimalPosX", path, 0}, {"AnimalPosY", path, 1}, {"PosX", picture, 0}, {"PosY", picture, 1}};
    ASSERT_EQ(group->m_attrList.size(), std::size(expected));
    auto it = group->m_attrList.begin();
    for (const Expected& e : expected) {
        const UnitAttr& attr = *it++;
        EXPECT_EQ(attr.name, e.name);
        // The value 1 sets these apart from colour attributes, which have 0.
        EXPECT_EQ(attr.value, 1);
        ASSERT_EQ(attr.links.size(), 1u) << e.name;
        EXPECT_TRUE(attr.links.front().isPort);
        EXPECT_EQ(attr.links.front().portUnit, e.part);
        EXPECT_EQ(attr.links.front().portValue, PortValue(*e.part, e.port)) << e.name;
        EXPECT_EQ(attr.own.var, nullptr);
    }
    // "PosX" and "PosY" point at the group's own "AnimalPosX" and "AnimalPosY".
    EXPECT_EQ(group->AttrAt(2)->own.unit, group);
    EXPECT_EQ(group->AttrAt(2)->own.attr, group->AttrAt(0));
    EXPECT_EQ(group->AttrAt(3)->own.attr, group->AttrAt(1));
    EXPECT_EQ(PortLink(*picture, 0).unit, group);
    EXPECT_EQ(PortLink(*picture, 1).unit, group);

    doc.GetView()->OnUnGroup();
    // The ports were bound to the group, so the bindings have to be dropped with it; kept, they
    // would refer to a group that no longer holds the picture.
    EXPECT_FALSE(PortLink(*picture, 0).IsBound());
    EXPECT_FALSE(PortLink(*picture, 1).IsBound());
    std::vector<CUnit*> order;
    for (const auto& u : Screen(0).m_units)
        order.push_back(u.get());
    // The members return in their order within the group, above the part that was never in it.
    EXPECT_EQ(order, (std::vector<CUnit*>{other, path, picture}));
    EXPECT_TRUE(doc.m_selection.empty());
}

TEST_F(ColorGroupTest, GroupingPublicPartsLeavesNoMemberSelectedInAnyDocument)
{
    CUnit* p1 = Add(Public(), ColouredRect({10, 10, 20, 20}, kRed, kBlue));
    CUnit* p2 = Add(Public(), ColouredRect({40, 10, 20, 20}, kRed, kBlue));
    // Public parts can be selected in the documents of both screens, and each document keeps its
    // own selection and primary.
    CPicDoc& first = Open(Screen(0));
    CPicDoc& second = Open(Screen(1));
    Select(first, {p1, p2});
    Select(second, {p2, p1});
    // OK is pressed without moving a colour; the group is made all the same.
    script.ThenOK();
    first.GetView()->OnGroup();
    EXPECT_TRUE(script.Errors().empty());
    ASSERT_EQ(Public().m_units.size(), 1u);
    CUnit* group = Public().m_units.front().get();
    EXPECT_EQ(first.m_selection, (std::vector<CUnit*>{group}));
    // The second document did not do the grouping, yet it must let go of p1 and p2, because they
    // are now members and no longer parts of the public list.
    EXPECT_TRUE(second.m_selection.empty());
    EXPECT_EQ(second.m_pPrimary, nullptr);

    // Ungrouping it in the other document takes the group out of the first's selection.
    Select(second, {group});
    second.GetView()->OnUnGroup();
    // The same holds the other way round: the first document had the group selected, and the
    // pointer must not stay behind once the group is dissolved elsewhere.
    EXPECT_TRUE(first.m_selection.empty());
    EXPECT_EQ(first.m_pPrimary, nullptr);
    EXPECT_EQ(Public().m_units.size(), 2u);
}

} // namespace
