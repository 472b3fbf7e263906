/*
 * Registers the editor's part classes and prepares a project that has been put in place.
 * Registration enters the shape, key, statement, variable and other classes in a unit registry and
 * the Com-info dialog in the shared function library. A project then has its parts bound, brought
 * up to its panel's templates, and the addresses of its variable parts checked again. The upgrade
 * may replace or drop parts, so the address check has to come after it.
 */
#include "editor/shell/EditorSeams.h"


#include "common/records/PortKind.h"
#include "editor/model/PropertyDispatch.h"
#include "editor/model/SharedFunctionLibrary.h"
#include "editor/model/TemplateUpgrade.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/VarEnvironment.h"
#include "editor/panel/LoadPanelIni.h"
#include "editor/parts/UnitAlter.h"
#include "editor/parts/UnitArray.h"
#include "editor/parts/UnitBlock.h"
#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitKey.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitMoveAnimal.h"
#include "editor/parts/UnitNop.h"
#include "editor/parts/UnitText.h"
#include "editor/parts/UnitTimeChart.h"
#include "editor/parts/UnitTrend.h"
#include "editor/parts/UnitScatrix.h"
#include "editor/parts/UnitWnd.h"
#include "editor/parts/UnitAlarm.h"
#include "editor/project/Pic.h"
#include "editor/project/Project.h"
#include "editor/project/TreeNode.h"
#include "editor/shapes/ShapeParts.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/MainFrame.h"
#include "editor/statements/StatementClasses.h"
#include "editor/statements/UnitAct.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/VarClasses.h"
#include "outside/propsy/ComInfoDialog.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/resources/ResourceModule.h"

namespace {

CMainFrame* OpenFrame()
{
    CDisplayApp* app = GetDisplayApp();
    return app ? app->GetMainFrame() : nullptr;
}

// ---- Walks over a project's parts -------------------------------------------------------------

template <class Fn>
void ForEachProjectPic(ProjectRoots& roots, Fn&& fn)
{
    for (CPic* pic : roots.AllPics())
        fn(*pic);
}

// Visits attached and member units at every depth, each before its own children; the starting unit
// is left out, so a caller must handle it itself. The function passed in must not add to or remove
// from the lists being walked.
template <class Fn>
void ForEachUnitBelow(CUnit& unit, Fn&& fn)
{
    for (UnitList* list : {&unit.m_attachList, &unit.m_memberList})
        for (auto& child : *list) {
            fn(*child);
            ForEachUnitBelow(*child, fn);
        }
}

// ---- Registration pieces ----------------------------------------------------------------------------

// Every part of the project brought up to the templates of its panel.
void UpgradeProjectParts(CProject& project)
{
    // With no panel folder set, the parts stay as they are.
    if (project.Settings().panelFolder.empty())
        return;
    ForEachProjectPic(project.Roots(), [&](CPic& pic) {
        // Ownership of each unit passes through UpGradeUnit, and the slot takes what comes back. A
        // null result drops the unit; erase then gives the next position, so the loop must not
        // advance a second time.
        for (auto it = pic.m_units.begin(); it != pic.m_units.end();) {
            *it = UpGradeUnit(std::move(*it), project.Context());
            it = *it ? std::next(it) : pic.m_units.erase(it);
        }
    });
}

} // namespace

// ---- Registration --------------------------------------------------------------------------------

void RegisterEditorClasses(UnitRegistry& registry)
{
    RegisterShapeParts(registry);
    RegisterTextParts(registry);
    RegisterPictureParts(registry);
    RegisterPlaceholderParts(registry);
    RegisterAlterParts(registry);
    RegisterKeyParts(registry);
    RegisterGroupParts(registry);
    RegisterBlockParts(registry);
    RegisterArrayParts(registry);
    RegisterTimeChartParts(registry);
    RegisterMoveAnimalParts(registry);
    RegisterTrendParts(registry);
    RegisterWndParts(registry);
    RegisterScrollParts(registry);
    RegisterScatrixParts(registry);
    RegisterStatementClasses(registry);
    RegisterVarClasses(registry);
}

void RegisterEditorSeams(CDisplayApp& /*app*/)
{
    RegisterEditorClasses(UnitRegistry::Global());
    propsy::RegisterComInfoDialog(SharedFunctionLibrary());
}

// ---- The open project ---------------------------------------------------------------------------------

void ProjectInPlace(CProject& project)
{
    // Compared by address: the plugins' parent window is set only for the project the main frame
    // holds. It is set before the upgrade, which hands this same context to UpGradeUnit.
    if (CMainFrame* frame = OpenFrame(); frame && &frame->Project() == &project)
        project.Context().plugins.parentWindow = static_cast<platform::gui::Window*>(frame);
    project.BindParts();
    UpgradeProjectParts(project);
    RevalidateVarParts(project);
}

void RevalidateVarParts(CProject& project)
{
    // Parts that are not variables fail the cast and are passed over.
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
