#include "editor/shell/EditorSeams.h"

#include <cctype>
#include <cstring>
#include <optional>

#include <QFontMetrics>
#include <QMainWindow>
#include <QString>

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
#include "editor/statements/StatementSheet.h"
#include "editor/statements/UnitAct.h"
#include "editor/variables/PlcAddress.h"
#include "editor/variables/UnitVar.h"
#include "editor/variables/VarClasses.h"
#include "editor/variables/VarEnvironment.h"
#include "outside/huetab/CHuetabCommon.h"
#include "outside/placard/CPlacardCommon.h"
#include "outside/propsy/ComInfoDialog.h"
#include "outside/subvarix/CSubvarixCommon.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Application.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kPortKindColor = 0;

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

// ---- The position page of part sheets ---------------------------------------------------------

// Passes the repaints of a move or a resize on, but not the cursor the
// resize grip would show: no drag is going on.
class RepaintOnly : public UnitView {
public:
    explicit RepaintOnly(UnitView* view) : m_view(view) {}
    void InvalidateRect(const UnitRect& rect) override
    {
        if (m_view)
            m_view->InvalidateRect(rect);
    }
    void SetCursor(int) override {}

private:
    UnitView* m_view;
};

// The page's values into the part: moved as a drag moves it (children
// too), resized as the bottom-right grip resizes it, both committed; then
// the layout mode and the lock. A locked part is placed all the same: the
// user typed the place.
void WritePlacard(CUnit& unit, UnitView* view, const CPlacardCommon& page)
{
    RepaintOnly repaint(view);
    UnitView* target = view ? &repaint : nullptr;
    unit.m_bLocked = false;
    unit.CommitRect();
    unit.Move(target, unit.m_rect.x, unit.m_rect.y, page.m_nX, page.m_nY);
    unit.CommitRect();
    const UnitRect r = unit.m_rect;
    if (page.m_nWidth != r.w || page.m_nHeight != r.h) {
        unit.DragHandle(target, r.x + r.w, r.y + r.h, r.x + page.m_nWidth, r.y + page.m_nHeight, kGripBottomRight);
        unit.CommitRect();
    }
    const int mode = page.m_bAnchor ? 0 : 1;
    if ((unit.m_nLayoutMode == 0) != (mode == 0))
        unit.SetLayoutMode(mode, nullptr);
    unit.m_bLocked = page.m_bLocked != 0;
}

// ---- Captions and address texts -------------------------------------------------------------

std::string PortCaption(const PortInfo& info)
{
    std::string text = platform::res::ResString(info.captionId);
    if (const size_t at = text.find("%d"); at != std::string::npos && info.captionArg >= 0)
        text.replace(at, 2, std::to_string(info.captionArg));
    return text;
}

