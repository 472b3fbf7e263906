// The classic panels' frame protocol over the transfer's port. A request is
//   A5, command, payload, NOT of the 8-bit sum of command and payload, 5A
// and the panel answers with a frame of the same shape that echoes the
// command, or with the error frame A5 FF e NOT(FF + e) 5A. The exchange is
// the one place where tries, the pause gate and the cancel check live; the
// engine never knows which link the port drives.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class TransferState;

// NOT of the 8-bit sum of the bytes.
uint8_t ComplementSum(const uint8_t* p, size_t n);

namespace classic {

inline constexpr uint8_t kStart = 0xA5;
inline constexpr uint8_t kEnd = 0x5A;
inline constexpr uint8_t kErrorReply = 0xFF;

inline constexpr uint8_t kLink = 0x01;
inline constexpr uint8_t kFinish = 0x02;
inline constexpr uint8_t kIdentity = 0x11;
inline constexpr uint8_t kUploadQuery = 0x36;

// Whole reply frames.
inline constexpr size_t kShortReply = 4;
inline constexpr size_t kIdentityReply = 48;
inline constexpr size_t kUploadQueryReply = 13;
// The receive buffer of one try.
inline constexpr size_t kReceiveBuffer = 300;

// The panel's information record that the identity query answers (read by
// the version check).
using IdentityRecord = std::array<uint8_t, kIdentityReply - 4>;
// The project-source record that the upload query answers.
using UploadRecord = std::array<uint8_t, kUploadQueryReply - 4>;

} // namespace classic

// The request frame of `command` with `payload` (little-endian fields).
std::vector<uint8_t> ClassicFrame(uint8_t command, std::span<const uint8_t> payload = {});

class ClassicFrameEngine {
public:
    // `retries` is read at every exchange (the probe lowers it around its
    // first one).
    ClassicFrameEngine(TransferState& link, const int& retries) : m_link(link), m_retries(retries) {}

    // One request with up to `retries` tries: 0 with the reply's payload
    // copied to `reply` from offset 2 on (so it sits at the offsets of the
    // frame layout; `reply.size()` is the whole reply frame's length),
    // 1 when the transfer was cancelled, 128 + e for an error reply, 2 when
    // every try failed.
    int ClassicExchange(std::span<const uint8_t> frame, std::span<uint8_t> reply);

    int ClassicLink();
    int ClassicFinish();
    int ClassicIdentity(classic::IdentityRecord& record);
    int ClassicUploadQuery(classic::UploadRecord& record);

private:
    // A request without payload whose reply carries none either.
    int ShortCommand(uint8_t command);
    // -1: this try failed; else the exchange's answer.
    int Try(std::span<const uint8_t> frame, std::span<uint8_t> reply);

    TransferState& m_link;
    const int& m_retries;
};
