#include "editor/model/VarEnvironment.h"

#include "editor/panel/DeviceObjects.h"

namespace {

const devopt::DeviceObjectList& NoObjects()
{
    static const devopt::DeviceObjectList none;
    return none;
}

} // namespace

const devopt::DeviceObjectList& VarEnvironment::PanelObjects() const
{
    return tables ? tables->panelObjects : NoObjects();
}

const devopt::DeviceObjectList& VarEnvironment::MainObjects() const
{
    return tables ? tables->mainObjects : NoObjects();
}

const devopt::DeviceObjectList& VarEnvironment::SlaveObjects() const
{
    return tables ? tables->slaveObjects : NoObjects();
}

const devopt::DeviceObjectList& VarEnvironment::TableOf(int isOut, int comNO) const
{
    if (isOut == 0)
        return PanelObjects();
    return comNO == 1 ? MainObjects() : SlaveObjects();
}

int VarEnvironment::DefaultStationNo() const
{
    return tables && tables->defaultStationNo >= 0 ? tables->defaultStationNo : 0;
}
