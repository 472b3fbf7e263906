// CRunSerialPort: the COM port of a runtime port, handed to the device
// driver libraries, which frame their requests and replies through it. Its
// two virtual operations (Read, then Write) are the interface with those
// libraries and must not change; drivers are compiled against this header
// and call nothing else of it. On x86-64 the object is this header's layout
// (a pointer to the table of the two operations, then the fields below in
// 8-byte slots), not that of the 32-bit system the drivers first ran on.
// The PC runtime defines the operations.
#pragma once

#include <memory>

#include "common/Register.h"

namespace platform {
class SerialLink;
}

class CRunSerialPort {
public:
    // Read: all bytes arrived, an error of the device, the rounds ran out.
    static constexpr int kReadDone = 0;
    static constexpr int kReadFailed = 1;
    static constexpr int kReadTimedOut = 2;
    static constexpr int kReadRounds = 10;
    static constexpr int kReadRoundMs = 150;

    CRunSerialPort();
    CRunSerialPort(const CRunSerialPort&) = delete;
    CRunSerialPort& operator=(const CRunSerialPort&) = delete;

    // 0: waits for `count` bytes in up to kReadRounds rounds of at most
    // kReadRoundMs each, every round for the bytes still missing. kReadDone
    // when all arrived, kReadFailed on an error of the device and on a port
    // that is not open, kReadTimedOut when the rounds ran out.
    virtual int Read(BYTE* buffer, int count);
    // 1: throws away what is waiting to be read, then writes `count` bytes;
    // 1 when all were written, 0 on an error or a port that is not open.
    virtual int Write(const BYTE* buffer, int count);

    // "COM<number>" through SoftWare.ini [SerialDevices], exclusively, at
    // the port's speed and character frame (data bits 5 to 8, parity and
    // stop bits in the system's codes: parity 0 none, 1 odd, 2 even; stop
    // bits 0 one, 2 two). TRUE when already open; any failure closes what
    // was opened and answers FALSE.
    BOOL Open(int comNumber, int baud, int dataBits, int parity, int stopBits);
    void Close();
    bool IsOpen() const;
    // Not virtual: no slot is added to the table the drivers see.
    ~CRunSerialPort();

private:
    std::unique_ptr<platform::SerialLink> m_pLink;
};
