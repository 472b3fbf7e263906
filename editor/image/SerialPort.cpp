/*
 * Puts a serial line and a USB device behind one port object. Open chooses the link from the port
 * name and keeps it in m_link, which also serves as the open flag: while it is null, reads and
 * writes return 0. Time limits are worked out per call from m_timings and, for reads, the time-out
 * last set by Open or SetReadTimeout.
 */
#include "editor/image/SerialPort.h"

#include <algorithm>
#include <cctype>

#include "platform/SerialDevices.h"

namespace {

std::string Upper(std::string_view s)
{
    std::string out(s);
    // The lambda takes an unsigned char because std::toupper is undefined for negative char
    // values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

// The port name without the device namespace prefix "\\.\".
std::string_view BareName(std::string_view name)
{
    constexpr std::string_view prefix = "\\\\.\\";
    // "\\.\COM1" gives "COM1". The result is a view into the caller's string and must not outlive
    // it.
    return name.substr(0, prefix.size()) == prefix ? name.substr(prefix.size()) : name;
}

bool IsUsbName(std::string_view bare)
{
    const std::string upper = Upper(bare);
    return upper == "WCEUSBSH001" || upper == platform::kUsbPortName;
}

} // namespace

CSerialPort::CSerialPort(LinkTimings timings) : m_timings(timings) {}

CSerialPort::~CSerialPort()
{
    Close();
}

bool CSerialPort::Open(const std::string& portName, uint32_t baud, uint32_t readTimeoutMs)
{
    if (IsOpen())
        return false;
    const std::string_view bare = BareName(portName);
    const bool usb = IsUsbName(bare);
    // Either USB spelling, in any letter case, is looked up under the single name kUsbPortName.
    const auto device = platform::SerialDevicePath(usb ? platform::kUsbPortName : bare);
    if (!device)
        return false;
    platform::PanelLink& link = usb ? static_cast<platform::PanelLink&>(m_usb) : m_serial;
    if (!link.Open(*device, static_cast<int>(baud)))
        return false;
    // Set only after the link has opened, so a failed Open leaves the port closed and free for
    // another try.
    m_link = &link;
    m_readTimeout = std::chrono::milliseconds(readTimeoutMs);
    return true;
}

bool CSerialPort::Close()
{
    if (m_link)
        m_link->Close();
    m_link = nullptr;
    return true;
}

bool CSerialPort::IsOpen() const
{
    return m_link != nullptr;
}

void CSerialPort::SetReadTimeout(uint32_t ms)
{
    m_readTimeout = std::chrono::milliseconds(ms);
}

size_t CSerialPort::WriteBlock(const uint8_t* data, size_t len)
{
    if (!m_link)
        return 0;
    // Bytes left from an earlier exchange could otherwise be read as the answer to this block.
    m_link->Discard();
    const auto limit = m_timings.writePerByte * static_cast<long>(len) + m_timings.writeConstant;
    return m_link->Write(data, len, limit);
}

size_t CSerialPort::Read(uint8_t* buf, size_t len)
{
    if (!m_link)
        return 0;
    const auto limit = m_readTimeout + m_timings.readPerByte * static_cast<long>(len);
    return m_link->Read(buf, len, limit);
}

size_t CSerialPort::BytesWaiting() const
{
    return m_link ? m_link->BytesWaiting() : 0;
}

void CSerialPort::Drain()
{
    if (m_link)
        m_link->Drain(kDrainChunk);
}

int CSerialPort::WriteByte(uint8_t b)
{
    return m_link ? static_cast<int>(m_link->Write(&b, 1, m_timings.writeByteLimit)) : 0;
}

void CSerialPort::WakeRead()
{
    // Wakes both links without looking at m_link, a plain pointer that Open and Close may be
    // changing on another thread.
    m_serial.Wake();
    m_usb.Wake();
}
