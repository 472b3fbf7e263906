#include "editor/parts/PartPages.h"

#include "editor/model/Unit.h"
#include "outside/placard/CPlacardCommon.h"

platform::res::DialogTemplate PartPageTemplate(int dialogId)
{
    if (auto module = platform::res::GetResourceModule())
        if (auto t = module->Dialog(dialogId))
            return *t;
    platform::res::DialogTemplate t;
    t.id = dialogId;
    return t;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void FillPositionPage(CPlacardCommon& page, const CUnit& unit)
{
    page.m_nX = unit.m_rect.x;
    page.m_nY = unit.m_rect.y;
    page.m_nWidth = unit.m_rect.w;
    page.m_nHeight = unit.m_rect.h;
    page.m_bLocked = unit.m_bLocked ? 1 : 0;
    page.m_bAnchor = unit.m_nLayoutMode == 0 ? 1 : 0;
}
