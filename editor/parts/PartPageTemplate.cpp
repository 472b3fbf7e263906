#include "editor/parts/PartPageTemplate.h"

platform::res::DialogTemplate PartPageTemplate(int dialogId)
{
    if (auto module = platform::res::GetResourceModule())
        if (auto t = module->Dialog(dialogId))
            return *t;
    platform::res::DialogTemplate t;
    t.id = dialogId;
    return t;
}
