// CRunSimObject: one register object of a simulated device, an array of
// registers of one bit length over a number range, read and written by the
// port's requests off-line. The device ini (Device/<TypeName>.ini) lists them:
//   [Object] ObjectNumber          number of objects (default 0)
//   [Object<i>] ObjectID           the id requests name (default 0)
//   [Object<i>] bitlength          register width in bits (1, 8, 16 and 32 are served)
//   [Object<i>Descrip1] format     radix of the numbers: 16 hexadecimal, 8 octal, else decimal
//   [Object<i>] MinNumber, MaxNumber  first and last register number, at most 20 characters
// The memory lives on the heap and starts at zero on every run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Register.h"
#include "common/RequestRecord.h"
#include "common/RunValue.h"

class CRunSimObject {
public:
    CRunSimObject() = default;
    CRunSimObject(const CRunSimObject&) = delete;
    CRunSimObject& operator=(const CRunSimObject&) = delete;

    // MaxNumber - MinNumber + 1 registers of the bit length, zero-filled;
    // false, and no memory, when one of the three is missing, MaxNumber lies
    // below MinNumber or the object would pass the runtime's area limit.
    bool Create();

    // The element of the request's register by the access kind and the bit
    // length (see the table in RunSimObject.cpp) read into `value` or written
    // from it. A kind or length not served does nothing; both answer TRUE.
    BOOL Read(int access, int count, int reg, int bit, CRunValue& value) const;
    BOOL Write(int access, int count, int reg, int bit, const CRunValue& value);

    std::unique_ptr<CRegister> m_pMemory; // none until created
    int m_nBitLength = -1;
    int m_nMinNumber = -1;
    int m_nMaxNumber = -1;
    int m_nObjectID = -1;

private:
    // The register operation's index of a request's element and, for a
    // block, its bytes; none for a kind or length not served.
    struct Element {
        int index;
        int length;
    };
    static bool Serves(int bits);
    std::optional<Element> Locate(int access, int count, int reg, int bit) const;
};

// The objects of the device ini at `path`, in order; none for a missing file
// or an ObjectNumber of 0 or less. Each is created; one that cannot be keeps
// its numbers and has no memory.
std::vector<std::unique_ptr<CRunSimObject>> LoadSimObjects(const std::string& path);