bool SameLetters(char a, char b)
{
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// `text` from `at` starts with `word` (letters in any case); `at` moves past it.
bool TakeWord(const std::string& text, size_t& at, const std::string& word)
{
    if (text.size() - at < word.size())
        return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (!SameLetters(text[at + i], word[i]))
            return false;
    at += word.size();
    return true;
}

bool IsDigitOf(char c, uint32_t radix)
{
    const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                               : 99;
    return v < static_cast<int>(radix);
}

// The field values after the object's name; none when a field is missing,
// out of its range or text is left over.
std::optional<std::vector<uint32_t>> ParseFields(const devopt::DeviceObjectEntry& entry, const std::string& text,
                                                 size_t at)
{
    std::vector<uint32_t> values;
    for (const devopt::DeviceFieldRecord& field : entry.fields) {
        if (field.radix != 8 && field.radix != 10 && field.radix != 16)
            return std::nullopt;
        if (!TakeWord(text, at, std::string(field.prefix, strnlen(field.prefix, sizeof field.prefix))))
            return std::nullopt;
        const size_t begin = at;
        while (at < text.size() && at - begin < 10 && IsDigitOf(text[at], field.radix))
            ++at;
        if (at == begin)
            return std::nullopt;
        const unsigned long long v = std::stoull(text.substr(begin, at - begin), nullptr, static_cast<int>(field.radix));
        if (v < field.lowerIndex || v > field.upperIndex)
            return std::nullopt;
        values.push_back(static_cast<uint32_t>(v));
    }
    if (at != text.size())
        return std::nullopt;
    return values;
}

std::string Trimmed(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// ---- Registration pieces ----------------------------------------------------------------------------

void RegisterClasses()
{
    UnitRegistry& registry = UnitRegistry::Global();
    RegisterTextParts(registry);
    RegisterStatementClasses(registry);
    RegisterVarClasses(registry); // gives the address page its access too
    RegisterStatementPageSeams();
}

void RegisterPageAccess()
{
    SetPlacardUnitWriter(WritePlacard);
    SetHuetabUnitColors(CollectMemberColors);
    SetHuetabPanelFolder([] {
        CDisplayApp* app = GetDisplayApp();
        return app ? app->GetPanelPath() : std::string();
    });
    SubvarixVarAccess vars;
    vars.collect = CollectVarParts;
    vars.name = [](const CUnit& var) {
        return var.m_strName.empty() ? var.GetName() : platform::GbkToUtf8(var.m_strName);
    };
    vars.address = [](const CUnit& var) {
        const auto* v = dynamic_cast<const CUnitVar*>(&var);
        return v ? platform::GbkToUtf8(v->GetAddressText()) : std::string();
    };
    vars.setAddress = [](CUnit& var, const std::string& text, const std::string&, const std::string&) {
        auto* v = dynamic_cast<CUnitVar*>(&var);
        return v && SetVarAddressFromText(*v, text);
    };
    SetSubvarixVarAccess(std::move(vars));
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
    RegisterPageAccess();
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
    SetPlacardUnitWriter({});
    SetHuetabUnitColors({});
    SetHuetabPanelFolder({});
    SetSubvarixVarAccess({});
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

// ---- Page accessors ---------------------------------------------------------------------------------------

void CollectMemberColors(CUnit& container, std::vector<HuetabColorItem>& out)
{
    for (auto& member : container.m_memberList) {
        if (member->IsVariableUnit())
            continue;
        std::vector<PortInfo> ports;
        member->GetPortInfo(ports);
        for (int port = 0; port < static_cast<int>(ports.size()); ++port) {
            int* value = nullptr;
            LinkRecord* link = nullptr;
            if (ports[port].kind != kPortKindColor || !member->GetPort(port, &value, &link) || !value)
                continue;
            if (link && link->IsBound())
                continue; // the link gives the colour, not the value
            out.push_back({member->GetName() + " " + PortCaption(ports[port]), reinterpret_cast<uint32_t*>(value)});
        }
        CollectMemberColors(*member, out);
    }
}

void CollectVarParts(CUnit& container, std::vector<CUnit*>& out)
{
    ForEachUnitBelow(container, [&](CUnit& unit) {
        if (dynamic_cast<CUnitVar*>(&unit))
            out.push_back(&unit);
    });
}

bool SetVarAddressFromText(CUnitVar& var, const std::string& utf8)
{
    const VarEnvironment& env = CurrentVarEnvironment();
    if (!env.tables)
        return false;
    const std::string text = platform::Utf8ToGbk(Trimmed(utf8));
    struct Table {
        const devopt::DeviceObjectList* objects;
        int isOut;
        int comNO;
    };
    std::vector<Table> tables;
    if (var.m_addr.IsOut == 1)
        tables.push_back({&var.AddressTable(), 1, var.m_addr.ComNO});
    tables.push_back({&env.PanelObjects(), 0, var.m_addr.ComNO});
    tables.push_back({&env.MainObjects(), 1, kComMain});
    if (env.HasSlaveDevice())
        tables.push_back({&env.SlaveObjects(), 1, kComSlave});

    for (const Table& table : tables) {
        // The longest name that fits wins ("DM" before "D").
        const devopt::DeviceObjectEntry* best = nullptr;
        std::vector<uint32_t> bestFields;
        size_t bestLength = 0;
        for (const devopt::DeviceObjectEntry& entry : *table.objects) {
            if (entry.record.unitType != var.m_addr.UnitType)
                continue;
            const std::string name(entry.record.name, strnlen(entry.record.name, sizeof entry.record.name));
            size_t at = 0;
            if (name.empty() || name.size() < bestLength || !TakeWord(text, at, name))
                continue;
            if (auto fields = ParseFields(entry, text, at)) {
                best = &entry;
                bestFields = std::move(*fields);
                bestLength = name.size();
            }
        }
        if (!best)
            continue;
        PlcAddress& a = var.m_addr;
        a.IsOut = table.isOut;
        if (table.isOut == 1)
            a.ComNO = table.comNO;
        a.ObjectType = best->record.objectId;
        a.SegValue = std::move(bestFields);
        if ((best->record.dataTypes & a.DataType) == 0 && best->record.dataTypes != 0)
            a.DataType = static_cast<uint8_t>(best->record.dataTypes & -best->record.dataTypes);
        var.SyncFieldLinks();
        return true;
    }
    return false;
}
