// Modbus RTU framing over the runtime's serial port: the CRC-16 of the
// standard (polynomial 0xA001 reflected, start 0xFFFF, low byte sent
// first), the request frames of the six functions the driver uses, and one
// exchange: a silence of 3.5 characters, the request, then the reply read
// piece by piece as its function gives its length.
#pragma once

#include <cstdint>
#include <vector>

#include "common/DriverEntries.h"

namespace modbus {

enum Function : uint8_t {
    kReadCoils = 0x01,
    kReadHoldingRegisters = 0x03,
    kWriteSingleCoil = 0x05,
    kWriteSingleRegister = 0x06,
    kWriteMultipleCoils = 0x0F,
    kWriteMultipleRegisters = 0x10,
};
inline constexpr uint8_t kExceptionFlag = 0x80;
// The most elements one request carries.
inline constexpr int kMaxReadCoils = 2000;
inline constexpr int kMaxReadRegisters = 125;
inline constexpr int kMaxWriteCoils = 1968;
inline constexpr int kMaxWriteRegisters = 123;

uint16_t Crc16(const uint8_t* data, size_t length);

// slave, function, address, quantity (or value), CRC.
std::vector<uint8_t> ShortRequest(uint8_t slave, uint8_t function, uint16_t address, uint16_t quantity);
// slave, function, address, quantity, byte count, data, CRC.
std::vector<uint8_t> WriteRequest(uint8_t slave, uint8_t function, uint16_t address, uint16_t quantity,
                                  const std::vector<uint8_t>& data);

// The silence between frames at `baud`: 3.5 characters of 11 bits, a fixed
// 1750 microseconds above 19200 baud.
int SilenceMicroseconds(int baud);

// Sends `request` (its bytes 0 and 1 are the slave and the function) after
// the silence and reads the reply. kDriverDone with the reply's data (the
// bytes after the byte count for reads, the four echoed bytes for writes);
// kDriverErrorReply for an exception reply; kDriverNoReply when no whole
// reply came, or one with a bad CRC, another slave or another function.
int Exchange(CRunSerialPort& port, const std::vector<uint8_t>& request, int baud, std::vector<uint8_t>& data);

} // namespace modbus
