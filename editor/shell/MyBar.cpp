/*
 * Keeps the project tree of the docked bar and turns its clicks, menu commands and dialogs into
 * edits of the project. Leaf items hold raw node pointers under kNodeRole, while the nodes belong
 * to the folder lists in ProjectRoots, so item and node have to be inserted, moved and removed
 * together. Create builds the tree, SetShell supplies paths and the view opener, and
 * FillProjectTree binds a project; ClearTree undoes that binding. Inserts build a leaf outside the
 * project, let a dialog edit it and place it after OK, so a cancel leaves the project as it was.
 */
#include "editor/shell/MyBar.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QTreeWidget>

#include "editor/panel/LoadPanelIni.h"
#include "editor/project/NodeClipboard.h"
#include "editor/project/PickSavePartners.h"
#include "editor/project/PicView.h"
#include "editor/project/Project.h"
#include "editor/screen/PicDoc.h"
#include "editor/shell/DlgTempScreen.h"
#include "editor/shell/DlgWarn.h"
#include "editor/shell/DisplayApp.h"
#include "editor/shell/DlgWin.h"
#include "editor/shell/NextAddress.h"
#include "editor/shell/PagePrintWindow.h"
#include "editor/shell/GuiMessagePrompt.h"
#include "editor/shell/ProgramPaths.h"
#include "editor/shell/ShellGlobals.h"
#include "editor/statements/UnitAct.h"
#include "editor/variables/UnitVar.h"
#include "outside/screenprop/ScreenPropertyApi.h"
#include "platform/IniFile.h"
#include "platform/Library.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Prompt.h"
#include "platform/gui/ResourcePicture.h"
#include "platform/resources/ResourceModule.h"

namespace {

// Marks the tree as the Edit commands' owner when it gains the focus, and
// gives up the ownership when it loses it, except to a pop-up menu: the
// Edit menu and the context menu still act on the tree.
class TreeFocusWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Both branches only record who owns the Edit commands; the final false lets the tree
        // handle the focus event as usual.
        if (e->type() == QEvent::FocusIn) {
            EditFocusOwner() = EditFocus::ProjectTree;
        } else if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // The ownership is dropped only while the tree still holds it, so an owner that has
            // already registered itself is not overwritten with None.
            if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
                && EditFocusOwner() == EditFocus::ProjectTree)
                EditFocusOwner() = EditFocus::None;
        }
        return false;
    }
};

// Qt leaves roles from UserRole upward to the application. SetItemNode writes this one and NodeOf
// reads it, and both must store and fetch a void pointer.
constexpr int kNodeRole = Qt::UserRole + 1;
// The template dialogs' filter "(Template)|*.stp|" and title "Template Save".
constexpr int kStrTemplateFilter = 198;
constexpr int kStrTemplateTitle = 199;
constexpr const char* kCopyCaption = "Copy";
constexpr const char* kPasteCaption = "Paste";
constexpr const char* kTemplateCaption = "Template";

void Warn(const std::string& text, const char* caption)
{
    platform::gui::MessageBox(text, caption, platform::gui::prompt_style::IconWarning);
}

QTreeWidgetItem* ItemOf(ProjectTreeItems::Item item)
{
    return static_cast<QTreeWidgetItem*>(item);
}

// Gives an empty icon when the resources or the bitmap are missing or the index lies outside 0 to
// 4, so an item still appears, with its text alone. The scaled size matches the icon size set in
// Create.
QIcon TreeImage(int image)
{
    const auto resources = platform::res::GetResourceModule();
    if (!resources || image < 0 || image >= 5)
        return {};
    const platform::res::Bitmap* picture = resources->FindBitmap(CMyBar::kImageBitmaps[image]);
    if (!picture)
        return {};
    return QIcon(QPixmap::fromImage(platform::gui::PictureImage(*picture).scaled(16, 16)));
}

std::string FolderText(int stringId)
{
    return platform::res::ResString(stringId);
}

// Parts of these kinds have partner parts on the PickSave screen, which OnDeleteNode removes along
// with the screen that holds them.
bool IsTrendKind(int kind)
{
    return kind == kKindRealTrend || kind == kKindHistoryEvent || kind == kKindHistoryData;
}

} // namespace

// The base bar is created first, and its failure ends the call with no tree, which is why other
// methods test m_tree. The tree starts disabled until EnableTree is called.
bool CMyBar::Create(platform::gui::FrameWindow& frame, const std::string& title, int barId)
{
    if (!DockBar::Create(frame, title, barId))
        return false;
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true); // buttons and lines, lines at the root
    m_tree->setItemsExpandable(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setIconSize(QSize(16, 16));
    // The filter is a child of the tree, so Qt deletes it together with the tree.
    m_tree->installEventFilter(new TreeFocusWatch(m_tree));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The item under the pointer becomes current before the menu opens, because the menu is chosen
    // by, and its commands act on, SelectedItem. A click on empty space keeps the earlier
    // selection.
    QObject::connect(m_tree, &QWidget::customContextMenuRequested, m_tree, [this](const QPoint& at) {
        if (QTreeWidgetItem* item = m_tree->itemAt(at))
            m_tree->setCurrentItem(item);
        // Qt reports the position in viewport coordinates for a scrolling view, so it is mapped
        // from the viewport and not from the tree widget.
        const QPoint screen = m_tree->viewport()->mapToGlobal(at);
        OnContextMenu({screen.x(), screen.y()});
    });
    SetContent(m_tree);
    EnableTree(false);
    OnCommand(kCmdDelete, [this] { OnDeleteNode(); });
    OnCommand(kCmdCopy, [this] { CopyNode(); });
    OnCommand(kCmdCut, [this] { OnCutNode(); });
    OnCommand(kCmdPaste, [this] { PasteNode(); });
    OnCommand(kCmdTemplate, [this] { SaveScreenTemplate(); });
    OnCommand(kCmdSystemTemplate, [this] { SaveSystemTemplates(); });
    OnCommand(kCmdInsert, [this] { OnInsert(); });
    OnCommand(kCmdInsertWindow, [this] { InsertWnd(); });
    OnCommand(kCmdProperty, [this] { OnScreenProperty(); });
    // Properties are offered for leaves only; folders, the root and an empty selection leave the
    // command disabled.
    OnUpdate(kCmdProperty, [this](platform::gui::CommandState& s) {
        const int kind = GetNodeKind(SelectedItem());
        s.enabled = kind == KindScreen || kind == KindWindow || kind == KindAlarmWindow || kind == KindPrintWindow;
    });
    // The tree is also the context object of these connections, so Qt drops them when the tree is
    // destroyed.
    QObject::connect(m_tree, &QTreeWidget::itemClicked, m_tree, [this](QTreeWidgetItem* item) { OnLeafClicked(item); });
    QObject::connect(m_tree, &QTreeWidget::itemDoubleClicked, m_tree, [this](QTreeWidgetItem* item) {
        SelectItem(item);
        Execute(kCmdProperty);
    });
    return true;
}

