// A dialog built from a dialog template: caption, size and controls in
// dialog units, converted to pixels with the base units of the template's
// font. Controls are found by id; their notifications reach the handlers
// registered here, keyed by control id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/Controls.h"
#include "platform/gui/ModalWindow.h"
#include "platform/gui/Timer.h"
#include "platform/resources/DialogTemplate.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QDialog;
class QWidget;

namespace platform::gui {

// Ids of the standard buttons.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

class Dialog : public ModalWindow {
public:
    explicit Dialog(res::DialogTemplate dialogTemplate, Window* parent = nullptr);
    ~Dialog() override;

    // Creates the dialog, calls OnInitDialog and runs it modally; the
    // dialog's windows are gone when it returns (the result: result::Ok ...).
    int DoModal();
    // Creates the dialog without running it: a window of its own, or a child
    // pane inside `parent` for a child template.
    bool Create(Window* parent = nullptr);
    // Creates the dialog as a child pane inside a Qt widget (property pages).
    bool CreateInside(QWidget* parent);
    void Destroy();
    bool IsCreated() const { return Exists(); }
    // Before the dialog is created: a top-level dialog without frame and
    // caption (one that lies over what it edits).
    void SetBorderless(bool borderless = true) { m_borderless = borderless; }
    // A created top-level dialog's place and size in screen pixels, in
    // place of the template's size.
    void Place(const Rect& screenRect);
    // Ends a modal run (or hides a modeless dialog). Called from
    // OnInitDialog of a modal run, the run ends before the dialog shows.
    void EndDialog(int result);

    // The first time: after the controls exist. Return false when the
    // dialog has set the focus itself.
    virtual bool OnInitDialog() { return true; }
    // OK and Cancel (buttons 1 and 2, Enter and Escape): by default they end
    // the dialog with their result.
    virtual void OnOK() { EndDialog(result::Ok); }
    virtual void OnCancel() { EndDialog(result::Cancel); }
    // The close box (the window's close event): by default Cancel, as a
    // click on it. Escape stays Cancel.
    virtual void OnClose() { Dispatch(kIdCancel, Notify::Click); }
    virtual void OnTimer(int /*id*/) {}
    // The window's client area took a new size (also when it is first shown).
    virtual void OnSize(int /*clientWidth*/, int /*clientHeight*/) {}
    // The window is being shown or hidden.
    virtual void OnShowWindow(bool /*show*/) {}
    // The dialog's windows are about to go, its controls and its place still
    // there (the moment a dialog reads back what they hold, whichever way it ended).
    virtual void OnDestroy() {}

    // The window's rectangle in screen coordinates, frame included; a
    // window that does not exist answers an empty one. Setting it moves and
    // sizes the window so.
    Rect GetWindowRect() const;
    void SetWindowRect(const Rect& screen);
    // The size of the client area (left and top 0).
    Rect GetClientRect() const;
    // A template with a thick frame gives a window the user resizes.
    bool IsResizable() const;

    void PressOK() override;
    void PressCancel() override;

    // Controls by id (null when there is none of that id and kind).
    Control* GetControl(int id) const;
    template <class T> T* Get(int id) const { return dynamic_cast<T*>(GetControl(id)); }
    EditBox* GetEdit(int id) const { return Get<EditBox>(id); }
    Button* GetButton(int id) const { return Get<Button>(id); }
    ComboBox* GetCombo(int id) const { return Get<ComboBox>(id); }
    ListBox* GetList(int id) const { return Get<ListBox>(id); }
    ListView* GetListView(int id) const { return Get<ListView>(id); }
    TreeView* GetTree(int id) const { return Get<TreeView>(id); }
    RangeControl* GetRange(int id) const { return Get<RangeControl>(id); }
    const std::vector<Control*>& Controls() const { return m_order; }

    // Shorthands by id.
    void SetItemText(int id, std::string_view utf8);
    std::string GetItemText(int id) const;
    void SetItemInt(int id, long long value);
    // The control's text as an integer; empty when it is not one.
    std::optional<long long> GetItemInt(int id) const;
    void CheckButton(int id, int state);
    int IsButtonChecked(int id) const;
    void EnableItem(int id, bool enable = true);
    void ShowItem(int id, bool show = true);
    // Radio groups: the group that holds radio button `anyId`, its buttons in
    // template order. The index of the checked one, -1 when none is.
    int GetRadioIndex(int anyId) const;
    void SetRadioIndex(int anyId, int index);
    std::vector<int> RadioGroup(int anyId) const;

    // Notification handlers; several may be registered for one id. Those
    // registered while the dialog exists (in OnInitDialog) go with its
    // windows; those registered before it is created stay for every run.
    void On(int id, Notify n, std::function<void()> handler);
    void OnClick(int id, std::function<void()> handler) { On(id, Notify::Click, std::move(handler)); }
    void OnChange(int id, std::function<void()> handler) { On(id, Notify::Change, std::move(handler)); }
    void OnSelChange(int id, std::function<void()> handler) { On(id, Notify::SelChange, std::move(handler)); }
    void OnKillFocus(int id, std::function<void()> handler) { On(id, Notify::KillFocus, std::move(handler)); }
    // Where controls deliver their notifications.
    void Dispatch(int id, Notify n);

    Timers& GetTimers() { return m_timers; }

    // The dialog's own client area drawn by the code: the painter draws into
    // a bitmap of the client size, which reaches the screen in one copy (the
    // background is not erased first); the controls lie above it. Mouse
    // events on the area reach OnMouse.
    void SetPainter(std::function<void(Canvas&)> painter);
    bool HasPainter() const { return static_cast<bool>(m_painter); }
    // What the painter draws now, at the client size (none without a painter).
    Bitmap Render() const;

    const res::DialogTemplate& Template() const { return m_template; }
    // Dialog units to pixels with the template font's base units.
    Rect MapDialogRect(const Rect& dialogUnits) const;
    Size BaseUnits() const { return m_baseUnits; }

protected:
    void FocusChanged(bool) override {}

private:
    bool Build(QWidget* parent, bool child);
    void BuildRadioGroups();

    res::DialogTemplate m_template;
    Window* m_parent;
    bool m_borderless = false;
    bool m_startingModal = false;       // DoModal is building the dialog
    std::optional<int> m_endedWhileStarting;
    Size m_baseUnits{6, 13};
    std::vector<std::unique_ptr<Control>> m_controls;
    std::vector<Control*> m_order;
    std::map<int, Control*> m_byId;
    std::vector<std::vector<int>> m_radioGroups;
    using Handlers = std::map<std::pair<int, Notify>, std::vector<std::function<void()>>>;
    Handlers m_handlers;
    std::optional<Handlers> m_handlersBeforeBuild;
    Timers m_timers;
    std::function<void(Canvas&)> m_painter;
};

// The base units (average character width, character height) of a font
// given by face and point size.
Size DialogBaseUnits(const std::string& face, int points);

} // namespace platform::gui

VELT_API_END
