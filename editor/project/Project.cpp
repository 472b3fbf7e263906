/*
 * Carries a project through reading, opening, partial reloading, closing and writing. A read
 * parses the file into separate data, has the host close the old project, and then Open moves the
 * data in, loads the device tables, sets the register limits, fills the context and binds the
 * parts, in that order. Parts are given the address of m_context, and the context points to
 * m_deviceObjects, so both members are refilled in place. The reloads finish their table work with
 * FillContext, because the context holds values taken from the settings and panel data.
 */
#include "editor/project/Project.h"

#include <cstring>

#include "common/records/PanelMemory.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/MessagePrompt.h"
#include "platform/Paths.h"

namespace {

// The register number (an object's first field) ends at the area's last
// register. A field behind it numbers a bit within that register (the bit
// object of PSW: .0 to .F) and ends at the register's last bit; an object
// that gives no register width keeps the limit its panel ini gave.
void SetUpperIndex(devopt::DeviceObjectList& objects, uint8_t object, uint32_t size)
{
    // The result is used without a null test, so `object` must be the number of a known panel
    // area.
    const char* name = records::FindPanelArea(object)->name;
    for (devopt::DeviceObjectEntry& entry : objects) {
        if (std::strcmp(entry.record.name, name) != 0 || entry.fields.empty())
            continue;
        entry.fields.front().upperIndex = records::UpperIndexOf(size);
        // A bitLength of 16 gives 15, the bit written .F. With a length of 0 the unsigned
        // subtraction would wrap round to a huge limit, hence the test.
        if (entry.record.bitLength > 0)
            for (size_t k = 1; k < entry.fields.size(); ++k)
                entry.fields[k].upperIndex = entry.record.bitLength - 1u;
    }
}

} // namespace

CProject::CProject(MessagePrompt& prompt, ProjectHost* host)
    : m_prompt(prompt), m_host(host), m_env{platform::GetProgramDir(), "en"}
{
}

// The PickSave pointer is borrowed from the present tree, so take a new context after a project is
// opened or closed instead of keeping one.
UndoContext CProject::GetUndoContext()
{
    return UndoContext{m_data.roots.PickSaveScreen(), m_data.settings.undoEnabled != 0};
}

platform::FileResult CProject::WriteProjectFile(const std::string& path) const
{
    // All bytes are produced before the file is replaced, and an exception while producing them
    // becomes a failed result, so callers have one kind of error to handle.
    std::vector<uint8_t> bytes;
    try {
        bytes = WriteProjectBytes(m_data, m_env);
    } catch (const std::exception& e) {
        return {false, std::string("the project cannot be written: ") + e.what()};
    }
    return platform::WriteFileAtomic(platform::ResolveCaseInsensitive(path), bytes);
}

void CProject::ShowRefusal(const ProjectFileError& error)
{
    using Kind = ProjectFileError::Kind;
    std::vector<MessageText> text;
    switch (error.kind()) {
    case Kind::BadMagic:
        text = {MessageText::Id(kStrUnformatFile)};
        break;
    case Kind::TooNew:
        // The detail stands between two string-table texts, so it has to read as part of that
        // sentence.
        text = {MessageText::Id(kStrPleaseUse), MessageText::Text(error.detail()), MessageText::Id(kStrAdvanceVersion)};
        break;
    case Kind::Corrupt:
        text = {MessageText::Id(kStrUnformatFile), MessageText::Text(std::string("\n") + error.what())};
        break;
    case Kind::UnsafePath:
        text = {MessageText::Id(kStrUnformatFile),
                MessageText::Text(std::string("\n") + error.what() + ": " + error.detail())};
        break;
    }
    const MessageIcon icon = error.kind() == Kind::TooNew ? MessageIcon::None : MessageIcon::Stop;
    m_prompt.ShowMessage(text, MessageText::Id(kStrOpenFile), icon, MessageButtons::Ok);
}

bool CProject::ReadProjectFile(const std::string& path)
{
    const auto bytes = platform::ReadWholeFile(platform::ResolveCaseInsensitive(path));
    if (!bytes)
        return false;
    // Parsing fills a local object, so that a refused file never reaches m_data. Only
    // ProjectFileError is turned into a message; other exceptions pass on to the caller.
    ProjectData data;
    try {
        data = ReadProjectBytes(*bytes, m_env);
    } catch (const ProjectFileError& error) {
        ShowRefusal(error);
        return false;
    }
    // The host is asked only after the file has been read in full. Without a host, the open
    // project is replaced without a question.
    if (m_open && m_host && !m_host->CloseProject(*this))
        return false;
    Open(std::move(data));
    if (m_data.panelIniReport.NeedsMessage())
        m_prompt.ShowMessage({MessageText::Text(panel::kCheckIniMessage)}, MessageText::Id(kStrOpenFile),
                             MessageIcon::Stop, MessageButtons::Ok);
    // The new project is already in place here, so a false answer from the host does not mean that
    // the former one is still open.
    return m_host ? m_host->ProjectLoaded(*this, path) : true;
}

namespace {

// The download-all and secure-code options belong to the editor's run, not
// to a project: they start at 0 with the editor and stay from one project to
// the next.
void KeepDownloadOptions(ProjectSettings& into, const ProjectSettings& from)
{
    into.downloadAll = from.downloadAll;
    into.secureCodeOn = from.secureCodeOn;
    into.secureCodeValue = from.secureCodeValue;
}

} // namespace

