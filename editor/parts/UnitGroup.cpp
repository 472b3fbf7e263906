// CUnitGroup: ports, the saved record, the download record, the download
// copy and the template groups merged into pictures.
#include "editor/parts/UnitGroup.h"

#include "editor/model/DownloadContext.h"
#include "editor/model/DownloadCopy.h"
#include "editor/model/FixupList.h"
#include "editor/model/RecordWriters.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/PartDownload.h"
#include "editor/parts/UnitMap.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kPortKind = records::PortKind::Coordinate;
constexpr int kCaptionLeft = 111; // "Top-Left Horizon"
constexpr int kCaptionTop = 112;  // "Top-Left Vertical"

using Owned = std::vector<std::unique_ptr<CUnit>>;

// What the members give through their OptimizeInto, in order; the member
// list is left empty.
Owned OptimizeMembersInto(CUnit& group)
{
    Owned results;
    // The list is moved out first, so the group holds no members while they are optimised and each
    // one can be given away. A member may yield no part, one or several; the results keep the
    // member order, which is also the drawing order.
    UnitList members = std::move(group.m_memberList);
    group.m_memberList.clear();
    for (auto& member : members)
        for (auto& unit : OptimizeCopy(std::move(member), true))
            results.push_back(std::move(unit));
    return results;
}

void TakeAsMembers(CUnit& group, Owned& units)
{
    for (auto& unit : units)
        group.AppendMember(std::move(unit));
    // After the moves only null pointers are left in the vector.
    units.clear();
}

} // namespace

CUnitGroup::CUnitGroup() : CUnit(kClassType) {}

std::string CUnitGroup::GetName() const
{
    const std::string name = platform::res::ResString(kNameString);
    return name.empty() ? "Group" : name;
}

PortTable CUnitGroup::GetPortTable() const
{
    static constexpr PortDef kPorts[] = {
        {kCaptionLeft, kPortKind, kPortDefX.value, kPortDefX.link, kPortDefX.valueKind},
        {kCaptionTop, kPortKind, kPortDefY.value, kPortDefY.link, kPortDefY.valueKind},
        {kCaptionHeight, kPortKind, kPortDefHeight.value, kPortDefHeight.link, kPortDefHeight.valueKind},
        {kCaptionWidth, kPortKind, kPortDefWidth.value, kPortDefWidth.link, kPortDefWidth.valueKind},
    };
    return kPorts;
}

// ---- Saved record -------------------------------------------------------------------

void CUnitGroup::Load(platform::ByteReader& in, LoadContext& ctx)
{
    CUnit::Load(in, ctx);
    // Runs after the base has read the record, so it overrides a hidden state stored there.
    if (GetTemplateType() == kShownTemplateType)
        m_bShow = true;
}

// ---- Download record ----------------------------------------------------------------

int CUnitGroup::GetDownloadSize(DownloadContext& ctx)
{
    // The mode is stored first because LinkRefsSize needs it in the sum below.
    m_byDownMode = DownloadModeOf({&m_linkX, &m_linkY, &m_linkW, &m_linkH});
    const LinkRecord* links[] = {&m_linkX, &m_linkY, &m_linkH, &m_linkW};
    return CUnit::GetDownloadSize(ctx) + PositionedHeadFieldsSize(ctx) + LinkRefsSize(m_byDownMode, links);
}

void CUnitGroup::WriteDownload(platform::ByteWriter& out, DownloadContext& ctx)
{
    // A group has no fields beyond the positioned head, so the head is the whole record.
    WritePositionedHead(*this, kCode, out, ctx); // code, mode, children, X, Y, height, width
}

// ---- Download copy --------------------------------------------------------------------

bool CUnitGroup::KeepsItself() const
{
    // A bound width or height alone does not keep the group, whereas IsMergeable looks at all four
    // links.
    return !m_attrList.empty() || m_linkX.IsBound() || m_linkY.IsBound();
}

int CUnitGroup::Optimize(CUnit** out)
{
    Owned results = OptimizeMembersInto(*this);
    *out = nullptr;
    if (results.empty())
        return 0; // the caller deletes the group
    // What counts is the number of results, not of members: three members of which two yield
    // nothing and one yields a single part end here. Attached parts belong to the group, so it
    // then has to stay.
    if (results.size() == 1 && m_attachList.empty()) {
        *out = results.front().release(); // handed over; the caller deletes the group
        return 1;
    }
    // The member list was emptied above; without this the base would work on a group that has lost
    // its content.
    TakeAsMembers(*this, results);
    return CUnit::Optimize(out);
}

void CUnitGroup::OptimizeInto(std::vector<CUnit*>& out)
{
    Owned results = OptimizeMembersInto(*this);
    if (KeepsItself() || !m_attachList.empty()) {
        // Put back before the base call for the same reason as in Optimize.
        TakeAsMembers(*this, results);
        CUnit::OptimizeInto(out);
        return;
    }
    for (auto& unit : results)
        out.push_back(unit.release()); // handed over; the caller deletes the group
}

bool CUnitGroup::IsMergeable() const
{
    // A negative template type marks a group that is no template. A bound position or size rules
    // out merging, since a picture made once could not follow it.
    if (GetTemplateType() < 0 || m_linkX.IsBound() || m_linkY.IsBound() || m_linkW.IsBound() || m_linkH.IsBound())
        return false;
    for (const UnitAttr& attr : m_attrList)
        if (attr.own.IsBound())
            return false;
    return !m_memberList.empty();
}

std::unique_ptr<CUnit> CUnitGroup::MergeTemplateGroups(Owned& replaced)
{
    if (IsMergeable())
        if (std::unique_ptr<CUnitMap> picture = ToMap())
            return picture;
    return CUnit::MergeTemplateGroups(replaced);
}

// ---- Registration -------------------------------------------------------------------

void RegisterGroupParts(UnitRegistry& registry)
{
    registry.Register(DescribeClass<CUnitGroup>(CUnitGroup::kClassType, "CRunGroup", CUnitGroup::kNameString));
}
