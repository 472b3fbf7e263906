/*
 * Reads a number from an edit box and checks its range for the pages' OnApply. Both public readers
 * share ReadRange, which tells the user about a refused entry, and change `value` only on success.
 */
#include "outside/propsy/PageFields.h"

#include <optional>
#include <string>

#include "platform/gui/Prompt.h"

namespace propsy {

namespace {

// The number in edit box `id` when it lies in [low, high]; else the message
// and the focus on the box.
std::optional<long long> ReadRange(platform::gui::Dialog& page, int id, long long low, long long high)
{
    const auto number = page.GetItemInt(id);
    // A box without a readable number is refused like one out of range.
    if (number && *number >= low && *number <= high)
        return number;
    platform::gui::MessageBox("Please enter an integer from " + std::to_string(low) + " to " + std::to_string(high)
                                  + ".",
                              {}, platform::gui::prompt_style::Ok | platform::gui::prompt_style::IconWarning);
    if (platform::gui::Control* box = page.GetControl(id))
        box->SetFocus();
    return std::nullopt;
}

} // namespace

bool ReadIntField(platform::gui::Dialog& page, int id, int low, int high, int& value)
{
    const auto number = ReadRange(page, id, low, high);
    if (number)
        value = static_cast<int>(*number);
    return number.has_value();
}

bool ReadUnsignedField(platform::gui::Dialog& page, int id, uint32_t& value)
{
    // The upper bound exceeds int, which is why ReadRange works in long long.
    const auto number = ReadRange(page, id, 0, 0xFFFFFFFFLL);
    if (number)
        value = static_cast<uint32_t>(*number);
    return number.has_value();
}

} // namespace propsy