void CProject::Open(ProjectData data)
{
    Close();
    // Close has kept the three options in m_data.settings. They must be copied into the new data
    // before the move below overwrites them.
    KeepDownloadOptions(data.settings, m_data.settings);
    m_data = std::move(data);
    const ProjectSettings& s = m_data.settings;
    panel::LoadDeviceObjects(platform::StoredToNative(s.plcDeviceIni), platform::StoredToNative(s.downloadDeviceIni),
                             panel::PanelIniPath(m_env.programDir, s.panelFolder), m_deviceObjects, nullptr,
                             m_env.programDir);
    // Loading the tables brings in the limits of the panel ini, so the project's own register
    // sizes have to be applied after it.
    SetPanelRegisterBounds();
    m_open = true;
    FillContext();
    // Comes last, so that parts are bound to a context that is already filled.
    BindParts();
}

// Runs on opening and again after each reload. It updates the same m_context object, so parts
// bound earlier see the new values without being bound again.
void CProject::FillContext()
{
    const ProjectSettings& s = m_data.settings;
    m_context.SetPanel(m_data.panel);
    VarEnvironment& devices = m_context.devices;
    devices.tables = &m_deviceObjects;
    devices.slaveDeviceIniPath = platform::StoredToNative(s.downloadDeviceIni);
    devices.startScreen = static_cast<int>(s.startScreen);
    // The callback searches the tree at each call and so finds windows added since. It captures
    // `this`, so the project must stay at its address. When no window has the id, it returns false
    // and leaves width and height unwritten.
    devices.systemWindowSize = [this](int windowId, int* width, int* height) {
        const CTreeNode* windows = m_data.roots.sysWindow.get();
        if (!windows)
            return false;
        for (const auto& child : windows->m_children)
            if (child->m_bLeaf && child->m_pPic && child->m_pPic->m_nId == windowId) {
                *width = child->m_pPic->m_nWidth;
                *height = child->m_pPic->m_nHeight;
                return true;
            }
        return false;
    };
    PropertyContext& plugins = m_context.plugins;
    plugins.hmiIniPath = s.panelFolder.empty() ? std::string() : panel::PanelIniPath(m_env.programDir, s.panelFolder);
    plugins.deviceIniPath = platform::StoredToNative(s.plcDeviceIni);
    plugins.pickSaveUnits = [this](const CUnit&) -> UnitList* {
        // Looked up at the time of the call; a project that is not open, or has no PickSave
        // screen, gives null.
        CPic* pickSave = m_open ? m_data.roots.PickSaveScreen() : nullptr;
        return pickSave ? &pickSave->m_units : nullptr;
    };
    // With no panel folder set the path stays empty, so the program folder is not taken for a
    // panel's.
    m_context.panelPath =
        s.panelFolder.empty() ? std::string() : platform::JoinPath(m_env.programDir, platform::StoredToNative(s.panelFolder));
}

// Reaches the top-level parts that are in the tree at this moment; a part added later needs a
// binding of its own.
void CProject::BindParts()
{
    for (CPic* pic : m_data.roots.AllPics())
        for (auto& unit : pic->m_units)
            unit->BindProject(&m_context);
}

void CProject::Close()
{
    ProjectData empty;
    KeepDownloadOptions(empty.settings, m_data.settings);
    // The old data is replaced before the tables and the context are emptied, so parts freed here
    // can still reach the context they were bound to.
    m_data = std::move(empty);
    m_deviceObjects.Clear();
    // Assigned in place: the object, and with it the address returned by Context(), remains the
    // same.
    m_context = ProjectContext();
    m_open = false;
}

// Has to follow every fill of panelObjects, because a fill puts the ini's limits back. Only the
// panel's own table is changed, not those of the two ports.
void CProject::SetPanelRegisterBounds()
{
    const RegisterSizes& r = m_data.settings.registerSizes;
    SetUpperIndex(m_deviceObjects.panelObjects, kObjectPSW, r.pswVisible);
    SetUpperIndex(m_deviceObjects.panelObjects, kObjectPSB, r.psbSize);
    SetUpperIndex(m_deviceObjects.panelObjects, kObjectPFW, r.pfwWords);
}

void CProject::ReloadDeviceTable(DeviceTable table)
{
    const ProjectSettings& s = m_data.settings;
    if (table == DeviceTable::Main) {
        const std::string ini = platform::StoredToNative(s.plcDeviceIni);
        panel::RefillDeviceObjects(m_deviceObjects, m_deviceObjects.mainObjects, ini);
        // The default station depends on the panel's ini as well as the device's, and is read
        // again for the main port only.
        m_deviceObjects.defaultStationNo =
            panel::ReadDefaultStation(ini, panel::PanelIniPath(m_env.programDir, s.panelFolder));
    } else {
        panel::RefillDeviceObjects(m_deviceObjects, m_deviceObjects.slaveObjects,
                                   platform::StoredToNative(s.downloadDeviceIni));
    }
    FillContext();
}

void CProject::ReloadPanel()
{
    const std::string hmiIni = panel::PanelIniPath(m_env.programDir, m_data.settings.panelFolder);
    // The reset comes before the read so that the new ini is not laid over the former panel's
    // settings.
    m_data.panel.Reset();
    m_data.panelIniReport = panel::LoadPanelIni(hmiIni, m_data.panel);
    panel::RefillDeviceObjects(m_deviceObjects, m_deviceObjects.panelObjects, hmiIni);
    SetPanelRegisterBounds();
    // Hands the newly read panel to the context; until this call the parts still see the former
    // settings.
    FillContext();
    if (m_data.panelIniReport.NeedsMessage())
        m_prompt.ShowMessage({MessageText::Text(panel::kCheckIniMessage)}, MessageText::Id(kStrOpenFile),
                             MessageIcon::Stop, MessageButtons::Ok);
}
