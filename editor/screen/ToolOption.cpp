#include "editor/screen/ToolOption.h"

#include <string>

#include "editor/project/Project.h"
#include "editor/screen/DlgOption.h"
#include "editor/screen/PicDoc.h"
#include "editor/screen/ScreenHost.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/Timer.h"

namespace {

constexpr const char* kOptionFile = "Option.dat";
constexpr const char* kSection = "software";

void FillDialog(CDlgOption& dlg, const EditorOptions& options, const ProjectSettings& settings)
{
    dlg.m_nMoveGrid = options.gridRadi;
    dlg.m_nGridSpacing = options.drawGridRadi;
    dlg.m_strComPort = options.defaultComPort;
    dlg.m_nSavePeriod = options.savePeriod;
    dlg.m_nZoomRatio = options.viewRatio;
    dlg.m_nHitKeyErrors = static_cast<int>(settings.hitKeyErrorLimit);
    dlg.m_bOptimize = settings.mergeTemplateGroups ? 1 : 0;
    dlg.m_bDownloadAll = settings.downloadAll ? 1 : 0;
    dlg.m_nSecureCodeValue = settings.secureCodeValue;
    dlg.m_bSecureCode = settings.secureCodeOn ? 1 : 0;
    dlg.m_bUndo = settings.undoEnabled ? 1 : 0;
    dlg.m_bShowMouseCursor = settings.showMouseCursor ? 1 : 0;
}

// The three keys of Option.dat; the file's other lines stay.
void WriteOptionFile(const std::string& programDir, const EditorOptions& options)
{
    const std::string path = platform::JoinPath(programDir, kOptionFile);
    platform::IniFile ini(path);
    ini.SetString(kSection, "DefaultComPort", options.defaultComPort);
    ini.SetString(kSection, "SavePeriod", std::to_string(options.savePeriod));
    ini.SetString(kSection, "ViewRatio", std::to_string(options.viewRatio));
    if (!ini.Save(path))
        platform::gui::MessageBox("The options could not be written to " + path + ".", {},
                                  platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
}

void FollowAutoSave(platform::gui::Timers* timers, int before, int now)
{
    if (!timers)
        return;
    if (now > 0 && before == 0)
        timers->Set(kAutoSaveTimer, now);
    else if (now == 0 && before > 0)
        timers->Kill(kAutoSaveTimer);
}

} // namespace

bool RunToolOption(ScreenHost& host, platform::gui::Window* parent)
{
    CProject* project = host.Project();
    if (!project)
        return false;
    EditorOptions& options = host.Options();
    ProjectSettings& settings = project->Settings();
    CDlgOption dlg(parent);
    FillDialog(dlg, options, settings);
    if (dlg.DoModal() != platform::gui::result::Ok)
        return false;

    const int periodBefore = options.savePeriod;
    options.defaultComPort = dlg.m_strComPort;
    options.viewRatio = dlg.m_nZoomRatio;
    options.savePeriod = dlg.m_nSavePeriod;
    settings.undoEnabled = dlg.m_bUndo ? 1 : 0;
    WriteOptionFile(host.ProgramDir(), options);
    FollowAutoSave(host.FrameTimers(), periodBefore, options.savePeriod);

    settings.showMouseCursor = dlg.m_bShowMouseCursor ? 1 : 0;
    settings.hitKeyErrorLimit = static_cast<uint32_t>(dlg.m_nHitKeyErrors);
    settings.mergeTemplateGroups = dlg.m_bOptimize ? 1 : 0;
    options.gridRadi = dlg.m_nMoveGrid;
    options.drawGridRadi = dlg.m_nGridSpacing;
    for (CPicDoc* doc : host.Documents())
        doc->RepaintAll();
    settings.downloadAll = dlg.m_bDownloadAll ? 1 : 0;
    settings.secureCodeValue = dlg.m_nSecureCodeValue;
    settings.secureCodeOn = dlg.m_bSecureCode ? 1 : 0;
    return true;
}
