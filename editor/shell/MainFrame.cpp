/*
 * Builds the main window in a fixed order: LoadFrame() creates the window, its menu, the commands
 * and the routing, then OnCreate() reads the options, makes the bars, docks them and sets the
 * title. A failing step there makes LoadFrame() answer false. While the frame lives,
 * UpdateRouteTargets() keeps the command router on the active screen view and its document, driven
 * by window activation and by closing documents. The destructor undoes this from the outside in:
 * callbacks first, then documents, routes and the project.
 */
#include "editor/shell/MainFrame.h"

#include <cstdio>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>

#include "editor/screen/PicDoc.h"
#include "editor/shell/ComboToolBars.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/DocTemplate.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/shell/SplashWnd.h"
#include "platform/Paths.h"
#include "platform/gui/Events.h"
#include "platform/gui/Prompt.h"
#include "platform/resources/ResourceModule.h"

namespace {

constexpr int kStrFrameTitle = 127;    // the frame's own title: " Edit Tool"
constexpr int kStrProjectBar = 57864;  // "Project"
constexpr int kProjectBarId = 123;

// Status bar: the message pane, five text panes, the three lock indicators.
constexpr int kIndicatorText = 59141;
// The five text panes share one id, so they can be told apart only by index, 1 to 5.
constexpr int kIndicators[] = {0, kIndicatorText, kIndicatorText, kIndicatorText, kIndicatorText, kIndicatorText,
                               59137, 59138, 59139};
// Widths of panes 1 to 5 in units of pane 1's own width.
constexpr int kPaneWidthUnits[] = {1, 3, 9, 9, 4};

} // namespace

// DockBars() names each of these resource ids and dereferences the bar found for it, so an entry
// removed or renumbered here has to change there as well.
const FrameToolBarSpec kFrameToolBars[12] = {
    {127, 57855, 59392},  // Standard
    {194, 57856, 32797},  // Zoom
    {9023, 57917, 9023},  // Status
    {244, 57857, 32909},  // Part
    {307, 57858, 33004},  // Panel
    {9043, 57955, 9043},  // material library (no menu entry)
    {250, 57859, 32906},  // Operate
    {239, 57860, 32805},  // Draw
    {242, 57861, 32908},  // Advance Draw
    {295, 57862, 32977},  // Advance Draw2
    {9025, 57919, 9025},  // Advance Operate (no menu entry)
    {286, 57863, 32964},  // Align
};

// The project receives the lifecycle's address before the lifecycle is constructed, so CProject's
// constructor may keep the pointer but must not use it. The prompt is declared ahead of both and
// already exists.
CMainFrame::CMainFrame(CDisplayApp& app)
    : m_app(app),
      m_project(m_prompt, &m_lifecycle),
      m_lifecycle(m_project, *this, m_prompt),
      m_timers([this](int id) { OnTimer(id); })
{
}

CMainFrame::~CMainFrame()
{
    // What could call back into the frame is cut first. Closing the documents below would
    // otherwise run the two document callbacks and set the title and routes of a frame that is
    // going away.
    QObject::disconnect(m_activation);
    m_timers.KillAll();
    // The documents go before the windows that show them.
    if (CMultiDocTemplate* docs = m_app.GetDocTemplate()) {
        docs->OnDocumentClosed({});
        docs->OnLastDocumentClosed({});
        docs->CloseAllDocuments();
    }
    // The router must not keep pointers to the view and document just closed.
    Router().SetView(nullptr);
    Router().SetDocument(nullptr);
    m_project.Close();
}

