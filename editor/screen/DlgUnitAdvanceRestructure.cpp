// The composite-part editor's restructuring operations: parts put inside
// others and taken out again, properties bound to contained parts, linked
// to each other and floated up to the container as named attributes.
#include <algorithm>

#include "editor/screen/CompositeBindings.h"
#include "editor/screen/DlgUnitAdvance.h"
#include "platform/DebugReport.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::TreeItem;
using D = CDlgUnitAdvance;

// Ownership passes to the caller. An empty result means the part is not top-level, and callers
// then return before changing anything.
std::unique_ptr<CUnit> D::TakeFromUnits(CUnit* unit)
{
    std::unique_ptr<CUnit> taken = CUnit::TakeUnit(m_units, unit);
    if (!taken)
        platform::DebugReport("composite editor: the part is not among the top-level parts");
    return taken;
}

void D::InsertUnit(TreeItem source, TreeItem target)
{
    // The source is a top-level part, so its item data is used directly. The target may be at any
    // depth outside it.
    CUnit* root = reinterpret_cast<CUnit*>(TreeCtl().GetItemData(source));
    const TreeItem owner = OwnerOf(target);
    CUnit* container = PartOf(owner);
    if (!root || !container)
        return;
    std::unique_ptr<CUnit> taken = TakeFromUnits(root);
    if (!taken)
        return;
    // The raw pointer stays valid through the transfer, so the data in the moved item needs no
    // update.
    container->AppendMember(std::move(taken));
    SelectItem(MoveItem(source, SectionFor(owner, SectionKind::Self)));
}

// The part is not destroyed: it leaves its container with everything in it and becomes a top-level
// part at the end of m_units. Bindings are left alone, which relies on PartOffers withholding the
// operation from parts bound across.
void D::DeleteUnit(TreeItem item, TreeItem)
{
    CUnit* part = PartOf(item);
    CUnit* container = PartOf(ContainerOf(item));
    if (!part || !container)
        return;
    std::unique_ptr<CUnit> taken = CUnit::TakeUnit(container->m_memberList, part);
    // A contained part is owned by one of two lists, as an ordinary member or as an attached
    // variable.
    if (!taken)
        taken = CUnit::TakeUnit(container->m_attachList, part);
    if (!taken) {
        platform::DebugReport("composite editor: the part is in neither list of its container");
        return;
    }
    m_units.push_back(std::move(taken));
    // The section is read first because MoveItem deletes the item. If this was its last child, the
    // section item goes too.
    const TreeItem section = TreeCtl().GetParent(item);
    SelectItem(MoveItem(item, {}));
    if (TreeCtl().GetChildCount(section) == 0)
        m_tree.DeleteItem(section);
}

void D::PropertyContain(TreeItem source, TreeItem target)
{
    CUnit* part = PartOf(source);
    CUnit* var = reinterpret_cast<CUnit*>(TreeCtl().GetItemData(target));
    if (!part || !var)
        return;
    // Taking the variable comes before any binding is written, so a failure leaves the property
    // unchanged.
    std::unique_ptr<CUnit> taken = TakeFromUnits(var);
    if (!taken)
        return;
    if (KindOf(source) == ItemKind::Port)
        reinterpret_cast<LinkRecord*>(TreeCtl().GetItemData(source))->var = var;
    else
        part->SetAttrVar(reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(source)), var);
    // The property holds a bare pointer to the variable; the attached list is what keeps it alive,
    // and DeleteContain looks for it there.
    part->AppendAttached(std::move(taken));
    MoveItem(target, SectionFor(OwnerOf(source), SectionKind::Contain));
}

void D::PropertyLink(TreeItem source, TreeItem target)
{
    CUnit* part = PartOf(source);
    if (!part)
        return;
    const bool toPort = KindOf(target) == ItemKind::Port;
    // Targets share one numbering, ports first and attributes after them. In a part with 3 ports,
    // the second attribute is 1 + 3 = 4, and port 1 stays 1.
    int n = IndexInParent(target);
    if (!toPort)
        n += part->GetPortCount();
    if (KindOf(source) == ItemKind::Port) {
        LinkRecord* link = reinterpret_cast<LinkRecord*>(TreeCtl().GetItemData(source));
        link->unit = part;
        // A port's record names a port by number or an attribute by address, and byIndex selects
        // which of the two LinkTarget reads. The combined number serves the attribute branch
        // below.
        link->byIndex = toPort;
        if (toPort)
            link->index = n;
        else
            link->attr = reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(target));
    } else {
        part->SetAttrLink(static_cast<size_t>(IndexInParent(source)), part, n);
    }
}

