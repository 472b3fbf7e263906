// The composite-part editor's offers: which operations the selected item
// offers, the highlights of its variable and link targets, the valid
// targets of a pending two-step operation, the buttons, and the dispatch
// of the action buttons through the operation table.
#include "editor/screen/CompositeBindings.h"
#include "editor/screen/DlgUnitAdvance.h"
#include "platform/DebugReport.h"
#include "platform/resources/ResourceModule.h"

using platform::gui::TreeItem;
using D = CDlgUnitAdvance;

namespace {
// Matches the number of action buttons that UpdateButtons fills.
constexpr int kMaxOffers = 5;
// An operation's state takes two bits of m_wPending: 0 is not running, 1 is begun without a usable
// target selected, 2 is begun with a valid target selected.
constexpr int kStateStarted = 1;
constexpr int kStateValid = 2;
} // namespace

// The row order is also the button order: UpdateButtons fills the buttons by walking this table
// and OfferedOperation counts along it. A pendingShift of -1 marks a one-step operation, whose
// second and third text ids stay 0. The table is a function static, so pointers to its rows remain
// valid while an operation runs.
const std::vector<D::Operation>& D::Operations()
{
    static const std::vector<Operation> table = {
        {kMoveUp, 57742, 0, 0, -1, &D::MoveUp, true},
        {kMoveDown, 57743, 0, 0, -1, &D::MoveDown, true},
        {kInsertUnit, 57744, 57762, 57763, kPendingInsert, &D::InsertUnit, true},
        {kDeleteUnit, 57745, 0, 0, -1, &D::DeleteUnit, true},
        {kUnitName, 57995, 0, 0, -1, &D::UnitName, true},
        {kUnitProperty, 57746, 0, 0, -1, &D::UnitProperty, true},
        {kPropertyContain, 57747, 57754, 57755, kPendingContain, &D::PropertyContain, true},
        {kPropertyLink, 57748, 57756, 57757, kPendingLink, &D::PropertyLink, true},
        {kPropertyFloat, 57749, 57758, 57759, kPendingFloat, &D::PropertyFloat, true},
        {kDeleteContain, 57750, 0, 0, -1, &D::DeleteContain, true},
        {kDeleteLink, 57751, 0, 0, -1, &D::DeleteLink, true},
        {kDeleteProperty, 57752, 57760, 57761, kPendingDelete, &D::DeleteProperty, true},
        {kModifyName, 57753, 0, 0, -1, &D::ModifyName, false},
    };
    return table;
}

const D::Operation* D::PendingOperation() const
{
    for (const Operation& op : Operations())
        if (op.pendingShift >= 0 && PendingState(op) != 0)
            return &op;
    return nullptr;
}

// For a shift of 4, a pending word of 0x20 gives (0x20 >> 4) & 3 = 2, a valid target.
int D::PendingState(const Operation& op) const
{
    return op.pendingShift < 0 ? 0 : (m_wPending >> op.pendingShift) & 3;
}

// Buttons are numbered from 1 here. If Move Down, Unit Name and Unit Property are offered, n = 2
// finds Unit Name; n = 4 runs off the table and gives null.
const D::Operation* D::OfferedOperation(int n) const
{
    int seen = 0;
    for (const Operation& op : Operations())
        if ((m_dwOffered & op.bit) && ++seen == n)
            return &op;
    return nullptr;
}

// ---- Offers ----------------------------------------------------------------------

uint32_t D::OffersFor(TreeItem item) const
{
    // Other kinds, section items among them, offer nothing, and UpdateButtons then hides all five
    // buttons.
    switch (KindOf(item)) {
    case ItemKind::Part: return PartOffers(item);
    case ItemKind::Port:
    case ItemKind::Attribute: return PropertyOffers(item);
    default: return 0;
    }
}

