#include "outside/anydev/ModbusFrame.h"

#include <chrono>
#include <thread>

namespace modbus {

namespace {

constexpr int kFastLineBaud = 19200;
constexpr int kFastLineSilenceUs = 1750;
constexpr int kBitsPerCharacter = 11;

void PutU16(std::vector<uint8_t>& frame, uint16_t value)
{
    frame.push_back(static_cast<uint8_t>(value >> 8));
    frame.push_back(static_cast<uint8_t>(value));
}

void AppendCrc(std::vector<uint8_t>& frame)
{
    const uint16_t crc = Crc16(frame.data(), frame.size());
    frame.push_back(static_cast<uint8_t>(crc));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
}

bool CrcHolds(const std::vector<uint8_t>& frame)
{
    if (frame.size() < 2)
        return false;
    const uint16_t crc = Crc16(frame.data(), frame.size() - 2);
    return frame[frame.size() - 2] == static_cast<uint8_t>(crc) && frame.back() == static_cast<uint8_t>(crc >> 8);
}

// Appends `count` more bytes of the reply; false when they did not all come.
bool ReadMore(CRunSerialPort& port, std::vector<uint8_t>& reply, size_t count)
{
    const size_t at = reply.size();
    reply.resize(at + count);
    return port.Read(reply.data() + at, static_cast<int>(count)) == CRunSerialPort::kReadDone;
}

bool IsRead(uint8_t function)
{
    return function == kReadCoils || function == kReadHoldingRegisters;
}

} // namespace

uint16_t Crc16(const uint8_t* data, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

std::vector<uint8_t> ShortRequest(uint8_t slave, uint8_t function, uint16_t address, uint16_t quantity)
{
    std::vector<uint8_t> frame{slave, function};
    PutU16(frame, address);
    PutU16(frame, quantity);
    AppendCrc(frame);
    return frame;
}

std::vector<uint8_t> WriteRequest(uint8_t slave, uint8_t function, uint16_t address, uint16_t quantity,
                                  const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> frame{slave, function};
    PutU16(frame, address);
    PutU16(frame, quantity);
    frame.push_back(static_cast<uint8_t>(data.size()));
    frame.insert(frame.end(), data.begin(), data.end());
    AppendCrc(frame);
    return frame;
}

int SilenceMicroseconds(int baud)
{
    if (baud <= 0 || baud > kFastLineBaud)
        return kFastLineSilenceUs;
    return static_cast<int>(3.5 * kBitsPerCharacter * 1000000.0 / baud);
}

int Exchange(CRunSerialPort& port, const std::vector<uint8_t>& request, int baud, std::vector<uint8_t>& data)
{
    data.clear();
    std::this_thread::sleep_for(std::chrono::microseconds(SilenceMicroseconds(baud)));
    if (port.Write(request.data(), static_cast<int>(request.size())) != 1)
        return kDriverNoReply;
    const uint8_t slave = request[0];
    const uint8_t function = request[1];
    std::vector<uint8_t> reply;
    if (!ReadMore(port, reply, 2) || reply[0] != slave)
        return kDriverNoReply;
    if (reply[1] == (function | kExceptionFlag))
        return ReadMore(port, reply, 3) && CrcHolds(reply) ? kDriverErrorReply : kDriverNoReply;
    if (reply[1] != function)
        return kDriverNoReply;
    size_t first = 2;
    if (IsRead(function)) {
        if (!ReadMore(port, reply, 1) || !ReadMore(port, reply, size_t{reply[2]} + 2))
            return kDriverNoReply;
        first = 3;
    } else if (!ReadMore(port, reply, 6)) {
        return kDriverNoReply;
    }
    if (!CrcHolds(reply))
        return kDriverNoReply;
    data.assign(reply.begin() + static_cast<long>(first), reply.end() - 2);
    return kDriverDone;
}

} // namespace modbus
