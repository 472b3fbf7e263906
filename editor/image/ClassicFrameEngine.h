// The classic panels' frame protocol over the transfer's port. A request is
//   A5, command, payload, NOT of the 8-bit sum of command and payload, 5A
// and the panel answers with a frame of the same shape that echoes the
// command, or with the error frame A5 FF e NOT(FF + e) 5A. The exchange is
// the one place where tries, the pause gate and the cancel check live; the
// engine never knows which link the port drives. All fields are
// little-endian.
//
// What the protocol leaves open, as this editor and the panels agree on it:
// - A request carries no length: the panel knows each one by its command
//   and the phase of the download. 0x31 is the 16-byte image header
//   (image length, free words behind the image, packed length) while no
//   system-parameter page has come, and the 12-byte PFW block header (first
//   register, register count) after the system pages.
// - The 4 bytes of a page reply (0x23, 0x33, 0x34) are 0 and are not read.
// - The 44-byte identity record of 0x11, little-endian: u16 panel model
//   code, u8 hardware version, u8 lowest template hardware version the
//   panel accepts (0: none), u16 boot version, u16 system (firmware)
//   version, u16 model code and u16 version of the PLC-device firmware the
//   panel holds, u32 memory limit in bytes (0: none), an 8-byte software
//   version text (NUL-terminated within its field, read no further than
//   it), then 20 reserved bytes, 0.
// - Upload page i (0x39) asks for offset i x 256, counted from the first
//   byte of the zipped project source; an upload of n bytes takes
//   ceil(n / 256) pages. The reply's u32 echoes the offset asked for (a
//   reply with another one is broken and is retried), and the bytes of the
//   last page beyond n are ignored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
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
inline constexpr uint8_t kMemoryQuery = 0x12;
inline constexpr uint8_t kFirmwareStart = 0x21;
inline constexpr uint8_t kPrepare = 0x22;
inline constexpr uint8_t kFirmwarePage = 0x23;
inline constexpr uint8_t kImageHeader = 0x31; // also the PFW block header
inline constexpr uint8_t kEndOfData = 0x32;
inline constexpr uint8_t kDataPage = 0x33;
inline constexpr uint8_t kSystemPage = 0x34;
inline constexpr uint8_t kUploadQuery = 0x36;
inline constexpr uint8_t kUploadEnd = 0x37;
inline constexpr uint8_t kUploadCheck = 0x38;
inline constexpr uint8_t kUploadPage = 0x39;

// Bytes of data in one page, and a page's whole request frame.
inline constexpr size_t kPageBytes = 256;
inline constexpr size_t kPageFrame = 1 + 1 + 4 + kPageBytes + 1 + 1;
inline constexpr size_t kImageHeaderFrame = 16;
inline constexpr size_t kBlockHeaderFrame = 12;
// PFW registers (16-bit words) in one page.
inline constexpr uint32_t kPageRegisters = kPageBytes / 2;

// Whole reply frames.
inline constexpr size_t kShortReply = 4;
inline constexpr size_t kIdentityReply = 48;
inline constexpr size_t kMemoryReply = 16;
inline constexpr size_t kPageReply = 8;
inline constexpr size_t kUploadQueryReply = 13;
inline constexpr size_t kUploadCheckReply = 5;
inline constexpr size_t kUploadPageReply = kPageFrame;
// The receive buffer of one try.
inline constexpr size_t kReceiveBuffer = 300;

// The panel's information record that the identity query answers (read by
// the version check).
using IdentityRecord = std::array<uint8_t, kIdentityReply - 4>;

// The identity record's fields.
struct PanelIdentity {
    uint16_t modelCode = 0;
    uint8_t hardwareVersion = 0;
    uint8_t lowestAccepted = 0;
    uint16_t bootVersion = 0;
    uint16_t systemVersion = 0;
    uint16_t deviceModelCode = 0;
    uint16_t deviceVersion = 0;
    uint32_t memoryLimit = 0;
    std::string softwareText; // at most 8 characters
    static constexpr size_t kSoftwareTextBytes = 8;

    static PanelIdentity From(const IdentityRecord& record);
    // The record of these fields (the text cut to 8 bytes; no NUL when it
    // fills them).
    IdentityRecord Record() const;
};
// The project-source record that the upload query answers.
using UploadRecord = std::array<uint8_t, kUploadQueryReply - 4>;