uint32_t D::PartOffers(TreeItem item) const
{
    uint32_t offers = kUnitProperty | kUnitName;
    const TreeItem section = TreeCtl().GetParent(item);
    // An item without a parent is a top-level part. It has no place among members to change, and
    // it can be inserted only if a second top-level part exists to receive it.
    if (!section) {
        if (TreeCtl().GetChildCount({}) >= 2)
            offers |= kInsertUnit;
        return offers;
    }
    // A part that is still bound to the rest of its top-level part is not offered for removal,
    // because DeleteUnit itself cuts no bindings.
    const CUnit* part = PartOf(item);
    if (part && !IsBoundAcross(*part))
        offers |= kDeleteUnit;
    // Order matters only in the Self section, whose items stand for m_memberList one to one. With
    // three members, index 0 gets Move Down, index 1 both and index 2 Move Up. A middle member
    // that may also be deleted reaches exactly five offers.
    if (SectionOf(section) == SectionKind::Self) {
        const CUnit* container = PartOf(ContainerOf(item));
        const int index = IndexInParent(item);
        if (index > 0)
            offers |= kMoveUp;
        if (container && index != static_cast<int>(container->m_memberList.size()) - 1)
            offers |= kMoveDown;
    }
    return offers;
}

uint32_t D::PropertyOffers(TreeItem item) const
{
    const bool port = KindOf(item) == ItemKind::Port;
    const CUnit* part = PartOf(item);
    const intptr_t data = TreeCtl().GetItemData(item);
    // A port item carries its LinkRecord directly, possibly null, while an attribute item carries
    // the UnitAttr that holds the record in own.
    const LinkRecord* link = port ? reinterpret_cast<const LinkRecord*>(data)
                                  : &reinterpret_cast<const UnitAttr*>(data)->own;
    if (!link)
        return 0;
    const bool floated = IsFloated(item);
    const bool twoRoots = TreeCtl().GetChildCount({}) >= 2;
    uint32_t offers = port ? 0 : kModifyName;
    // The cases exclude one another: a bound variable can be released, a link within the part can
    // be cut, and an unset record can get either. A record that names a different part gets none
    // of these offers.
    if (link->var)
        offers |= kDeleteContain;
    else if (link->unit == part)
        offers |= kDeleteLink;
    else if (!link->unit)
        offers |= kPropertyLink | (twoRoots ? kPropertyContain : 0);
    // Floating needs a container to receive the attribute, and a property already floated is not
    // offered it again. An unset attribute with all conditions met offers rename, link, contain,
    // float and delete, which fills the five buttons.
    if (!floated && ContainerOf(OwnerOf(item)))
        offers |= kPropertyFloat;
    if (!port && !floated && !link->var)
        offers |= kDeleteProperty;
    return offers;
}

// A property counts as floated when some attribute of the container links to it. Nothing is stored
// on the property itself, so the container's links are searched each time.
bool D::IsFloated(TreeItem property) const
{
    const TreeItem owner = OwnerOf(property);
    const CUnit* container = PartOf(ContainerOf(owner));
    CUnit* part = PartOf(owner);
    if (!container || !part)
        return false;
    const bool port = KindOf(property) == ItemKind::Port;
    const int index = IndexInParent(property);
    const auto* attr = reinterpret_cast<const UnitAttr*>(TreeCtl().GetItemData(property));
    for (const UnitAttr& a : container->m_attrList)
        for (const AttrLink& l : a.links) {
            // A port link holds the address of the port's value, so it is turned back into an
            // index before the comparison; attributes are compared by address.
            if (port && l.isPort && l.portUnit == part && part->PortIndexOf(l.portValue) == index)
                return true;
            if (!port && !l.isPort && l.attrUnit == part && l.attr == attr)
                return true;
        }
    return false;
}

bool D::IsBoundAcross(const CUnit& part) const
{
    const TreeItem item = FindPartItem({}, &part);
    CUnit* top = item ? PartOf(RootOf(item)) : nullptr;
    // The global qualifier is needed because the member of the same name hides the free function
    // with two parameters.
    return top && ::IsBoundAcross(*top, part);
}

// ---- Highlights ------------------------------------------------------------------