void CMyBar::EnableTree(bool enable)
{
    if (m_tree)
        m_tree->setEnabled(enable);
}

bool CMyBar::IsTreeEnabled() const
{
    return m_tree && m_tree->isEnabled();
}

// Clearing the tree deletes its items, so the cached folder pointers must be reset at once; a
// stale one would be compared and dereferenced later. The project's nodes survive, since the items
// only point to them.
void CMyBar::ClearTree()
{
    if (m_tree)
        m_tree->clear();
    m_rootItem = m_screenItem = m_windowItem = m_alarmItem = m_printItem = nullptr;
    m_project = nullptr;
}

// ---- Items --------------------------------------------------------------------------------

ProjectTreeItems::Item CMyBar::InsertItem(const std::string& utf8, int image, Item parent, Item after)
{
    // A null parent makes a top-level item. Under a parent, an `after` at index 2 puts the item at
    // index 3; a null `after`, or one that is not a child of the parent, gives -1 and the item
    // goes to the end.
    QTreeWidgetItem* under = ItemOf(parent);
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(utf8));
    item->setIcon(0, TreeImage(image));
    if (!under) {
        m_tree->addTopLevelItem(item);
        return item;
    }
    const int index = after ? under->indexOfChild(ItemOf(after)) : -1;
    under->insertChild(index >= 0 ? index + 1 : under->childCount(), item);
    return item;
}

void CMyBar::SetItemNode(Item item, CTreeNode* node)
{
    if (item)
        ItemOf(item)->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(node)));
}

// Does nothing for a picture without an open view, since the cast of a null pointer gives null, or
// for one whose view is not a CPicDoc.
void CMyBar::SetScreenItem(CPic& pic, Item item)
{
    if (auto* doc = dynamic_cast<CPicDoc*>(pic.m_pView))
        doc->SetTreeItem(item);
}

QTreeWidgetItem* CMyBar::FolderItem(const std::string& utf8, CTreeNode* node)
{
    auto* item = ItemOf(InsertItem(utf8, kFolderItemImage, m_rootItem, nullptr));
    SetItemNode(item, node);
    return item;
}

// Rebuilds the whole tree from the project's folders. The project is kept as a plain pointer, so
// ClearTree has to run before the project goes away.
void CMyBar::FillProjectTree(CProject& project)
{
    ClearTree();
    if (!m_tree)
        return;
    m_project = &project;
    ProjectRoots& roots = project.Roots();
    // Names are bytes in the project's code page; the tree shows UTF-8.
    m_rootItem = ItemOf(InsertItem(platform::GbkToUtf8(project.Settings().projectName), kRootImage, nullptr,
                                   nullptr));
    m_screenItem = FolderItem(FolderText(kStrScreen), roots.screen.get());
    m_windowItem = FolderItem(FolderText(kStrWindow), roots.window.get());
    m_alarmItem = FolderItem(FolderText(kStrAlarm), roots.alarm.get());
    m_printItem = FolderItem(FolderText(kStrPrint), roots.print.get());
    // User and system leaves share one folder item, the user's first. PlaceLeaf relies on this
    // order: the index in the user list is then also the index under the item.
    const std::pair<QTreeWidgetItem*, CTreeNode*> folders[] = {
        {m_screenItem, roots.screen.get()},   {m_screenItem, roots.sysScreen.get()},
        {m_windowItem, roots.window.get()},   {m_windowItem, roots.sysWindow.get()},
        {m_alarmItem, roots.alarm.get()},     {m_printItem, roots.print.get()},
    };
    for (const auto& [item, node] : folders)
        if (node)
            InsertChildItems(*this, item, *node);
    m_rootItem->setExpanded(true);
}

// Walks every item and compares picture addresses, so two pictures with the same id are still told
// apart.
QTreeWidgetItem* CMyBar::FindPicItem(const CPic& pic) const
{
    if (!m_tree)
        return nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (PicOf(*it) == &pic)
            return *it;
    return nullptr;
}

void CMyBar::SelectItem(QTreeWidgetItem* item)
{
    if (m_tree && item)
        m_tree->setCurrentItem(item);
}

QTreeWidgetItem* CMyBar::SelectedItem() const
{
    return m_tree ? m_tree->currentItem() : nullptr;
}

bool CMyBar::IsFolderItem(const QTreeWidgetItem* item) const
{
    return item
           && (item == m_rootItem || item == m_screenItem || item == m_windowItem || item == m_alarmItem
               || item == m_printItem);
}

// An item that never got a node, such as the root, holds an invalid variant, which converts to a
// null pointer. The pointer is not owned and is valid only while the node stays in the project.
CTreeNode* CMyBar::NodeOf(const QTreeWidgetItem* item) const
{
    return item ? static_cast<CTreeNode*>(item->data(0, kNodeRole).value<void*>()) : nullptr;
}

CPic* CMyBar::PicOf(const QTreeWidgetItem* item) const
{
    const CTreeNode* node = NodeOf(item);
    return node && node->m_bLeaf ? node->m_pPic.get() : nullptr;
}

// ---- Kinds ---------------------------------------------------------------------------------

int CMyBar::GetNodeKind(const QTreeWidgetItem* item) const
{
    // The root and folders are matched by address before the parent is asked. A leaf takes its
    // kind from its parent: under the window folder the recursion returns KindWindowFolder, which
    // becomes KindWindow, and anything nested deeper stays KindWindow.
    if (!item)
        return KindNone;
    if (item == m_rootItem)
        return KindRoot;
    if (item == m_screenItem)
        return KindScreenFolder;
    if (item == m_windowItem)
        return KindWindowFolder;
    if (item == m_alarmItem)
        return KindAlarmFolder;
    if (item == m_printItem)
        return KindPrintFolder;
    switch (GetNodeKind(item->parent())) {
    case KindScreenFolder:
    case KindScreen: return KindScreen;
    case KindWindowFolder:
    case KindWindow: return KindWindow;
    case KindAlarmFolder:
    case KindAlarmWindow: return KindAlarmWindow;
    case KindPrintFolder:
    case KindPrintWindow: return KindPrintWindow;
    default: return KindNone;
    }
}

// Climbs the parents until a folder item matches. The root and a null item end at 0, the screen
// folder's index, so OnInsert adds a screen for them. The values must agree with the cases in
// OnInsert.
int CMyBar::GetFolderIndex(const QTreeWidgetItem* item) const
{
    if (!item)
        return 0;
    if (item == m_screenItem)
        return 0;
    if (item == m_windowItem)
        return 1;
    if (item == m_alarmItem)
        return 2;
    if (item == m_printItem)
        return 6;
    return GetFolderIndex(item->parent());
}

