/*
 * Rings the desktop bell through the UI thread, ignoring the pitch, and holds the calling thread
 * for the tone's length.
 */
#include "platform/gui/Beeper.h"

#include <chrono>
#include <thread>

#include <QApplication>

#include "platform/gui/UiThread.h"

namespace platform::gui {

namespace {

class SystemBell : public Beeper {
public:
    void Beep(int /*hertz*/, int ms) override
    {
        PostToUiThread([] { QApplication::beep(); });
        // A zero or negative time returns at once.
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

} // namespace

Beeper& SystemBeeper()
{
    static SystemBell bell;
    return bell;
}

} // namespace platform::gui
