// File/Setting: the project's system settings edited in the Project plug-in's
// sheet, and the open project brought in line with what the sheet gave back.
#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <QTreeWidgetItem>

#include "editor/panel/DeviceList.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/project/PicView.h"
#include "editor/project/SysSetInfo.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "editor/shell/ProjectPlugin.h"
#include "editor/shell/ProjectPluginEntries.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Prompt.h"

namespace {

constexpr const char* kSettingCaption = "Setting";

// The record over the project's values (step 1).
SysSetInfo FillRecord(ProjectSettings& s)
{
    SysSetInfo info;
    info.startScreen = s.startScreen;
    std::copy(s.passwords.begin(), s.passwords.end(), info.passwords);
    info.screenSaverMinutes = s.screenSaverMinutes;
    info.screenSaverScreen = s.screenSaverScreen;
    info.networkMode = s.networkMode;
    info.backgroundColor = s.backgroundColor;
    info.downloadPort = s.downloadPort;
    info.plcPort = s.plcPort;
    info.registerSizes = s.registerSizes;
    info.pfwInitialValues = s.pfwInitialValues.data();
    info.systemFont = &s.systemFont;
    info.projectName = &s.projectName;
    info.author = &s.author;
    info.remark = &s.remark;
    info.hostNetStation = &s.hostNetStation;
    return info;
}

// `path` (either separator) without the program folder in front, beginning
// with its separator; none when it does not lie below the program folder.
std::optional<std::string> BelowProgram(const std::string& programDir, const std::string& path)
{
    const std::string native = platform::StoredToNative(path);
    if (programDir.empty() || native.size() <= programDir.size() || native.compare(0, programDir.size(), programDir)
        || native[programDir.size()] != '/')
        return std::nullopt;
    return native.substr(programDir.size());
}

// A path as the project stores it: `\` separators.
std::string Stored(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// The hmi.ini the sheet chose: below the program folder, named hmi.ini, there,
// in a panel folder the project reader takes. Its panel folder as stored
// (spelled as on disk), or none.
std::optional<std::string> CheckedPanelFolder(const std::string& programDir, const std::string& hmiIniPath)
{
    const std::optional<std::string> below = BelowProgram(programDir, hmiIniPath);
    if (!below)
        return std::nullopt;
    const std::filesystem::path native(platform::StoredToNative(hmiIniPath));
    if (::strcasecmp(native.filename().c_str(), "hmi.ini") != 0)
        return std::nullopt;
    const std::optional<std::string> found = platform::FindCaseInsensitive(native.string());
    if (!found || !std::filesystem::is_regular_file(*found))
        return std::nullopt;
    const std::optional<std::string> folder =
        BelowProgram(programDir, std::filesystem::path(*found).parent_path().string());
    if (!folder || !IsSafePanelFolder(programDir, Stored(*folder)))
        return std::nullopt;
    return Stored(*folder);
}

// A device ini the sheet chose: below the program folder, inside its Device
// folder; an empty path (no device) passes where `emptyAllowed`.
bool IsCheckedDeviceIni(const std::string& programDir, const std::string& path, bool emptyAllowed)
{
    if (path.empty())
        return emptyAllowed;
    const std::optional<std::string> below = BelowProgram(programDir, path);
    return below && IsSafeDeviceIni(programDir, Stored(*below));
}

// The same file, found without regard to case and with links resolved.
bool IsSameFile(const std::string& a, const std::string& b)
{
    const auto foundA = platform::FindCaseInsensitive(platform::StoredToNative(a));
    const auto foundB = platform::FindCaseInsensitive(platform::StoredToNative(b));
    std::error_code ec;
    return foundA && foundB && std::filesystem::equivalent(*foundA, *foundB, ec) && !ec;
}

void Refuse(const std::string& what, const std::string& path)
{
    platform::gui::MessageBox("The settings are not taken: the " + what + " \"" + path
                                  + "\" lies outside its folder or is not there.",
                              kSettingCaption, platform::gui::prompt_style::IconWarning);
}

} // namespace

void CMainFrame::OnFileSetting()
{
    if (!m_project.IsOpen())
        return;
    ProjectSettings& s = m_project.Settings();
    ProjectRoots& roots = m_project.Roots();
    const std::string programDir = m_app.GetProgramDir();
    const ProjectSettings before = s;
    SysSetInfo info = FillRecord(s);

    // The plug-in, loaded for this command only: it goes when the command ends.
    const std::string hmiIni = panel::PanelIniPath(programDir, s.panelFolder);
    std::unique_ptr<PluginLibrary> plugin = OpenProjectPlugin(programDir, hmiIni);
    auto* onSysSet = plugin ? plugin->Function<OnSysSetFn>(kOnSysSet) : nullptr;
    if (!onSysSet)
        return;
    std::string hmiPath = hmiIni;
    std::string plcPath = s.plcDeviceIni;
    const int ok = onSysSet(roots.sysScreen.get(), roots.sysWindow.get(), 0, 0, &info,
                            static_cast<platform::gui::Window*>(this), &hmiPath, &plcPath, &s.downloadDeviceIni);
    if (!ok) {
        s = before; // what the sheet edited in place goes back too
        return;
    }

    // The paths choose the libraries the editor loads and are saved with the
    // project: each must lie where the project reader accepts it.
    const std::optional<std::string> panelFolder = CheckedPanelFolder(programDir, hmiPath);
    const struct {
        const char* what;
        std::string path;
        bool ok;
    } checks[] = {
        {"panel template", hmiPath, panelFolder.has_value()},
        {"PLC device", plcPath, IsCheckedDeviceIni(programDir, plcPath, false)},
        {"download device", s.downloadDeviceIni, IsCheckedDeviceIni(programDir, s.downloadDeviceIni, true)},
    };
    for (const auto& check : checks) {
        if (!check.ok) {
            s = before;
            Refuse(check.what, check.path);
            return;
        }
    }

    s.networkMode = info.networkMode;
    if (!IsSameFile(hmiIni, hmiPath))
        ChangePanelModel(*panelFolder, info.backgroundColor);
    if (info.backgroundColor != s.backgroundColor) {
        s.backgroundColor = info.backgroundColor;
        const std::string newHmi = panel::PanelIniPath(programDir, s.panelFolder);
        if (auto recolourPlugin = OpenProjectPlugin(programDir, newHmi))
            if (auto* recolour = recolourPlugin->Function<UpdateSysViewColorFn>(kUpdateSysViewColor))
                recolour(roots.sysScreen.get(), roots.sysWindow.get(), s.backgroundColor, &newHmi);
    }
    ApplyDeviceChanges(before, plcPath);
    ApplySettingRecord(info);
    FinishSettingChange();
}

void CMainFrame::ChangePanelModel(const std::string& panelFolder, uint32_t& background)
{
    ProjectSettings& s = m_project.Settings();
    ProjectRoots& roots = m_project.Roots();
    const int oldWidth = m_project.Context().panel.GetScreenWidth();
    const int oldHeight = m_project.Context().panel.GetScreenHeight();
    s.panelFolder = panelFolder;
    const std::string hmiIni = panel::PanelIniPath(m_app.GetProgramDir(), panelFolder);
    const platform::IniFile hmi(hmiIni);
    const int width = hmi.GetInt("Generate", "width", oldWidth);
    const int height = hmi.GetInt("Generate", "height", oldHeight);
    m_project.ReloadPanel();
    ReloadSystemTemplates(hmiIni, roots.sysScreen.get(), roots.sysWindow.get());
    if (oldWidth > 0 && oldHeight > 0) {
        const double sx = static_cast<double>(width) / oldWidth;
        const double sy = static_cast<double>(height) / oldHeight;
        for (CTreeNode* root : {roots.screen.get(), roots.window.get(), roots.alarm.get(), roots.print.get()})
            if (root)
                root->ScaleScreens(sx, sy);
    }
    m_app.QuantizeColor(&background);
}

void CMainFrame::ApplyDeviceChanges(const ProjectSettings& before, const std::string& plcPath)
{
    ProjectSettings& s = m_project.Settings();
    const std::vector<CPic*> pics = m_project.Roots().AllPics();
    if (plcPath != before.plcDeviceIni) {
        s.plcDeviceIni = plcPath;
        m_project.ReloadDeviceTable(CProject::DeviceTable::Main);
        for (CPic* pic : pics)
            pic->CheckDeviceCom1();
    }
    const std::string& was = before.downloadDeviceIni;
    const std::string& now = s.downloadDeviceIni;
    if (was == now)
        return;
    m_project.ReloadDeviceTable(CProject::DeviceTable::Slave);
    if (!was.empty()) // a device went or changed: the download-port addresses are checked again
        for (CPic* pic : pics)
            pic->CheckDeviceCom0();
}

void CMainFrame::ApplySettingRecord(const SysSetInfo& info)
{
    ProjectSettings& s = m_project.Settings();
    s.startScreen = info.startScreen;
    std::copy(std::begin(info.passwords), std::end(info.passwords), s.passwords.begin());
    s.screenSaverMinutes = info.screenSaverMinutes;
    s.screenSaverScreen = info.screenSaverScreen;
    s.downloadPort = info.downloadPort;
    s.plcPort = info.plcPort;
    if (info.registerSizes.pfwWords != s.registerSizes.pfwWords)
        s.pfwInitialValues.resize(info.registerSizes.pfwWords, 0); // the first values stay, new ones are 0
    s.registerSizes = info.registerSizes;
    SetPanelRegisterBounds();
}

void CMainFrame::FinishSettingChange()
{
    if (QTreeWidgetItem* root = m_projectBar.RootItem())
        root->setText(0, QString::fromStdString(platform::GbkToUtf8(m_project.Settings().projectName)));
    for (CPic* pic : m_project.Roots().AllPics())
        if (pic->m_pView)
            pic->m_pView->Repaint();
    DeviceListChanged(panel::LoadDeviceList(m_app.GetProgramDir()));
}
