#include "editor/parts/PartPageTemplate.h"

#include <algorithm>
#include <climits>

platform::res::DialogTemplate PartPageTemplate(int dialogId)
{
    return platform::res::DialogOrEmpty(dialogId);
}

int EditInt(const platform::gui::Dialog& d, int id, int fallback)
{
    const auto v = d.GetItemInt(id);
    return v ? static_cast<int>(std::clamp<long long>(*v, INT_MIN, INT_MAX)) : fallback;
}
