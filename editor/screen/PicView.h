// CPicView: the view of one open screen. It draws the screen with its
// parts, the public parts, the grid and the grips of the selection into a
// buffer at scale 1 and copies that to the window at the zoom; it keeps the
// frame's zoom and state combos in step and tracks the keyboard focus.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor/model/Unit.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/Geometry.h"
#include "platform/gui/Mapping.h"
#include "platform/gui/Messages.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/ScrollView.h"

class CPic;
class CPicDoc;
class QComboBox;
class ScreenHost;
struct ViewState;

class CPicView : public platform::gui::ScrollView,
                 public UnitView,
                 public platform::gui::MessageTarget,
                 public platform::gui::CommandTarget {
public:
    static constexpr int kCmdZoomIn = 32864;
    static constexpr int kCmdZoomOut = 32866;
    static constexpr int kCmdToolOption = 32915;
    static constexpr int kCmdGroup = 32828;
    static constexpr int kCmdUnGroup = 32829;
    static constexpr int kCmdLock = 32811;
    static constexpr int kCmdUnlock = 32816;
    static constexpr int kCmdUnlockAll = 32789;
    static constexpr int kCmdTopLayer = 32812;
    static constexpr int kCmdBottomLayer = 32813;
    static constexpr int kCmdUnitProperty = 32912;
    static constexpr int kCmdAnimalProperty = 32850;
    static constexpr int kCmdUnitAdvance = 32924;
    static constexpr int kCmdUnitOptimistic = 32925;
    static constexpr int kCmdObjectProperty = 32903;
    static constexpr int kCmdObjectDelete = 32904;
    static constexpr int kCmdLoadTemplate = 32799;
    static constexpr int kCmdMaterialLibrary = 32808;
    // The commands of the project bar the object commands send without a selection.
    static constexpr int kCmdBarProperty = 32871;
    static constexpr int kCmdBarDelete = 32876;
    // The part menu and its two pop-ups: one for parts, one for no selection.
    static constexpr int kMenuPart = 168;
    static constexpr int kPopupUnit = 0;
    static constexpr int kPopupNone = 1;
    static constexpr int kCmdPaste = 32853;
    static constexpr int kStrTemplateFilter = 57920; // "Template File(*.kmt)"
    static constexpr int kCursorCross = 32515;
    // The zoom combo's range.
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 5.0;
    static constexpr uint32_t kMarginGrey = 0x808080;

    explicit CPicView(CPicDoc& doc);
    ~CPicView() override;

    CPicDoc* GetDocument() const { return m_doc; }
    // The shell, through the document's template; none without one.
    ScreenHost* Host() const { return m_host; }

    // ---- Members ------------------------------------------------------------
    int m_hCursorCross = kCursorCross;  // shown while a drawing tool is current
    platform::gui::Point m_ptAnchor;    // where a move or resize started
    platform::gui::Rect m_rcLimit;      // where the mouse may go during a drag
    int m_nState = 0;                   // 0 idle, 1 creating, 2 moving, 3..10 a grip, 11.. an arc grip
    platform::gui::Point m_ptLast;      // the last point a drag applied
    double m_dZoom = 1.0;

    // Scrolls over a screen of `width` x `height` at the zoom.
    void SetScrollSizes(int width, int height);

    // ---- Drawing ---------------------------------------------------------------
    // The screen as the view draws it at scale 1, into a buffer that reaches
    // the right and bottom edges of `logicalClient` and at least the screen's
    // size: the grey margin, the background, the grid, the public parts on a
    // screen of the Screen folder, the parts and the selection's grips. The
    // buffer is the view's own, drawn anew each time; a null one when there
    // is nothing to draw.
    const platform::gui::Bitmap& DrawScreen(const platform::gui::Rect& logicalClient, bool focused);
    // One part: a placeholder as its dashed outline and label, every other
    // part by its own drawing with the template-preview mark set for it.
    void DrawUnit(platform::gui::Canvas& dc, CUnit& part);
    // The scroll offset and the zoom as a mapping from logical to device.
    platform::gui::Mapping PrepareMapping() const;
    platform::gui::Point DeviceToLogical(platform::gui::Point device) const;
    platform::gui::Rect DeviceRectToLogical(const platform::gui::Rect& device) const;
    // 0 Screen folder, 1 system screens, 2 Window folder, 3 system windows,
    // 4 Alarm folder, -1 anything else.
    int ScreenCategory(const CPic* pic) const;

    // ---- Mouse and keyboard editing --------------------------------------------
    // The handlers of the view's events: points in device pixels of the
    // viewport, flags of platform::gui::key_state (Shift, the left button).
    void OnLButtonDown(unsigned flags, platform::gui::Point device);
    void OnMouseMove(unsigned flags, platform::gui::Point device);
    void OnLButtonUp(unsigned flags, platform::gui::Point device);
    void OnChar(int ch);
    void OnKeyDown(int key);
    // Rounds *p to the snap grid (GridRadi) laid from (ox, oy), half steps
    // away from the origin, then lowers it to the screen's last column and
    // row; no lower bound. A step below 1 snaps nothing.
    void SnapToGrid(int ox, int oy, platform::gui::Point* p) const;
    // The selected part, from the last selected to the first, that answers a
    // cursor at (x, y): *part, its hit-test answer, and the cursor shown; 0
    // when none does.
    int HitSelection(CPicDoc& doc, int x, int y, CUnit** part);
    // Start a move of the selection or a resize of `part` by `grip`: an
    // undo snapshot, the snapped anchor, the mouse held, the limits of the
    // mouse that keep the selection or the grip point on the screen.
    void BeginMove(CPicDoc& doc, CUnit& part, int x, int y);
    void BeginResize(CPicDoc& doc, CUnit& part, int x, int y, int grip);
    // The point a resize by `grip` drags: a line's start for grip 3 and its
    // end for any other, else the grip on the normalised rectangle, and the
    // mouse point for grips beyond 10.
    static platform::gui::Point GripPointOf(const CUnit& part, int grip, platform::gui::Point mouse);
    // Moves the selection one pixel: 0 right, 1 left, 2 up, 3 down; locked
    // parts too; nothing when a part would go further out of the screen.
    void Nudge(int direction);

    // ---- Tools, creating and placing parts (PicViewCreate.cpp) ------------------
    // A drawing tool, or a template tool with its part measured, becomes the
    // current tool; the selection is emptied, the primary kept.
    void OnToolCommand(unsigned id);
    void OnTemplateToolCommand(unsigned id);
    // The end of a part of several clicks, or the primary's properties.
    void OnLButtonDblClk(unsigned flags, platform::gui::Point device);
    // A pick before the context menu, or the end of a template tool.
    void OnRButtonDown(unsigned flags, platform::gui::Point device);
    // The logical rectangle the view holds the points it takes in while a
    // part is drawn or a template outline follows the mouse; none while the
    // mouse is free.
    const std::optional<platform::gui::Rect>& MouseConfinement() const { return m_confine; }
    // The template tools whose outline follows the mouse: all but the scroll text.
    static bool IsOutlineTool(unsigned tool);

    // ---- Grouping (PicViewGroup.cpp) ----------------------------------------------
    // The selected parts, in selection order, become the members of a new
    // group on top of the primary's list, the group the selection. A group
    // with a moving picture makes its other member follow the path; any
    // other offers its members' colours through the colour groups dialog,
    // whose Cancel takes the grouping back. Nothing without a primary.
    void OnGroup();
    // The primary group's members go back to its list as the top layers and
    // the group goes; the selection is emptied.
    void OnUnGroup();

    // ---- Part commands and the context menu (PicViewParts.cpp, PicViewMenu.cpp)
    // Menu 168's pop-up for the selection as it is, its items pruned by the
    // selection, the layers, the clipboard and the user mode; none without
    // the menu or with a selection but no primary.
    std::optional<platform::gui::PopupMenu> ContextMenu() const;
    // The context menu at a point of the screen; its command runs through
    // the view, its document, the frame and the application.
    void OnContextMenu(platform::gui::Point screenPoint) override;
    // Every selected part locked or unlocked, its children as they were.
    void OnLock();
    void OnUnlock();
    // The primary and everything below it unlocked.
    void OnUnlockAll();
    // The primary moves to the end (top) or the head (bottom) of its list;
    // the selection is emptied.
    void OnTopLayer();
    void OnBottomLayer();
    // The primary's sheet, or an animal group's moving-picture sheet, with
    // an undo step that is dropped when the sheet changed nothing.
    void OnUnitProperty();
    void OnAnimalProperty();
    // With a primary its sheet; without, the screen's properties through
    // the project bar.
    void OnObjectProperty();
    // With a selection the parts are deleted; without, the screen's leaf
    // through the project bar.
    void OnObjectDelete();
    // The composite-part editor over copies of the selection; its OK puts
    // its parts in place of the selection, with one undo step.
    void OnUnitAdvance();
    // The composite-part editor over the primary as the download carries
    // it, without named attributes; the screen stays as it was.
    void OnUnitOptimistic();
    // A part template file chosen in a file dialog, at (0, 0) on top.
    void OnLoadTemplate();
    // A part from the gallery, at (0, 0) on top.
    void OnMaterialLibrary();
    // The part, its members and attached parts lose their named attributes.
    static void StripAttributes(CUnit& part);

    // ---- Zoom and state ------------------------------------------------------
    void OnZoomIn();
    void OnZoomOut();
    // A combo text: "150%" and "150" are 150 %, a number up to 5 a factor;
    // the zoom stays within 25 % to 500 %. A text that is no positive number
    // restores the combo's text and changes nothing.
    void SetZoomFromText(const std::string& text);
    void OnZoomChange(bool selectionChange);
    // Tool/Option: the option dialog over the editor's and the project's options.
    void OnToolOption();
    void OnStateChange(bool selectionChange);

    // ---- UnitView -------------------------------------------------------------
    void InvalidateRect(const UnitRect& rect) override;
    void SetCursor(int cursorId) override;
    int CursorId() const { return m_cursorId; }
    // In the font of the editor's main window; a canvas's default font once
    // that window is gone.
    TextExtent MeasureText(const std::string& utf8) const override;

protected:
    void OnDraw(platform::gui::Canvas& dc) override;
    void OnFocusChange(bool gained) override;
    void OnMouseEvent(const platform::gui::MouseEvent& e) override;
    void OnKeyEvent(const platform::gui::KeyEvent& e) override;

private:
    friend class CPicDoc;
    friend class CDocTemplate;
    void UpdateScrollSizes();
    void ApplyZoom(double zoom);
    void ShowZoom(QComboBox& combo) const;
    ViewState* GetViewState() const;
    // The panel's screen size, which the zoom maps from.
    platform::gui::Size PanelSize() const;
    void RepaintAllViews();

    // Editing.
    // The tool commands the view takes.
    void MapToolCommands();
    platform::gui::Size ScreenSize() const;
    int SnapStep() const;
    // SnapToGrid while the grid is on.
    void Snap(int ox, int oy, platform::gui::Point* p) const;
    bool SkipsSystemParts() const;
    // The public screen while this screen shows its parts (a screen of the
    // Screen folder), else none.
    CPic* ShownPublicScreen() const;
    // The screen whose list holds `part`: this one or the shown public one.
    CPic* HoldingScreen(const CUnit* part) const;
    // The topmost part of `pic` under the point, system parts skipped in user mode 0.
    CUnit* PartAt(const CPic* pic, int x, int y) const;
    CUnit* FindPartAt(CPicDoc& doc, int x, int y, bool shift) const;
    void TrackBand(CPicDoc& doc, platform::gui::Point device, bool shift);
    bool TrialStaysOnScreen(const CUnit& part, platform::gui::Point p) const;
    void ShowPosition(int x, int y);
    // After a move: the drop of the primary into a container part under the point.
    void DropIntoContainer(CPicDoc& doc, platform::gui::Point p);
    // The string of the question before `part` takes a dropped part; 0 when
    // it takes none.
    static int ContainerQuestion(const CUnit& part);
    void EnterContainer(CPicDoc& doc, CPic& holding, CUnit& container, CUnit& part);
    void PickForMenu(CPicDoc& doc, platform::gui::Point p, bool shift);

    // Part commands.
    void MapPartCommands();
    void SetSelectionLocked(bool locked);
    // The primary to the end (top) or the head of its list; the selection emptied.
    void MovePrimaryToLayer(bool top);
    // Runs a sheet of the primary between an undo snapshot and the check
    // that drops it when the sheet changed nothing; repaints.
    void RunSheetWithUndo(const std::function<void()>& sheet);
    // The list of the primary, with a debug report when it lies on no
    // screen of the view.
    UnitList* PrimaryList();
    // Every selected part lies in `list`; a debug report when one does not.
    bool SelectionIn(const UnitList& list) const;

    // Grouping.
    void MapGroupCommands();
    // The animal group's four position attributes and its member put at the
    // start of the path.
    static void MakeAnimalGroup(CUnit& group);
    // Runs the colour groups dialog over a new group; false when its Cancel
    // took the grouping back.
    bool OfferGroupColors(CPicDoc& doc, UnitList& list, CUnit& group);

    // Creating and placing.
    // A device point in logical units, held inside the mouse confinement.
    platform::gui::Point TakePoint(platform::gui::Point device) const;
    void ConfineMouse(const platform::gui::Rect& logical);
    void FreeMouse();
    // Draws on the picture the view shows, through the zoom mapping with the
    // NOT line mode: drawing the same twice restores it; a paint replaces it.
    void DrawInverted(const std::function<void(platform::gui::Canvas&)>& draw);
    void DrawOutline(platform::gui::Canvas& dc, platform::gui::Point at, platform::gui::Size size);
    void FollowOutline(CPicDoc& doc, platform::gui::Point p);
    void ToolPress(CPicDoc& doc, platform::gui::Point p);
    void PlaceTemplatePart(CPicDoc& doc, platform::gui::Point p);
    // Numbers the part being placed and makes its PickSave partner where its
    // kind has one; false when the partner cannot be made.
    bool MakePartner(CPicDoc& doc, CUnit& part);
    // What the state a part reported means: the part refused (-1), done (0)
    // or going on.
    void AfterCreationStep(CPicDoc& doc);
    // The one place where a created part joins the screen.
    void FinishCreation(CPicDoc& doc);
    // The part being created goes, with the partner made for it; the tool is select.
    void DiscardCreation(CPicDoc& doc);

    CPicDoc* m_doc;
    ScreenHost* m_host;
    int m_cursorId = 0;
    std::optional<platform::gui::Rect> m_band; // the rubber band being tracked, device pixels
    std::optional<platform::gui::Rect> m_confine; // where the points are held, logical units
    CUnit* m_pPartner = nullptr; // the PickSave partner made for the part being placed
    platform::gui::Bitmap m_screenBuffer; // where DrawScreen draws, kept for its memory only
};
