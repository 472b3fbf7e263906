/*
 * Translates Qt mouse, wheel and key events into plain structs with virtual-key codes and
 * key_state bits. The three event converters share one modifier translation, while keys go through
 * a two-way mapping: digits, letters and F1 to F12 by range, the rest by a table searched in
 * order. Nothing is kept between calls, and a key without a counterpart comes back as 0 in both
 * directions.
 */
#include "platform/gui/Events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <Qt>

namespace platform::gui {

namespace {

struct KeyPair {
    int qt;
    int vk;
};

// Both directions search from the top and take the first match, so order matters: Return and Enter
// both become vk::Return, and vk::Return goes back to Key_Return because that pair stands first.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vk::Back}, {Qt::Key_Tab, vk::Tab},       {Qt::Key_Return, vk::Return},
    {Qt::Key_Enter, vk::Return},   {Qt::Key_Shift, vk::Shift},   {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Menu},       {Qt::Key_Escape, vk::Escape}, {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::Prior},   {Qt::Key_PageDown, vk::Next}, {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},      {Qt::Key_Left, vk::Left},     {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},    {Qt::Key_Down, vk::Down},     {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
};

unsigned KeyState(Qt::KeyboardModifiers m)
{
    unsigned k = 0;
    if (m & Qt::ShiftModifier) k |= key_state::Shift;
    if (m & Qt::ControlModifier) k |= key_state::Control;
    if (m & Qt::AltModifier) k |= key_state::Alt;
    return k;
}

MouseButton ButtonOf(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    // Plain moves carry no changed button and land here, as do extra buttons such as back and
    // forward.
    default: return MouseButton::None;
    }
}

} // namespace

MouseEvent MouseEventFromQt(const QMouseEvent& e)
{
    MouseEvent m;
    m.action = e.type() == QEvent::MouseButtonPress     ? MouseAction::Down
             : e.type() == QEvent::MouseButtonRelease   ? MouseAction::Up
             : e.type() == QEvent::MouseButtonDblClick  ? MouseAction::DoubleClick
                                                        : MouseAction::Move;
    m.button = ButtonOf(e.button());
    m.pos = {static_cast<int>(e.position().x()), static_cast<int>(e.position().y())};
    m.keys = KeyState(e.modifiers());
    // Qt reports the buttons still down after the event: releasing the left button names it in
    // button but leaves its bit clear here.
    if (e.buttons() & Qt::LeftButton) m.buttons |= key_state::LeftButton;
    if (e.buttons() & Qt::RightButton) m.buttons |= key_state::RightButton;
    if (e.buttons() & Qt::MiddleButton) m.buttons |= key_state::MiddleButton;
    return m;
}

MouseEvent MouseEventFromQt(const QWheelEvent& e)
{
    MouseEvent m;
    m.action = MouseAction::Wheel;
    m.pos = {static_cast<int>(e.position().x()), static_cast<int>(e.position().y())};
    m.keys = KeyState(e.modifiers());
    m.wheelDelta = e.angleDelta().y();
    return m;
}

KeyEvent KeyEventFromQt(const QKeyEvent& e)
{
    KeyEvent k;
    k.down = e.type() == QEvent::KeyPress;
    k.key = VirtualKeyFromQt(e.key());
    k.keys = KeyState(e.modifiers());
    // Keeps the first UTF-16 unit of the text; keys such as the arrows produce no text and give 0.
    k.character = e.text().isEmpty() ? 0 : e.text().at(0).unicode();
    return k;
}

int VirtualKeyFromQt(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // the same ASCII codes
    // F5 lies 4 after F1, giving 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vk::F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int QtKeyFromVirtual(int virtualKey)
{
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return virtualKey;
    if (virtualKey >= vk::F1 && virtualKey < vk::F1 + 12)
        return Qt::Key_F1 + (virtualKey - vk::F1);
    for (const KeyPair& k : kKeys)
        if (k.vk == virtualKey)
            return k.qt;
    return 0;
}

} // namespace platform::gui
