// The controls of a dialog, found by their numeric id. Each control tells
// its dialog about the user's actions (notifications); calls made by the
// code (SetText, SetCurSel, SetCheck ...) send none.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/Bitmap.h"
#include "platform/gui/Color.h"
#include "platform/gui/Window.h"
#include "platform/resources/DialogTemplate.h"
#include "platform/Export.h"

VELT_API_BEGIN

class QWidget;
class QTreeWidgetItem;

namespace platform::gui {

class Canvas;
class Dialog;

enum class Notify {
    Click,        // buttons, check boxes, radio buttons, list items
    DoubleClick,
    Change,       // edit text, slider, spin and scroll positions, a combo's edit text
    SelChange,    // the chosen item of a combo, list, list view, tree or tab
    SetFocus,
    KillFocus,
};

class Control : public Window {
public:
    int Id() const { return m_template.id; }
    res::ControlKind Kind() const { return m_template.kind; }
    const res::DialogControl& Template() const { return m_template; }
    Dialog& Owner() const { return m_owner; }

    // Builds the control of `tmpl` as a child of `parent` at `pixels`.
    static std::unique_ptr<Control> Create(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl,
                                           const Rect& pixels);

protected:
    Control(Dialog& owner, const res::DialogControl& tmpl) : m_owner(owner), m_template(tmpl) {}
    void Send(Notify n);
    void FocusChanged(bool gained) override;
    // True while the code changes the control (its signals then notify no one).
    bool m_quiet = false;

private:
    Dialog& m_owner;
    res::DialogControl m_template;
};

// Sets m_quiet for one programmatic change.
class QuietScope {
public:
    explicit QuietScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~QuietScope() { m_flag = m_old; }
private:
    bool& m_flag;
    bool m_old;
};

class StaticText : public Control {
public:
    StaticText(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void SetText(std::string_view utf8) override;
    std::string GetText() const override;
    // A picture control shows a bitmap.
    void SetBitmap(const Bitmap& bitmap);
};

class GroupBox : public Control {
public:
    GroupBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void SetText(std::string_view utf8) override;
    std::string GetText() const override;
};

// Edit style bits of the template.
namespace edit_style = res::edit_style;

class EditBox : public Control {
public:
    EditBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void SetText(std::string_view utf8) override;
    std::string GetText() const override;
    void SetReadOnly(bool readOnly);
    void SetLimitText(int maxChars);
    void SetSel(int start, int end);
    // As a user's typing: the text changes and Change is sent.
    void TypeText(std::string_view utf8);
    // The zero-based line of the caret (0 in a single-line edit).
    int GetCaretLine() const;
};

class Button : public Control {
public:
    Button(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void SetText(std::string_view utf8) override;
    std::string GetText() const override;
    // As a user's click: nothing happens while the button is disabled.
    void Click();
    // Check boxes and radio buttons: 0 clear, 1 checked, 2 indeterminate.
    void SetCheck(int state);
    int GetCheck() const;
};

// Combo-box, list-box and list-view answers for "no item".
constexpr int kNoItem = -1;

class ComboBox : public Control {
public:
    ComboBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    int AddString(std::string_view utf8);
    int InsertString(int index, std::string_view utf8);
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index);
    std::string GetLBText(int index) const;
    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;
    int FindStringExact(std::string_view utf8, int after = kNoItem) const;
    // Chooses the first item that begins with the text; kNoItem when none does.
    int SelectString(std::string_view utf8);
    // The edit text (the chosen item's text for a drop-down list).
    void SetText(std::string_view utf8) override;
    std::string GetText() const override;
    // As a user's choice: the selection changes and SelChange is sent.
    void Choose(int index);
    // Items drawn as pictures of a fixed height (an owner-drawn list): each
    // item shows its picture over its row, its text stays for finding it.
    // Height 0 goes back to text items.
    void SetItemHeight(int height);
    int GetItemHeight() const { return m_itemHeight; }
    void SetItemPicture(int index, const Bitmap& picture);
    Bitmap GetItemPicture(int index) const;

private:
    int m_itemHeight = 0;
};

// What an owner-drawn list item is drawn for (bits of DrawItemInfo::action).
namespace draw_action {
constexpr unsigned DrawEntire = 0x1, Select = 0x2, Focus = 0x4;
} // namespace draw_action

// One item of an owner-drawn list as its owner draws it.
struct DrawItemInfo {
    int item = kNoItem;       // kNoItem for the focus of an empty list
    Rect rect;                // the item's rectangle on the canvas
    bool selected = false;
    bool disabled = false;
    unsigned action = draw_action::DrawEntire;
    intptr_t data = 0;        // the item's data
};

class ListBox : public Control {
public:
    using ItemDrawer = std::function<void(Canvas&, const DrawItemInfo&)>;

