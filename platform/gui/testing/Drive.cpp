/*
 * Drives dialogs, windows and widgets as a user would, by two routes. Calls such as SetText,
 * Select or Check find a control by its id and use the control's own methods, dispatching a
 * notification where needed. SendMouse, SendKey and the functions ending in To build Qt events and
 * send them synchronously, so event filters and handlers have run when they return. A missing
 * control, a control of the wrong kind or a window without a widget throws std::invalid_argument.
 */
#include "platform/gui/testing/Drive.h"

#include "platform/gui/TableControl.h"

#include <stdexcept>
#include <string>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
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
    // Holds the widget that Focus went to last, for its FocusOut later; a QPointer turns null when
    // that widget is deleted.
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
    // A combo box whose template says dropList falls through to the exception below.
    if (auto* combo = dynamic_cast<ComboBox*>(&c); combo && !c.Template().dropList) {
        if (!combo->IsEnabled())
            return;
        combo->SetText(utf8);
        // The text is set first, so that a Change handler reads the new one.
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
    // State 1 alone counts as checked, so a button in state 2 is clicked on when checked is
    // wanted. The state is read again before each click, and the limit of three ends the loop for
    // a button that does not get there.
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
    // Of several equal list box items the first is taken; controls other than combo and list boxes
    // keep kNoItem and so throw below.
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
    // The item is chosen before the notification, so that the DoubleClick handler runs after the
    // choice.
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
    // Activation and focus may come through the event loop, so events are run before hasFocus is
    // asked.
    QCoreApplication::processEvents();
    if (!w->hasFocus()) {
        // No window system focus here: deliver the focus change ourselves.
        if (QWidget* previous = FocusedByHarness(); previous && previous != w) {
            // The widget focused by the last call hears FocusOut before the new one hears FocusIn,
            // the order Qt itself uses.
            QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(previous, &out);
        }
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &in);
    }
    // Recorded also when the real focus worked, so that the next call knows whom to send FocusOut.
    FocusedByHarness() = w;
}

namespace {

// One mouse event at `local` in `w`, as the window system sends it.
void SendMouseEvent(QWidget* w, MouseAction action, QPointF local, MouseButton button, unsigned keys)
{
    const QPointF global = w->mapToGlobal(local);
    const Qt::MouseButton b = QtButton(button);
    switch (action) {
    case MouseAction::Wheel: {
        // One wheel step of 120 in Qt's units, forwards; the button argument is not used.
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
        // The released button causes the event but is no longer held, so the set of held buttons
        // is empty; in a press both values name it.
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
        // No button causes a move, so the given one is passed as held: Left makes it a drag, no
        // button a plain hover.
        QMouseEvent e(QEvent::MouseMove, local, global, Qt::NoButton, b, Modifiers(keys));
        QCoreApplication::sendEvent(w, &e);
        return;
    }
    }
}

// A key press and release with the text it types.
void SendKeyEvents(QWidget* w, int qtKey, unsigned keys, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Modifiers(keys), text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Modifiers(keys), text);
    QCoreApplication::sendEvent(w, &release);
}

// The text a key types: letters (upper case with Shift), digits and the space.
QString KeyText(int virtualKey, unsigned keys)
{
    // For example 'A' (65) gives 'a' (97) without Shift and 'A' with it; digits lie at or below
    // '9' and stay as they are.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return QChar((keys & key_state::Shift) || virtualKey <= '9' ? virtualKey : virtualKey + 32);
    if (virtualKey == vk::Space)
        return " ";
    return {};
}

// The widget that shows a window's client area (a scroll area's viewport).
QWidget* ClientOf(QWidget* w)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    return area ? area->viewport() : w;
}

} // namespace

void SendMouse(Dialog& dialog, int id, MouseAction action, Point pos, MouseButton button, unsigned keys)
{
    // Goes straight to the control's widget: no viewport, child or mouse capture is looked up,
    // unlike in SendMouseTo.
    SendMouseEvent(ControlOf(dialog, id).Widget(), action, QPointF(pos.x, pos.y), button, keys);
}

void SendMouseTo(QWidget& widget, MouseAction action, Point pos, MouseButton button, unsigned keys)
{
    QWidget* client = ClientOf(&widget);
    const QPoint at(pos.x, pos.y);
    // A widget that holds the mouse gets the event wherever the pointer is, so the point is turned
    // into its coordinates through the screen and the bounds test below is skipped.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        QWidget* target = ClientOf(grabber);
        SendMouseEvent(target, action, target->mapFromGlobal(client->mapToGlobal(QPointF(at))), button, keys);
        return;
    }
    if (!client->rect().contains(at))
        return; // the pointer is over some other window
    // childAt is null where no child lies, and then the client itself is the target. A direct
    // child at (10, 5) gets a click at (30, 20) as (20, 15).
    QWidget* target = client->childAt(at);
    if (!target)
        target = client;
    SendMouseEvent(target, action, target->mapFrom(client, QPointF(at)), button, keys);
}

void SendMouseTo(Window& window, MouseAction action, Point pos, MouseButton button, unsigned keys)
{
    if (!window.Widget())
        throw std::invalid_argument("the window does not exist");
    SendMouseTo(*window.Widget(), action, pos, button, keys);
}

void SendContextMenuTo(QWidget& widget, Point pos)
{
    QWidget* client = ClientOf(&widget);
    const QPoint at(pos.x, pos.y);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &event);
}

void SendKeyTo(QWidget& widget, int virtualKey, unsigned keys)
{
    // A key the viewport ignores is passed by Qt to its parent, the scroll area.
    SendKeyEvents(ClientOf(&widget), QtKeyFromVirtual(virtualKey), keys, KeyText(virtualKey, keys));
}

void SendKeyTo(Window& window, int virtualKey, unsigned keys)
{
    if (!window.Widget())
        throw std::invalid_argument("the window does not exist");
    SendKeyTo(*window.Widget(), virtualKey, keys);
}

void TypeCharTo(QWidget& widget, char32_t character)
{
    const QString text = QString::fromUcs4(&character, 1);
    // Letters and digits have Qt key codes equal to their upper case character: 'q' sends key Q
    // with the text q. Others, such as 'é', send Key_unknown and are told by their text alone; no
    // Shift is set for capitals.
    const int upper = text.toUpper().isEmpty() ? 0 : text.toUpper().at(0).unicode();
    const bool letterOrDigit = (upper >= 'A' && upper <= 'Z') || (upper >= '0' && upper <= '9');
    SendKeyEvents(ClientOf(&widget), letterOrDigit ? upper : Qt::Key_unknown, 0, text);
}

void TypeCharTo(Window& window, char32_t character)
{
    if (!window.Widget())
        throw std::invalid_argument("the window does not exist");
    TypeCharTo(*window.Widget(), character);
}

void SendKey(Dialog& dialog, int id, int virtualKey, unsigned keys)
{
    QWidget* w = ControlOf(dialog, id).Widget();
    SendKeyEvents(w, QtKeyFromVirtual(virtualKey), keys, KeyText(virtualKey, keys));
}

void Pump()
{
    // Runs what is waiting, such as calls queued with PostToUiThread or timers that are due.
    QCoreApplication::processEvents();
}

} // namespace platform::gui::testing
