/*
 * Finds and removes the references between units of one composite, so that a part can be separated
 * from the rest. Everything rests on two walks, one over the units of a tree and one over the link
 * records of a unit. IsBoundAcross and CutBindingsAcross apply the same border test, the first
 * only reporting and the second clearing. ClearLinksTo does the like for a single attribute.
 */
#include "editor/screen/CompositeBindings.h"

#include <algorithm>
#include <iterator>

namespace {

// False for null and for units outside `top`, so bindings that leave the composite altogether
// never count as crossings.
bool InTop(const CUnit* unit, const CUnit& top)
{
    return unit && (unit == &top || top.ContainsUnit(unit));
}

void ClearUnitHalf(LinkRecord& link)
{
    link.unit = nullptr;
    link.index = -1;
    link.attr = nullptr;
}

} // namespace

void ForEachUnitOf(CUnit& unit, const std::function<void(CUnit&)>& f)
{
    f(unit);
    for (auto& child : unit.m_attachList)
        ForEachUnitOf(*child, f);
    for (auto& child : unit.m_memberList)
        ForEachUnitOf(*child, f);
}

void ForEachLinkRecord(CUnit& unit, const std::function<void(LinkRecord&)>& f)
{
    LinkRecord* const geometry[] = {&unit.m_linkX, &unit.m_linkY, &unit.m_linkW, &unit.m_linkH};
    for (LinkRecord* l : geometry)
        f(*l);
    // A port may hand out one of the four geometry records, which was already visited above; the
    // search keeps `f` from running on it twice.
    for (int port = 0; port < unit.GetPortCount(); ++port) {
        LinkRecord* l = nullptr;
        if (unit.GetPort(port, nullptr, &l) && l && std::find(std::begin(geometry), std::end(geometry), l) == std::end(geometry))
            f(*l);
    }
    for (UnitAttr& attr : unit.m_attrList)
        f(attr.own);
}

bool IsWithin(const CUnit* unit, const CUnit& part)
{
    return unit == &part || part.ContainsUnit(unit);
}

bool IsBoundAcross(CUnit& top, const CUnit& part)
{
    bool across = false;
    ForEachUnitOf(top, [&](CUnit& unit) {
        // A binding crosses when its two ends give different answers here. If `unit` lies outside
        // the part and its target inside, false meets true; when both lie inside, nothing is
        // reported.
        const bool inside = IsWithin(&unit, part);
        const auto check = [&](const CUnit* target) {
            if (InTop(target, top) && IsWithin(target, part) != inside)
                across = true;
        };
        ForEachLinkRecord(unit, [&](LinkRecord& link) {
            check(link.var);
            check(link.unit);
        });
        for (const UnitAttr& attr : unit.m_attrList)
            for (const AttrLink& l : attr.links)
                check(l.Target());
    });
    return across;
}

void CutBindingsAcross(CUnit& top, const CUnit& part)
{
    ForEachUnitOf(top, [&](CUnit& unit) {
        const bool inside = IsWithin(&unit, part);
        const auto crosses = [&](const CUnit* target) { return InTop(target, top) && IsWithin(target, part) != inside; };
        ForEachLinkRecord(unit, [&](LinkRecord& link) {
            // The variable and the unit half are judged separately, so a record can lose one and
            // keep the other.
            if (crosses(link.var))
                link.var = nullptr;
            if (crosses(link.unit))
                ClearUnitHalf(link);
        });
        for (UnitAttr& attr : unit.m_attrList)
            attr.links.remove_if([&](const AttrLink& l) { return crosses(l.Target()); });
    });
}

void ClearLinksTo(CUnit& top, const UnitAttr* attr)
{
    ForEachUnitOf(top, [&](CUnit& unit) {
        ForEachLinkRecord(unit, [&](LinkRecord& link) {
            // Expects a real attribute: null would match every record that names none.
            if (link.attr != attr)
                return;
            if (link.byIndex)
                link.attr = nullptr; // a port link keeps its port
            else
                ClearUnitHalf(link);
        });
        for (UnitAttr& a : unit.m_attrList)
            a.links.remove_if([&](const AttrLink& l) { return !l.isPort && l.attr == attr; });
    });
}