    ListBox(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    // With the template's owner-draw style every item is drawn by `drawer`
    // on a canvas over the item's row; the list's own drawing otherwise.
    void SetItemDrawer(ItemDrawer drawer);
    bool IsOwnerDrawn() const;
    // The row of an item as `drawer` gets it: width of the list, the fixed height.
    Bitmap RenderItem(int index, unsigned action) const;
    static constexpr int kOwnerItemHeight = 18;
    int AddString(std::string_view utf8);
    int InsertString(int index, std::string_view utf8);
    void DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index);
    std::string GetItemText(int index) const;
    // The item's rectangle in the list's client area; empty for no item.
    Rect GetItemRect(int index) const;
    void SetItemData(int index, intptr_t data);
    intptr_t GetItemData(int index) const;
    // Lists that allow several selected items.
    bool GetSel(int index) const;
    void SetSel(int index, bool selected);
    std::vector<int> GetSelItems() const;
    void Choose(int index);

private:
    ItemDrawer m_drawer;
};

class ListView : public Control {
public:
    ListView(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void InsertColumn(int column, std::string_view title, int width);
    int GetColumnCount() const;
    int InsertItem(int index, std::string_view utf8);
    void SetItemText(int item, int column, std::string_view utf8);
    std::string GetItemText(int item, int column = 0) const;
    void DeleteItem(int item);
    void DeleteAllItems();
    int GetItemCount() const;
    int GetSelectedItem() const;
    void SetSelectedItem(int item);
    void SetItemData(int item, intptr_t data);
    intptr_t GetItemData(int item) const;
    void SetItemIcon(int item, const Bitmap& icon);
    void EnableCheckBoxes(bool enable = true);
    void SetCheck(int item, bool checked);
    bool GetCheck(int item) const;
    void Choose(int item);

private:
    std::vector<std::string> m_titles;
    bool m_checkBoxes = false;
};

// An item of a tree control; empty for "none" and for the root.
struct TreeItem {
    QTreeWidgetItem* item = nullptr;
    explicit operator bool() const { return item != nullptr; }
    friend bool operator==(const TreeItem&, const TreeItem&) = default;
};

class TreeView : public Control {
public:
    TreeView(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    // Appended under `parent` (the root when empty).
    TreeItem InsertItem(std::string_view utf8, TreeItem parent = {});
    // Inserted under `parent` just after its child `after`; first when
    // `after` is empty, last when `after` is no child of `parent`.
    TreeItem InsertItemAfter(std::string_view utf8, TreeItem parent, TreeItem after);
    void DeleteItem(TreeItem item);
    void DeleteAllItems();
    std::string GetItemText(TreeItem item) const;
    void SetItemText(TreeItem item, std::string_view utf8);
    void SetItemData(TreeItem item, intptr_t data);
    intptr_t GetItemData(TreeItem item) const;
    TreeItem GetParent(TreeItem item) const;
    TreeItem GetChild(TreeItem item, int index = 0) const;
    int GetChildCount(TreeItem item) const;
    // The sibling after the item; none for the last one.
    TreeItem GetNextSibling(TreeItem item) const;
    // The place of the item's text in the control's client area; empty
    // (height 0) while the item is not shown (a collapsed parent).
    Rect GetItemTextRect(TreeItem item) const;
    // The colour the item's text is drawn in; none: the control's own. The
    // selected item keeps the selection look.
    void SetItemTextColor(TreeItem item, std::optional<ColorRef> colour);
    std::optional<ColorRef> GetItemTextColor(TreeItem item) const;
    TreeItem GetSelected() const;
    void Select(TreeItem item);
    void Expand(TreeItem item, bool expand = true);
    bool IsExpanded(TreeItem item) const;
    void Choose(TreeItem item);
    // The item's picture, shown at 16 x 16 before its text.
    void SetItemImage(TreeItem item, const Bitmap& image);
    Bitmap GetItemImage(TreeItem item) const;
};

// Sliders, spin buttons, progress bars and scroll bars: a position in a range.
class RangeControl : public Control {
public:
    RangeControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void SetRange(int low, int high);
    int GetRangeMin() const;
    int GetRangeMax() const;
    void SetPos(int pos);
    int GetPos() const;
    // A spin button writes its position into this edit box.
    void SetBuddy(EditBox* buddy);
    // As a user's move: the position changes and Change is sent.
    void MoveTo(int pos);

private:
    void UpdateBuddy();
    EditBox* m_buddy = nullptr;
};

class TabControl : public Control {
public:
    TabControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    int InsertItem(int index, std::string_view utf8);
    void DeleteAllItems();
    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index);
    void Choose(int index);
};

// A control that the code draws itself: the painter draws into a bitmap of
// the control's size whenever the control is shown or invalidated.
class CustomControl : public Control {
public:
    CustomControl(Dialog& owner, QWidget* parent, const res::DialogControl& tmpl);
    void SetPainter(std::function<void(Canvas&)> painter);
    // What the painter draws now, at the control's size.
    Bitmap Render() const;

private:
    std::function<void(Canvas&)> m_painter;
};

} // namespace platform::gui

VELT_API_END
