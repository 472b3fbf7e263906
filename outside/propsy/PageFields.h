// Reading the number fields of the page libraries' pages.
#pragma once

#include <cstdint>

#include "platform/gui/Dialog.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace propsy {

// The integer in edit box `id`. A text that is no integer in [low, high]
// shows a message, puts the focus on the box and answers false, `value` untouched.
bool ReadIntField(platform::gui::Dialog& page, int id, int low, int high, int& value);
// The same for an unsigned 32-bit field (0 to 4294967295).
bool ReadUnsignedField(platform::gui::Dialog& page, int id, uint32_t& value);

} // namespace propsy

VELT_API_END
