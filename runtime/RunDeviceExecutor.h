// What carries out one attempt of a port's request on its device: the
// simulated device memory off-line, the device's driver library on-line.
#pragma once

#include "common/RequestRecord.h"
#include "common/RunReadBlock.h"
#include "common/RunValue.h"

class RunDeviceExecutor {
public:
    // The results of an attempt: success, and the two error kinds the port
    // counts apart.
    static constexpr int kDone = 0;
    static constexpr int kErrorOne = 1;
    static constexpr int kErrorTwo = 2; // also: the device does not answer

    virtual ~RunDeviceExecutor() = default;
    // One attempt of the request: a read puts what it read into `read`, a
    // write writes `toWrite`. Answers kDone or an error kind.
    virtual int Execute(const RequestRecord& record, const CRunValue& toWrite, CRunValue& read) = 0;
    // Decodes one value of a screen's read block into `result` (a device
    // read of a unit, `field` its last field); non-zero when it did. A
    // device without a decoder empties the value.
    virtual int Decode(const RequestRecord& record, CRunValue& result, CRunReadBlock* block, int field)
    {
        (void)record, (void)block, (void)field;
        result.Empty();
        return 0;
    }
};
