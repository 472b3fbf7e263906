// The four entry points of a device driver library, the library that
// Device/Device.ini [DllFileName] Device<type> names for a device type and
// that the PC runtime loads for a port on-line. Each is exported under its
// decorated standard-call name with VELT_STDCALL (platform/Library.h), as in
//   VELT_STDCALL(int, CommDevice, 28, (CRunSerialPort* port, ...)) { ... }
// and found by that name ("_CommDevice@28"). The argument orders below are
// the interface with the drivers and must not change; a driver reaches the
// runtime's objects only through their virtual operations (RunSerialPort.h,
// RunValue.h, RunReadBlock.h) and the request record (RequestRecord.h).
// On x86-64 the arguments are 64-bit where they are pointers; the byte
// counts in the names stay those of the 32-bit system.
#pragma once

#include "common/Register.h"
#include "common/RequestRecord.h"
#include "common/RunReadBlock.h"
#include "common/RunSerialPort.h"
#include "common/RunValue.h"

// The results of _CommDevice@28: success and the two error kinds the port
// counts apart (1: the device answered with an error, 2: no whole reply).
// Any other answer counts as kind 1.
enum DriverResult {
    kDriverDone = 0,
    kDriverErrorReply = 1,
    kDriverNoReply = 2,
};

// _InitComRules@4: called once when the port opens, with the port's rules
// block as the run data holds it (u32 little-endian length, then that many
// bytes), or null when the run data has none for the port. The bytes live
// only during the call: a driver that needs them keeps a copy. The answer is
// the rules handle, passed back to every other call.
typedef void* DriverInitComRules(const BYTE* rules);

// _CommDevice@28: one attempt of a request. `station` is the port's station
// (its settings), `common` the handle of Device/Common (null when it is not
// loaded), `toWrite` the value of a write (empty for reads), `read` receives
// the value read (empty on entry). A DriverResult.
typedef int DriverCommDevice(CRunSerialPort* port, int station, RequestRecord* record, void* common,
                             CRunValue* toWrite, CRunValue* read, void* rules);

// _SetReadResut@20: decodes one value of a screen's read block into
// `result`; `record` is a one-shot read (kind 2) of the value, `field` the
// last u16 field of the unit that asks. The block is read through
// CRunReadBlock::Read, which goes on into the next block of the same screen
// and port. Non-zero when a value was decoded.
typedef int DriverSetReadResult(RequestRecord* record, CRunValue* result, CRunReadBlock* block, int field,
                                void* rules);

// _TerminalComm@0: called once, when the run stops, before the library is freed.
typedef void DriverTerminalComm();

// The decorated names, as the runtime looks them up.
inline constexpr const char* kDriverInitComRulesName = "_InitComRules@4";
inline constexpr const char* kDriverCommDeviceName = "_CommDevice@28";
inline constexpr const char* kDriverSetReadResultName = "_SetReadResut@20";
inline constexpr const char* kDriverTerminalCommName = "_TerminalComm@0";
