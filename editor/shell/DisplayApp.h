// CDisplayApp: the editor's one application object. It starts the editor
// (function library, resource library, product name, recent files, the
// document template, the main frame, a project named on the command line),
// ends it again, shows the About box, answers the enable rules of the
// project commands, and serves the plug-ins: its service operations are
// the PluginServices table, in the order every plug-in is built against.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/ClassTypes.h"
#include "editor/model/ModelPluginServices.h"
#include "editor/shell/RecentFileList.h"
#include "editor/shell/ShellScreenHost.h"
#include "platform/gui/CommandRouter.h"
#include "platform/resources/ResourceModule.h"

class CMainFrame;
namespace panel {
class PanelSettings;
}
class CMultiDocTemplate;
class CTreeNode;

// Resource ids of the start-up.
inline constexpr int kMenuEmptyProject = 127;
inline constexpr int kMenuProject = 129;
inline constexpr int kMainFrameResource = 127;
inline constexpr int kDocTemplateResource = 371;
inline constexpr int kRecentFileCount = 4;
inline constexpr const char* kSettingsKey = "Local AppWizard-Generated Applications";
// The registry key of the recent project files.
inline constexpr const char* kRecentFileKey =
    "Software\\Local AppWizard-Generated Applications\\Velt\\Recent File List";

// The part classes whose addresses ResetPartExFields fits to the devices.
inline constexpr int kTypeVarRead = records::PartType::VarRead;
inline constexpr int kTypeVarWrite = records::PartType::VarWrite;

class CDisplayApp : public ModelPluginServices, public platform::gui::CommandTarget {
public:
    CDisplayApp();
    ~CDisplayApp() override;
    CDisplayApp(const CDisplayApp&) = delete;
    CDisplayApp& operator=(const CDisplayApp&) = delete;

    // The start-up; `args` are the command-line arguments after the program
    // name. False ends the program (a message has been shown where the
    // cause is not the frame's own).
    bool InitInstance(const std::vector<std::string>& args);
    // The shutdown; the exit code.
    int ExitInstance();
    // Runs the event loop until the main frame has closed; the exit code.
    int Run();

    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    CMultiDocTemplate* GetDocTemplate() const { return m_docTemplate.get(); }
    const platform::res::Menu& ProjectMenu() const { return m_projectMenu; }
    const platform::res::Menu& EmptyProjectMenu() const { return m_emptyMenu; }
    // The recent project files, newest first.
    const std::vector<std::string>& RecentFiles() const { return m_recentFiles.Entries(); }
    // A project file was opened or saved under a new name: it goes to the
    // top of the recent files, which are stored at once.
    void AddRecentFile(const std::string& path);
    // A recent file that no longer opens leaves the list.
    void RemoveRecentFile(const std::string& path);
    const std::string& LanguageFolder() const { return m_languageFolder; }
    // Why the start-up stopped (empty when it did not).
    const std::string& StartupError() const { return m_startupError; }

    // Help/About.
    void OnAppAbout();
    // The version line of the About box: software name, " Edit Tool", "\n " and the version.
    std::string AboutVersionText() const;

    // ---- Services for plug-ins, in their fixed order ------------------------
    ColorRef GetInverseColor(ColorRef color) override;
    void DitherBitmap(PluginBitmap bitmap) override;
    std::unique_ptr<CUnit> CloneUnit(const CUnit& unit) override;
    UnitView* GetActiveView() override;
    std::vector<uint8_t> UnitToBytes(const CUnit& unit) override;
    std::unique_ptr<CUnit> BytesToUnit(std::span<const uint8_t> data, size_t& position) override;
    std::unique_ptr<CUnit> LoadTemplateFile(const std::string& path) override;
    std::vector<ColorRef> GetColorArray() override;
    std::string GetSlaveDeviceIniPath() override;
    std::string GetPanelPath() override;
    std::string GetMainDeviceIniPath() override;
    int GetColorBits() override;
    int GetRedLength() override;
    int GetGreenLength() override;
    int GetBlueLength() override;
    std::string GetProgramDir() override;
    const devopt::DeviceObjectList* GetSlaveDeviceObjects() override;
    const devopt::DeviceObjectList* GetMainDeviceObjects() override;
    const devopt::DeviceObjectList* GetPanelObjects() override;
    void QuantizeColor(ColorRef* color) override;
    int NearestLevels16(uint8_t* r, uint8_t* g, uint8_t* b, uint8_t* ri, uint8_t* gi, uint8_t* bi) override;
    int GetUserMode() override;
    // A picture part of the open project.
    std::unique_ptr<CUnit> LoadPictureFile(const std::string& path) override;

    // ---- Address defaults (for the editor itself) -----------------------------
    // The first entry with `objectId`: its default station, the lowest set bit
    // of its data-type mask (left as it is when the mask is 0) and an index
    // array of one 0 per address field. False, nothing changed, when no entry
    // has that id.
    static bool FindDeviceObjectDefaults(const devopt::DeviceObjectList* objects, uint8_t objectId,
                                         uint8_t* station, uint8_t* unit, std::vector<uint32_t>* index);
    // Fits the device addresses of every read and write part in the part and
    // below it to the open project's devices. Always true.
    bool ResetPartExFields(CUnit* part);
    // ResetPartExFields on every part below the node.
    void ResetNodeExFields(CTreeNode* node);

private:
    // The open project's panel settings; none without one.
    const panel::PanelSettings& Panel() const;
    // A read or write part from a part template: a device address takes the
    // project's default station and the defaults of its object in the main
    // device's table (or, when that table lacks the object, in the panel's,
    // as panel memory); its field links follow the number of field values.
    void FitVarToProjectDevices(CUnit& part);
    bool Fail(const std::string& message);
    void LoadRecentFiles();
    void MapCommands();

    platform::res::Menu m_projectMenu;
    platform::res::Menu m_emptyMenu;
    std::shared_ptr<const platform::res::ResourceModule> m_language;
    std::shared_ptr<const platform::res::ResourceModule> m_previousResources;
    std::string m_programDir;
    std::string m_languageFolder;
    RecentFileList m_recentFiles;
    // What the screen editor reaches of the shell, handed to the template.
    CShellScreenHost m_screenHost{*this};
    std::unique_ptr<CMultiDocTemplate> m_docTemplate;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::string m_startupError;
    bool m_servicesSet = false;
};

// The one application object (null before it exists and after it is gone).
CDisplayApp* GetDisplayApp();
