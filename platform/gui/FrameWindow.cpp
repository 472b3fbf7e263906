/*
 * Builds a main window around an MDI client area and sends menu items and accelerators through one
 * command router. Create must come first, since the menu, shortcut, docking and child calls have
 * no window to work on before it. A chosen command ends in SendCommand, which asks the router
 * whether it is enabled, executes it and refreshes the toolbar buttons; a timer repeats that
 * refresh, and pop-up menus are refreshed as they open. Closing passes through an event filter
 * that consults the callbacks. The frame keeps plain pointers to its toolbars and status bar, so
 * those must outlive their use here.
 */
#include "platform/gui/FrameWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>

#include "platform/gui/Application.h"
#include "platform/gui/DockBar.h"
#include "platform/gui/Events.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/ToolBar.h"

namespace platform::gui {

namespace {

QString Utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// 0 means no override, so the real screen is asked.
int g_depthForTesting = 0;

// How often the toolbar buttons are brought up to date while idle.
constexpr int kIdleUpdateMs = 250;

} // namespace

// Asks the frame before the window closes, and tells it afterwards.
class FrameWindow::CloseWatch : public QObject {
public:
    explicit CloseWatch(FrameWindow& frame) : m_frame(frame) {}
    bool eventFilter(QObject* object, QEvent* e) override
    {
        if (e->type() != QEvent::Close || object != m_frame.MainWindow())
            return false;
        if (!m_frame.AllowClose()) {
            // Close events start out accepted, so swallowing one without ignoring it would still
            // let QWidget::close hide the window.
            e->ignore();
            return true;
        }
        // The callback runs before the window handles the event, so the widget still exists at
        // this point.
        if (m_frame.m_closed)
            m_frame.m_closed();
        return false;
    }

private:
    FrameWindow& m_frame;
};

FrameWindow::FrameWindow() = default;

FrameWindow::~FrameWindow()
{
    // The timer goes first so that no idle tick reaches a frame being torn down; the filter comes
    // off before its object dies with the members.
    m_idle.reset();
    if (QWidget* w = Widget(); w && m_closeWatch)
        w->removeEventFilter(m_closeWatch.get());
}

bool FrameWindow::Create(std::string_view title)
{
    EnsureApplication();
    auto* window = new QMainWindow;
    Attach(window);
    auto* client = new QMdiArea(window);
    client->setBackground(QBrush(QColor(128, 128, 128)));
    window->setCentralWidget(client);
    window->setWindowTitle(Utf8(title));
    m_closeWatch = std::make_unique<CloseWatch>(*this);
    window->installEventFilter(m_closeWatch.get());
    m_idle = std::make_unique<QTimer>();
    QObject::connect(m_idle.get(), &QTimer::timeout, m_idle.get(), [this] { UpdateCommandUI(); });
    m_idle->start(kIdleUpdateMs);
    return true;
}

QMainWindow* FrameWindow::MainWindow() const
{
    return static_cast<QMainWindow*>(Widget());
}

QMdiArea* FrameWindow::ClientArea() const
{
    // The unchecked cast holds because Create installs a QMdiArea as central widget; putting
    // another widget there would break it.
    return MainWindow() ? static_cast<QMdiArea*>(MainWindow()->centralWidget()) : nullptr;
}

bool FrameWindow::SendCommand(int id)
{
    // Checked here as well as in the menus, because a shortcut, or a menu state gone stale, can
    // ask for a disabled command. False therefore means either refused here or reported by
    // Execute.
    if (!m_router.Query(id).enabled)
        return false;
    const bool ran = m_router.Execute(id);
    UpdateCommandUI();
    return ran;
}

void FrameWindow::UpdateCommandUI()
{
    for (const auto& row : m_rows)
        for (ToolBar* bar : row)
            bar->UpdateButtons();
}

// ---- Menu bar ------------------------------------------------------------------

void FrameWindow::SetMenu(const res::Menu* menu)
{
    QMainWindow* window = MainWindow();
    if (!window)
        return;
    QMenuBar* bar = window->menuBar();
    bar->clear();
    m_menuId = menu ? menu->id : 0;
    if (!menu)
        return;
    for (const res::MenuItem& item : menu->items) {
        if (item.popup) {
            QMenu* popup = bar->addMenu(Utf8(item.text));
            BuildMenu(popup, item.items);
        } else if (!item.separator) {
            QAction* action = bar->addAction(Utf8(item.text));
            // The id is copied because the lambda outlives this loop and perhaps the resource
            // item. UpdateMenu does not reach these top-level commands, so SendCommand alone
            // decides whether they run.
            const int id = item.id;
            action->setData(id);
            QObject::connect(action, &QAction::triggered, action, [this, id] { SendCommand(id); });
        }
    }
}

void FrameWindow::BuildMenu(QMenu* menu, const std::vector<res::MenuItem>& items)
{
    for (const res::MenuItem& item : items) {
        if (item.separator) {
            menu->addSeparator();
        } else if (item.popup) {
            // Each nested menu gets its own refresh when it opens, which is why UpdateMenu can
            // skip entries that lead to submenus.
            BuildMenu(menu->addMenu(Utf8(item.text)), item.items);
        } else {
            QAction* action = menu->addAction(Utf8(item.text));
            const int id = item.id;
            action->setData(id);
            QObject::connect(action, &QAction::triggered, action, [this, id] { SendCommand(id); });
        }
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdateMenu(menu); });
}

