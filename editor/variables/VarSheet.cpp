#include "editor/variables/VarSheet.h"

#include "editor/variables/UnitVar.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

void RunVarSheet(CUnitVar& part, UnitView* view, int captionId, bool /*writePart*/)
{
    CProperty sheet(platform::res::ResString(captionId), nullptr, 0);
    CPlacmoveCommon position;
    position.m_bLocked = part.m_bLocked ? 1 : 0;
    position.m_nX = part.m_rect.x;
    position.m_nY = part.m_rect.y;
    position.m_bShow = part.m_bShow ? 1 : 0;
    sheet.m_pUnit = &part;
    sheet.m_pView = view;
    sheet.AddPage(position);
    sheet.DoModal();
}
