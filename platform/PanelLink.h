// One link to a panel, whatever carries it: the operations a protocol engine
// needs (open, speed, write, read with a time limit, drain, close), so that
// the engine never knows which link it drives.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

class PanelLink {
public:
    virtual ~PanelLink() = default;

    // Opens the device at `baud`; false (and nothing left open) when it is
    // missing, busy, not a terminal or does not take the settings.
    virtual bool Open(const std::string& device, int baud) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool SetSpeed(int baud) = 0;
    // Writes all of `data` within `limit`; the count written.
    virtual size_t Write(const uint8_t* data, size_t len, std::chrono::milliseconds limit) = 0;
    // Waits until `len` bytes have arrived or `limit` has passed, or Wake
    // was called; the count read (short on a time-out or a wake).
    virtual size_t Read(uint8_t* buf, size_t len, std::chrono::milliseconds limit) = 0;
    // Reads and throws away what is waiting, at most `max` bytes; the count.
    virtual size_t Drain(size_t max) = 0;
    // Throws away what is waiting in both directions.
    virtual void Discard() = 0;
    // Bytes received and not read yet.
    virtual size_t BytesWaiting() const = 0;
    // Ends a pending read at once, or the next read when none is pending.
    // Callable from any thread, also while the link opens or closes.
    virtual void Wake() = 0;
};

} // namespace platform

VELT_API_END
