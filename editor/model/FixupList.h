// References between units inside one top-level unit's record: the save
// side (scope, placeholders, fix-ups) and the four load lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

class CUnit;
class UnitRegistry;
struct DownloadBuild;
struct ProjectContext;
struct LinkRecord;
struct UnitAttr;
struct AttrLink;

namespace platform {
class ByteWriter;
}

// The units one record holds, in the order their records begin: a unit,
// then its attached units, then its members, each with its own subtree.
// A reference to a unit outside the scope cannot be saved. A scope made for
// the in-memory copy of a download build names that build; the records of
// such a copy may carry what lives only as long as the build.
class SaveScope {
public:
    explicit SaveScope(const CUnit& top, DownloadBuild* build = nullptr);
    bool Contains(const CUnit* unit) const { return unit && m_index.count(unit) != 0; }
    // The 0-based index in pre-order, or -1 outside the scope.
    int64_t IndexOf(const CUnit* unit) const;
    const std::vector<const CUnit*>& Units() const { return m_order; }
    // The download build whose copy is being made; none for a saved record.
    DownloadBuild* Build() const { return m_build; }

private:
    void Add(const CUnit& unit);
    DownloadBuild* m_build = nullptr;
    std::vector<const CUnit*> m_order;
    std::unordered_map<const CUnit*, uint32_t> m_index;
};

struct SaveFixup {
    const CUnit* target;
    size_t offset; // of the u32 placeholder in the writer
};

// Placeholders queued while a top-level unit is written, patched once it is complete.
class FixupList {
public:
    // Writes a u32 placeholder for `target` and queues it.
    void AddSaveFixup(const CUnit* target, platform::ByteWriter& out);
    const std::vector<SaveFixup>& Entries() const { return m_entries; }
    bool Empty() const { return m_entries.empty(); }

private:
    std::vector<SaveFixup> m_entries;
};

// Writes each target's 0-based index in the saved list at its placeholder.
// A target missing from the list is a writer fault (it must have been
// written in the unbound form): std::logic_error.
void ResolveSaveFixups(const FixupList& fixups, const std::vector<const CUnit*>& saved,
                       platform::ByteWriter& out);

// What Save needs: the writer, the scope of the top-level unit, the fix-ups
// and the saved list (filled in pre-order as units are written).
struct SaveContext {
    SaveContext(platform::ByteWriter& writer, const SaveScope& saveScope) : out(writer), scope(saveScope) {}
    platform::ByteWriter& out;
    const SaveScope& scope;
    FixupList fixups;
    std::vector<const CUnit*> saved;
};

// A record that cannot be read: unknown class type or record version, a
// unit nested too deeply. Truncation raises platform::TruncatedInput.
class UnitLoadError : public std::runtime_error {
public:
    explicit UnitLoadError(const std::string& what) : std::runtime_error(what) {}
};

// List A: a unit pointer to set to the loaded unit at an index.
struct UnitSlotFixup {
    uint32_t index;
    CUnit** slot;
};
// List B: the target unit of a link, by port (attrNumber -1) or attribute ordinal.
struct LinkTargetFixup {
    LinkRecord* link;
    uint32_t index;
    int attrNumber;
};
// List C: an attribute's own binding, to a variable or a unit.
struct AttrTargetFixup {
    UnitAttr* attr;
    bool toVariable;
    uint32_t index;
    int attrNumber;
};
// List D: one AttrLink's target unit and its port number or attribute ordinal.
struct AttrLinkFixup {
    UnitAttr* attr;
    AttrLink* link;
    uint32_t index;
    int number;
};

// What Load needs: the registry, the four load lists and the loaded list.
class LoadContext {
public:
    static constexpr int kMaxDepth = 512;

    explicit LoadContext(const UnitRegistry& registry);
    LoadContext();

    const UnitRegistry& registry;
    const ProjectContext* project = nullptr;    // every unit read belongs to it; none: to no project
    DownloadBuild* build = nullptr;             // the build whose copy is read; none: a saved record
    std::vector<UnitSlotFixup> unitSlots;       // A
    std::vector<LinkTargetFixup> linkTargets;   // B
    std::vector<AttrTargetFixup> attrTargets;   // C
    std::vector<AttrLinkFixup> attrLinks;       // D
    std::vector<CUnit*> loaded;                 // pre-order, as the saved list
    int depth = 0;

    // The loaded unit at an index, none when out of range.
    CUnit* LoadedAt(uint32_t index) const;
    // Resolves A, then B (old records of `top` subtract the target's port
    // count from attribute numbers), then C, then D. A target that does not
    // resolve drops its link.
    void Resolve(const CUnit& top);

private:
    void ResolveLinkTargets(const CUnit& top);
    void ResolveAttrTargets();
    void ResolveAttrLinks();
};
