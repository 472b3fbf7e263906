// The device of a port on-line: its driver library's _CommDevice@28 over
// the port's serial port, with the port's station, the handle of
// Device/Common and the rules handle that _InitComRules@4 gave; its
// _SetReadResut@20 decodes values out of screen read blocks.
#pragma once

#include <memory>

#include "common/RunSerialPort.h"
#include "runtime/RunDeviceExecutor.h"
#include "runtime/RunDrivers.h"

class CRunPort;

class RunDriverDevice : public RunDeviceExecutor {
public:
    RunDriverDevice(const CRunDrivers::Driver& driver, void* rules, const CRunDrivers& drivers, const CRunPort& port);

    // The port's serial port; the driver gets it closed when it did not open.
    CRunSerialPort& SerialPort() { return m_serial; }

    int Execute(const RequestRecord& record, const CRunValue& toWrite, CRunValue& read) override;
    int Decode(const RequestRecord& record, CRunValue& result, CRunReadBlock* block, int field) override;

private:
    CRunDrivers::Driver m_driver;
    void* m_rules;
    const CRunDrivers& m_drivers;
    const CRunPort& m_port;
    CRunSerialPort m_serial;
};
