#include "editor/shell/EditorSeams.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QString>

#include "common/records/PortKind.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/TemplateUpgrade.h"
#include "editor/model/UnitRegistry.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/UnitText.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "editor/statements/StatementClasses.h"
#include "editor/statements/UnitAct.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/VarClasses.h"
#include "editor/variables/VarEnvironment.h"
#include "outside/propsy/ComInfoDialog.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Application.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

// While a project file is read, the parts read wait for their upgrade
// until the project they belong to is in place.
bool g_readInProgress = false;

CMainFrame* OpenFrame()
{
    CDisplayApp* app = GetDisplayApp();
    return app ? app->GetMainFrame() : nullptr;
}

// ---- Walks over a project's parts -------------------------------------------------------------

template <class Fn>
void ForEachProjectPic(ProjectRoots& roots, Fn&& fn)
{
    for (CTreeNode* root : {roots.screen.get(), roots.window.get(), roots.sysScreen.get(), roots.sysWindow.get(),
                            roots.alarm.get(), roots.alarmScreen.get(), roots.print.get(), roots.printScreen.get(),
                            roots.pickSave.get(), roots.publicNode.get()}) {
        if (!root)
            continue;
        std::vector<CPic*> pics;
        root->CollectPics(pics);
        for (CPic* pic : pics)
            fn(*pic);
    }
}

template <class Fn>
void ForEachUnitBelow(CUnit& unit, Fn&& fn)
{
    for (UnitList* list : {&unit.m_attachList, &unit.m_memberList})
        for (auto& child : *list) {
            fn(*child);
            ForEachUnitBelow(*child, fn);
        }
}

// ---- Text measures ------------------------------------------------------------------------------

platform::gui::Size MeasureInMainWindowFont(const std::string& utf8)
{
    CMainFrame* frame = OpenFrame();
    if (QMainWindow* window = frame ? frame->MainWindow() : nullptr) {
        const QFontMetrics metrics(window->font());
        return {metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()))),
                metrics.height()};
    }
    platform::gui::EnsureApplication();
    platform::gui::Bitmap bitmap(1, 1, 32);
    platform::gui::Canvas dc(bitmap);
    return dc.GetTextExtent(utf8);
}

// ---- Registration pieces ----------------------------------------------------------------------------

void RegisterClasses()
{
    UnitRegistry& registry = UnitRegistry::Global();
    RegisterTextParts(registry);
    RegisterStatementClasses(registry);
    RegisterVarClasses(registry);
}

// What a template plug-in's sheet is given: the open project's panel
// hmi.ini and main device ini, the main window, the PickSave screen.
PropertyContext OpenProjectContext(UnitView*)
{
    PropertyContext context;
    CDisplayApp* app = GetDisplayApp();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    if (!frame)
        return context;
    context.parentWindow = static_cast<platform::gui::Window*>(frame);
    CProject& project = frame->Project();
    if (!project.IsOpen())
        return context;
    if (!project.Settings().panelFolder.empty())
        context.hmiIniPath = panel::PanelIniPath(app->GetProgramDir(), project.Settings().panelFolder);
    context.deviceIniPath = app->GetMainDeviceIniPath();
    context.pickSaveUnits = [&project](const CUnit&) -> UnitList* {
        CPic* pickSave = project.IsOpen() ? project.Roots().PickSaveScreen() : nullptr;
        return pickSave ? &pickSave->m_units : nullptr;
    };
    return context;
}

// A read or write part from a part template: a device address takes the
// project's default station and the defaults of its object in the main
// device's table (or, when that table lacks the object, in the panel's,
// as panel memory); its field links follow the number of field values.
void FitVarToProjectDevices(CUnit& part, CDisplayApp& app)
{
    auto* var = dynamic_cast<CUnitVar*>(&part);
    if (!var || var->m_addr.IsOut != 1)
        return;
    PlcAddress& a = var->m_addr;
    a.StationNO = CurrentVarEnvironment().DefaultStationNo();
    uint8_t station = 0;
    const devopt::DeviceObjectList* main = app.GetMainDeviceObjects();
    if (!main || main->empty()
        || !CDisplayApp::FindDeviceObjectDefaults(main, a.ObjectType, &station, &a.DataType, &a.SegValue)) {
        a.IsOut = 0;
        CDisplayApp::FindDeviceObjectDefaults(app.GetPanelObjects(), a.ObjectType, &station, &a.DataType,
                                              &a.SegValue);
    }
    var->SyncFieldLinks();
}

