// The project bar: a docking bar at the left edge of the main frame with the
// project tree. The tree is enabled exactly while a project is open. It
// shows the project as a root item with the Screen, Window, Alarm and Print
// folders and a leaf per screen, window, alarm and print window; every item
// is bound to its node. A right click opens the pop-up of the item's kind;
// Delete removes a leaf with its screen and its PickSave partners; Copy, Cut
// and Paste move screens and windows with their partners through the
// clipboard; Template saves a screen, or all system templates, as template
// files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/shell/ProjectTreeItems.h"
#include "editor/shell/WindowTriggers.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/DockBar.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/PopupMenu.h"

class CProject;
class CPic;
class CTreeNode;
class CUnit;
class PicViewOpener;
class QTreeWidget;
class QTreeWidgetItem;

class CMyBar : public platform::gui::DockBar, public platform::gui::CommandTarget, public ProjectTreeItems {
public:
    static constexpr int kTreeId = 123;
    static constexpr int kMenuId = 132;
    // The pop-ups of menu 132, by index.
    static constexpr int kPopupPic = 0, kPopupRoot = 1, kPopupDir = 2, kPopupPro = 3;
    static constexpr int kCmdCut = 32870;
    static constexpr int kCmdCopy = 32875;
    static constexpr int kCmdDelete = 32876;
    static constexpr int kCmdTemplate = 32945;
    static constexpr int kCmdProperty = 32871;
    static constexpr int kCmdInsert = 32913;
    static constexpr int kCmdPaste = 32914;
    static constexpr int kCmdSystemTemplate = 32814;
    static constexpr int kCmdInsertWindow = 32879;
    // Strings of the folder items, and the tree's five images.
    static constexpr int kStrScreen = 57610, kStrPrint = 57611, kStrWindow = 57612, kStrAlarm = 57613;
    static constexpr int kImageBitmaps[5] = {152, 161, 160, 155, 157};
    static constexpr int kRootImage = 0, kFolderItemImage = 1;

    // Node kinds of the items.
    enum NodeKind {
        KindNone = 0, KindRoot = 0, KindScreenFolder = 1, KindWindowFolder = 2, KindScreen = 3, KindWindow = 4,
        KindAlarmFolder = 5, KindAlarmWindow = 6, KindPrintFolder = 7, KindPrintWindow = 8,
    };

    // The bar and its tree (disabled: no project is open).
    bool Create(platform::gui::FrameWindow& frame, const std::string& title, int barId);
    // What the bar's commands need of the shell: the program folder, the
    // language folder and the opener of screen views.
    void SetShell(std::string programDir, std::string languageFolder, PicViewOpener* opener);

    QTreeWidget* Tree() const { return m_tree; }
    void EnableTree(bool enable);
    bool IsTreeEnabled() const;

    // Fills the tree from the project: the root item with the project's
    // name, the four folders bound to their nodes, their leaves in list
    // order, the system-template screens and windows last under Screen and
    // Window.
    void FillProjectTree(CProject& project);
    void ClearTree();
    // The tree item of a screen; null when the tree does not show it.
    QTreeWidgetItem* FindPicItem(const CPic& pic) const;
    void SelectItem(QTreeWidgetItem* item);
    QTreeWidgetItem* SelectedItem() const;
    // The five fixed items.
    bool IsFolderItem(const QTreeWidgetItem* item) const;
    QTreeWidgetItem* RootItem() const { return m_rootItem; }
    QTreeWidgetItem* ScreenFolderItem() const { return m_screenItem; }
    QTreeWidgetItem* WindowFolderItem() const { return m_windowItem; }
    QTreeWidgetItem* AlarmFolderItem() const { return m_alarmItem; }
    QTreeWidgetItem* PrintFolderItem() const { return m_printItem; }
    // The node an item is bound to, and the screen of a leaf's.
    CTreeNode* NodeOf(const QTreeWidgetItem* item) const;
    CPic* PicOf(const QTreeWidgetItem* item) const;

    // The fixed items by themselves, else by the kind of the parent item.
    int GetNodeKind(const QTreeWidgetItem* item) const;
    // 0 Screen, 1 Window, 2 Alarm, 6 Print, else the parent's index (0 for
    // an item without parent).
    int GetFolderIndex(const QTreeWidgetItem* item) const;

