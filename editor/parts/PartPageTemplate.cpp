#include "editor/parts/PartPageTemplate.h"

#include <algorithm>
#include <climits>

platform::res::DialogTemplate PartPageTemplate(int dialogId)
{
    if (auto module = platform::res::GetResourceModule())
        if (auto t = module->Dialog(dialogId))
            return *t;
    platform::res::DialogTemplate t;
    t.id = dialogId;
    return t;
}

int EditInt(const platform::gui::Dialog& d, int id, int fallback)
{
    const auto v = d.GetItemInt(id);
    return v ? static_cast<int>(std::clamp<long long>(*v, INT_MIN, INT_MAX)) : fallback;
}
