// Services on the editor's units: walking a path of member and attached
// indices, collecting a part with everything below it, and keeping the trend
// parts handed over before a download. Units are walked only through the
// access table the editor registers.
#include "outside/function/LibrarySupport.h"

#include "platform/Library.h"

#include <cstdarg>
#include <vector>

namespace {

const FunctionUnitAccess* g_access = nullptr;

// Deeper paths than this are refused: no part template nests that far.
constexpr int32_t kMostSteps = 64;

bool CanWalk()
{
    return g_access && g_access->memberCount && g_access->memberAt && g_access->attachCount && g_access->attachAt;
}

// One step of a path: n > 0 the n-th member, 0 the unit itself, -n the n-th attached unit.
FunctionUnit* Step(FunctionUnit* unit, int32_t step)
{
    if (step == 0)
        return unit;
    if (step > 0) {
        if (step > g_access->memberCount(unit))
            return nullptr;
        return g_access->memberAt(unit, step - 1);
    }
    int64_t n = -int64_t(step);
    if (n > g_access->attachCount(unit))
        return nullptr;
    return g_access->attachAt(unit, static_cast<int32_t>(n - 1));
}

// The units handed over by each save-object entry, in the entries' order.
std::vector<FunctionUnit*> g_saveObjects[function_api::kSaveObjectCount];

int32_t HoldSaveObjects(function_api::SaveObject which, FunctionUnit* const* parts, int32_t count)
{
    std::vector<FunctionUnit*>& held = g_saveObjects[static_cast<int>(which)];
    held.clear();
    if (parts != nullptr && count > 0)
        held.assign(parts, parts + count);
    return static_cast<int32_t>(held.size());
}

} // namespace

VELT_EXPORT void FunctionSetUnitAccess(const FunctionUnitAccess* access)
{
    g_access = access;
}

VELT_EXPORT FunctionUnit* FindUnit(FunctionUnit* root, int32_t depth, ...)
{
    if (root == nullptr || depth < 0 || depth > kMostSteps || !CanWalk())
        return nullptr;
    va_list steps;
    va_start(steps, depth);
    FunctionUnit* unit = root;
    for (int32_t i = 0; i < depth && unit != nullptr; ++i)
        unit = Step(unit, va_arg(steps, int32_t));
    va_end(steps);
    return unit;
}

VELT_STDCALL(int32_t, GetSubUnit, 8, (FunctionUnit * part, FunctionUnitList* out))
{
    if (part == nullptr || out == nullptr || out->add == nullptr || !CanWalk())
        return 0;
    // Depth first in member order, without recursion: the stack holds what is still to visit.
    std::vector<FunctionUnit*> pending{part};
    int32_t added = 0;
    while (!pending.empty()) {
        FunctionUnit* unit = pending.back();
        pending.pop_back();
        out->add(out->context, unit);
        ++added;
        for (int32_t i = g_access->memberCount(unit) - 1; i >= 0; --i)
            if (FunctionUnit* member = g_access->memberAt(unit, i))
                pending.push_back(member);
    }
    return added;
}

#define VELT_SAVE_OBJECT_ENTRY(name)                                                 \
    VELT_STDCALL(int32_t, Set##name##SaveObject, 8, (FunctionUnit* const* parts, int32_t count)) \
    {                                                                                \
        return HoldSaveObjects(function_api::SaveObject::name, parts, count);        \
    }

VELT_SAVE_OBJECT_ENTRY(LivographView)
VELT_SAVE_OBJECT_ENTRY(LivographPick)
VELT_SAVE_OBJECT_ENTRY(TimeTrendView)
VELT_SAVE_OBJECT_ENTRY(TimeTrendPick)
VELT_SAVE_OBJECT_ENTRY(HistroyTrendView)
VELT_SAVE_OBJECT_ENTRY(HistroyTrendPick)
VELT_SAVE_OBJECT_ENTRY(HistroyEventView)
VELT_SAVE_OBJECT_ENTRY(HistroyEventPick)
VELT_SAVE_OBJECT_ENTRY(XYTrendView)
VELT_SAVE_OBJECT_ENTRY(XYTrendPick)