// ---- Pop-up menu -----------------------------------------------------------------------------

std::optional<platform::gui::PopupMenu> CMyBar::ContextMenuOf(const QTreeWidgetItem* item) const
{
    const auto resources = platform::res::GetResourceModule();
    const platform::res::Menu* menu = resources ? resources->FindMenu(kMenuId) : nullptr;
    if (!menu)
        return std::nullopt;
    // In user mode 0 the two commands that save templates are taken out of the menus.
    const bool standard = Options().userMode == 0;
    const int kind = GetNodeKind(item);
    switch (kind) {
    case KindRoot: {
        platform::gui::PopupMenu popup(*menu, kPopupPro);
        if (standard)
            popup.RemoveItem(kCmdSystemTemplate);
        return popup;
    }
    case KindScreenFolder:
    case KindWindowFolder: {
        platform::gui::PopupMenu popup(*menu, kPopupRoot);
        // Each folder accepts its own clipboard format only, so a copied window does not offer
        // Paste on the screen folder. PasteNode chooses the format by the same rule.
        if (!platform::gui::ClipboardHasFormat(kind == KindScreenFolder ? kPicNodeFormat : kWinNodeFormat))
            popup.RemoveItem(kCmdPaste);
        return popup;
    }
    case KindAlarmFolder:
    case KindPrintFolder: return platform::gui::PopupMenu(*menu, kPopupDir);
    default: {
        platform::gui::PopupMenu popup(*menu, kPopupPic);
        // PasteNode accepts only the screen and window folders, so a cut alarm or print window
        // could not be put back; both commands are removed here.
        if (kind == KindAlarmWindow || kind == KindPrintWindow) {
            popup.RemoveItem(kCmdCut);
            popup.RemoveItem(kCmdCopy);
        }
        if (standard)
            popup.RemoveItem(kCmdTemplate);
        return popup;
    }
    }
}

void CMyBar::OnContextMenu(platform::gui::Point screenPoint)
{
    if (!m_tree || !m_rootItem)
        return;
    if (const auto popup = ContextMenuOf(SelectedItem()))
        popup->Track(screenPoint, *this, this);
}

// ---- Delete ----------------------------------------------------------------------------------

CTreeNode* CMyBar::FolderOf(const CTreeNode& leaf) const
{
    // The tree item cannot tell which list owns a leaf, because user and system leaves hang under
    // the same folder item. The owner is found by searching the direct children of all six lists
    // for the node's address.
    if (!m_project)
        return nullptr;
    ProjectRoots& roots = m_project->Roots();
    for (CTreeNode* folder : {roots.screen.get(), roots.sysScreen.get(), roots.window.get(), roots.sysWindow.get(),
                              roots.alarm.get(), roots.print.get()}) {
        if (!folder)
            continue;
        for (const auto& child : folder->m_children)
            if (child.get() == &leaf)
                return folder;
    }
    return nullptr;
}

// Deletes the selected leaf with everything tied to it. The trigger and the partners are looked up
// through the picture, so they go while it still exists; then the node leaves its list, and the
// tree item goes last.
void CMyBar::OnDeleteNode()
{
    QTreeWidgetItem* item = SelectedItem();
    CTreeNode* node = NodeOf(item);
    if (!node || !node->m_bLeaf || IsFolderItem(item))
        return;
    CTreeNode* folder = FolderOf(*node);
    if (!folder)
        return;
    const int kind = GetNodeKind(item);
    // Alarm and print windows are opened by a trigger part on a separate screen. It is found by
    // the window's id, so it must be removed before the node is destroyed.
    if (kind == KindAlarmWindow || kind == KindPrintWindow)
        RemoveTrigger(*node, kind == KindAlarmWindow ? m_project->Roots().alarmScreen.get()
                                                     : m_project->Roots().printScreen.get());
    if (CPic* pic = node->m_pPic.get()) {
        // The view is closed while its picture is still alive; erasing the node below destroys the
        // picture.
        if (pic->m_pView)
            pic->m_pView->CloseFrame();
        // Parts of the trend kinds have partners on the PickSave screen that would otherwise stay
        // behind without their part. They are gathered first, each once even when several parts
        // share one, and then removed in a single pass.
        if (CPic* pickSave = m_project->Roots().PickSaveScreen()) {
            std::vector<CUnit*> partners;
            for (const auto& part : pic->m_units)
                if (IsTrendKind(TemplateKindOf(*part)))
                    for (CUnit* partner : FindAllPartners(*part, *pickSave))
                        if (std::find(partners.begin(), partners.end(), partner) == partners.end())
                            partners.push_back(partner);
            pickSave->m_units.remove_if([&](const std::unique_ptr<CUnit>& u) {
                return std::find(partners.begin(), partners.end(), u.get()) != partners.end();
            });
        }
    }
    auto& children = folder->m_children;
    // This destroys the node and its picture, so `node` must not be used after this point.
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [node](const std::unique_ptr<CTreeNode>& c) { return c.get() == node; }),
                   children.end());
    // The item's destructor also takes it out of the tree.
    delete item;
}

namespace {

// The trigger of `window` on the screen of `screenLeaf`, or none.
CUnit* TriggerOn(const CTreeNode* screenLeaf, const CTreeNode& window)
{
    return screenLeaf && screenLeaf->m_pPic && window.m_pPic
               ? FindWindowTrigger(*screenLeaf->m_pPic, window.m_pPic->m_nId)
               : nullptr;
}

} // namespace

// A trigger can only be found when the screen leaf and its picture exist, so the dereference
// inside needs no further test. A window without a trigger changes nothing.
void CMyBar::RemoveTrigger(const CTreeNode& window, CTreeNode* screenLeaf)
{
    if (CUnit* trigger = TriggerOn(screenLeaf, window))
        CUnit::TakeUnit(screenLeaf->m_pPic->m_units, trigger); // deleted here
}

// Null means that there is no project, no folder or no window in the run; InsertTriggeredWindow
// then starts the run at its first id.
const CTreeNode* CMyBar::FindLastAlarmWindow() const
{
    const CTreeNode* folder = m_project ? m_project->Roots().alarm.get() : nullptr;
    return folder ? FindLastWindowOfRun(*folder, kFirstAlarmWindowId) : nullptr;
}

const CTreeNode* CMyBar::FindLastPrintWnd() const
{
    const CTreeNode* folder = m_project ? m_project->Roots().print.get() : nullptr;
    return folder ? FindLastWindowOfRun(*folder, kFirstPrintWindowId) : nullptr;
}

