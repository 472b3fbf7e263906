#include "outside/addrpane/CAddrpaneCommon.h"

#include <utility>

#include "outside/propsy/PageTemplate.h"

namespace {

platform::res::DialogTemplate AddrpaneTemplate()
{
    propsy::TemplateBuilder b(CAddrpaneCommon::kDialogId, "Address", 220, 130);
    b.Static(CAddrpaneCommon::kIdSummary, {}, 7, 7, 206, 40);
    return b.Template();
}

const char* GroupName(CAddrpaneCommon::Group g)
{
    switch (g) {
    case CAddrpaneCommon::Group::UnitType: return "unit type";
    case CAddrpaneCommon::Group::Station: return "station";
    case CAddrpaneCommon::Group::Object: return "object";
    case CAddrpaneCommon::Group::DataType: return "data type";
    case CAddrpaneCommon::Group::RegNumber: return "register count";
    case CAddrpaneCommon::Group::SetData: return "value";
    }
    return "";
}

} // namespace

CAddrpaneCommon::CAddrpaneCommon(std::string deviceIniPath, std::string panelFolder)
    : PropertyPage(AddrpaneTemplate()), m_deviceIniPath(std::move(deviceIniPath)),
      m_panelFolder(std::move(panelFolder))
{
}

CAddrpaneCommon::~CAddrpaneCommon() = default;

int CAddrpaneCommon::AddItem(int x, int y)
{
    Item item;
    item.x = x;
    item.y = y;
    m_items.push_back(std::move(item));
    return static_cast<int>(m_items.size()) - 1;
}

CAddrpaneCommon::Item* CAddrpaneCommon::ItemAt(int item)
{
    return item >= 0 && item < static_cast<int>(m_items.size()) ? &m_items[item] : nullptr;
}

int CAddrpaneCommon::AddGroup(int item, Group group)
{
    Item* it = ItemAt(item);
    if (!it)
        return -1;
    it->groups.push_back(group);
    return item;
}

int CAddrpaneCommon::AddUnitType(int item) { return AddGroup(item, Group::UnitType); }
int CAddrpaneCommon::AddStation(int item) { return AddGroup(item, Group::Station); }
int CAddrpaneCommon::AddObject(int item) { return AddGroup(item, Group::Object); }
int CAddrpaneCommon::AddDataType(int item) { return AddGroup(item, Group::DataType); }
int CAddrpaneCommon::AddRegNumber(int item) { return AddGroup(item, Group::RegNumber); }
int CAddrpaneCommon::AddSetData(int item) { return AddGroup(item, Group::SetData); }

int CAddrpaneCommon::SetVar(int item, CUnitVar* var)
{
    Item* it = ItemAt(item);
    if (!it)
        return -1;
    it->var = var;
    return item;
}

int CAddrpaneCommon::ItemNoObjNO(int item)
{
    Item* it = ItemAt(item);
    if (!it)
        return -1;
    it->noObjectNumber = true;
    return item;
}

bool CAddrpaneCommon::OnInitDialog()
{
    std::string text;
    for (const Item& item : m_items) {
        text += "Address:";
        for (Group g : item.groups)
            text += std::string(" ") + GroupName(g);
        text += "\n";
    }
    SetItemText(kIdSummary, text);
    return true;
}
