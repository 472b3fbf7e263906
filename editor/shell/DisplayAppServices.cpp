// The application's service operations for plug-ins and the address
// defaults of read and write parts.

#include "editor/model/ProjectContext.h"
#include "editor/model/UnitServices.h"
#include "editor/panel/PanelColorModel.h"
#include "editor/parts/UnitMap.h"
#include "editor/project/Pic.h"
#include "editor/project/TreeNode.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/variables/UnitVar.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/gui/Prompt.h"

// Gives a reference in every case, so the colour operations below need no test for a missing
// frame. They ask for it anew on each call and so follow the panel settings of the project held at
// that moment.
const panel::PanelSettings& CDisplayApp::Panel() const
{
    return m_mainFrame ? m_mainFrame->Project().Context().panel : ProjectContext::None().panel;
}

// ---- Colours -------------------------------------------------------------------

ColorRef CDisplayApp::GetInverseColor(ColorRef color)
{
    return panel::GetInverseColor(Panel(), color);
}

void CDisplayApp::DitherBitmap(PluginBitmap bitmap)
{
    panel::DitherBitmap(Panel(), {bitmap.bits, bitmap.width, bitmap.height, bitmap.stride, bitmap.bitsPerPixel});
}

std::vector<ColorRef> CDisplayApp::GetColorArray()
{
    return Panel().GetPanelPalette();
}

int CDisplayApp::GetColorBits()
{
    return Panel().GetColorBits();
}

int CDisplayApp::GetRedLength()
{
    return Panel().GetRedLength();
}

int CDisplayApp::GetGreenLength()
{
    return Panel().GetGreenLength();
}

int CDisplayApp::GetBlueLength()
{
    return Panel().GetBlueLength();
}

void CDisplayApp::QuantizeColor(ColorRef* color)
{
    // A null pointer is ignored; otherwise the colour is changed in place.
    if (color)
        panel::QuantizeColor(Panel(), *color);
}

int CDisplayApp::NearestLevels16(uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* ri, uint8_t* gi, uint8_t* bi)
{
    // All six pointers are needed, because each is dereferenced for the call. If one is null the
    // result is 0 and nothing is written.
    if (!r || !g || !b || !ri || !gi || !bi)
        return 0;
    return panel::NearestLevels16(Panel(), *r, *g, *b, *ri, *gi, *bi);
}

// ---- Parts and records -------------------------------------------------------------

std::unique_ptr<CUnit> CDisplayApp::CloneUnit(const CUnit& unit)
{
    // The leading :: selects the free function; without it the name would find this member and the
    // call would recurse without end. The same holds for UnitToBytes and BytesToUnit below.
    return ::CloneUnit(unit);
}

UnitView* CDisplayApp::GetActiveView()
{
    return m_mainFrame ? m_mainFrame->GetActiveView() : nullptr;
}

std::vector<uint8_t> CDisplayApp::UnitToBytes(const CUnit& unit)
{
    return ::UnitToBytes(unit);
}

std::unique_ptr<CUnit> CDisplayApp::BytesToUnit(std::span<const uint8_t> data, size_t& position)
{
    return ::BytesToUnit(data, position);
}

std::unique_ptr<CUnit> CDisplayApp::LoadTemplateFile(const std::string& path)
{
    // The path comes in its stored form, so it is converted to the native one and then matched
    // against the disk without regard to case. A file that is missing or cannot be read gives null
    // without a message; only unusable content shows one.
    const auto found = platform::FindCaseInsensitive(platform::StoredToNative(path));
    if (!found)
        return nullptr;
    const auto bytes = platform::ReadWholeFile(*found);
    if (!bytes)
        return nullptr;
    std::unique_ptr<CUnit> unit = TemplateFromBytes(*bytes);
    if (!unit) {
        // A damaged record, or bytes after it, is as unusable as a wrong magic.
        platform::gui::MessageBoxById(kStrUnformatFile);
        return nullptr;
    }
    // Binding has to come before ResetPartExFields, which reads the default station from the
    // project the part is bound to.
    if (m_mainFrame)
        unit->BindProject(&m_mainFrame->Project().Context()); // a part for the open project
    ResetPartExFields(unit.get());
    return unit;
}

// ---- The open project's paths and device objects ------------------------------------

std::string CDisplayApp::GetSlaveDeviceIniPath()
{
    return m_mainFrame ? platform::StoredToNative(m_mainFrame->Project().Settings().downloadDeviceIni) : std::string();
}

std::string CDisplayApp::GetPanelPath()
{
    if (!m_mainFrame)
        return {};
    const std::string& folder = m_mainFrame->Project().Settings().panelFolder;
    // An empty folder setting gives an empty path, so that a caller does not take the program
    // folder for a panel folder.
    return folder.empty() ? std::string() : platform::JoinPath(GetProgramDir(), platform::StoredToNative(folder));
}

std::string CDisplayApp::GetMainDeviceIniPath()
{
    return m_mainFrame ? platform::StoredToNative(m_mainFrame->Project().Settings().plcDeviceIni) : std::string();
}

