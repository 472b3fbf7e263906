// RequestRecord: one request of a runtime port to its device, handed to the
// device driver libraries as 28 bytes of seven little-endian 32-bit ints.
// The layout is the interface with those libraries and must not change.
#pragma once

#include <stdint.h>

enum RequestKind {
    kRequestCyclic = 1, // the cyclic read of a screen's read block
    kRequestRead = 2,   // a one-shot read of a unit
    kRequestWrite = 3,
};

enum RequestAccess {
    kAccessBit = 1,
    kAccessByte = 2,
    kAccessWord = 3,
    kAccessDWord = 4,
    kAccessBlock = 5,
};

struct RequestRecord {
    int32_t kind = 0;     // 0: a RequestKind
    int32_t station = 0;  // 4
    int32_t object = 0;   // 8: the device's register object id
    int32_t access = 0;   // 12: a RequestAccess
    int32_t reg = 0;      // 16: register number
    int32_t bit = 0;      // 20: bit inside the register (bit access), else the second address value
    int32_t count = 0;    // 24: elements (block access)
};

static_assert(sizeof(RequestRecord) == 28, "the record the driver libraries read");

// Two requests of one register: kind and station equal, then object, access
// and register. Cyclic reads also compare the second field and the count
// (two read blocks that differ there read different bytes); one-shot reads
// and writes compare the bit field, and block accesses the count.
inline bool RequestsMatch(const RequestRecord& a, const RequestRecord& b)
{
    if (a.kind != b.kind || a.station != b.station || a.object != b.object || a.access != b.access
        || a.reg != b.reg)
        return false;
    if (a.kind == kRequestCyclic)
        return a.bit == b.bit && a.count == b.count;
    return a.bit == b.bit && (a.access != kAccessBlock || a.count == b.count);
}