CUnit* CMyBar::FindAlarmTrigger(const CTreeNode& window) const
{
    return TriggerOn(m_project ? m_project->Roots().alarmScreen.get() : nullptr, window);
}

CUnit* CMyBar::FindPrintTrigger(const CTreeNode& window) const
{
    return TriggerOn(m_project ? m_project->Roots().printScreen.get() : nullptr, window);
}

// ---- Insert and properties ----------------------------------------------------------------------

void CMyBar::SetShell(std::string programDir, std::string languageFolder, PicViewOpener* opener)
{
    // The opener is not owned and may be null; the insert, paste and click handlers then skip
    // opening a view. The two folders are needed to find any template or the screen property
    // library.
    m_programDir = std::move(programDir);
    m_languageFolder = std::move(languageFolder);
    m_opener = opener;
}

std::string CMyBar::HmiIniPath() const
{
    return m_project ? panel::PanelIniPath(m_programDir, m_project->Settings().panelFolder) : std::string();
}

void CMyBar::OnLeafClicked(QTreeWidgetItem* item)
{
    CPic* pic = PicOf(item);
    if (!pic || IsFolderItem(item))
        return;
    // A picture that already has a document is brought to the front instead of being opened a
    // second time, and the handler returns even if that document has no window in an MDI area.
    if (auto* doc = dynamic_cast<CPicDoc*>(pic->m_pView)) {
        QMdiSubWindow* window = doc->GetFrame() ? doc->GetFrame()->Window() : nullptr;
        if (window && window->mdiArea())
            window->mdiArea()->setActiveSubWindow(window);
        return;
    }
    if (m_opener)
        pic->OpenView(*m_opener, item);
}

void CMyBar::OnInsert()
{
    if (!m_screenItem)
        return;
    QTreeWidgetItem* item = SelectedItem() ? SelectedItem() : m_screenItem;
    // The selection decides what is inserted: a leaf counts as its folder, so with an alarm window
    // selected a new alarm window is added.
    switch (GetFolderIndex(item)) {
    case 0: InsertScreen(); break;
    case 1: InsertWnd(); break;
    case 2: InsertAlarmWindow(); break;
    case 6: InsertPrintWnd(); break;
    default: break;
    }
}

// Looks up the template's path in the panel's ini file, below the program folder. False means that
// no template was loaded; InsertWnd then sets its own size, while the other callers go on with the
// blank picture they made.
bool CMyBar::LoadTemplateScreen(CPic& pic, const std::string& key) const
{
    // The value is cut to its maximum length before "Language" is replaced, so the folder name can
    // make the result longer. With the language folder "English", a value "Temp/Language/a"
    // becomes "Temp/English/a" and then gets ".stp".
    const std::string value = ReplaceAll(
        platform::IniFile(HmiIniPath()).GetString("EtcTempPath", key).substr(0, kMaxIniValue), "Language",
        m_languageFolder);
    if (value.empty() || m_programDir.empty())
        return false;
    const std::string path = BelowProgramDir(m_programDir, value + ".stp");
    if (!platform::IsInsideFolder(m_programDir, path))
        return false; // a template from elsewhere is not read
    return pic.LoadTemplateFile(path, m_project ? &m_project->Context() : nullptr);
}

// Collects the ids of user and system screens for the property dialog. Ids outside 1 to 0xFFFF are
// left out: the cast would turn 0x10001 into 1, and a 0 would look like the end mark that
// RunScreenProperty appends.
std::vector<uint16_t> CMyBar::ScreenIdsInUse() const
{
    std::vector<uint16_t> ids;
    if (!m_project)
        return ids;
    for (const CTreeNode* folder : {m_project->Roots().screen.get(), m_project->Roots().sysScreen.get()})
        if (folder)
            for (const auto& child : folder->m_children)
                if (child->m_pPic && child->m_pPic->m_nId > 0 && child->m_pPic->m_nId <= 0xFFFF)
                    ids.push_back(static_cast<uint16_t>(child->m_pPic->m_nId));
    return ids;
}

std::string CMyBar::ScreenPropertyLibrary() const
{
    const std::string value = platform::IniFile(HmiIniPath()).GetString("TempDLL", "ScreenProperty");
    if (value.empty() || m_programDir.empty())
        return {};
    // The test is made on the mapped library name, since that is the path that will be opened. An
    // empty result makes RunScreenProperty return a cancel.
    const std::string path = platform::MapLibraryName(BelowProgramDir(m_programDir, value));
    return platform::IsInsideFolder(m_programDir, path) ? path : std::string();
}

// Passes the screen's values to the dialog in the panel's own library and writes them back only if
// it was not cancelled. A missing picture, library or entry point also counts as a cancel, so
// callers have one failure case to handle.
int CMyBar::RunScreenProperty(CTreeNode& leaf)
{
    CPic* pic = leaf.m_pPic.get();
    const std::string path = ScreenPropertyLibrary();
    if (!pic || path.empty())
        return kScreenPropertyCancel;
    // Loaded for this call only.
    const auto library = platform::Library::OpenPath(path, m_programDir);
    auto* onScreen = library ? library->Function<OnScreenFn>(kOnScreenEntry) : nullptr;
    if (!onScreen)
        return kScreenPropertyCancel;
    // The zeroed structure together with the cut to kScreenTextSize - 1 characters keeps both
    // texts terminated after the copies below.
    ScreenProperties values{};
    values.id = pic->m_nId;
    const std::string name = leaf.m_name.value_or(std::string()).substr(0, kScreenTextSize - 1);
    const std::string message = leaf.m_message.value_or(std::string()).substr(0, kScreenTextSize - 1);
    std::copy(name.begin(), name.end(), values.name);
    std::copy(message.begin(), message.end(), values.message);
    values.width = pic->m_nWidth;
    values.height = pic->m_nHeight;
    values.background = pic->m_crBack;
    std::vector<uint16_t> ids = ScreenIdsInUse();
    // The library gets a bare pointer without a count, so the 0 marks the end of the list. For a
    // screen already in the project the list contains its own id too.
    ids.push_back(0);
    if (onScreen(&values, ids.data(), 0, static_cast<platform::gui::Window*>(this)) == kScreenPropertyCancel)
        return kScreenPropertyCancel;
    pic->m_nId = values.id;
    // The length is bounded by the buffer, so a text that fills it without a terminator is still
    // read correctly.
    leaf.m_name = std::string(values.name, strnlen(values.name, kScreenTextSize));
    leaf.m_message = std::string(values.message, strnlen(values.message, kScreenTextSize));
    pic->m_nWidth = values.width;
    pic->m_nHeight = values.height;
    pic->m_crBack = values.background;
    return kScreenPropertyOk;
}