TreeItem D::LinkTarget(const LinkRecord& link) const
{
    const TreeItem partItem = FindPartItem({}, link.unit);
    if (!partItem)
        return {};
    // byIndex tells which field of the record is meaningful: the port number or the attribute's
    // address.
    return link.byIndex ? PortItem(partItem, link.index) : AttrItem(partItem, link.attr);
}

TreeItem D::AttrLinkTarget(const AttrLink& link) const
{
    const TreeItem partItem = FindPartItem({}, link.Target());
    if (!partItem)
        return {};
    if (link.isPort)
        return PortItem(partItem, link.portUnit->PortIndexOf(link.portValue));
    return AttrItem(partItem, link.attr);
}

// Colour list 2 receives the item of the bound variable and list 3 the items that a link leads to.
// RefreshOffers empties both first, so nothing from an earlier selection remains.
void D::Highlight(TreeItem item)
{
    const ItemKind kind = KindOf(item);
    const TreeItem owner = OwnerOf(item);
    const intptr_t data = TreeCtl().GetItemData(item);
    if (kind == ItemKind::Port) {
        const auto* link = reinterpret_cast<const LinkRecord*>(data);
        if (!link)
            return;
        if (link->var)
            m_tree.AddColorItem(2, FindPartItem(owner, link->var));
        if (link->unit)
            m_tree.AddColorItem(3, LinkTarget(*link));
    } else if (kind == ItemKind::Attribute) {
        const auto* attr = reinterpret_cast<const UnitAttr*>(data);
        if (attr->own.var)
            m_tree.AddColorItem(2, FindPartItem(owner, attr->own.var));
        // An attribute's own link is shown only while no two-step operation is pending, whereas
        // the links below are shown in either case.
        if (m_wPending == 0 && attr->own.unit && attr->own.unit == PartOf(owner))
            m_tree.AddColorItem(3, LinkTarget(attr->own));
        for (const AttrLink& l : attr->links)
            m_tree.AddColorItem(3, AttrLinkTarget(l));
    }
}

// ---- Pending operations ----------------------------------------------------------

bool D::IsValidTarget(int pendingShift, TreeItem source, TreeItem target) const
{
    if (!source || !target)
        return false;
    const ItemKind kind = KindOf(target);
    switch (pendingShift) {
    case kPendingContain:
        // The variable must be another top-level part, since PropertyContain takes it out of
        // m_units; the source's own root would end up inside itself.
        return kind == ItemKind::Part && !TreeCtl().GetParent(target) && target != RootOf(source);
    case kPendingLink:
        // A link joins two different properties of the same part.
        return (kind == ItemKind::Port || kind == ItemKind::Attribute) && target != source
               && OwnerOf(target) == OwnerOf(source);
    case kPendingFloat: {
        const TreeItem container = ContainerOf(OwnerOf(source));
        if (!container)
            return false;
        // The container or its Float section makes PropertyFloat create a new attribute; an
        // existing attribute of the container gains one more link instead.
        return target == container || (kind == ItemKind::Attribute && OwnerOf(target) == container)
               || (kind == ItemKind::Section && TreeCtl().GetParent(target) == container
                   && SectionOf(target) == SectionKind::Float);
    }
    // A part can go neither into itself nor into one of its own descendants, as that would close a
    // cycle of ownership.
    case kPendingInsert: return kind == ItemKind::Part && target != source && !IsInside(target, source);
    case kPendingDelete: {
        if (KindOf(source) != ItemKind::Attribute)
            return false;
        // The second step picks which of the attribute's links to drop, so a target is valid if
        // one of those links leads to it.
        const auto* attr = reinterpret_cast<const UnitAttr*>(TreeCtl().GetItemData(source));
        for (const AttrLink& l : attr->links)
            if (AttrLinkTarget(l) == target)
                return true;
        return false;
    }
    default: return false;
    }
}

