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
#include <string>
#include <vector>

class TransferState;

namespace qd {

// Commands, and the first byte of their replies.
inline constexpr uint8_t kLink = 0x01;
inline constexpr uint8_t kStart = 0x02;
inline constexpr uint8_t kFinish = 0x03;
inline constexpr uint8_t kIdentity = 0x07;
inline constexpr uint8_t kOpen = 0x11;
inline constexpr uint8_t kSkip = 0x12;
inline constexpr uint8_t kSize = 0x13;
inline constexpr uint8_t kData = 0x14;
inline constexpr uint8_t kClose = 0x15;
inline constexpr uint8_t kLinkReply = 0x81;
inline constexpr uint8_t kStartReply = 0x82;
inline constexpr uint8_t kFinishReply = 0x81;
inline constexpr uint8_t kIdentityReply = 0x87;
inline constexpr uint8_t kOpenReply = 0x91;
inline constexpr uint8_t kSkipReply = 0x82;
inline constexpr uint8_t kSizeReply = 0x93;
inline constexpr uint8_t kDataReply = 0x94;
inline constexpr uint8_t kCloseReply = 0x95;

// The identity reply's payload; the panel information record starts at
// payload offset 8 (bytes 9 to 40 counted from 1).
inline constexpr size_t kIdentityPayload = 40;
inline constexpr size_t kPanelInfoOffset = 8;
inline constexpr size_t kPanelInfoSize = 32;
inline constexpr size_t kSoftwareTextSize = 7;

// The file record that answers the open command. Its first u32 is the
// version of the panel's copy of the file, 0 when the panel holds no copy;
// the other 32 bytes are reserved and 0.
inline constexpr size_t kFileRecordSize = 36;

// The data bytes of one data frame. The request does not carry its length:
// a data frame at `offset` of a file announced with `size` bytes carries
// min(kMaxData, size - offset) bytes, so a file goes as continuous chunks of
// kMaxData bytes, the last one shorter.
inline constexpr size_t kMaxData = 1018;

inline constexpr uint8_t kErrorFlag = 0x40;
inline constexpr size_t kErrorPayload = 4;
inline constexpr uint8_t kFileError = 0xC1;
inline constexpr int kTries = 3;
// The receive buffer of one try.
inline constexpr size_t kReceiveBuffer = 300;

// What the panel tells about itself in its identity record.
struct PanelInfo {
    uint8_t hardwareVersion = 0;
    uint8_t lowestAccepted = 0; // lowest template hardware version it accepts; 0: none
    std::string softwareText;   // the software version it names (at most 7 bytes)
    uint8_t modelCode = 0;
};

// The record read from the 32 bytes at `record`; the software text ends at
// its NUL or after its 7 bytes, whichever comes first.
PanelInfo ReadPanelInfo(std::span<const uint8_t, kPanelInfoSize> record);

// The length of the data frame at `offset` of a file of `size` bytes.
size_t DataFrameLength(uint32_t size, uint32_t offset);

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
    // The start of a download, under the longer read time-out of its answer.
    int QDStart();
    int QDFinish();
    // The panel's identity: 0 with `info`; a reply with another first byte
    // counts as a time-out (2).
    int QDIdentity(qd::PanelInfo& info);
    // Opens the panel's file `name`: 0 with the version of the panel's copy;
    // 193 for a file error (its code kept), 2 for any other reply.
    int QDOpen(const std::string& name, uint32_t& panelVersion);
    int QDSkip();
    int QDSize(uint32_t size);
    // The same under the longer read time-out of the start, for data the
    // panel must make room for first (the run data).
    int QDSizeWithLongWait(uint32_t size);
    // At most qd::kMaxData bytes at `offset`; the panel echoes the offset.
    int QDData(uint32_t offset, std::span<const uint8_t> data);
    int QDClose();

private:
    // A command without payload whose reply is one byte.
    int ShortCommand(uint8_t command, uint8_t reply);
    // `exchange` under the read time-out of the start, then back to the usual one.
    template <class Exchange> int WithLongWait(Exchange exchange);
    // 193 with the code kept when `reply` is a file error, else `code`.
    int FileErrorOr(const std::vector<uint8_t>& reply, int code);
    bool Try(const std::vector<uint8_t>& frame, size_t replyLen, std::vector<uint8_t>& reply);

    TransferState& m_link;
    uint32_t& m_lastFileError;
};
