/*
 * Builds a dialog template in memory, one control per call. The constructor sets the frame and the
 * font, and the control methods choose a kind and a style and pass them to Add, which appends to
 * m_template. Each returns the builder, so calls can be chained, and the controls stay in call
 * order. Template() gives a reference into the builder, so a caller must copy the result if it is
 * to outlive the builder.
 */
#include "outside/propsy/PageTemplate.h"

#include <utility>

namespace propsy {

namespace res = platform::res;
using res::ControlKind;

namespace {
// For controls the user can reach with the Tab key; labels and group boxes get Visible alone.
constexpr uint32_t kShown = res::style::Visible | res::style::TabStop;
constexpr uint32_t kReportList = 0x1; // a list view with columns and a header
} // namespace

TemplateBuilder::TemplateBuilder(int id, std::string caption, int cx, int cy, bool popup)
{
    m_template.id = id;
    m_template.caption = std::move(caption);
    // A popup gets a caption, a system menu and a frame of its own; a page is a plain child, as
    // its sheet surrounds it.
    m_template.style = popup ? res::style::Popup | res::style::Caption | res::style::SysMenu | res::style::ModalFrame
                             : res::style::Child;
    m_template.cx = cx;
    m_template.cy = cy;
    m_template.fontName = "Microsoft Sans Serif";
    m_template.fontSize = 8;
}

TemplateBuilder& TemplateBuilder::Add(ControlKind kind, int id, std::string text, int x, int y, int cx, int cy,
                                      uint32_t style)
{
    // Fields not set here, such as dropList, keep the defaults of DialogControl.
    res::DialogControl c;
    c.kind = kind;
    c.id = id;
    c.text = std::move(text);
    c.style = style;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    m_template.controls.push_back(std::move(c));
    return *this;
}

TemplateBuilder& TemplateBuilder::Static(int id, std::string text, int x, int y, int cx, int cy)
{
    return Add(ControlKind::Static, id, std::move(text), x, y, cx, cy, res::style::Visible);
}

TemplateBuilder& TemplateBuilder::Edit(int id, int x, int y, int cx, int cy)
{
    return Add(ControlKind::Edit, id, {}, x, y, cx, cy, kShown | res::style::Border);
}

TemplateBuilder& TemplateBuilder::Check(int id, std::string text, int x, int y, int cx, int cy, bool shown)
{
    // With `shown` false the box is still in the template under its id, only without the Visible
    // style.
    return Add(ControlKind::CheckBox, id, std::move(text), x, y, cx, cy, shown ? kShown : res::style::TabStop);
}

TemplateBuilder& TemplateBuilder::DropList(int id, int x, int y, int cx, int cy)
{
    Add(ControlKind::ComboBox, id, {}, x, y, cx, cy, kShown | res::style::VScroll);
    // back() is the combo box just added, so this must directly follow its Add.
    m_template.controls.back().dropList = true;
    return *this;
}

TemplateBuilder& TemplateBuilder::Combo(int id, int x, int y, int cx, int cy)
{
    // Differs from DropList only in leaving the dropList flag unset.
    return Add(ControlKind::ComboBox, id, {}, x, y, cx, cy, kShown | res::style::VScroll);
}

TemplateBuilder& TemplateBuilder::List(int id, int x, int y, int cx, int cy)
{
    return Add(ControlKind::ListView, id, {}, x, y, cx, cy, kShown | res::style::Border | kReportList);
}

TemplateBuilder& TemplateBuilder::ListBox(int id, int x, int y, int cx, int cy)
{
    return Add(ControlKind::ListBox, id, {}, x, y, cx, cy, kShown | res::style::Border | res::style::VScroll);
}

TemplateBuilder& TemplateBuilder::Group(std::string text, int x, int y, int cx, int cy)
{
    // Group boxes share the id -1, so they cannot be told apart by id.
    return Add(ControlKind::GroupBox, -1, std::move(text), x, y, cx, cy, res::style::Visible);
}

TemplateBuilder& TemplateBuilder::Button(int id, std::string text, int x, int y, int cx, int cy, bool isDefault)
{
    return Add(isDefault ? ControlKind::DefPushButton : ControlKind::PushButton, id, std::move(text), x, y, cx, cy,
               kShown);
}

TemplateBuilder& TemplateBuilder::Custom(int id, int x, int y, int cx, int cy)
{
    // Visible and bordered, but without a tab stop, unlike Edit or List.
    Add(ControlKind::Custom, id, {}, x, y, cx, cy, res::style::Visible | res::style::Border);
    return *this;
}

} // namespace propsy
