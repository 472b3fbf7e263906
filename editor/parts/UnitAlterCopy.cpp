// CUnitAlter, CUnitAlterIf and CUnitAlterSwitch in a download copy: what
// stands in the container's place, the members no constant condition can
// show, and the attributes a constant condition resolves.
#include <iterator>

#include "editor/model/DownloadCopy.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitNop.h"

namespace {

void AddDead(std::vector<CUnit*>& dead, CUnit* unit)
{
    if (unit)
        dead.push_back(unit);
}

bool IsAttached(const CUnit& container, const CUnit* unit)
{
    for (const auto& child : container.m_attachList)
        if (child.get() == unit)
            return true;
    return false;
}

} // namespace

bool CUnitAlter::KeepsItself() const
{
    // Dissolved into its member, a container still placed by a link would
    // no longer move the member.
    return m_linkCondition.IsBound() || m_linkX.IsBound() || m_linkY.IsBound();
}

void CUnitAlter::OptimizeMembers()
{
    OptimizeMembersInPlace(*this);
}

std::unique_ptr<CUnit> CUnitAlter::TakeLiveMember()
{
    const int index = LiveIndex();
    if (index < 0 || static_cast<size_t>(index) >= m_memberList.size())
        return nullptr;
    auto it = std::next(m_memberList.begin(), index);
    std::unique_ptr<CUnit> member = std::move(*it);
    m_memberList.erase(it);
    // The variables the member reads that the container holds go with the
    // member: they would otherwise end with the container.
    std::vector<CUnit*> vars;
    member->CollectLinkedVars(vars);
    for (CUnit* var : vars)
        if (std::unique_ptr<CUnit> taken = TakeUnit(m_attachList, var))
            member->m_attachList.push_back(std::move(taken));
    return member;
}

int CUnitAlter::Optimize(CUnit** out)
{
    if (KeepsItself()) {
        OptimizeMembers();
        return CUnit::Optimize(out);
    }
    *out = nullptr;
    if (std::unique_ptr<CUnit> member = TakeLiveMember()) {
        std::vector<std::unique_ptr<CUnit>> result = OptimizeCopy(std::move(member), false);
        if (!result.empty())
            *out = result.front().release(); // handed over to the caller
    }
    return *out ? 1 : 0;
}

void CUnitAlter::OptimizeInto(std::vector<CUnit*>& out)
{
    if (KeepsItself()) {
        OptimizeMembers();
        CUnit::OptimizeInto(out);
        return;
    }
    if (std::unique_ptr<CUnit> member = TakeLiveMember())
        for (auto& unit : OptimizeCopy(std::move(member), true))
            out.push_back(unit.release()); // handed over to the caller
}

// ---- Dead members -------------------------------------------------------------------

void CUnitAlterIf::CollectDeadUnits(std::vector<CUnit*>& dead)
{
    if (m_linkCondition.IsBound()) {
        CUnit::CollectDeadUnits(dead);
        return;
    }
    CUnit* live = MemberAt(LiveIndex());
    AddDead(dead, MemberAt(1 - LiveIndex()));
    if (live)
        live->CollectDeadUnits(dead);
}

void CUnitAlterSwitch::CollectDeadUnits(std::vector<CUnit*>& dead)
{
    CUnit::CollectDeadUnits(dead);
    if (m_linkCondition.IsBound())
        return;
    int index = 0;
    for (const auto& member : m_memberList)
        if (index++ != m_nCurrent)
            dead.push_back(member.get());
}

// ---- Attributes -----------------------------------------------------------------------

CUnit* CUnitAlter::ResolveAttr(const UnitAttr* attr, int** value)
{
    if (m_linkCondition.IsBound())
        return CUnit::ResolveAttr(attr, value);
    if (value)
        *value = nullptr;
    CUnit* live = MemberAt(LiveIndex());
    if (!live || AttrOrdinal(attr) < 0)
        return nullptr;
    return ResolveLive(*attr, *live, value);
}

CUnit* CUnitAlterIf::ResolveLive(const UnitAttr& attr, CUnit& live, int** value)
{
    for (const AttrLink& link : attr.links) {
        if (!link.isPort)
            return link.attrUnit ? link.attrUnit->ResolveAttr(link.attr, value) : nullptr;
        if (link.portUnit == &live || IsAttached(*this, link.portUnit)) {
            if (value)
                *value = link.portValue;
            return link.portUnit;
        }
    }
    return nullptr;
}

CUnit* CUnitAlterSwitch::ResolveLive(const UnitAttr& attr, CUnit& live, int** value)
{
    for (const AttrLink& link : attr.links) {
        if (link.Target() != &live)
            continue;
        if (!link.isPort)
            return live.ResolveAttr(link.attr, value);
        if (value)
            *value = link.portValue;
        return &live;
    }
    return nullptr;
}
