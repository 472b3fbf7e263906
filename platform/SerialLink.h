// Links over a terminal device (termios): SerialLink for a COM port and
// UsbLink for the QD series' USB serial device. Both open the device raw
// with the editor's frame (8 data bits, even parity, one stop bit),
// read-write, exclusive (TIOCEXCL and an advisory lock, which also holds
// against root), without becoming the controlling terminal and closed on
// exec; the modem lines DTR and RTS are dropped. Reads wait with poll on the
// device and on a wake descriptor beside it.
#pragma once

#include "platform/PanelLink.h"
#include "platform/SerialSettings.h"
#include "platform/Export.h"

VELT_API_BEGIN

namespace platform {

class SerialLink : public PanelLink {
public:
    SerialLink();
    ~SerialLink() override;
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    bool Open(const std::string& device, int baud) override;
    void Close() override;
    bool IsOpen() const override { return m_fd >= 0; }
    bool SetSpeed(int baud) override;
    size_t Write(const uint8_t* data, size_t len, std::chrono::milliseconds limit) override;
    size_t Read(uint8_t* buf, size_t len, std::chrono::milliseconds limit) override;
    size_t Drain(size_t max) override;
    void Discard() override;
    size_t BytesWaiting() const override;
    void Wake() override;

    // The speed last set (0 while closed).
    int Speed() const { return m_baud; }
    // True when the last Read or Write stopped on an error of the device
    // rather than on its time limit or a wake.
    bool LastTransferFailed() const { return m_failed; }

protected:
    // Sets the line to `baud` with the editor's frame.
    virtual bool ApplySpeed(int baud);
    bool ApplyFrame(const SerialFrame& frame);
    int Descriptor() const { return m_fd; }
    void KeepSpeed(int baud) { m_baud = baud; }

private:
    // Reads (POLLIN) or writes (POLLOUT) `len` bytes within `limit`; the count moved.
    size_t Transfer(uint8_t* buf, size_t len, short direction, std::chrono::milliseconds limit);
    // Waits for the device to be readable (or writable); false on time-out or wake.
    bool WaitReady(short events, std::chrono::steady_clock::time_point deadline);
    void ClearWake();

    int m_fd = -1;
    int m_wake = -1; // eventfd, lives as long as the link
    int m_baud = 0;
    bool m_failed = false;
};

// The QD series' USB serial device: the same raw settings as a COM port. A
// USB serial link ignores the speed, so any speed is kept as given; for one
// the terminal driver has no constant for the line is set to kLineSpeed.
class UsbLink : public SerialLink {
public:
    static constexpr int kLineSpeed = 115200;

protected:
    bool ApplySpeed(int baud) override;
};

} // namespace platform

VELT_API_END