void CMyBar::PlaceScreen(std::unique_ptr<CTreeNode> leaf, QTreeWidgetItem* item)
{
    ProjectRoots& roots = m_project->Roots();
    PlaceLeaf(std::move(leaf), item, m_screenItem, *roots.screen, roots.sysScreen.get());
}

// Files a leaf by its id and puts the item at the matching place. Ids above kLastUserPicId go to
// the end of the system list, or into the user list if there is no system folder. The leaf must
// have a picture.
void CMyBar::PlaceLeaf(std::unique_ptr<CTreeNode> leaf, QTreeWidgetItem* item, QTreeWidgetItem* folderItem,
                       CTreeNode& userFolder, CTreeNode* systemFolder)
{
    const int id = leaf->m_pPic->m_nId;
    if (id > kLastUserPicId && systemFolder) {
        systemFolder->m_children.push_back(std::move(leaf));
        folderItem->addChild(item);
        return;
    }
    // The user's leaves come first under the folder item, in list order.
    auto& children = userFolder.m_children;
    // Finds the first leaf with a greater id. With ids 1, 3, 7 and a new 4 the loop stops at index
    // 2, giving 1, 3, 4, 7; an equal id goes after the existing one. Leaves without a picture are
    // passed over.
    size_t at = 0;
    while (at < children.size() && !(children[at]->m_pPic && children[at]->m_pPic->m_nId > id))
        ++at;
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(at), std::move(leaf));
    folderItem->insertChild(static_cast<int>(at), item);
}

// The item has no parent yet, so the caller must place it. It stores the leaf's address, which
// stays the same when the owning pointer is moved into a folder list.
QTreeWidgetItem* CMyBar::NewLeafItem(CTreeNode& leaf)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(TreeItemText(leaf)));
    item->setIcon(0, TreeImage(kLeafImage));
    SetItemNode(item, &leaf);
    return item;
}

// Detaches node and item without destroying either, so that PlaceScreen can file them again while
// an open view stays valid. Returns null, and changes nothing, for a leaf that is in no folder.
std::unique_ptr<CTreeNode> CMyBar::TakeScreen(CTreeNode& leaf, QTreeWidgetItem* item)
{
    CTreeNode* folder = FolderOf(leaf);
    if (!folder)
        return nullptr;
    auto& children = folder->m_children;
    // The search cannot miss, because FolderOf has just found the leaf in this very list.
    const auto at = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &leaf; });
    std::unique_ptr<CTreeNode> taken = std::move(*at);
    children.erase(at);
    if (item && item->parent())
        item->parent()->removeChild(item);
    return taken;
}

QTreeWidgetItem* CMyBar::InsertScreen()
{
    if (!m_project || !m_screenItem || !m_project->Roots().screen)
        return nullptr;
    const PicDefaults defaults{m_project->Context().panel.GetScreenWidth(),
                               m_project->Context().panel.GetScreenHeight(), 0xFFFFFF};
    std::unique_ptr<CTreeNode> leaf = CTreeNode::MakeLeaf(std::nullopt, std::make_unique<CPic>(defaults));
    // The reference outlives the move of `leaf` below, since the picture stays at its place on the
    // heap and only the ownership passes to the folder.
    CPic& pic = *leaf->m_pPic;
    LoadTemplateScreen(pic, "screen");
    // The id is set after the template load, so that whatever id the load leaves is replaced and
    // the user gives the new screen its own.
    pic.m_nId = CPic::kUnassignedId;
    if (RunScreenProperty(*leaf) == kScreenPropertyCancel)
        return nullptr; // the new node goes with `leaf`
    QTreeWidgetItem* item = NewLeafItem(*leaf);
    PlaceScreen(std::move(leaf), item);
    m_screenItem->setExpanded(true);
    SelectItem(item);
    if (m_opener)
        pic.OpenView(*m_opener, item);
    return item;
}

// Copies the leaf into the dialog and back again only on OK, so a cancelled dialog leaves an
// existing window untouched. `existing` tells the dialog whether the window is already part of the
// project.
bool CMyBar::RunWindowDialog(CTreeNode& leaf, bool existing)
{
    CPic* pic = leaf.m_pPic.get();
    if (!pic || !m_project)
        return false;
    const panel::PanelSettings& panel = m_project->Context().panel;
    const ProjectRoots& roots = m_project->Roots();
    const CDlgWin::Bounds bounds{panel.GetScreenWidth(), panel.GetScreenHeight(), roots.window.get(),
                                 roots.sysWindow.get()};
    CDlgWin dialog(platform::res::DialogOrEmpty(CDlgWin::kDialogId), bounds, existing, &panel.GetPanelPalette(),
                   this);
    dialog.m_nId = pic->m_nId;
    dialog.m_name = leaf.m_name.value_or(std::string());
    dialog.m_message = leaf.m_message.value_or(std::string());
    dialog.m_nWidth = pic->m_nWidth;
    dialog.m_nHeight = pic->m_nHeight;
    dialog.m_nFrame = pic->m_byFrame;
    dialog.m_crBack = pic->m_crBack;
    if (dialog.DoModal() != platform::gui::result::Ok)
        return false;
    pic->m_nId = dialog.m_nId;
    leaf.m_name = dialog.m_name;
    // An empty message is stored as no message at all, not as an empty string.
    leaf.m_message = dialog.m_message.empty() ? std::nullopt : std::optional<std::string>(dialog.m_message);
    pic->m_nWidth = dialog.m_nWidth;
    pic->m_nHeight = dialog.m_nHeight;
    pic->m_byFrame = static_cast<uint8_t>(dialog.m_nFrame);
    pic->m_crBack = dialog.m_crBack;
    return true;
}

QTreeWidgetItem* CMyBar::InsertWnd()
{
    if (!m_project || !m_windowItem || !m_project->Roots().window)
        return nullptr;
    const PicDefaults defaults{m_project->Context().panel.GetScreenWidth(),
                               m_project->Context().panel.GetScreenHeight(), 0xFFFFFF};
    std::unique_ptr<CTreeNode> leaf = CTreeNode::MakeLeaf(std::nullopt, std::make_unique<CPic>(defaults));
    CPic& pic = *leaf->m_pPic;
    if (!LoadTemplateScreen(pic, "window")) {
        pic.m_nWidth = 100; // the window dialog's defaults
        pic.m_nHeight = 80;
    }
    pic.m_nId = CPic::kUnassignedId;
    if (!RunWindowDialog(*leaf, false))
        return nullptr; // the new node goes with `leaf`
    // The item is made before the move, because NewLeafItem needs the leaf that `leaf` gives up in
    // the PlaceLeaf call.
    QTreeWidgetItem* item = NewLeafItem(*leaf);
    ProjectRoots& roots = m_project->Roots();
    PlaceLeaf(std::move(leaf), item, m_windowItem, *roots.window, roots.sysWindow.get());
    m_windowItem->setExpanded(true);
    SelectItem(item);
    if (m_opener)
        pic.OpenView(*m_opener, item);
    return item;
}

