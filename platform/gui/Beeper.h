// The beep service: a tone of a frequency for a time. The system's beeper
// rings the display's bell (the only sound a desktop offers every program)
// and keeps the caller for the tone's time; tests put a recorder in its place.
#pragma once

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform::gui {

class Beeper {
public:
    virtual ~Beeper() = default;
    // Sounds `hertz` for `ms` milliseconds and returns when the time is over.
    virtual void Beep(int hertz, int ms) = 0;
};

// The system bell; callable from any thread.
Beeper& SystemBeeper();

} // namespace platform::gui

VELT_API_END
