// CRunPort: one of the runtime's two ports, the download port (1) and the
// PLC port (2), with the device type the run data names for it. The port
// engine serves its requests; the run data holds the ports.
#pragma once

#include <cstdint>

class CRunPort {
public:
    CRunPort(int number, uint16_t deviceType) : m_nNumber(number), m_wDeviceType(deviceType) {}
    virtual ~CRunPort() = default;
    CRunPort(const CRunPort&) = delete;
    CRunPort& operator=(const CRunPort&) = delete;

    int GetNumber() const { return m_nNumber; }
    uint16_t GetDeviceType() const { return m_wDeviceType; }

private:
    int m_nNumber;
    uint16_t m_wDeviceType;
};