// Edits the selected leaf with the dialog of its kind. The window kinds go to their own handlers;
// the rest of the method deals with screens, the only kind here that is filed again after a change
// of id.
void CMyBar::OnScreenProperty()
{
    QTreeWidgetItem* item = SelectedItem();
    CTreeNode* leaf = NodeOf(item);
    if (!leaf || !leaf->m_bLeaf || !leaf->m_pPic)
        return;
    switch (GetNodeKind(item)) {
    case KindWindow: OnWindowProperty(*leaf, item); return;
    case KindAlarmWindow: OnAlarmWindowProperty(*leaf, item); return;
    case KindPrintWindow: OnPrintWindowProperty(*leaf, item); return;
    default: break;
    }
    if (GetNodeKind(item) != KindScreen)
        return;
    const int before = leaf->m_pPic->m_nId;
    if (RunScreenProperty(*leaf) == kScreenPropertyCancel)
        return;
    item->setText(0, QString::fromStdString(TreeItemText(*leaf)));
    if (leaf->m_pPic->m_nId != before) {
        // The folder lists stay sorted by id, as insert and paste expect.
        std::unique_ptr<CTreeNode> taken = TakeScreen(*leaf, item);
        if (taken)
            PlaceScreen(std::move(taken), item);
        // Taking the item out of the tree moves the selection elsewhere, so it is set again once
        // the item is back.
        SelectItem(item);
    }
    // An open view has to learn the new size before it repaints, or its scroll range would still
    // follow the old one.
    if (leaf->m_pPic->m_pView) {
        leaf->m_pPic->m_pView->SetScrollSizes(leaf->m_pPic->m_nWidth, leaf->m_pPic->m_nHeight);
        leaf->m_pPic->m_pView->Repaint();
    }
}

void CMyBar::OnWindowProperty(CTreeNode& leaf, QTreeWidgetItem* item)
{
    if (RunWindowDialog(leaf, true))
        LeafEdited(leaf, item);
}

void CMyBar::LeafEdited(CTreeNode& leaf, QTreeWidgetItem* item)
{
    item->setText(0, QString::fromStdString(TreeItemText(leaf)));
    if (PicViewLink* view = leaf.m_pPic->m_pView) {
        view->SetScrollSizes(leaf.m_pPic->m_nWidth, leaf.m_pPic->m_nHeight);
        view->Repaint();
    }
}

// The pop period and the register belong to the trigger on the alarm screen, not to the window.
// They are read from it before the dialog and written back after OK; without a trigger the dialog
// starts from default values and only the window's own data is kept.
void CMyBar::OnAlarmWindowProperty(CTreeNode& leaf, QTreeWidgetItem* item)
{
    CUnit* trigger = FindAlarmTrigger(leaf);
    CUnitAct* pop = trigger ? TriggerPopPart(*trigger) : nullptr;
    CUnitVar* address = trigger ? TriggerAddress(*trigger) : nullptr;
    TriggerRegister reg = address ? ReadRegister(address->m_addr) : TriggerRegister{};
    int popPeriod = pop ? pop->m_nValue : 0;
    if (!RunAlarmDialog(leaf, reg, popPeriod))
        return;
    if (trigger)
        AimTrigger(*trigger, leaf.m_pPic->m_nId, popPeriod, reg);
    LeafEdited(leaf, item);
}

void CMyBar::OnPrintWindowProperty(CTreeNode& leaf, QTreeWidgetItem* item)
{
    if (RunPrintPage(leaf))
        LeafEdited(leaf, item);
}

// `reg` and `popPeriod` carry values in and out and change only on OK, together with the leaf.
// Both a project and the leaf's picture must exist.
bool CMyBar::RunAlarmDialog(CTreeNode& leaf, TriggerRegister& reg, int& popPeriod)
{
    const panel::PanelSettings& panel = m_project->Context().panel;
    CDlgWarn dialog(platform::res::DialogOrEmpty(CDlgWarn::kDialogId), panel.GetScreenWidth(),
                    panel.GetScreenHeight(), &m_project->DeviceObjects(), this);
    if (leaf.m_name)
        dialog.m_name = *leaf.m_name; // a new window keeps the dialog's default name
    dialog.m_message = leaf.m_message.value_or(std::string());
    dialog.m_nWidth = leaf.m_pPic->m_nWidth;
    dialog.m_nHeight = leaf.m_pPic->m_nHeight;
    dialog.m_bDevice = reg.device;
    dialog.m_nObject = reg.object;
    dialog.m_nField1 = reg.field1;
    dialog.m_nField2 = reg.field2;
    dialog.m_nStation = reg.station;
    dialog.m_nPopPeriod = popPeriod;
    if (dialog.DoModal() != platform::gui::result::Ok)
        return false;
    leaf.m_name = dialog.m_name;
    leaf.m_message = dialog.m_message.empty() ? std::nullopt : std::optional<std::string>(dialog.m_message);
    leaf.m_pPic->m_nWidth = dialog.m_nWidth;
    leaf.m_pPic->m_nHeight = dialog.m_nHeight;
    reg = {dialog.m_bDevice, dialog.m_nObject, dialog.m_nField1, dialog.m_nField2, dialog.m_nStation};
    popPeriod = dialog.m_nPopPeriod;
    return true;
}

// The print counterpart of RunAlarmDialog: it edits only the leaf, so the trigger keeps the
// register and pop period that the caller worked out.
bool CMyBar::RunPrintPage(CTreeNode& leaf)
{
    CPagePrintWindow page(platform::res::DialogOrEmpty(CPagePrintWindow::kDialogId));
    if (leaf.m_name)
        page.m_name = *leaf.m_name; // a new window keeps the page's default name
    page.m_message = leaf.m_message.value_or(std::string());
    page.m_nWidth = leaf.m_pPic->m_nWidth;
    page.m_nHeight = leaf.m_pPic->m_nHeight;
    if (!RunPrintWindowSheet(page, this))
        return false;
    leaf.m_name = page.m_name;
    leaf.m_message = page.m_message.empty() ? std::nullopt : std::optional<std::string>(page.m_message);
    leaf.m_pPic->m_nWidth = page.m_nWidth;
    leaf.m_pPic->m_nHeight = page.m_nHeight;
    return true;
}

// ---- Alarm and print windows ---------------------------------------------------------------------