void D::PropertyFloat(TreeItem source, TreeItem target)
{
    const TreeItem owner = OwnerOf(source);
    const TreeItem containerItem = ContainerOf(owner);
    CUnit* part = PartOf(owner);
    CUnit* container = PartOf(containerItem);
    if (!part || !container)
        return;
    const bool port = KindOf(source) == ItemKind::Port;
    const int index = IndexInParent(source);
    auto* sourceAttr = reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(source));
    AttrLink link;
    // The kind stays 0 if the port index lies outside the reported ports.
    int kind = 0;
    if (port) {
        int* value = nullptr;
        part->GetPort(index, &value, nullptr);
        // The link identifies the port by the address of its value, not by its number; IsFloated
        // and AttrLinkTarget map it back with PortIndexOf.
        link = AttrLink::Port(part, value);
        std::vector<PortInfo> ports;
        part->GetPortInfo(ports);
        if (index >= 0 && index < static_cast<int>(ports.size()))
            kind = ports[static_cast<size_t>(index)].kind;
    } else {
        link = AttrLink::Attribute(part, sourceAttr);
        kind = sourceAttr->value;
    }
    // An existing attribute of the container just gains another link and so feeds several
    // properties. Any other target falls through to a new attribute named from the texts of the
    // owner and the source.
    if (KindOf(target) == ItemKind::Attribute && OwnerOf(target) == containerItem) {
        reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(target))->links.push_back(link);
        return;
    }
    const std::string name = TreeCtl().GetItemText(owner) + platform::res::ResString(kStrOf) + TreeCtl().GetItemText(source);
    UnitAttr attr;
    attr.name = platform::Utf8ToGbk(name);
    attr.value = kind;
    attr.links.push_back(link);
    container->m_attrList.push_back(std::move(attr));
    const TreeItem item = TreeCtl().InsertItem(name, SectionFor(containerItem, SectionKind::Float));
    // The address must come from the list element, not from the local attr, which was moved from.
    // List nodes do not relocate, so the item data survives later insertions.
    TreeCtl().SetItemData(item, reinterpret_cast<intptr_t>(&container->m_attrList.back()));
}

void D::DeleteContain(TreeItem item, TreeItem)
{
    CUnit* part = PartOf(item);
    if (!part)
        return;
    const bool port = KindOf(item) == ItemKind::Port;
    auto* link = port ? reinterpret_cast<LinkRecord*>(TreeCtl().GetItemData(item)) : nullptr;
    auto* attr = port ? nullptr : reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(item));
    CUnit* var = port ? link->var : attr->own.var;
    // The variable and its item are looked up before the binding is cleared, since the record is
    // what names them.
    const TreeItem varItem = FindPartItem(OwnerOf(item), var);
    // The variable must be owned by this part's attached list, or there would be nothing to hand
    // over to m_units; the operation stops before changing anything.
    if (std::none_of(part->m_attachList.begin(), part->m_attachList.end(),
                     [&](const auto& u) { return u.get() == var; })) {
        platform::DebugReport("composite editor: the variable is not a contained part of the part");
        return;
    }
    if (port)
        link->var = nullptr;
    else
        part->SetAttrVar(attr, nullptr);
    // What else of the top-level part still names the variable loses it:
    // the variable becomes a top-level part of its own.
    if (CUnit* top = PartOf(RootOf(item)))
        CutBindingsAcross(*top, *var);
    m_units.push_back(CUnit::TakeUnit(part->m_attachList, var));
    if (varItem)
        MoveItem(varItem, {});
}

void D::DeleteLink(TreeItem item, TreeItem)
{
    CUnit* part = PartOf(item);
    if (!part)
        return;
    if (KindOf(item) == ItemKind::Port) {
        LinkRecord* link = reinterpret_cast<LinkRecord*>(TreeCtl().GetItemData(item));
        link->unit = nullptr;
        // A null unit marks the record as unset; PropertyOffers and Highlight test it before they
        // follow the link.
        link->index = -1;
    } else {
        part->SetAttrLink(static_cast<size_t>(IndexInParent(item)), nullptr, -1);
    }
}

// Each run drops one link, and the attribute goes once none is left. With two links, the first run
// leaves the attribute feeding one property and the second removes it from the model and the tree.
void D::DeleteProperty(TreeItem source, TreeItem target)
{
    CUnit* part = PartOf(source);
    auto* attr = reinterpret_cast<UnitAttr*>(TreeCtl().GetItemData(source));
    if (!part || !attr)
        return;
    const auto link = std::find_if(attr->links.begin(), attr->links.end(),
                                   [&](const AttrLink& l) { return AttrLinkTarget(l) == target; });
    if (link != attr->links.end())
        attr->links.erase(link);
    if (!attr->links.empty())
        return;
    // Nothing may keep naming the attribute once it is gone.
    if (CUnit* top = PartOf(RootOf(source)))
        ClearLinksTo(*top, attr);
    // The comparison is by address, so another attribute with the same name or value is kept. The
    // item's data dangles from here until the item is deleted below.
    part->m_attrList.remove_if([&](const UnitAttr& a) { return &a == attr; });
    const TreeItem section = TreeCtl().GetParent(source);
    m_tree.DeleteItem(source);
    if (TreeCtl().GetChildCount(section) == 0)
        m_tree.DeleteItem(section);
}
