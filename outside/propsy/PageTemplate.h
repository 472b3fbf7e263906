// The page libraries carry their own small dialog templates, built here in
// code: a template and its controls in dialog units.
#pragma once

#include <string>

#include "platform/resources/DialogTemplate.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace propsy {

class TemplateBuilder {
public:
    // A child template (a property page) unless `popup`.
    TemplateBuilder(int id, std::string caption, int cx, int cy, bool popup = false);

    TemplateBuilder& Static(int id, std::string text, int x, int y, int cx, int cy);
    TemplateBuilder& Edit(int id, int x, int y, int cx, int cy);
    TemplateBuilder& Check(int id, std::string text, int x, int y, int cx, int cy, bool shown = true);
    TemplateBuilder& DropList(int id, int x, int y, int cx, int cy);
    TemplateBuilder& Combo(int id, int x, int y, int cx, int cy);
    // A report list view.
    TemplateBuilder& List(int id, int x, int y, int cx, int cy);
    // A list box of single lines.
    TemplateBuilder& ListBox(int id, int x, int y, int cx, int cy);
    TemplateBuilder& Group(std::string text, int x, int y, int cx, int cy);
    TemplateBuilder& Button(int id, std::string text, int x, int y, int cx, int cy, bool isDefault = false);
    TemplateBuilder& Custom(int id, int x, int y, int cx, int cy);

    const platform::res::DialogTemplate& Template() const { return m_template; }

private:
    TemplateBuilder& Add(platform::res::ControlKind kind, int id, std::string text, int x, int y, int cx, int cy,
                         uint32_t style);

    platform::res::DialogTemplate m_template;
};

} // namespace propsy

VELT_API_END
