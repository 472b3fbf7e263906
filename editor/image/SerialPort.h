// The editor's link to a panel: a COM port or the QD series' USB device,
// opened by the system's names ("COM1", "\\.\wceusbsh001" or "USB"), which
// SoftWare.ini's section SerialDevices maps to device paths. The line runs
// raw with 8 data bits, even parity and one stop bit. (The driver queue
// sizes of the original port have no counterpart on Linux: the terminal
// driver's own buffers serve.)
//
// Time limits: a read waits until the bytes asked for have come, or until the
// read time-out plus a time per byte asked has passed, and answers the count
// (short on a time-out); nothing is left pending once it returns. A block
// write gets a time per byte plus a constant, a single byte its own limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/image/LinkTimings.h"
#include "platform/SerialLink.h"

class CSerialPort {
public:
    explicit CSerialPort(LinkTimings timings = {});
    ~CSerialPort();
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // False, with nothing left open, for a name without a device, a device
    // that is missing, busy or not a terminal, and while the port is open.
    bool Open(const std::string& portName, uint32_t baud, uint32_t readTimeoutMs);
    // Always true; closing a closed port does nothing.
    bool Close();
    bool IsOpen() const;
    void SetReadTimeout(uint32_t ms);

    // Throws away both queues, then writes; the count written.
    size_t WriteBlock(const uint8_t* data, size_t len);
    // The count read; 0 while closed.
    size_t Read(uint8_t* buf, size_t len);
    // The receive queue's count; 0 while closed.
    size_t BytesWaiting() const;
    // Throws away what is waiting, at most kDrainChunk bytes per call.
    void Drain();
    // The count written (1 or 0).
    int WriteByte(uint8_t b);
    // Ends a pending read at once (or the next one). Callable from any thread.
    void WakeRead();

    const LinkTimings& Timings() const { return m_timings; }
    static constexpr size_t kDrainChunk = 1024;

private:
    platform::SerialLink m_serial;
    platform::UsbLink m_usb;
    platform::PanelLink* m_link = nullptr; // the open one
    std::chrono::milliseconds m_readTimeout{0};
    LinkTimings m_timings;
};
