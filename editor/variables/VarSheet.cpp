#include "editor/variables/VarSheet.h"

#include "editor/model/ProjectContext.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/VarSheetHost.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "outside/placmove/CPlacmoveCommon.h"
#include "outside/propsy/CProperty.h"
#include "platform/resources/ResourceModule.h"

void RunVarSheet(CUnitVar& part, UnitView* view, int captionId, bool writePart)
{
    const ProjectContext& project = part.Project();
    VarSheetHost host(project.panelPath, project.devices);
    CProperty sheet(platform::res::ResString(captionId), host, nullptr, 0);

    CAddrpaneCommon address(project.plugins.deviceIniPath, project.panelPath);
    address.AddItem(20, 10);
    address.AddUnitType(0);
    address.AddStation(0);
    address.AddObject(0);
    address.AddDataType(0);
    address.AddRegNumber(0);
    if (writePart)
        address.AddSetData(0);
    address.SetVar(0, &part);

    CPlacmoveCommon position;
    position.m_bLocked = part.m_bLocked ? 1 : 0;
    position.m_nX = part.m_rect.x;
    position.m_nY = part.m_rect.y;
    position.m_bShow = part.m_bShow ? 1 : 0;

    sheet.m_pUnit = &part;
    sheet.m_pView = view;
    sheet.AddPage(address);
    sheet.AddPage(position);
    sheet.DoModal();
}
