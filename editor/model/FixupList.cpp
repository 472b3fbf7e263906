#include "editor/model/FixupList.h"

#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "platform/Bytes.h"

// ---- Save side ------------------------------------------------------------------

SaveScope::SaveScope(const CUnit& top, DownloadBuild* build) : m_build(build)
{
    Add(top);
}

void SaveScope::Add(const CUnit& unit)
{
    m_index.emplace(&unit, static_cast<uint32_t>(m_order.size()));
    m_order.push_back(&unit);
    for (const auto& child : unit.m_attachList)
        Add(*child);
    for (const auto& child : unit.m_memberList)
        Add(*child);
}

int64_t SaveScope::IndexOf(const CUnit* unit) const
{
    auto it = m_index.find(unit);
    return it == m_index.end() ? -1 : int64_t(it->second);
}

void FixupList::AddSaveFixup(const CUnit* target, platform::ByteWriter& out)
{
    m_entries.push_back(SaveFixup{target, out.size()});
    out.u32(0);
}

void ResolveSaveFixups(const FixupList& fixups, const std::vector<const CUnit*>& saved,
                       platform::ByteWriter& out)
{
    std::unordered_map<const CUnit*, uint32_t> index;
    for (size_t i = 0; i < saved.size(); ++i)
        index.emplace(saved[i], static_cast<uint32_t>(i));
    for (const SaveFixup& f : fixups.Entries()) {
        auto it = index.find(f.target);
        if (it == index.end())
            throw std::logic_error("a saved reference names a unit outside the saved record");
        out.patchU32(f.offset, it->second);
    }
}

// ---- Load side ------------------------------------------------------------------

LoadContext::LoadContext(const UnitRegistry& reg) : registry(reg) {}

LoadContext::LoadContext() : registry(UnitRegistry::Global()) {}

CUnit* LoadContext::LoadedAt(uint32_t index) const
{
    return index < loaded.size() ? loaded[index] : nullptr;
}

void LoadContext::Resolve(const CUnit& top)
{
    for (const UnitSlotFixup& f : unitSlots)
        *f.slot = LoadedAt(f.index);
    ResolveLinkTargets(top);
    ResolveAttrTargets();
    ResolveAttrLinks();
}

void LoadContext::ResolveLinkTargets(const CUnit& top)
{
    for (const LinkTargetFixup& f : linkTargets) {
        LinkRecord& link = *f.link;
        CUnit* unit = LoadedAt(f.index);
        link.unit = unit;
        link.attr = nullptr;
        if (!unit || f.attrNumber < 0)
            continue;
        int number = f.attrNumber;
        if (top.m_wVersion < 4)
            number -= unit->GetPortCount(); // old records count the target's ports too
        link.attr = number >= 0 ? unit->AttrAt(static_cast<size_t>(number)) : nullptr;
        if (!link.attr)
            link.unit = nullptr;
    }
}

void LoadContext::ResolveAttrTargets()
{
    for (const AttrTargetFixup& f : attrTargets) {
        LinkRecord& own = f.attr->own;
        CUnit* unit = LoadedAt(f.index);
        if (f.toVariable) {
            own.var = unit;
            own.unit = nullptr;
            continue;
        }
        own.var = nullptr;
        own.unit = unit;
        own.attr = nullptr;
        if (unit && f.attrNumber >= 0) {
            own.attr = unit->AttrAt(static_cast<size_t>(f.attrNumber));
            if (!own.attr)
                own.unit = nullptr;
        }
    }
}

void LoadContext::ResolveAttrLinks()
{
    for (const AttrLinkFixup& f : attrLinks) {
        AttrLink& link = *f.link;
        CUnit* unit = LoadedAt(f.index);
        bool resolved = false;
        if (unit && link.isPort) {
            int* value = nullptr;
            resolved = unit->GetPort(f.number, &value, nullptr) && value;
            link.portUnit = unit;
            link.portValue = value;
        } else if (unit && f.number >= 0) {
            link.attrUnit = unit;
            link.attr = unit->AttrAt(static_cast<size_t>(f.number));
            resolved = link.attr != nullptr;
        }
        if (!resolved)
            f.attr->links.remove_if([&](const AttrLink& l) { return &l == f.link; });
    }
}
