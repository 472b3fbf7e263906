// The screen view's Group and UnGroup commands.
#include <algorithm>
#include <memory>
#include <vector>

#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/project/Pic.h"
#include "editor/screen/DlgUnitColorGroup.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/PicView.h"
#include "platform/DebugReport.h"

namespace {

bool Listed(const UnitList& list, const CUnit* part)
{
    return std::any_of(list.begin(), list.end(), [part](const auto& u) { return u.get() == part; });
}

UnitRect Union(const UnitRect& a, const UnitRect& b)
{
    // Both rectangles must be normalised. (10, 10, 20, 20) and (50, 0, 10, 10) give edges 10, 0,
    // 60 and 30, returned as (10, 0, 50, 30).
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w);
    const int bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// A named attribute that stands for one port of `part`.
UnitAttr PortAttribute(const char* name, CUnit& part, int port)
{
    UnitAttr attr;
    attr.name = name;
    attr.value = 1;
    int* value = nullptr;
    LinkRecord* link = nullptr;
    // If the part lacks the port, the attribute is still returned, without a link, so the
    // positions of the attributes in the group's list do not shift.
    if (part.GetPort(port, &value, &link))
        attr.links.push_back(AttrLink::Port(&part, value));
    return attr;
}

std::vector<CUnit*> MembersOf(const CUnit& group)
{
    std::vector<CUnit*> members;
    for (const std::unique_ptr<CUnit>& member : group.m_memberList)
        members.push_back(member.get());
    return members;
}

// Gives the group's members back to `list` in member order, the group
// itself emptied.
void ReturnMembers(CUnit& group, UnitList& list)
{
    // Members go to the end of the list and so become the top layers; the places they had before
    // grouping are not restored.
    for (std::unique_ptr<CUnit>& member : group.m_memberList)
        list.push_back(std::move(member));
    group.m_memberList.clear();
}

} // namespace

void CPicView::MapGroupCommands()
{
    OnCommand(kCmdGroup, [this] { OnGroup(); });
    // The enabling rules repeat the first checks of the handlers, which test again for themselves.
    OnUpdate(kCmdGroup, [this](platform::gui::CommandState& s) { s.enabled = m_doc && m_doc->m_pPrimary; });
    OnCommand(kCmdUnGroup, [this] { OnUnGroup(); });
    OnUpdate(kCmdUnGroup, [this](platform::gui::CommandState& s) {
        s.enabled = m_doc && m_doc->m_pPrimary && m_doc->m_pPrimary->GetType() == CUnitGroup::kClassType;
    });
}

void CPicView::OnGroup()
{
    if (!m_doc || !m_doc->m_pPrimary)
        return;
    CPicDoc& doc = *m_doc;
    CPic* holding = HoldingScreen(doc.m_pPrimary);
    if (!holding) {
        platform::DebugReport("the part to group lies on no screen of the view");
        return;
    }
    UnitList& list = holding->m_units;
    // Every part is checked before any is taken, so a refusal leaves the list and the selection
    // untouched.
    for (const CUnit* part : doc.m_selection) {
        if (!Listed(list, part)) {
            platform::DebugReport("a part to group is not in the list of the primary");
            return;
        }
    }
    // A copy, because the selection is cleared and replaced below while the parts are still
    // needed.
    const std::vector<CUnit*> parts = doc.m_selection;
    // Other documents may show the public screen's parts selected.
    doc.PurgeSelections(parts, &doc);

    auto owned = std::make_unique<CUnitGroup>();
    owned->BindProject(&doc.Context());
    UnitRect bounds;
    for (size_t i = 0; i < parts.size(); ++i) {
        const UnitRect r = Normalized(parts[i]->m_rect);
        // The first part sets the bounds, as a union with the default rectangle would count that
        // rectangle too.
        bounds = i == 0 ? r : Union(bounds, r);
        // Members keep the order in which they were selected, not their layer order.
        owned->AppendMember(CUnit::TakeUnit(list, parts[i]));
    }
    owned->m_rect = bounds;
    owned->CommitRect();

    doc.m_selection.clear();
    // The reference is taken before the move, after which owned is empty; the group itself stays
    // at the same address.
    CUnitGroup& group = *owned;
    list.push_back(std::move(owned));
    doc.m_selection = {&group};
    doc.m_pPrimary = &group;

    if (group.IsAnimalGroup())
        MakeAnimalGroup(group);
    else
        OfferGroupColors(doc, list, group);
    RepaintAllViews();
}

