#include "platform/gui/testing/Drive.h"

#include "platform/gui/TableControl.h"

#include <stdexcept>
#include <string>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform::gui::testing {

namespace {

template <class T> T& As(Dialog& dialog, int id, const char* kind)
{
    if (auto* c = dynamic_cast<T*>(&ControlOf(dialog, id)))
        return *c;
    throw std::invalid_argument("control " + std::to_string(id) + " is not " + kind);
}

Qt::KeyboardModifiers Modifiers(unsigned keys)
{
    Qt::KeyboardModifiers m;
    if (keys & key_state::Shift) m |= Qt::ShiftModifier;
    if (keys & key_state::Control) m |= Qt::ControlModifier;
    if (keys & key_state::Alt) m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton QtButton(MouseButton b)
{
    switch (b) {
    case MouseButton::Left: return Qt::LeftButton;
    case MouseButton::Right: return Qt::RightButton;
    case MouseButton::Middle: return Qt::MiddleButton;
    default: return Qt::NoButton;
    }
}

QPointer<QWidget>& FocusedByHarness()
{
    static QPointer<QWidget> w;
    return w;
}

} // namespace

Control& ControlOf(const Dialog& dialog, int id)
{
    if (Control* c = dialog.GetControl(id))
        return *c;
    throw std::invalid_argument("no control " + std::to_string(id) + " in \"" + dialog.Template().caption + "\"");
}

void SetText(Dialog& dialog, int id, std::string_view utf8)
{
    Control& c = ControlOf(dialog, id);
    if (auto* edit = dynamic_cast<EditBox*>(&c)) {
        edit->TypeText(utf8);
        return;
    }
    if (auto* combo = dynamic_cast<ComboBox*>(&c); combo && !c.Spec().dropList) {
        if (!combo->IsEnabled())
            return;
        combo->SetText(utf8);
        dialog.Dispatch(id, Notify::Change);
        return;
    }
    throw std::invalid_argument("control " + std::to_string(id) + " takes no typed text");
}

void Click(Dialog& dialog, int id)
{
    As<Button>(dialog, id, "a button").Click();
}

void Check(Dialog& dialog, int id, bool checked)
{
    Button& b = As<Button>(dialog, id, "a check box");
    for (int i = 0; i < 3 && (b.GetCheck() == 1) != checked && b.IsEnabled(); ++i)
        b.Click();
}

void Select(Dialog& dialog, int id, int index)
{
    Control& c = ControlOf(dialog, id);
    if (auto* combo = dynamic_cast<ComboBox*>(&c))
        combo->Choose(index);
    else if (auto* list = dynamic_cast<ListBox*>(&c))
        list->Choose(index);
    else if (auto* view = dynamic_cast<ListView*>(&c))
        view->Choose(index);
    else if (auto* tab = dynamic_cast<TabControl*>(&c))
        tab->Choose(index);
    else
        throw std::invalid_argument("control " + std::to_string(id) + " has no items");
}

void SelectText(Dialog& dialog, int id, std::string_view utf8)
{
    Control& c = ControlOf(dialog, id);
    int index = kNoItem;
    if (auto* combo = dynamic_cast<ComboBox*>(&c))
        index = combo->FindStringExact(utf8);
    else if (auto* list = dynamic_cast<ListBox*>(&c))
        for (int i = 0; i < list->GetCount() && index == kNoItem; ++i)
            if (list->GetItemText(i) == utf8)
                index = i;
    if (index == kNoItem)
        throw std::invalid_argument("control " + std::to_string(id) + " has no item \"" + std::string(utf8) + "\"");
    Select(dialog, id, index);
}

void DoubleClickItem(Dialog& dialog, int id, int index)
{
    ListBox& list = As<ListBox>(dialog, id, "a list box");
    if (!list.IsEnabled())
        return;
    list.Choose(index);
    dialog.Dispatch(id, Notify::DoubleClick);
}

void TypeInCell(Dialog& dialog, int id, int row, int column, std::string_view utf8)
{
    As<TableControl>(dialog, id, "a table control").TypeText(row, column, utf8);
}

void SelectTreeItem(Dialog& dialog, int id, TreeItem item)
{
    As<TreeView>(dialog, id, "a tree").Choose(item);
}

void MoveSlider(Dialog& dialog, int id, int pos)
{
    As<RangeControl>(dialog, id, "a slider").MoveTo(pos);
}

void Focus(Dialog& dialog, int id)
{
    QWidget* w = ControlOf(dialog, id).Widget();
    if (!w->isEnabled())
        return;
    w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (!w->hasFocus()) {
        // No window system focus here: deliver the focus change ourselves.
        if (QWidget* previous = FocusedByHarness(); previous && previous != w) {
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(previous, &out);
        }
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &in);
    }
    FocusedByHarness() = w;
}

namespace {

void SendMouseTo(QWidget* w, MouseAction action, Point pos, MouseButton button, unsigned keys)
{
    const QPointF local(pos.x, pos.y);
    const QPointF global = w->mapToGlobal(local);
    const Qt::MouseButton b = QtButton(button);
    switch (action) {
    case MouseAction::Wheel: {
        QWheelEvent e(local, global, QPoint(), QPoint(0, 120), Qt::NoButton, Modifiers(keys), Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    case MouseAction::Down: {
        QMouseEvent e(QEvent::MouseButtonPress, local, global, b, b, Modifiers(keys));
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    case MouseAction::Up: {
        QMouseEvent e(QEvent::MouseButtonRelease, local, global, b, Qt::NoButton, Modifiers(keys));
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    case MouseAction::DoubleClick: {
        QMouseEvent e(QEvent::MouseButtonDblClick, local, global, b, b, Modifiers(keys));
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    case MouseAction::Move: {
        QMouseEvent e(QEvent::MouseMove, local, global, Qt::NoButton, b, Modifiers(keys));
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    }
}

} // namespace

void SendMouse(Dialog& dialog, int id, MouseAction action, Point pos, MouseButton button, unsigned keys)
{
    SendMouseTo(ControlOf(dialog, id).Widget(), action, pos, button, keys);
}

void SendMouse(Window& window, MouseAction action, Point pos, MouseButton button, unsigned keys)
{
    SendMouseTo(window.Widget(), action, pos, button, keys);
}

void SendKey(Dialog& dialog, int id, int virtualKey, unsigned keys)
{
    QWidget* w = ControlOf(dialog, id).Widget();
    const int key = QtKeyFromVirtual(virtualKey);
    QString text;
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        text = QChar((keys & key_state::Shift) || virtualKey <= '9' ? virtualKey : virtualKey + 32);
    else if (virtualKey == vk::Space)
        text = " ";
    QKeyEvent press(QEvent::KeyPress, key, Modifiers(keys), text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Modifiers(keys), text);
    QCoreApplication::sendEvent(w, &release);
}

void Pump()
{
    QCoreApplication::processEvents();
}

} // namespace platform::gui::testing
