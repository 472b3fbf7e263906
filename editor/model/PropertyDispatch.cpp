#include "editor/model/PropertyDispatch.h"

#include "editor/model/PluginLibrary.h"
#include "editor/model/SharedFunctionLibrary.h"

namespace {

// Calls the sheet entry point that fits the template type; false when the
// call cannot be made.
bool RunSheet(const PluginLibrary& plugin, int templateType, CUnit& unit, const PropertyContext& ctx)
{
    // The plug-in gets copies of the paths that live for the call only.
    const std::string hmiIniPath = ctx.hmiIniPath;
    const std::string deviceIniPath = ctx.deviceIniPath;
    if (plugin_api::HasPickSavePartner(templateType)) {
        auto* show = plugin.Function<PluginShowPropertyPickFn>(plugin_api::kOnShowPropertyPick);
        UnitList* pickSave = ctx.pickSaveUnits ? ctx.pickSaveUnits(unit) : nullptr;
        if (!show || !pickSave)
            return false;
        show(&unit, pickSave, hmiIniPath.c_str(), deviceIniPath.c_str(), ctx.parentWindow);
        return true;
    }
    auto* show = plugin.Function<PluginShowPropertyFn>(plugin_api::kOnShowProperty);
    if (!show)
        return false;
    show(&unit, hmiIniPath.c_str(), deviceIniPath.c_str(), ctx.parentWindow);
    return true;
}

} // namespace

int ShowTemplateProperties(CUnit& unit, UnitView* view, const PropertyContext& ctx)
{
    const int type = unit.GetTemplateType();
    if (type < 0)
        return 0;
    auto plugin = PluginLibrary::Open(GetPropertyDllName(type));
    if (!plugin)
        return 0;
    const UnitRect before = unit.GetShowRect();
    const bool ran = RunSheet(*plugin, type, unit, ctx);
    plugin.reset();
    if (!ran)
        return 0;
    EnsureSharedFunctionLibrary();
    if (view) {
        view->InvalidateRect(before);
        view->InvalidateRect(unit.GetShowRect());
    }
    return 1;
}