void CPicView::MakeAnimalGroup(CUnit& group)
{
    CUnit* first = group.m_memberList.front().get();
    CUnit* last = group.m_memberList.back().get();
    // The CUnitMoveAnimal may be the first or the last member, depending on the order of
    // selection; the member at the other end is its partner.
    const bool firstIsAnimal = first->GetType() == CUnitMoveAnimal::kClassType;
    auto* animal = static_cast<CUnitMoveAnimal*>(firstIsAnimal ? first : last);
    CUnit* other = firstIsAnimal ? last : first;

    std::vector<PortInfo> ports;
    other->GetPortInfo(ports);
    // The partner must offer two coordinates as its first ports. Otherwise the group stays as it
    // is, without the attributes.
    if (ports.size() < 2 || ports[0].kind != kPortKindCoordinate || ports[1].kind != kPortKindCoordinate)
        return;

    group.m_attrList.push_back(PortAttribute("AnimalPosX", *animal, 0));
    group.m_attrList.push_back(PortAttribute("AnimalPosY", *animal, 1));
    group.m_attrList.push_back(PortAttribute("PosX", *other, 0));
    group.m_attrList.push_back(PortAttribute("PosY", *other, 1));
    const int n = group.GetPortCount();
    // Indexes 2 and 3 are PosX and PosY as pushed above, so the order of the four pushes matters.
    group.SetAttrLink(2, &group, n);
    group.SetAttrLink(3, &group, n + 1);

    if (!animal->m_points.empty()) {
        const bool locked = other->m_bLocked;
        other->m_bLocked = false;
        const platform::gui::Point start = animal->m_points.front();
        // Brings the partner to the first point of the path, with its lock lifted for the move.
        other->Move(nullptr, other->m_rect.x, other->m_rect.y, start.x, start.y);
        other->m_bLocked = locked;
    }
    // The group takes the partner's rectangle in place of the union that OnGroup computed.
    group.m_rect = other->m_rect;
    group.CommitRect();
}

// Returns true when the group stays and false when it is gone. Any answer but Ok undoes the
// grouping and selects the former members again.
bool CPicView::OfferGroupColors(CPicDoc& doc, UnitList& list, CUnit& group)
{
    CDlgUnitColorGroup dialog;
    dialog.CollectColors(&group);
    if (dialog.GetSubCount() <= 0)
        return true;
    if (dialog.DoModal() == platform::gui::result::Ok) {
        dialog.ApplyGroupColors(&group);
        return true;
    }
    doc.m_selection.clear();
    doc.m_pPrimary = nullptr;
    std::unique_ptr<CUnit> owned = CUnit::TakeUnit(list, &group);
    if (!owned) {
        platform::DebugReport("the group taken back is not in its list");
        return false;
    }
    // The pointers are noted before the members move back; they stay valid because only the
    // ownership changes.
    const std::vector<CUnit*> members = MembersOf(group);
    ReturnMembers(group, list);
    doc.m_selection = members;
    doc.m_pPrimary = members.empty() ? nullptr : members.back();
    return false;
}

void CPicView::OnUnGroup()
{
    if (!m_doc || !m_doc->m_pPrimary)
        return;
    CPicDoc& doc = *m_doc;
    CUnit* primary = doc.m_pPrimary;
    if (primary->GetType() != CUnitGroup::kClassType)
        return;
    auto& group = static_cast<CUnitGroup&>(*primary);
    CPic* holding = HoldingScreen(&group);
    if (!holding) {
        platform::DebugReport("the group to ungroup lies on no screen of the view");
        return;
    }
    doc.PurgeSelections({&group}, &doc);
    // owned keeps the group alive while its members are taken out below, since the list no longer
    // holds it.
    std::unique_ptr<CUnit> owned = CUnit::TakeUnit(holding->m_units, &group);
    if (group.IsAnimalGroup()) {
        for (const std::unique_ptr<CUnit>& member : group.m_memberList) {
            if (member->GetType() == CUnitMoveAnimal::kClassType)
                continue;
            for (int port : {0, 1}) {
                int* value = nullptr;
                LinkRecord* link = nullptr;
                // The first member that is not a CUnitMoveAnimal has the unit of its two
                // coordinate links cleared before the group is destroyed.
                if (member->GetPort(port, &value, &link) && link)
                    link->unit = nullptr;
            }
            break;
        }
        group.m_attrList.clear();
    }
    ReturnMembers(group, holding->m_units);
    // The group may go only after its members are back in the list, or they would be destroyed
    // with it. The primary pointer dangles until it is cleared just below.
    owned.reset();
    doc.m_selection.clear();
    doc.m_pPrimary = nullptr;
    RepaintAllViews();
}
