#include "editor/model/TemplateUpgrade.h"

#include <optional>
#include <utility>
#include <vector>

#include "editor/model/ModelPluginServices.h"
#include "editor/model/PartTemplatePath.h"
#include "editor/model/PluginLibrary.h"
#include "editor/model/ProjectContext.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/UnitServices.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {

int TypeOf(int kind)
{
    return kind & 0xFFFF;
}

int VersionOf(int kind)
{
    return (kind >> 16) & CUnit::kNoTemplateVersion;
}

// The template of `key` + `suffix` (see ResolvePartTemplate); none when it
// has no file inside the program folder.
std::unique_ptr<CUnit> ReadTemplate(const std::string& hmiIniPath, const std::string& key,
                                    const std::string& suffix)
{
    const PartTemplatePath path = ResolvePartTemplate(hmiIniPath, key, suffix);
    return path.file.empty() ? nullptr : GetPluginServices().LoadTemplateFile(path.file);
}

// Maps the kinds of older projects; answers the version the unit counts as.
int MapOldKind(CUnit& unit)
{
    int type = TypeOf(unit.m_nKind);
    int version = VersionOf(unit.m_nKind);
    if (type == 132 && version == 0)
        version = 1;
    if (type == 9 || type == 5) {
        type = type == 9 ? 17 : 14;
        version = 0;
        unit.m_nKind = type;
    }
    if ((type == 17 || type == 14) && version == 0) {
        version = 1;
        unit.m_nKind = 0x10000 | type;
    }
    if (type == 86 && version == 0)
        version = 1;
    return version;
}

class Upgrader {
public:
    explicit Upgrader(const std::string& hmiIniPath) : m_hmiIniPath(hmiIniPath) {}

    std::unique_ptr<CUnit> Upgrade(std::unique_ptr<CUnit> unit)
    {
        UpgradeList(unit->m_attachList);
        UpgradeList(unit->m_memberList);
        return UpgradeOwn(std::move(unit));
    }

    // Clears the links of `kept` that name a replaced unit, then deletes them.
    void ReleaseReplaced(CUnit& kept)
    {
        if (m_replaced.empty())
            return;
        std::vector<CUnit*> removed;
        for (auto& unit : m_replaced)
            removed.push_back(unit.get());
        kept.UnlinkUnits(removed);
        m_replaced.clear();
    }

private:
    void UpgradeList(UnitList& list)
    {
        for (auto& slot : list)
            slot = Upgrade(std::move(slot));
    }

    std::unique_ptr<CUnit> UpgradeOwn(std::unique_ptr<CUnit> unit)
    {
        const int type = TypeOf(unit->m_nKind);
        if (VersionOf(unit->m_nKind) == CUnit::kNoTemplateVersion || type == CUnit::kNoTemplateType ||
            type == kTypeNoUpgrade)
            return unit;
        const int version = MapOldKind(*unit);
        const int newType = TypeOf(unit->m_nKind);
        std::unique_ptr<CUnit> current = ReadTemplate(m_hmiIniPath, "tempname" + std::to_string(newType), "");
        if (!current)
            return unit;
        int target = VersionOf(current->m_nKind);
        if (target == CUnit::kNoTemplateVersion)
            target = 0;
        if (version >= target)
            return unit;
        std::unique_ptr<CUnit> result = RunSteps(*unit, newType, version, target, std::move(current));
        if (!result)
            return unit;
        m_replaced.push_back(std::move(unit));
        return result;
    }

    // The chain of steps version + 1 .. target on a copy of the unit; the
    // unit survives, and everything made is freed, when anything is missing
    // or a step fails. None then.
    std::unique_ptr<CUnit> RunSteps(const CUnit& unit, int type, int version, int target,
                                    std::unique_ptr<CUnit> current)
    {
        auto plugin = PluginLibrary::Open(GetPropertyDllName(type));
        if (!plugin)
            return nullptr;
        // Everything the chain needs, before the first step runs.
        std::vector<PluginUpGradeToFn*> steps;
        for (int step = version + 1; step <= target; ++step) {
            auto* fn = plugin->Function<PluginUpGradeToFn>(plugin_api::UpGradeToName(step));
            if (!fn)
                return nullptr;
            steps.push_back(fn);
        }
        std::vector<std::unique_ptr<CUnit>> templates;
        const std::string key = "tempname" + std::to_string(type) + "_h";
        for (int step = version + 1; step < target; ++step) {
            templates.push_back(ReadTemplate(m_hmiIniPath, key, std::to_string(step)));
            if (!templates.back())
                return nullptr;
        }
        templates.push_back(std::move(current));
        std::unique_ptr<CUnit> part = CloneUnit(unit);
        if (!part)
            return nullptr;
        for (size_t i = 0; i < steps.size(); ++i) {
            if (!RunStep(steps[i], part, templates[i]))
                return nullptr;
        }
        part->m_bShow = true;
        return part;
    }

    // One step: afterwards `part` holds the unit that survives and the other
    // one is deleted. False when the step refused or left the pointers other
    // than as they were or swapped.
    static bool RunStep(PluginUpGradeToFn* step, std::unique_ptr<CUnit>& part, std::unique_ptr<CUnit>& next)
    {
        CUnit* oldUnit = part.get();
        CUnit* newUnit = next.get();
        if (step(&oldUnit, &newUnit) == 0)
            return false;
        if (oldUnit == next.get() && newUnit == part.get())
            std::swap(part, next);
        else if (oldUnit != part.get() || newUnit != next.get())
            return false;
        part = std::move(next);
        return true;
    }

    const std::string& m_hmiIniPath;
    std::vector<std::unique_ptr<CUnit>> m_replaced; // kept until the links that name them are cleared
};

} // namespace


std::unique_ptr<CUnit> UpGradeUnit(std::unique_ptr<CUnit> unit, const std::string& hmiIniPath)
{
    if (!unit)
        return unit;
    Upgrader upgrader(hmiIniPath);
    std::unique_ptr<CUnit> kept = upgrader.Upgrade(std::move(unit));
    upgrader.ReleaseReplaced(*kept);
    return kept;
}

std::unique_ptr<CUnit> UpGradeUnit(std::unique_ptr<CUnit> unit, const ProjectContext& project)
{
    std::unique_ptr<CUnit> kept = UpGradeUnit(std::move(unit), project.plugins.hmiIniPath);
    if (kept)
        kept->BindProject(&project);
    return kept;
}