bool CMainFrame::LoadFrame(int resourceId)
{
    m_frameTitle = platform::res::ResString(resourceId);
    if (!Create(m_frameTitle))
        return false;
    ShowMenu(m_app.EmptyProjectMenu());
    // A missing resource module only skips the accelerators here; CreateToolBars() fails on it
    // later, and LoadFrame() with it.
    if (auto resources = platform::res::GetResourceModule())
        SetAccelerators(resources->Accelerators(resourceId));
    MapCommands();
    // Called once by hand, because the activation signal is connected only afterwards.
    UpdateRouteTargets();
    m_activation = QObject::connect(ClientArea(), &QMdiArea::subWindowActivated, ClientArea(),
                                    [this](QMdiSubWindow*) { UpdateRouteTargets(); });
    if (CMultiDocTemplate* docs = m_app.GetDocTemplate()) {
        // The router never keeps a view or document that has gone.
        docs->OnDocumentClosed([this] { UpdateRouteTargets(); });
        docs->OnLastDocumentClosed([this] {
            // The last screen closed: the title is the software name alone.
            SetText(SoftwareName());
            UpdateRouteTargets();
        });
    }
    // The base class's setter has to be qualified, as this class's own OnClose() hides it.
    FrameWindow::OnClose([this] { return OnClose(); });
    return OnCreate() == 0;
}

int CMainFrame::OnCreate()
{
    // The options come first: the user mode decides below which bars are hidden, and an unsuitable
    // display stops the start before any bar is made.
    if (!LoadOptions())
        return -1;
    if (!CreateToolBars()) {
        std::fprintf(stderr, "Failed to create toolbar\n");
        return -1;
    }
    if (!m_projectBar.Create(*this, platform::res::ResString(kStrProjectBar), kProjectBarId)) {
        std::fprintf(stderr, "Failed to create mybar\n");
        return -1;
    }
    if (!CreateStatusBar()) {
        std::fprintf(stderr, "Failed to create status bar\n");
        return -1;
    }
    // OnClose() also takes the enabled tree as the sign that a project is open.
    m_projectBar.EnableTree(false); // no project is open
    DockBars();
    // In user mode 0 the two advanced drawing bars and the advanced operating bar are docked like
    // the rest and then hidden, so they keep their places.
    if (Options().userMode == 0)
        for (int id : {242, 295, 9025})
            if (platform::gui::ToolBar* bar = FindToolBar(id))
                ShowControlBar(*bar, false);
    CSplashWnd::ShowSplashScreen(m_app.GetProgramDir(), MainWindow());
    SetText(ApplicationTitle());
    return 0;
}

bool CMainFrame::LoadOptions()
{
    const std::string programDir = m_app.GetProgramDir();
    Options() = ReadEditorOptions(programDir);
    const int depth = platform::gui::DisplayColorDepth();
    // A 16-bit display, for example, shows the message and ends with -1 from OnCreate(). The
    // options have already been replaced by then.
    if (depth != 24 && depth != 32) {
        platform::gui::MessageBox(kTrueColorMessage);
        return false;
    }
    // Nothing of a project is there yet.
    m_project.Close();
    ProjectSettings& settings = m_project.Settings();
    settings.panelFolder.clear();
    settings.plcDeviceIni.clear();
    settings.downloadDeviceIni.clear();
    settings.networkMode = 0;
    settings.downloadAll = 0;
    settings.secureCodeOn = 0;
    settings.secureCodeValue = 0;
    EditFocusOwner() = EditFocus::None;
    return true;
}

bool CMainFrame::CreateToolBars()
{
    const auto resources = platform::res::GetResourceModule();
    if (!resources)
        return false;
    // Starting from an empty list keeps a repeated call from adding the bars twice.
    m_toolBars.clear();
    // Enter in a combo goes to the screen view the application answers as active.
    const CFlatComboBox::ViewFinder activeView = [this]() -> CPicView* {
        // The cast gives null when the active view is no screen view; the combo then leaves Enter
        // to normal handling.
        return dynamic_cast<CPicView*>(m_app.GetActiveView());
    };
    for (const FrameToolBarSpec& barEntry : kFrameToolBars) {
        std::unique_ptr<platform::gui::ToolBar> bar;
        bool created = false;
        // The zoom and state bars carry a combo, so they are created through their own types,
        // whose Create() also takes the control id and the view finder, and only then stored as
        // plain toolbars.
        if (barEntry.resourceId == CZoomToolBar::kResourceId) {
            auto zoom = std::make_unique<CZoomToolBar>();
            created = zoom->Create(*this, *resources, kZoomComboId, activeView);
            bar = std::move(zoom);
        } else if (barEntry.resourceId == CStatusToolBar::kResourceId) {
            auto state = std::make_unique<CStatusToolBar>();
            created = state->Create(*this, *resources, kStateComboId, activeView);
            bar = std::move(state);
        } else {
            bar = std::make_unique<platform::gui::ToolBar>();
            created = bar->Create(*this, barEntry.resourceId, *resources);
        }
        if (!created)
            return false;
        std::string title = resources->String(barEntry.titleId);
        if (title.empty()) // toolbar 9043's title is not in the string table: its one button names it
            title = resources->Tooltip(bar->ButtonIds().empty() ? 0 : bar->ButtonIds().front());
        bar->SetText(title);
        bar->Bar()->setWindowTitle(QString::fromStdString(title));
        m_toolBars.push_back(std::move(bar));
    }
    return true;
}

