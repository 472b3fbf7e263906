// The QD-series panels' byte-command protocol over the transfer's port. A
// request is the command byte, its payload and the NOT of the 8-bit sum of
// both; the panel answers with the command byte with bit 7 set, a payload
// and a check byte over everything before it. A first byte with bit 6 set
// is an error reply with a 4-byte payload; 0xC1 carries the panel's Win32
// error code of the file it handles. The exchange is the one place where
// tries, the pause gate and the cancel check live; the engine never knows
// which link the port drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TransferState;

namespace qd {

inline constexpr uint8_t kLink = 0x01;
inline constexpr uint8_t kFinish = 0x03;
inline constexpr uint8_t kLinkReply = 0x81;
inline constexpr uint8_t kFinishReply = 0x81;

inline constexpr uint8_t kErrorFlag = 0x40;
inline constexpr size_t kErrorPayload = 4;
inline constexpr uint8_t kFileError = 0xC1;
inline constexpr int kTries = 3;
// The receive buffer of one try.
inline constexpr size_t kReceiveBuffer = 300;

} // namespace qd

// The request `command` with `payload`, check byte behind.
std::vector<uint8_t> QDRequest(uint8_t command, std::span<const uint8_t> payload = {});

class ByteCommandEngine {
public:
    // A file error reply keeps its code in `lastFileError`.
    ByteCommandEngine(TransferState& link, uint32_t& lastFileError) : m_link(link), m_lastFileError(lastFileError) {}

    // One request (command and payload; the check byte is added) with 3
    // tries, whose reply takes `replyLen` bytes, check byte included: 0 with
    // `reply` holding the first byte and the payload, 1 when the transfer
    // was cancelled, 2 when every try failed.
    int QDExchange(std::span<const uint8_t> request, size_t replyLen, std::vector<uint8_t>& reply);
    // The exchange, then the reply compared with `expected` (first byte and
    // payload): 0 when equal, 193 for a file error (its code kept), else 2;
    // a failed exchange answers its own code.
    int QDCommand(std::span<const uint8_t> request, std::span<const uint8_t> expected);

    int QDLink();
    int QDFinish();

private:
    bool Try(const std::vector<uint8_t>& frame, size_t replyLen, std::vector<uint8_t>& reply);

    TransferState& m_link;
    uint32_t& m_lastFileError;
};
