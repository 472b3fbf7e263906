// Every link a shape holds takes part in the passes over links, whichever
// ports its fill kind shows now; and a container's colour page offers only
// ports that hold colours.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShapeSupport.h"
#include "editor/model/UnitSheetHost.h"

namespace {

// A container with a shape whose Hatch back colour is linked to another
// member's line colour port, its fill kind then changed to Solid.
struct Screen {
    Screen()
    {
        shape = static_cast<TestShape*>(group.AppendMember(std::make_unique<TestShape>()));
        target = static_cast<TestShape*>(group.AppendMember(std::make_unique<TestShape>()));
        target->m_crLine = 0x0000FF;
        shape->m_nFillKind = FillKind::Hatch;
        LinkRecord& back = shape->m_linkFillColor[1];
        back.unit = target;
        back.byIndex = true;
        back.index = CUnitPaint::kPortLineColor;
        shape->m_nFillKind = FillKind::Solid;
    }
    TestShape group;
    TestShape* shape;
    TestShape* target;
};

TEST(ShapeLinks, UnlinkingReachesTheLinksOfAnEarlierFillKind)
{
    Screen screen;
    Value before = (screen.shape->m_nFillKind = FillKind::Hatch, screen.shape->GetPortValue(9));
    EXPECT_EQ(*before.AsInteger(), 0x0000FF);
    screen.shape->m_nFillKind = FillKind::Solid;

    std::unique_ptr<CUnit> removed = CUnit::TakeUnit(screen.group.m_memberList, screen.target);
    screen.group.UnlinkUnits({removed.get()});
    removed.reset(); // deleted: no link may name it now

    for (const LinkRecord& link : screen.shape->m_linkFillColor)
        EXPECT_FALSE(link.IsBound());
    screen.shape->m_nFillKind = FillKind::Hatch;
    EXPECT_EQ(screen.shape->GetPortValue(9).kind, ValueKind::Color); // its own field again
    Vec saved;
    EXPECT_NO_THROW(saved = UnitToBytes(screen.group));
    EXPECT_NE(ReadUnit(saved), nullptr);
}

TEST(ShapeLinks, ResolvingAndCollectingReachEveryLink)
{
    TestShape shape;
    auto* var = static_cast<ShapeVar*>(shape.AppendAttached(std::make_unique<ShapeVar>()));
    shape.m_nFillKind = FillKind::Linear;
    shape.m_linkFillColor[4].var = var; // Linear colour 5
    shape.m_nFillKind = FillKind::Solid;
    std::vector<CUnit*> vars;
    shape.CollectLinkedVars(vars);
    EXPECT_EQ(vars, std::vector<CUnit*>{var});

    // A link by attribute is re-pointed at the port the attribute resolves to.
    TestShape target;
    target.m_attrList.push_back(UnitAttr{});
    UnitAttr& attr = target.m_attrList.back();
    attr.links.push_back(AttrLink::Port(&target, &target.m_nLineWidth));
    LinkRecord& hidden = shape.m_linkFillColor[3];
    hidden.unit = &target;
    hidden.attr = &attr;
    shape.ResolveAttrLinks();
    EXPECT_TRUE(hidden.byIndex);
    EXPECT_EQ(hidden.unit, &target);
    EXPECT_EQ(hidden.index, CUnitPaint::kPortLineWidth);
}

TEST(ShapeLinks, AContainersColourPageLeavesTheDotDensityOut)
{
    TestShape group;
    auto* dot = static_cast<TestShape*>(group.AppendMember(std::make_unique<TestShape>()));
    dot->m_nFillKind = FillKind::Dot;
    auto* solid = static_cast<TestShape*>(group.AppendMember(std::make_unique<TestShape>()));
    UnitSheetHost host;
    std::vector<SheetColorItem> items;
    host.CollectMemberColors(group, items);
    std::vector<const uint32_t*> colours;
    for (const SheetColorItem& item : items)
        colours.push_back(item.color);
    EXPECT_EQ(colours, (std::vector<const uint32_t*>{&dot->m_crLine, &solid->m_crLine, &solid->m_fill.word[0]}));
    EXPECT_NE(items.back().caption.find("Solid Color"), std::string::npos) << items.back().caption;
}

} // namespace