bool CMainFrame::CreateStatusBar()
{
    if (!m_statusBar.Create(*this))
        return false;
    if (!m_statusBar.SetIndicators(std::vector<int>(std::begin(kIndicators), std::end(kIndicators))))
        return false;
    // Read once before the loop, since the loop sets pane 1 itself. A width of 50 gives panes of
    // 50, 150, 450, 450 and 200.
    const int w = m_statusBar.DefaultPaneWidth(1);
    for (int i = 0; i < 5; ++i) {
        // Pane 0 is the message pane and keeps its width, hence i + 1.
        m_statusBar.SetPaneInfo(i + 1, kIndicatorText, kPaneWidthUnits[i] * w);
        m_statusBar.SetPaneText(i + 1, "");
    }
    return true;
}

void CMainFrame::DockBars()
{
    // Valid only after CreateToolBars() has succeeded; an unknown id would dereference null.
    const auto bar = [this](int id) -> platform::gui::ToolBar& { return *FindToolBar(id); };
    // These five are docked first because the calls below place bars beside them. A neighbour must
    // already be docked, so 9043 follows 239 before 307 follows 9043, and 286 is followed by 194,
    // 9023 and 250 in turn.
    for (int id : {127, 239, 286, 242, 295})
        DockToolBar(bar(id));
    DockToolBarRightOf(bar(9025), bar(295));
    DockControlBar(m_projectBar, platform::gui::DockSide::Left);
    DockToolBarRightOf(bar(244), bar(127));
    DockToolBarRightOf(bar(9043), bar(239));
    DockToolBarRightOf(bar(307), bar(9043));
    DockToolBarRightOf(bar(194), bar(286));
    DockToolBarRightOf(bar(9023), bar(194));
    DockToolBarRightOf(bar(250), bar(9023));
}

platform::gui::ToolBar* CMainFrame::FindToolBar(int resourceId) const
{
    for (const auto& bar : m_toolBars)
        if (bar->ResourceId() == resourceId)
            return bar.get();
    return nullptr;
}

std::vector<platform::gui::ToolBar*> CMainFrame::ToolBars() const
{
    // The frame keeps ownership; the pointers hold until the toolbar list is rebuilt or the frame
    // goes.
    std::vector<platform::gui::ToolBar*> bars;
    for (const auto& bar : m_toolBars)
        bars.push_back(bar.get());
    return bars;
}

std::string CMainFrame::ApplicationTitle() const
{
    return SoftwareName() + m_frameTitle;
}

CPicView* CMainFrame::GetActiveView() const
{
    auto* view = dynamic_cast<CPicView*>(ActiveChildContent());
    // A view without a document counts as no view, so GetActiveDocument() and the router get
    // either both or neither.
    return view && view->GetDocument() ? view : nullptr;
}

CPicDoc* CMainFrame::GetActiveDocument() const
{
    CPicView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CMainFrame::UpdateRouteTargets()
{
    // All four targets are set afresh on each call, so it may be called at any time; without an
    // active screen, view and document become null.
    Router().SetFrame(this);
    Router().SetApplication(&m_app);
    Router().SetView(GetActiveView());
    Router().SetDocument(GetActiveDocument());
}

bool CMainFrame::OnClose()
{
    // CloseProject() is asked only while a project is open. Its false means the user cancelled,
    // and the window then stays.
    if (IsProjectTreeEnabled() && !CloseProject())
        return false; // the user kept the project open
    return true;
}
