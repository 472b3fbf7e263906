#include "outside/propsy/PageFields.h"

#include <string>

#include "platform/gui/Prompt.h"

namespace propsy {

bool ReadIntField(platform::gui::Dialog& page, int id, int low, int high, int& value)
{
    const auto number = page.GetItemInt(id);
    if (number && *number >= low && *number <= high) {
        value = static_cast<int>(*number);
        return true;
    }
    platform::gui::MessageBox("Please enter an integer from " + std::to_string(low) + " to " + std::to_string(high)
                                  + ".",
                              {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
    if (platform::gui::Control* box = page.GetControl(id))
        box->SetFocus();
    return false;
}

} // namespace propsy