void FrameWindow::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        const CommandState state = m_router.Query(action->data().toInt());
        action->setEnabled(state.enabled);
        // Qt ignores setChecked on an action that is not checkable, so this comes first. A nonzero
        // check value, 1 or 2 alike, shows as checked, and the refresh also overrides the toggle
        // Qt makes when a checkable item is clicked.
        action->setCheckable(state.check != 0);
        action->setChecked(state.check != 0);
        if (state.text)
            action->setText(Utf8(*state.text));
    }
}

std::vector<std::string> FrameWindow::MenuTitles() const
{
    std::vector<std::string> titles;
    if (MainWindow())
        for (QAction* action : MainWindow()->menuBar()->actions())
            titles.push_back(action->text().toStdString());
    return titles;
}

std::vector<FrameWindow::MenuState> FrameWindow::PopupState(int popupIndex)
{
    std::vector<MenuState> out;
    if (!MainWindow())
        return out;
    const QList<QAction*> top = MainWindow()->menuBar()->actions();
    // The index counts the menu bar's actions, plain commands included; a plain command or an
    // index out of range gives an empty list.
    if (popupIndex < 0 || popupIndex >= top.size() || !top[popupIndex]->menu())
        return out;
    QMenu* menu = top[popupIndex]->menu();
    UpdateMenu(menu);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        out.push_back({action->data().toInt(), action->text().toStdString(), action->isEnabled(),
                       action->isChecked()});
    }
    return out;
}

// ---- Accelerators ----------------------------------------------------------------

void FrameWindow::SetAccelerators(const std::vector<res::Accelerator>& table)
{
    for (QShortcut* s : m_shortcuts)
        delete s;
    m_shortcuts.clear();
    // The whole table is kept, including keys skipped below for want of a Qt key, so
    // TranslateAccelerator can still match them when called directly.
    m_accelerators = table;
    if (!MainWindow())
        return;
    for (const res::Accelerator& a : table) {
        const int qtKey = QtKeyFromVirtual(a.key);
        if (qtKey == 0)
            continue;
        // Key 'S' with Ctrl becomes 0x53 | 0x04000000 = 0x04000053, Qt's single-number form of
        // Ctrl+S.
        int combined = qtKey;
        if (a.modifiers & res::mod::Ctrl)
            combined |= Qt::ControlModifier;
        if (a.modifiers & res::mod::Shift)
            combined |= Qt::ShiftModifier;
        if (a.modifiers & res::mod::Alt)
            combined |= Qt::AltModifier;
        auto* shortcut = new QShortcut(QKeySequence(combined), MainWindow());
        shortcut->setContext(Qt::WindowShortcut);
        const uint8_t mods = a.modifiers;
        const uint16_t key = a.key;
        QObject::connect(shortcut, &QShortcut::activated, shortcut,
                         [this, mods, key] { TranslateAccelerator(mods, key); });
        m_shortcuts.push_back(shortcut);
    }
}

bool FrameWindow::TranslateAccelerator(uint8_t modifiers, uint16_t key)
{
    for (const res::Accelerator& a : m_accelerators) {
        // Modifiers must match exactly: Ctrl+Shift+S does not run Ctrl+S. The first match takes
        // the key even if its command is disabled and SendCommand refuses it.
        if (a.modifiers == modifiers && a.key == key) {
            SendCommand(a.command);
            return true;
        }
    }
    return false;
}

// ---- Bars --------------------------------------------------------------------------

