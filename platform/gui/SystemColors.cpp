/*
 * Maps a system colour to a role of the Qt palette.
 */
#include "platform/gui/SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "platform/gui/Window.h"

namespace platform::gui {

ColorRef GetSystemColor(const Window& window, SystemColor which)
{
    // A window without a widget yet gets the application's palette.
    const QPalette palette = window.Widget() ? window.Widget()->palette() : QApplication::palette();
    QColor c;
    switch (which) {
    // The active group is named explicitly, so the colour stays the same while the window is
    // inactive; grey text takes the disabled group.
    case SystemColor::Highlight: c = palette.color(QPalette::Active, QPalette::Highlight); break;
    case SystemColor::Window: c = palette.color(QPalette::Active, QPalette::Base); break;
    case SystemColor::HighlightText: c = palette.color(QPalette::Active, QPalette::HighlightedText); break;
    case SystemColor::GrayText: c = palette.color(QPalette::Disabled, QPalette::Text); break;
    case SystemColor::WindowText: c = palette.color(QPalette::Active, QPalette::Text); break;
    }
    return FromQRgb(c.rgb());
}

} // namespace platform::gui