    // The pop-up of the selected item's kind with its removals, shown at
    // `screenPoint`; the chosen command runs through the bar.
    void OnContextMenu(platform::gui::Point screenPoint);
    // The pop-up of `item`'s kind with its removals: PRO's only item and
    // PIC's Template in standard mode, ROOT's Paste without matching
    // clipboard data, Cut and Copy for alarm and print windows.
    std::optional<platform::gui::PopupMenu> ContextMenuOf(const QTreeWidgetItem* item) const;

    // Delete (32876), any leaf: its view closes, an alarm or print window's
    // trigger leaves the alarm or print screen, the PickSave partners of
    // its trend parts go, then the node with its screen and the item.
    void OnDeleteNode();

    // A click on a leaf: the frame of the screen's open view becomes the
    // active one, or the screen opens in a view.
    void OnLeafClicked(QTreeWidgetItem* item);

    // Insert (32913): by the folder index of the selected item (the Screen
    // item when none is selected); 0 inserts a screen.
    void OnInsert();
    // A new screen from the panel's default screen template, its id and
    // name from the screen-property library; placed by id. Cancel leaves
    // project and tree as they were. The new leaf's item, or none.
    QTreeWidgetItem* InsertScreen();
    // Loads the template that the panel's hmi.ini [EtcTempPath] `key` names
    // into `pic`; false, with the screen empty, when there is none, it lies
    // outside the program folder or it cannot be read.
    bool LoadTemplateScreen(CPic& pic, const std::string& key) const;
    // A new window from the panel's default window (key "window"), its
    // fields from the window dialog; above 60000 it joins the
    // system-template windows, last under the Window item, else it stands
    // by id among the user windows. Cancel leaves project and tree as they
    // were. The new leaf's item, or none.
    QTreeWidgetItem* InsertWnd();
    // The window dialog over `leaf`'s node and screen (`existing`: its id
    // stays); OK writes the fields back. True on OK.
    bool RunWindowDialog(CTreeNode& leaf, bool existing);
    // A new alarm window from the panel's default alarm window (key
    // "AlarmWindowName") with its trigger from the part template
    // [UnitTempPath] "TempName18": the id and the register continue the run
    // from 61001 (the first window of an empty run gets 61001 and the
    // template's register), the alarm-window dialog edits them, and on OK the
    // window follows the last of the run, its trigger joins the alarm screen
    // where the window stands centred on the panel, and the window opens.
    // Cancel leaves project and tree as they were; a trigger template that
    // cannot be loaded is named in a message and nothing is inserted. The
    // new leaf's item, or none.
    QTreeWidgetItem* InsertAlarmWindow();
    // The same for a print window: "PrintWindowName", "TempName23", the run
    // from 62001, the print-window page and the print screen.
    QTreeWidgetItem* InsertPrintWnd();
    // Property (32871, and a double-click): a window leaf runs the window
    // dialog, an alarm window the alarm-window dialog, a print window the
    // print-window page. On a screen leaf: the library's
    // dialog; on OK the item text follows, and a changed id moves the leaf
    // to its sorted place.
    void OnScreenProperty();
    // The screen-property library's answer for `leaf` (2: Cancel, also when
    // the library or its entry is missing or refused).
    int RunScreenProperty(CTreeNode& leaf);
    // The library's path from the panel's hmi.ini; empty when none is named
    // or it lies outside the program folder.
    std::string ScreenPropertyLibrary() const;

    // The last alarm window of the run from 61001, and the last print window
    // of the run from 62001; none when the folder is empty or does not start
    // the run.
    const CTreeNode* FindLastAlarmWindow() const;
    const CTreeNode* FindLastPrintWnd() const;
    // The trigger of an alarm window on the alarm screen, or of a print
    // window on the print screen; none when there is none.
    CUnit* FindAlarmTrigger(const CTreeNode& window) const;
    CUnit* FindPrintTrigger(const CTreeNode& window) const;

    // Copy (32875, and Edit/Copy with the tree as focus owner): the selected
    // screen, window or alarm window with its PickSave partners onto the
    // clipboard ("PicNodeCopy", "WinNodeCopy", "WarnNodeCopy"). A partnered
    // part without its partner refuses the copy with a message, and the
    // clipboard keeps what it held; so does a print window, silently. True
    // when the clipboard took the copy.
    bool CopyNode();
    // Cut (32870): copy, and only when the copy was taken, delete.
    void OnCutNode();
    // Paste (32914, the Screen or Window item selected, and Edit/Paste): the
    // screen or window of the folder's format with its partners, which go to
    // the PickSave screen renumbered; the leaf takes the next free id
    // (FreePasteId), goes in its place by id and opens in a view. A block
    // that cannot be read, or an id past 65535, is refused with a message and
    // adds nothing. The new leaf's item, or none.
    QTreeWidgetItem* PasteNode();
    // Template (32945, leaf): the screen as a screen template file at the
    // path chosen in the template dialog, with the version typed there.
    void SaveScreenTemplate();
    // Template (32814, root, advanced mode): every system-template screen
    // as "Screen<id>.stp" and window as "Window<id>.stp" into the folder of
    // the chosen file; a file that cannot be written is named in a message
    // and the others are written.
    void SaveSystemTemplates();

