#include "editor/variables/VarAddressPage.h"

#include "editor/variables/UnitVar.h"
#include "editor/variables/UnitVarWrite.h"
#include "editor/variables/VarEnvironment.h"
#include "outside/addrpane/CAddrpaneCommon.h"
#include "platform/Text.h"

namespace {

AddrpaneAddress ReadAddress(const CUnitVar& var)
{
    const PlcAddress& a = var.m_addr;
    AddrpaneAddress out;
    out.unitType = a.UnitType;
    out.objectType = a.ObjectType;
    out.dataType = a.DataType;
    out.stationNo = a.StationNO;
    out.virStaNo = a.VirStaNO;
    out.isOut = a.IsOut;
    out.regNumber = a.RegNumber;
    out.comNo = a.ComNO;
    out.fields = a.SegValue;
    if (const auto* write = dynamic_cast<const CUnitVarWrite*>(&var))
        out.value = platform::GbkToUtf8(write->m_strValue);
    return out;
}

void WriteAddress(CUnitVar& var, const AddrpaneAddress& in)
{
    PlcAddress& a = var.m_addr;
    a.UnitType = in.unitType;
    a.ObjectType = in.objectType;
    a.DataType = in.dataType;
    a.StationNO = in.stationNo;
    a.VirStaNO = in.virStaNo;
    a.IsOut = in.isOut;
    a.RegNumber = in.regNumber;
    a.ComNO = in.comNo;
    a.SegValue = in.fields;
    var.SyncFieldLinks();
    if (auto* write = dynamic_cast<CUnitVarWrite*>(&var))
        write->m_strValue = platform::Utf8ToGbk(in.value);
}

const devopt::DeviceObjectList* TableOf(AddrpaneTable table)
{
    const VarEnvironment& env = CurrentVarEnvironment();
    switch (table) {
    case AddrpaneTable::Panel: return &env.PanelObjects();
    case AddrpaneTable::Main: return &env.MainObjects();
    case AddrpaneTable::Slave: return env.HasSlaveDevice() ? &env.SlaveObjects() : nullptr;
    }
    return nullptr;
}

} // namespace

void InstallVarAddressPage()
{
    SetAddrpaneVarAccess(AddrpaneVarAccess{ReadAddress, WriteAddress, TableOf});
}
