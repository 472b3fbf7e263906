#include "editor/model/DownloadCopy.h"

#include <algorithm>

#include "editor/model/DownloadPorts.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitServices.h"

namespace {

void AddOnce(std::vector<CUnit*>& list, CUnit* unit)
{
    if (unit && std::find(list.begin(), list.end(), unit) == list.end())
        list.push_back(unit);
}

template <class F> void ForBothLists(CUnit& unit, F f)
{
    for (auto& child : unit.m_memberList)
        f(*child);
    for (auto& child : unit.m_attachList)
        f(*child);
}

} // namespace

// ---- Base forms of the copy steps ---------------------------------------------

void CUnit::CollectLinkedVars(std::vector<CUnit*>& vars)
{
    ForBothLists(*this, [&](CUnit& c) { c.CollectLinkedVars(vars); });
    ForEachLink([&](LinkRecord& link) { AddOnce(vars, link.var); });
    for (const UnitAttr& attr : m_attrList)
        AddOnce(vars, attr.own.var);
}

void CUnit::PruneAttached(const std::vector<CUnit*>& vars)
{
    m_attachList.remove_if([&](const std::unique_ptr<CUnit>& unit) {
        return unit->IsVariableUnit() && std::find(vars.begin(), vars.end(), unit.get()) == vars.end();
    });
    ForBothLists(*this, [&](CUnit& c) { c.PruneAttached(vars); });
}

std::unique_ptr<CUnit> CUnit::MergeTemplateGroups(std::vector<std::unique_ptr<CUnit>>& replaced)
{
    for (UnitList* list : {&m_memberList, &m_attachList})
        for (auto& child : *list)
            if (std::unique_ptr<CUnit> merged = child->MergeTemplateGroups(replaced)) {
                replaced.push_back(std::move(child));
                child = std::move(merged);
            }
    return nullptr;
}

bool CUnit::IsVariableUnit() const
{
    return false;
}

bool CUnit::GetPollRead(PollRead&, const DownloadPorts&) const
{
    return false;
}

// ---- Helpers of the download copy ----------------------------------------------

void FoldUnitConstants(CUnit& unit)
{
    ForBothLists(unit, [](CUnit& c) { FoldUnitConstants(c); });
    unit.FoldConstantLinks();
}

std::unique_ptr<CUnit> TakeUnitFromTree(CUnit& root, const CUnit* unit)
{
    for (UnitList* list : {&root.m_memberList, &root.m_attachList}) {
        for (auto& child : *list) {
            if (child.get() == unit)
                return CUnit::TakeUnit(*list, unit);
            if (auto taken = TakeUnitFromTree(*child, unit))
                return taken;
        }
    }
    return nullptr;
}

void MergeUnitTemplateGroups(std::vector<std::unique_ptr<CUnit>>& units)
{
    std::vector<std::unique_ptr<CUnit>> replaced;
    for (auto& unit : units)
        if (std::unique_ptr<CUnit> merged = unit->MergeTemplateGroups(replaced)) {
            replaced.push_back(std::move(unit));
            unit = std::move(merged);
        }
    if (replaced.empty())
        return;
    std::vector<CUnit*> gone;
    for (const auto& unit : replaced)
        gone.push_back(unit.get());
    for (auto& unit : units)
        unit->UnlinkUnits(gone);
} // the replaced units are deleted here

std::vector<std::unique_ptr<CUnit>> OptimizeCopy(std::unique_ptr<CUnit> part, bool intoList)
{
    std::vector<CUnit*> answer;
    if (intoList) {
        part->OptimizeInto(answer);
    } else {
        CUnit* result = nullptr;
        part->Optimize(&result);
        answer.push_back(result);
    }
    CUnit* const root = part.get(); // stays valid while `part` or `out` holds it
    std::vector<std::unique_ptr<CUnit>> out;
    std::vector<CUnit*> seen;
    for (CUnit* unit : answer) {
        if (!unit || std::find(seen.begin(), seen.end(), unit) != seen.end())
            continue;
        seen.push_back(unit);
        if (unit == root)
            out.push_back(std::move(part));
        else if (auto taken = TakeUnitFromTree(*root, unit))
            out.push_back(std::move(taken));
        else
            out.emplace_back(unit);
    }
    return out; // `part`, when not in the answer, is deleted here
}

std::optional<std::vector<std::unique_ptr<CUnit>>> PartDownloadCopy(const CUnit& part, bool mergeTemplateGroups,
                                                                    DownloadBuild* build)
{
    std::unique_ptr<CUnit> clone = CloneUnit(part, build);
    if (!clone)
        return std::nullopt;
    FoldUnitConstants(*clone);
    clone->ResolveAttrLinks();
    std::vector<CUnit*> dead;
    clone->CollectDeadUnits(dead);
    clone->UnlinkUnits(dead);
    std::vector<CUnit*> vars;
    clone->CollectLinkedVars(vars);
    clone->PruneAttached(vars);
    const bool hasAttributes = !clone->m_attrList.empty();
    std::vector<std::unique_ptr<CUnit>> results = OptimizeCopy(std::move(clone), hasAttributes);
    if (mergeTemplateGroups)
        MergeUnitTemplateGroups(results);
    return results;
}
