/*
 * Draws the rows of a dialog's list box as a colour swatch followed by text, with the swatch
 * colour taken from the row's data value. SubclassDlgItem has to come first: it stores the dialog
 * and control id and registers DrawItem with the list, and each draw then looks the list up again
 * through them.
 */
#include "editor/screen/ColorListBox.h"

#include <string>

#include "platform/gui/Canvas.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/SystemColors.h"

using platform::gui::Brush;
using platform::gui::Canvas;
using platform::gui::ColorRef;
using platform::gui::DrawItemInfo;
using platform::gui::Rect;
using platform::gui::SystemColor;
namespace draw_action = platform::gui::draw_action;
namespace draw_text = platform::gui::draw_text;

namespace {
// Pads to the next multiple of `tabChars` with at least one space: at 8, a tab after "ab" adds
// six, after eight characters another eight. Columns are counted in bytes, and `tabChars` must not
// be 0.
std::string ExpandTabs(const std::string& text, int tabChars)
{
    std::string out;
    for (char c : text) {
        if (c != '\t') {
            out += c;
            continue;
        }
        do
            out += ' ';
        while (out.size() % static_cast<size_t>(tabChars) != 0);
    }
    return out;
}
} // namespace

bool CColorListBox::SubclassDlgItem(int id, platform::gui::Dialog& parent)
{
    m_dialog = &parent;
    m_id = id;
    platform::gui::ListBox* list = List();
    if (!list)
        return false;
    // The drawer captures `this`, so this object must stay in place for as long as the list may
    // draw.
    list->SetItemDrawer([this](Canvas& dc, const DrawItemInfo& item) { DrawItem(dc, item); });
    return true;
}

platform::gui::ListBox* CColorListBox::List() const
{
    return m_dialog ? m_dialog->GetList(m_id) : nullptr;
}

void CColorListBox::DrawFocusRect(Canvas& dc, const Rect& r) const
{
    // A dotted frame that inverts what lies under it.
    for (int x = r.left; x < r.right; x += 2) {
        dc.InvertRect({x, r.top, x + 1, r.top + 1});
        dc.InvertRect({x, r.bottom - 1, x + 1, r.bottom});
    }
    // Leaves out the top and bottom rows, so no corner pixel is inverted twice and thereby
    // restored.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        dc.InvertRect({r.left, y, r.left + 1, y + 1});
        dc.InvertRect({r.right - 1, y, r.right, y + 1});
    }
}

void CColorListBox::DrawItem(Canvas& dc, const DrawItemInfo& item) const
{
    platform::gui::ListBox* list = List();
    if (!list)
        return;
    const Rect& r = item.rect;
    // A negative index means there is no row to draw, so only the focus frame is handled.
    if (item.item < 0) {
        if (item.action & draw_action::Focus)
            DrawFocusRect(dc, r);
        return;
    }
    const Rect textArea{r.left + kTextIndent, r.top, r.right, r.bottom};
    if (item.selected && (item.action & (draw_action::Select | draw_action::DrawEntire)))
        dc.FillRect(textArea, Brush::Solid(GetSystemColor(*list, SystemColor::Highlight)));
    else if (!item.selected && (item.action & draw_action::Select))
        dc.FillRect(textArea, Brush::Solid(GetSystemColor(*list, SystemColor::Window)));
    if (item.action & draw_action::Focus)
        DrawFocusRect(dc, r);

    const auto oldMode = dc.SetBkMode(platform::gui::BackgroundMode::Transparent);
    // Selection wins over disabled, keeping the text readable on the highlight.
    const SystemColor textColour = item.selected   ? SystemColor::HighlightText
                                   : item.disabled ? SystemColor::GrayText
                                                   : SystemColor::WindowText;
    const ColorRef oldText = dc.SetTextColor(GetSystemColor(*list, textColour));

    // The swatch is 16 pixels wide and starts one pixel left of the row.
    dc.FillRect({r.left - 1, r.top + 1, r.left + 15, r.bottom - 1},
                Brush::Solid(static_cast<ColorRef>(item.data)));

    std::string text = list->GetItemText(item.item);
    if (list->Template().style & platform::res::list_style::UseTabStops)
        text = ExpandTabs(text, kTabChars);
    Rect place = r.Offset(kTextIndent, 2);
    const uint32_t flags = draw_text::SingleLine | draw_text::VCenter | draw_text::NoPrefix;
    dc.DrawText(text, place, flags);

    dc.SetTextColor(oldText);
    dc.SetBkMode(oldMode);
}