struct CMyBar::TriggeredKind {
    // Key in the ini section "UnitTempPath" for the trigger part's template.
    const char* triggerKey;
    // Key in the ini section "EtcTempPath" for the window's own screen template.
    const char* screenKey;
    // Id of the first window when the run is still empty.
    int firstId;
    // Selects the alarm or the print side: folder, trigger screen, folder item, dialog and the
    // search for the last window.
    bool alarm;
};

// Returns a trigger bound to the project and made visible, or null after a warning. Every cause of
// failure ends in that one warning, which names the path only if there is one. A project must be
// set.
std::unique_ptr<CUnit> CMyBar::LoadTriggerTemplate(const std::string& key) const
{
    const std::string value = ReplaceAll(
        platform::IniFile(HmiIniPath()).GetString("UnitTempPath", key).substr(0, kMaxIniValue), "Language",
        m_languageFolder);
    const std::string path = value.empty() || m_programDir.empty() ? std::string()
                                                                   : BelowProgramDir(m_programDir, value + ".kmt");
    std::unique_ptr<CUnit> trigger;
    // A template from elsewhere is not read.
    if (!path.empty() && platform::IsInsideFolder(m_programDir, path))
        if (CDisplayApp* app = GetDisplayApp())
            trigger = app->LoadTemplateFile(path);
    if (trigger && IsTrigger(*trigger)) {
        trigger->BindProject(&m_project->Context());
        trigger->m_bShow = true;
        return trigger;
    }
    Warn("The trigger template " + key + (path.empty() ? std::string() : " (" + path + ")")
             + " cannot be loaded; nothing is inserted.",
         "Insert");
    return nullptr;
}

QTreeWidgetItem* CMyBar::InsertAlarmWindow()
{
    return InsertTriggeredWindow({"TempName18", "AlarmWindowName", kFirstAlarmWindowId, true});
}

QTreeWidgetItem* CMyBar::InsertPrintWnd()
{
    return InsertTriggeredWindow({"TempName23", "PrintWindowName", kFirstPrintWindowId, false});
}

// Inserts a window together with the trigger that opens it. Both are held locally until the dialog
// is accepted, so a cancel adds neither; after that the trigger goes to the trigger screen and the
// window to its folder.
QTreeWidgetItem* CMyBar::InsertTriggeredWindow(const TriggeredKind& kind)
{
    if (!m_project)
        return nullptr;
    ProjectRoots& roots = m_project->Roots();
    CTreeNode* folder = kind.alarm ? roots.alarm.get() : roots.print.get();
    CTreeNode* screenLeaf = kind.alarm ? roots.alarmScreen.get() : roots.printScreen.get();
    QTreeWidgetItem* folderItem = kind.alarm ? m_alarmItem : m_printItem;
    if (!folder || !folderItem || !screenLeaf || !screenLeaf->m_pPic)
        return nullptr;
    // The trigger comes first: without one the window could not be opened, so the insert stops
    // before the user is asked anything.
    std::unique_ptr<CUnit> trigger = LoadTriggerTemplate(kind.triggerKey);
    if (!trigger)
        return nullptr;
    const panel::PanelSettings& panel = m_project->Context().panel;
    std::unique_ptr<CTreeNode> leaf = CTreeNode::MakeLeaf(
        std::nullopt, std::make_unique<CPic>(PicDefaults{panel.GetScreenWidth(), panel.GetScreenHeight(), 0xFFFFFF}));
    CPic& pic = *leaf->m_pPic;
    LoadTemplateScreen(pic, kind.screenKey);

    // The id and the register continue the run; else the run starts.
    const CTreeNode* last = kind.alarm ? FindLastAlarmWindow() : FindLastPrintWnd();
    const int id = last ? last->m_pPic->m_nId + 1 : kind.firstId;
    TriggerRegister reg = RegisterAfter(last, kind.alarm, *trigger);
    CUnitAct* pop = TriggerPopPart(*trigger);
    int popPeriod = pop ? pop->m_nValue : 0;
    if (kind.alarm ? !RunAlarmDialog(*leaf, reg, popPeriod) : !RunPrintPage(*leaf))
        return nullptr; // the trigger and the new node go with them

    // The id is set after the template load and the dialog, and before the calls below that store
    // it: the window's id member and the trigger must name the same id, or later searches would
    // not find the trigger.
    pic.m_nId = id;
    SetWindowIdMember(pic, id, IsQbSeriesPanel(m_project->Settings().panelFolder));
    AimTrigger(*trigger, id, popPeriod, reg);
    // Centring uses the size the user accepted in the dialog, so it has to come after it.
    CentreWindowOf(*trigger, {panel.GetScreenWidth(), panel.GetScreenHeight()}, {pic.m_nWidth, pic.m_nHeight});
    screenLeaf->m_pPic->m_units.push_back(std::move(trigger));
    QTreeWidgetItem* item = PlaceAfter(std::move(leaf), last, *folder, *folderItem);
    if (m_opener)
        pic.OpenView(*m_opener, item);
    return item;
}

// Proposes the register after the one used by the last window's trigger. Without such a trigger or
// its address the new template's own register is taken, so the template must have an address.
TriggerRegister CMyBar::RegisterAfter(const CTreeNode* last, bool alarm, CUnit& trigger) const
{
    CUnit* previous = last ? (alarm ? FindAlarmTrigger(*last) : FindPrintTrigger(*last)) : nullptr;
    const CUnitVar* address = previous ? TriggerAddress(*previous) : nullptr;
    if (!address)
        return ReadRegister(TriggerAddress(trigger)->m_addr);
    // The address is copied before it is advanced, so the previous window's trigger keeps its
    // register.
    PlcAddress next = address->m_addr;
    NextAddress(next, m_project->DeviceObjects());
    return ReadRegister(next);
}

// Files the leaf directly behind `last`, not by comparing ids as PlaceLeaf does. A `last` at index
// 2 gives position 3; a null `last` matches no child and gives 0, the front. List and item index
// agree, as these folders have no system leaves.
QTreeWidgetItem* CMyBar::PlaceAfter(std::unique_ptr<CTreeNode> leaf, const CTreeNode* last, CTreeNode& folder,
                                    QTreeWidgetItem& folderItem)
{
    auto& children = folder.m_children;
    const auto after = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == last; });
    const size_t at = after == children.end() ? 0 : static_cast<size_t>(after - children.begin()) + 1;
    QTreeWidgetItem* item = NewLeafItem(*leaf);
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(at), std::move(leaf));
    folderItem.insertChild(static_cast<int>(at), item);
    folderItem.setExpanded(true);
    SelectItem(item);
    return item;
}

// ---- Clipboard ---------------------------------------------------------------------------------