    // ProjectTreeItems
    Item InsertItem(const std::string& utf8, int image, Item parent, Item after) override;
    void SetItemNode(Item item, CTreeNode* node) override;
    void SetScreenItem(CPic& pic, Item item) override;

private:
    // What differs between alarm and print windows.
    struct TriggeredKind;
    QTreeWidgetItem* InsertTriggeredWindow(const TriggeredKind& kind);
    // The trigger template of [UnitTempPath] `key`; none, after a message
    // naming it, when it cannot be loaded or is not shaped as a trigger.
    std::unique_ptr<CUnit> LoadTriggerTemplate(const std::string& key) const;
    // The alarm-window dialog over a leaf with its trigger's register and pop
    // period; OK writes name, message and size into the leaf and the two
    // others into `reg` and `popPeriod`. True on OK.
    bool RunAlarmDialog(CTreeNode& leaf, TriggerRegister& reg, int& popPeriod);
    // The print-window page over a leaf; OK writes its fields. True on OK.
    bool RunPrintPage(CTreeNode& leaf);
    // The register after the one of `last`'s trigger; without one, the
    // register of the template `trigger`.
    TriggerRegister RegisterAfter(const CTreeNode* last, bool alarm, CUnit& trigger) const;
    // Puts a new alarm or print window after `last` (first without one),
    // in the folder and under its item alike, and selects it.
    QTreeWidgetItem* PlaceAfter(std::unique_ptr<CTreeNode> leaf, const CTreeNode* last, CTreeNode& folder,
                                QTreeWidgetItem& folderItem);
    void OnWindowProperty(CTreeNode& leaf, QTreeWidgetItem* item);
    // The alarm-window dialog and the print-window page over a leaf: name,
    // message and size.
    void OnAlarmWindowProperty(CTreeNode& leaf, QTreeWidgetItem* item);
    void OnPrintWindowProperty(CTreeNode& leaf, QTreeWidgetItem* item);
    // The item text and the open view follow an edited leaf.
    void LeafEdited(CTreeNode& leaf, QTreeWidgetItem* item);
    // Takes the trigger of `window` off the screen of `screenLeaf` and deletes it.
    void RemoveTrigger(const CTreeNode& window, CTreeNode* screenLeaf);
    QTreeWidgetItem* FolderItem(const std::string& utf8, CTreeNode* node);
    std::string HmiIniPath() const;
    // Puts a screen leaf and its item in their places by id: above 60000
    // last in the system-template screens and last under the Screen item,
    // else before the first screen with a greater id.
    void PlaceScreen(std::unique_ptr<CTreeNode> leaf, QTreeWidgetItem* item);
    // The same for the user and system-template folder of `folderItem`.
    void PlaceLeaf(std::unique_ptr<CTreeNode> leaf, QTreeWidgetItem* item, QTreeWidgetItem* folderItem,
                   CTreeNode& userFolder, CTreeNode* systemFolder);
    // A new leaf item bound to `leaf`, not yet in the tree.
    QTreeWidgetItem* NewLeafItem(CTreeNode& leaf);
    // Takes a screen leaf and its item out of the folders and the tree.
    std::unique_ptr<CTreeNode> TakeScreen(CTreeNode& leaf, QTreeWidgetItem* item);
    std::vector<uint16_t> ScreenIdsInUse() const;
    // The folder node that holds `leaf` (searched in the project's roots).
    CTreeNode* FolderOf(const CTreeNode& leaf) const;

    CProject* m_project = nullptr;
    std::string m_programDir;
    std::string m_languageFolder;
    PicViewOpener* m_opener = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_rootItem = nullptr;
    QTreeWidgetItem* m_screenItem = nullptr;
    QTreeWidgetItem* m_windowItem = nullptr;
    QTreeWidgetItem* m_alarmItem = nullptr;
    QTreeWidgetItem* m_printItem = nullptr;
};
