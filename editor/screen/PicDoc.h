// The screen document and the child frame that holds its view: the
// document keeps the screen, its tree item and the editing state, the child
// frame is the view's window in the main frame's client area. They reach
// the shell through their template's host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/model/Unit.h"
#include "editor/model/ViewState.h"
#include "editor/project/Pic.h"
#include "editor/project/PicView.h"
#include "editor/screen/PartFactory.h"
#include "editor/screen/PicView.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Messages.h"

class CProject;
class CChildFrame;
class CDocTemplate;
class ScreenHost;
class QMdiSubWindow;

// The child window of one screen view.
class CChildFrame {
public:
    explicit CChildFrame(QMdiSubWindow* window) : m_window(window) {}
    QMdiSubWindow* Window() const { return m_window; }
    void Close();

private:
    QMdiSubWindow* m_window;
};

// The document of one open screen: the editing state the view works on
// (selection, primary selection, current tool, the part being created) and
// the commands that change the screen's parts.
class CPicDoc : public PicViewLink, public platform::gui::CommandTarget {
public:
    // Command ids of the document.
    static constexpr int kCmdDelete = 32855;
    static constexpr int kCmdSystem = 32949;
    static constexpr int kCmdUser = 32950;
    static constexpr int kCmdPublicUnit = 32947;
    static constexpr int kCmdPrivateUnit = 32948;
    static constexpr int kCmdAlignLeft = 32965;
    static constexpr int kCmdAlignRight = 32960;
    static constexpr int kCmdAlignTop = 32962;
    static constexpr int kCmdAlignBottom = 32963;
    static constexpr int kCmdAlignMiddle = 32966;
    static constexpr int kCmdAlignCenter = 32968;
    static constexpr int kCmdUndo = 57643;
    static constexpr int kCmdShowGrid = 32877;
    static constexpr int kCmdStatePreview = 32794;
    static constexpr int kCmdUnitTemplate = 32849;
    static constexpr int kCmdUnitSave = 32810;
    // The string-table texts of the part clipboard and the template file.
    static constexpr int kStrTemplateFilter = 5;
    static constexpr int kStrTemplateTitle = 6;
    static constexpr int kStrUnFormatFile = 57871;
    // The align commands in the order of their modes 0 to 5.
    static constexpr int kAlignCommands[] = {kCmdAlignLeft,   kCmdAlignRight,  kCmdAlignTop,
                                             kCmdAlignBottom, kCmdAlignMiddle, kCmdAlignCenter};
    // The input and keyboard template tools, which QB panels lack.
    static constexpr unsigned kInputTools[] = {32896, 32917, 32923, 32956, 32971, 33002};

    CPicDoc(CPic& pic, void* treeItem);
    ~CPicDoc() override;

    CPic& GetPic() const { return m_pic; }
    void* TreeItem() const { return m_treeItem; }
    void SetTreeItem(void* item) { m_treeItem = item; }
    CPicView* GetView() const { return m_view; }
    CChildFrame* GetFrame() const { return m_frame.get(); }
    // The template that made the document, and the shell behind it; none
    // for a document no template made.
    CDocTemplate* GetDocTemplate() const { return m_template; }
    ScreenHost* Host() const;
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }

    // ---- Editing state ----------------------------------------------------
    int m_nPasteCount = 0;
    std::vector<CUnit*> m_selection;    // in the order selected; borrowed
    platform::gui::Point m_ptOutline{-1, -1}; // the template outline last drawn; (-1, -1) none
    platform::gui::Size m_sizeTemplate;      // the size of the current template tool's part
    CUnit* m_pCreating = nullptr;       // the part being drawn or placed, held by the document
    CUnit* m_pPrimary = nullptr;        // the part selected last; borrowed
    unsigned m_nTool = kSelectTool;     // the current tool: a command id of the part factory

    // Edit commands with the screen view as the focus owner. Copy, cut and
    // paste go through the part clipboard ("UnitCopy", PartClipboard.h).
    virtual bool HasSelection() const { return !m_selection.empty(); }
    // Puts the selection with its PickSave partners on the clipboard and
    // restarts the paste step; false, with a message where there is a
    // reason to tell, when nothing was put there.
    virtual bool CopyParts();
    // Copies, then deletes the selection; nothing is deleted when the copy
    // put nothing on the clipboard.
    virtual void CutParts();
    // Empties the selection, then inserts the parts of the clipboard's block
    // one step further away than the last paste, their partners on the
    // PickSave screen, and selects them. A block that cannot be read whole
    // inserts nothing and shows "UnFormat File !".
    virtual void PasteParts();
    // Saves the primary selection as a part template file, with the template
    // kind chosen in the file dialog, which the part then keeps.
    void OnUnitTemplate();
    // Saves the primary selection as a gallery item named in the gallery dialog.
    void OnUnitSave();

    // Deletes the selected parts with their PickSave partners, one undo
    // step; nothing without a selection or while the view is busy.
    void DeleteParts();
    // Aligns the unlocked selected parts to the box of all of them: mode 0
    // left, 1 right, 2 top, 3 bottom, 4 middle, 5 centre. An align that
    // moves nothing leaves no undo step.
    void AlignSelection(int mode);
    // Moves the selected parts of the screen to the public screen, and the
    // selected public parts to the end of the screen.
    void OnPublicUnit();
    void OnPrivateUnit();
    // Nothing while the view is in a drag or a creation.
    void OnEditUndo();
    bool CanUndo() const;
    // True while the view's state is not idle: a drag or a creation goes on.
    bool ViewBusy() const;
    // Learns the size of the current tool's part from a sample of it.
    void MeasureToolPart();
    void ReplaceVar(CUnit* from, CUnit* to);

    // Removes `parts` from the selection and the primary selection of every
    // open document but `except`, and draws those that changed again.
    // Called before the parts go.
    void PurgeSelections(const std::vector<CUnit*>& parts, const CPicDoc* except = nullptr);
    // Draws the first view of every open document again.
    void RepaintAll();

    // What the document works in, through its host: the open project, its
    // public and PickSave screens and the undo switch. None without a host
    // or a project.
    CProject* Project() const;
    CPic* PublicScreen() const;
    CPic* PickSaveScreen() const;
    UndoContext GetUndoContext() const;
    const ProjectContext& Context() const;
    // The view state of the screen editor; none without a template.
    ViewState* GetViewState() const;

    // PicViewLink
    void CloseFrame() override;
    void SetScrollSizes(int width, int height) override;
    void ClearSelection() override;
    void Repaint() override;
    void ClearModified() override { m_modified = false; }

private:
    friend class CDocTemplate;
    friend class CPicView;
    void MapCommands();
    void MapToolChecks();
    void SetSystemFlag(bool system);
    std::vector<CPicDoc*> OpenDocuments() const;
    // Whether the panel is of the QB series, which has no input or keyboard tools.
    bool IsQbPanel() const;
    // Writes the part template file of `part`; false, after a message naming
    // the path and the reason, when it cannot be written.
    static bool WritePartFile(const std::string& path, const CUnit& part);

    CPic& m_pic;
    void* m_treeItem;
    CPicView* m_view = nullptr;    // owned by its window
    std::unique_ptr<CChildFrame> m_frame;
    CDocTemplate* m_template = nullptr;
    bool m_modified = false;
    std::unique_ptr<CUnit> m_creation; // what m_pCreating points at, until the view appends or drops it
};