// Mode-word bits of a stored image.
inline constexpr uint32_t kModeSource = 1;     // the zipped project source is there
inline constexpr uint32_t kModeUploadCode = 2; // an upload code guards it

// The record's fields.
struct UploadSource {
    uint8_t status = 0;     // bit 0: a project source is stored
    uint32_t modeWord = 0;  // of the stored image
    uint32_t zipLength = 0; // bytes of the zipped source

    static UploadSource From(const UploadRecord& record);
    bool HasSource() const { return (status & 1) != 0 && (modeWord & kModeSource) != 0; }
    bool NeedsCode() const { return (modeWord & kModeUploadCode) != 0; }
};

} // namespace classic

// The request frame of `command` with `payload` (little-endian fields).
std::vector<uint8_t> ClassicFrame(uint8_t command, std::span<const uint8_t> payload = {});
// The payload of little-endian u32 fields.
std::vector<uint8_t> ClassicWords(std::initializer_list<uint32_t> words);
// One page frame: u32 address, then 256 bytes (`data` padded with zeros).
std::vector<uint8_t> ClassicPageFrame(uint8_t command, uint32_t address, std::span<const uint8_t> data);
// The number of pages `bytes` take, the last one padded.
constexpr size_t ClassicPageCount(size_t bytes) { return (bytes + classic::kPageBytes - 1) / classic::kPageBytes; }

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
    // `check`, when given, looks at a well-formed reply's payload (at
    // offset 2) as well; a reply it refuses counts as broken and is retried.
    using ReplyCheck = std::function<bool(std::span<const uint8_t> reply)>;
    int ClassicExchange(std::span<const uint8_t> frame, std::span<uint8_t> reply, const ReplyCheck& check = {});

    int ClassicLink();
    int ClassicFinish();
    int ClassicIdentity(classic::IdentityRecord& record);
    // The panel's memory: where the image goes, the bytes free for it and
    // the bytes in use.
    int ClassicMemoryQuery(uint32_t& imageBase, uint32_t& freeBytes, uint32_t& usedBytes);
    int ClassicPrepare();
    // 0x21: new firmware of `length` bytes follows.
    int ClassicFirmwareStart(uint32_t length);
    // 0x23: the firmware in pages at offsets 0, 256, ...; the last page is
    // padded with zeros. After each page `progress` (when given) gets the
    // pages done.
    int ClassicFirmwarePages(std::span<const uint8_t> firmware, const std::function<void(uint32_t)>& progress = {});
    // The image header: its length, the free words behind it
    // ((freeBytes - imageLength) / 2) and the packed length.
    int ClassicImageHeader(uint32_t imageLength, uint32_t freeBytes, uint32_t packedLength);
    // The header of one PFW block (same command, 12-byte frame).
    int ClassicPfwBlockHeader(uint32_t firstRegister, uint32_t registerCount);
    int ClassicEndOfData();
    // Sends `data` as pages of `command` (0x33 data, 0x34 system parameters)
    // at `address`, `address` + 256 ...; the last page is padded with zeros.
    // After each page `progress` (when given) gets the pages done. The first
    // code that is not 0 ends it.
    using PageProgress = std::function<void(uint32_t pagesDone)>;
    int ClassicSendImageAndData(uint8_t command, uint32_t address, std::span<const uint8_t> data,
                                const PageProgress& progress = {});
    // 0x36: the stored project source's record.
    int ClassicUploadQuery(classic::UploadSource& source);
    // 0x38: the upload code; `accepted` from bit 0 of the panel's answer.
    int ClassicUploadCheck(uint32_t code, bool& accepted);
    // 0x39: `out.size()` bytes of the zipped source, page by page.
    int ClassicUploadPages(std::span<uint8_t> out);
    // 0x37.
    int ClassicUploadEnd();

private:
    // A request without payload whose reply carries none either.
    int ShortCommand(uint8_t command);
    // -1: this try failed; else the exchange's answer.
    int Try(std::span<const uint8_t> frame, std::span<uint8_t> reply, const ReplyCheck& check);

    TransferState& m_link;
    const int& m_retries;
};