std::string CDisplayApp::GetProgramDir()
{
    // The member is empty until InitInstance has filled it; an earlier caller gets the folder
    // straight from the platform.
    return m_programDir.empty() ? platform::GetProgramDir() : m_programDir;
}

const devopt::DeviceObjectList* CDisplayApp::GetSlaveDeviceObjects()
{
    if (!m_mainFrame)
        return nullptr;
    const auto& list = m_mainFrame->Project().DeviceObjects().slaveObjects;
    // An empty list is reported as null here, while the main and panel lists below are handed out
    // even when empty. The pointer leads into the project's own data, so it must not be kept
    // beyond that.
    return list.empty() ? nullptr : &list;
}

const devopt::DeviceObjectList* CDisplayApp::GetMainDeviceObjects()
{
    return m_mainFrame ? &m_mainFrame->Project().DeviceObjects().mainObjects
                       : ModelPluginServices::GetMainDeviceObjects();
}

const devopt::DeviceObjectList* CDisplayApp::GetPanelObjects()
{
    return m_mainFrame ? &m_mainFrame->Project().DeviceObjects().panelObjects
                       : ModelPluginServices::GetPanelObjects();
}

int CDisplayApp::GetUserMode()
{
    return Options().userMode;
}

std::unique_ptr<CUnit> CDisplayApp::LoadPictureFile(const std::string& path)
{
    const auto found = platform::FindCaseInsensitive(platform::StoredToNative(path));
    if (!found)
        return nullptr;
    // Without a main frame the picture part is made with no project context.
    return PicturePartFromFile(*found, m_mainFrame ? &m_mainFrame->Project().Context() : nullptr);
}

// ---- Address defaults ---------------------------------------------------------------

bool CDisplayApp::FindDeviceObjectDefaults(const devopt::DeviceObjectList* objects, uint8_t objectId,
                                           uint8_t* station, uint8_t* unit, std::vector<uint32_t>* index)
{
    // No table counts as a table without the id. The three outputs may each be null and are then
    // left out.
    if (!objects)
        return false;
    for (const devopt::DeviceObjectEntry& entry : *objects) {
        if (entry.record.objectId != objectId)
            continue;
        if (station)
            *station = entry.record.defaultStation;
        const uint8_t mask = entry.record.dataTypes;
        // For a mask of 12 (binary 1100), 12 & -12 is 4, so the unit becomes 4.
        if (unit && mask != 0)
            *unit = static_cast<uint8_t>(mask & -mask); // the lowest set bit
        // An entry with three address fields gives {0, 0, 0}; older values are discarded.
        if (index)
            index->assign(entry.fields.size(), 0);
        // The first match ends the search, so a later entry with the same id has no effect.
        return true;
    }
    return false;
}

void CDisplayApp::FitVarToProjectDevices(CUnit& part)
{
    // Parts that are no CUnitVar, and those whose IsOut is not 1, keep their address as it is.
    auto* var = dynamic_cast<CUnitVar*>(&part);
    if (!var || var->m_addr.IsOut != 1)
        return;
    PlcAddress& a = var->m_addr;
    a.StationNO = var->Project().devices.DefaultStationNo();
    uint8_t station = 0;
    const devopt::DeviceObjectList* main = GetMainDeviceObjects();
    // A lookup without a match writes nothing, so the panel lookup below starts from the unchanged
    // address. The test for a null or empty main table goes first because the table is missing or
    // unfilled in some states.
    if (!main || main->empty() || !FindDeviceObjectDefaults(main, a.ObjectType, &station, &a.DataType, &a.SegValue)) {
        // The address is turned into panel memory before the panel table is searched, and stays so
        // even if that table lacks the object too; its data type and field values are then
        // unchanged.
        a.IsOut = 0;
        FindDeviceObjectDefaults(GetPanelObjects(), a.ObjectType, &station, &a.DataType, &a.SegValue);
    }
    // Comes last, because the lookups may have changed the number of field values that the links
    // follow.
    var->SyncFieldLinks();
}

bool CDisplayApp::ResetPartExFields(CUnit* part)
{
    if (!part)
        return true;
    // Members and attached parts are both walked, to any depth and before the part itself, so a
    // read or write part inside a group is reached whatever the type of the group.
    for (const UnitList* list : {&part->m_memberList, &part->m_attachList})
        for (const auto& child : *list)
            ResetPartExFields(child.get());
    const int type = part->GetType();
    if (type == kTypeVarRead || type == kTypeVarWrite)
        FitVarToProjectDevices(*part);
    return true;
}

void CDisplayApp::ResetNodeExFields(CTreeNode* node)
{
    if (!node)
        return;
    // A leaf holds its parts in a picture, and one without a picture has nothing to fit. Any other
    // node only passes the call on to its children.
    if (node->m_bLeaf) {
        if (node->m_pPic)
            for (const auto& unit : node->m_pPic->m_units)
                ResetPartExFields(unit.get());
        return;
    }
    for (const auto& child : node->m_children)
        ResetNodeExFields(child.get());
}