void RegisterProjectSeams()
{
    CDisplayApp::SetVariablePartReset(FitVarToProjectDevices);
    SetPropertyContextSource(OpenProjectContext);
    SetUnitUpgrader([](std::unique_ptr<CUnit> unit) {
        return g_readInProgress ? std::move(unit) : UpGradeUnit(std::move(unit));
    });
    SetVarTextMeasure([](const std::string& utf8) {
        const platform::gui::Size s = MeasureInMainWindowFont(utf8);
        return VarTextExtent{s.cx, s.cy};
    });
    SetStatementTextMeasure([](const std::string& utf8) {
        const platform::gui::Size s = MeasureInMainWindowFont(utf8);
        return TextExtent{s.cx, s.cy};
    });
}

// Every part of the project brought up to the templates of its panel.
void UpgradeProjectParts(CProject& project)
{
    const std::string& folder = project.Settings().panelFolder;
    if (folder.empty())
        return;
    const std::string hmiIni = panel::PanelIniPath(project.Env().programDir, folder);
    ForEachProjectPic(project.Roots(), [&](CPic& pic) {
        for (auto it = pic.m_units.begin(); it != pic.m_units.end();) {
            *it = UpGradeUnit(std::move(*it), hmiIni);
            it = *it ? std::next(it) : pic.m_units.erase(it);
        }
    });
}

} // namespace

// ---- Registration --------------------------------------------------------------------------------

void RegisterEditorSeams(CDisplayApp& /*app*/)
{
    RegisterClasses();
    propsy::RegisterComInfoDialog(SharedFunctionLibrary());
    RegisterProjectSeams();
}

void UnregisterEditorSeams()
{
    CDisplayApp::SetVariablePartReset({});
    SetPropertyContextSource({});
    SetUnitUpgrader({});
    SetVarTextMeasure({});
    SetStatementTextMeasure({});
    ClearVarEnvironment();
    g_readInProgress = false;
}

// ---- The open project ---------------------------------------------------------------------------------

void BeforeProjectRead(CProject& /*project*/)
{
    ClearVarEnvironment();
    g_readInProgress = true;
}

void AfterFailedProjectRead(CProject& project)
{
    g_readInProgress = false;
    if (project.IsOpen())
        FillVarEnvironment(project);
}

void ProjectInPlace(CProject& project)
{
    g_readInProgress = false;
    FillVarEnvironment(project);
    UpgradeProjectParts(project);
    RevalidateVarParts(project);
}

void ProjectGone(const CProject& project)
{
    if (CurrentVarEnvironment().tables == &project.DeviceObjects())
        ClearVarEnvironment();
}

void FillVarEnvironment(CProject& project)
{
    VarEnvironment& env = CurrentVarEnvironment();
    const ProjectSettings& s = project.Settings();
    env.tables = &project.DeviceObjects();
    env.slaveDeviceIniPath = platform::StoredToNative(s.downloadDeviceIni);
    env.startScreen = static_cast<int>(s.startScreen);
    env.systemWindowSize = [&project](int windowId, int* width, int* height) {
        const CTreeNode* windows = project.Roots().sysWindow.get();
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
}

void ClearVarEnvironment()
{
    CurrentVarEnvironment() = VarEnvironment{};
}

void RevalidateVarParts(CProject& project)
{
    const auto check = [](CUnit& unit) {
        if (auto* var = dynamic_cast<CUnitVar*>(&unit))
            var->RevalidateAddress();
    };
    ForEachProjectPic(project.Roots(), [&](CPic& pic) {
        for (auto& unit : pic.m_units) {
            check(*unit);
            ForEachUnitBelow(*unit, check);
        }
    });
}