void D::RefreshOffers()
{
    if (!m_tree.Tree())
        return;
    m_tree.ClearColorList(2);
    m_tree.ClearColorList(3);
    const TreeItem selected = TreeCtl().GetSelected();
    if (!selected) {
        m_tree.Repaint();
        return;
    }
    // While an operation is pending, the offers stay those of the source; the selection now only
    // names a possible target.
    if (m_wPending == 0) {
        m_dwOffered = OffersFor(selected);
        int count = 0;
        for (const Operation& op : Operations())
            count += (m_dwOffered & op.bit) ? 1 : 0;
        if (count > kMaxOffers)
            platform::DebugReport("composite editor: more than five operations offered for one item");
    }
    Highlight(selected);
    for (const Operation& op : Operations()) {
        if (PendingState(op) == 0)
            continue;
        const int state = IsValidTarget(op.pendingShift, m_hSource, selected) ? kStateValid : kStateStarted;
        // The two bits are cleared before the new state goes in. With a shift of 4, 0x10 becomes
        // 0x20 when the selection turns valid and returns to 0x10 when it does not.
        m_wPending = static_cast<uint16_t>((m_wPending & ~(3u << op.pendingShift)) | (state << op.pendingShift));
    }
    UpdateButtons();
    m_tree.Repaint();
}

void D::UpdateButtons()
{
    // A pending operation takes over the first two buttons as confirm and cancel. OK and Cancel of
    // the dialog are disabled so that it isn't closed through them halfway through.
    if (const Operation* op = PendingOperation()) {
        for (int i = 0; i < 5; ++i)
            ShowItem(kActionButtons[i], i < 2);
        SetItemText(kActionButtons[0], platform::res::ResString(op->affirmId));
        EnableItem(kActionButtons[0], PendingState(*op) == kStateValid);
        SetItemText(kActionButtons[1], platform::res::ResString(op->cancelId));
        EnableItem(kActionButtons[1]);
        EnableItem(platform::gui::kIdOk, false);
        EnableItem(platform::gui::kIdCancel, false);
        return;
    }
    int button = 0;
    for (const Operation& op : Operations()) {
        // Offers beyond the fifth get no button, which is the case RefreshOffers reports.
        if (!(m_dwOffered & op.bit) || button >= 5)
            continue;
        SetItemText(kActionButtons[button], platform::res::ResString(op.textId));
        EnableItem(kActionButtons[button]);
        ShowItem(kActionButtons[button]);
        ++button;
    }
    for (; button < 5; ++button)
        ShowItem(kActionButtons[button], false);
    EnableItem(platform::gui::kIdOk);
    EnableItem(platform::gui::kIdCancel);
}

void D::OnActionButton(int n)
{
    if (!m_tree.Tree())
        return;
    const TreeItem selected = TreeCtl().GetSelected();
    if (const Operation* op = PendingOperation()) {
        const bool valid = PendingState(*op) == kStateValid;
        // Source and state are copied and cleared before the operation runs. It may delete the
        // source item, as MoveItem does, and a refresh during the run must not find that handle
        // still pending.
        const TreeItem source = m_hSource;
        m_wPending = 0;
        m_hSource = {};
        // Button 1 confirms, and runs only with a valid target; button 2 cancels. Either way the
        // refresh computes the offers for the item selected now, not for the source.
        if (n == 1 && valid && op->run)
            (this->*op->run)(source, selected);
        else if (n == 2)
            EnableItem(kActionButtons[0]);
        RefreshOffers();
    } else if (const Operation* offered = OfferedOperation(n)) {
        if (offered->pendingShift >= 0) {
            // The first step only records the source and the started state. RefreshOffers is not
            // called here, so the source's highlights stay until it next runs.
            m_wPending = static_cast<uint16_t>(kStateStarted << offered->pendingShift);
            m_hSource = selected;
            if (KindOf(selected) == ItemKind::Port)
                m_dwOffered |= kPortSource;
            UpdateButtons();
            EnableItem(kActionButtons[0], false);
        } else {
            if (offered->run)
                (this->*offered->run)(selected, {});
            // Modify Name is the one row without a refresh: it changes a text and none of the
            // conditions the offers depend on.
            if (offered->refreshAfter)
                RefreshOffers();
        }
    }
    if (m_tree.Tree())
        m_tree.Tree()->SetFocus();
}