void FrameWindow::DockToolBar(ToolBar& bar)
{
    m_rows.push_back({&bar});
    LayoutToolBars();
}

void FrameWindow::DockToolBarRightOf(ToolBar& bar, ToolBar& reference)
{
    for (auto& row : m_rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i] == &reference) {
                // With a row A, C and reference A, i is 0 and the bar goes in at 1: A, bar, C.
                row.insert(row.begin() + static_cast<std::ptrdiff_t>(i) + 1, &bar);
                LayoutToolBars();
                return;
            }
        }
    }
    DockToolBar(bar); // the reference is not docked: a row of its own
}

void FrameWindow::LayoutToolBars()
{
    QMainWindow* window = MainWindow();
    if (!window)
        return;
    std::vector<std::pair<QToolBar*, bool>> bars;
    // Visibility is noted before removal because removeToolBar hides the bar. isHidden is used
    // since isVisible would be false for every bar while the frame itself is hidden.
    for (const auto& row : m_rows)
        for (ToolBar* bar : row)
            bars.push_back({bar->Bar(), !bar->Bar()->isHidden()});
    for (auto& [qbar, shown] : bars)
        window->removeToolBar(qbar);
    bool first = true;
    for (const auto& row : m_rows) {
        // Breaks go only between rows: {A, B}, {C} becomes A, B, break, C.
        if (!first)
            window->addToolBarBreak(Qt::TopToolBarArea);
        first = false;
        for (ToolBar* bar : row)
            window->addToolBar(Qt::TopToolBarArea, bar->Bar());
    }
    for (auto& [qbar, shown] : bars)
        qbar->setVisible(shown);
}

void FrameWindow::DockControlBar(DockBar& bar, DockSide side)
{
    if (!MainWindow() || !bar.Dock())
        return;
    const Qt::DockWidgetArea area = side == DockSide::Left    ? Qt::LeftDockWidgetArea
                                    : side == DockSide::Right ? Qt::RightDockWidgetArea
                                    : side == DockSide::Top   ? Qt::TopDockWidgetArea
                                                              : Qt::BottomDockWidgetArea;
    MainWindow()->addDockWidget(area, bar.Dock());
}

void FrameWindow::ShowControlBar(Window& bar, bool show)
{
    bar.Show(show);
}

void FrameWindow::SetMessageText(std::string_view utf8)
{
    if (m_statusBar && m_statusBar->PaneCount() > 0)
        m_statusBar->SetPaneText(0, utf8);
}

// ---- Child windows ---------------------------------------------------------------

QMdiSubWindow* FrameWindow::AddChild(QWidget* content, std::string_view title)
{
    QMdiArea* client = ClientArea();
    // Without a client area the content is not taken and stays with the caller.
    if (!client)
        return nullptr;
    QMdiSubWindow* child = client->addSubWindow(content);
    child->setWindowTitle(Utf8(title));
    child->show();
    client->setActiveSubWindow(child);
    return child;
}

QWidget* FrameWindow::ActiveChildContent() const
{
    QMdiArea* client = ClientArea();
    if (!client)
        return nullptr;
    // currentSubWindow still answers when the application is not the active one, where
    // activeSubWindow gives null.
    QMdiSubWindow* child = client->currentSubWindow();
    return child ? child->widget() : nullptr;
}

std::vector<QWidget*> FrameWindow::ChildContents() const
{
    std::vector<QWidget*> out;
    if (QMdiArea* client = ClientArea())
        for (QMdiSubWindow* child : client->subWindowList())
            out.push_back(child->widget());
    return out;
}

// ---- Showing and closing ---------------------------------------------------------

void FrameWindow::ShowMaximized()
{
    QMainWindow* window = MainWindow();
    if (!window)
        return;
    // Without a window manager to maximise it, the window still covers the screen.
    if (QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

bool FrameWindow::AllowClose()
{
    return !m_canClose || m_canClose();
}

bool FrameWindow::Close()
{
    // QWidget::close sends a close event through CloseWatch, so it returns false when the callback
    // refuses.
    return MainWindow() && MainWindow()->close();
}

int DisplayColorDepth()
{
    // The override comes before any use of Qt, so a test that sets it needs no application or
    // screen here.
    if (g_depthForTesting)
        return g_depthForTesting;
    EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void SetDisplayColorDepthForTesting(int bits)
{
    g_depthForTesting = bits;
}

} // namespace platform::gui