bool CMyBar::CopyNode()
{
    QTreeWidgetItem* item = SelectedItem();
    const CTreeNode* leaf = NodeOf(item);
    if (!m_project || !leaf || !leaf->m_bLeaf || IsFolderItem(item))
        return false;
    // Each kind has its own clipboard format, so that a paste can tell which folder the content
    // belongs to.
    const char* format = nullptr;
    switch (GetNodeKind(item)) {
    case KindScreen: format = kPicNodeFormat; break;
    case KindWindow: format = kWinNodeFormat; break;
    case KindAlarmWindow: format = kWarnNodeFormat; break;
    default: return false; // a print window is not copied
    }
    std::vector<uint8_t> block;
    try {
        // The PickSave screen is passed along so that the copy can include partner parts;
        // PasteNode finds them in `copy.partners`.
        block = WriteNodeCopy(*leaf, m_project->Roots().PickSaveScreen());
    } catch (const NodeClipboardError& e) {
        Warn(TreeItemText(*leaf) + " cannot be copied: " + e.what() + ".", kCopyCaption);
        return false;
    }
    return platform::gui::SetClipboardData(format, block);
}

void CMyBar::OnCutNode()
{
    // The leaf is deleted only if the copy reached the clipboard; a refused or failed copy leaves
    // it in place.
    if (CopyNode())
        OnDeleteNode();
}

// Pastes into the selected screen or window folder itself, not next to a selected leaf. Everything
// that can refuse the paste is checked before the first change, so a warning here means that the
// project is unchanged.
QTreeWidgetItem* CMyBar::PasteNode()
{
    QTreeWidgetItem* folderItem = SelectedItem();
    if (!m_project || !folderItem || (folderItem != m_screenItem && folderItem != m_windowItem))
        return nullptr;
    ProjectRoots& roots = m_project->Roots();
    const bool screens = folderItem == m_screenItem;
    CTreeNode* userFolder = screens ? roots.screen.get() : roots.window.get();
    CTreeNode* systemFolder = screens ? roots.sysScreen.get() : roots.sysWindow.get();
    const auto block = platform::gui::GetClipboardData(screens ? kPicNodeFormat : kWinNodeFormat);
    if (!userFolder || !block)
        return nullptr;
    const PicDefaults defaults{m_project->Context().panel.GetScreenWidth(),
                               m_project->Context().panel.GetScreenHeight(), 0xFFFFFF};
    NodeCopy copy;
    try {
        copy = ReadNodeCopy(*block, defaults, &m_project->Context());
    } catch (const NodeClipboardError& e) {
        Warn(std::string("Nothing is pasted: ") + e.what() + ".", kPasteCaption);
        return nullptr;
    }
    CPic& pic = *copy.leaf->m_pPic;
    // Looks for a free id in both lists, starting at the copied one, so a copy pasted beside its
    // source gets another id.
    const std::optional<int> id = FreePasteId(pic.m_nId, *userFolder, systemFolder);
    if (!id) {
        Warn("Nothing is pasted: no free id from " + std::to_string(pic.m_nId) + " up to "
                 + std::to_string(kLastPicId) + ".",
             kPasteCaption);
        return nullptr;
    }
    CPic* pickSave = roots.PickSaveScreen();
    // A copy with partner parts needs a PickSave screen to hold them; pasting without one would
    // separate the parts from their partners.
    if (!copy.partners.empty() && !pickSave) {
        Warn("Nothing is pasted: the project has no PickSave screen for the data parts.", kPasteCaption);
        return nullptr;
    }
    // The id must be final before the partners are appended and the leaf is filed, since PlaceLeaf
    // sorts by it and the item text is made from the leaf.
    pic.m_nId = *id;
    if (pickSave)
        AppendPartners(copy, *pickSave);
    QTreeWidgetItem* item = NewLeafItem(*copy.leaf);
    PlaceLeaf(std::move(copy.leaf), item, folderItem, *userFolder, systemFolder);
    if (m_opener)
        pic.OpenView(*m_opener, item);
    // This follows OpenView because it reaches the item through the picture's view, which does not
    // exist earlier.
    SetScreenItem(pic, item);
    folderItem->setExpanded(true);
    SelectItem(item);
    return item;
}

// ---- Template files ----------------------------------------------------------------------------

void CMyBar::SaveScreenTemplate()
{
    QTreeWidgetItem* item = SelectedItem();
    CPic* pic = PicOf(item);
    if (!pic || IsFolderItem(item))
        return;
    namespace flags = platform::gui::file_flags;
    CDlgTempScreen dialog(false, "stp", "SysFile", flags::OverwritePrompt | flags::HideReadOnly,
                          platform::res::ResString(kStrTemplateFilter), this);
    dialog.Request().title = platform::res::ResString(kStrTemplateTitle);
    if (dialog.DoModal() != platform::gui::result::Ok)
        return;
    const int version = dialog.GetVersion();
    // The version is stored in 16 bits. Without this test the cast below would wrap, and 65536
    // would be saved as 0.
    if (version < 0 || version > std::numeric_limits<uint16_t>::max()) {
        Warn("The template version " + std::to_string(version) + " does not lie from 0 to 65535.",
             kTemplateCaption);
        return;
    }
    GuiMessagePrompt prompt;
    pic->SaveTemplateFile(dialog.GetPathName(), static_cast<uint16_t>(version), kProjectFormatVersion, &prompt);
}

// Writes all system screens and windows as templates into one folder. It tests the user mode
// itself, besides the menu that hides the command, and a missing system folder is simply skipped.
void CMyBar::SaveSystemTemplates()
{
    if (!m_project || Options().userMode == 0)
        return;
    platform::gui::FileRequest request;
    request.kind = platform::gui::FileRequest::Kind::Save;
    request.defaultExtension = "stp";
    request.initialName = "SysTemp";
    request.filter = platform::res::ResString(kStrTemplateFilter);
    request.title = platform::res::ResString(kStrTemplateTitle);
    const platform::gui::FileResult chosen = platform::gui::AskFile(request);
    if (!chosen.ok || chosen.Path().empty())
        return;
    // Only the folder of the chosen path is used; the file name the user enters is dropped,
    // because the files are named from the prefixes below. These are the same "Screen" and
    // "Window" that the main frame passes when it reloads templates.
    const std::string folder = std::filesystem::path(chosen.Path()).parent_path().string();
    GuiMessagePrompt prompt;
    ProjectRoots& roots = m_project->Roots();
    if (roots.sysScreen)
        roots.sysScreen->SaveScreenTemplates(folder, "Screen", 0, kProjectFormatVersion, &prompt);
    if (roots.sysWindow)
        roots.sysWindow->SaveScreenTemplates(folder, "Window", 0, kProjectFormatVersion, &prompt);
}
