/*
 * Turns one port request into one call of the bound driver library and maps the driver's answer to
 * the executor's result kinds.
 */
#include "runtime/RunDriverDevice.h"

#include "runtime/RunPort.h"

RunDriverDevice::RunDriverDevice(const CRunDrivers::Driver& driver, void* rules, const CRunDrivers& drivers,
                                 const CRunPort& port)
    : m_driver(driver), m_rules(rules), m_drivers(drivers), m_port(port)
{
}

int RunDriverDevice::Execute(const RequestRecord& record, const CRunValue& toWrite, CRunValue& read)
{
    // The driver gets pointers to local copies, because the caller's record and value are const.
    RequestRecord request = record;
    CRunValue value(toWrite);
    const int result = m_driver.commDevice(&m_serial, m_port.GetStation(), &request, m_drivers.CommonHandle(),
                                           &value, &read, m_rules);
    switch (result) {
    case kDriverDone: return kDone;
    case kDriverNoReply: return kErrorTwo;
    default: return kErrorOne; // an error reply, and any answer a driver should not give
    }
}

int RunDriverDevice::Decode(const RequestRecord& record, CRunValue& result, CRunReadBlock* block, int field)
{
    RequestRecord request = record;
    // Emptied first, so a driver that stores nothing does not leave an older value behind.
    result.Empty();
    return m_driver.setReadResult(&request, &result, block, field, m_rules);
}
