// A simulated classic panel on the far end of a pseudo-terminal. It reads
// the editor's frames with a reader of its own (a request carries no length:
// the panel knows it by its command and, for 0x31, by the phase of the
// download), keeps a memory model and an identity record that the test
// gives, keeps the pages it receives by address, and at end of data expands
// the image and checks it; it keeps the project source that came with the
// image (or the test's) and gives it back to the upload commands. Faults on
// request: silence, a wrong check byte, no closing 0x5A, an error byte at a
// chosen command or page, an upload page echoing another offset, and
// answering only at one baud rate.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peers/PanelPeer.h"
#include "peers/PseudoTerminal.h"

namespace testing_support {

enum class ReplyFault {
    Silent,     // no reply at all
    WrongCheck, // the check byte spoiled
    NoEnd,      // the closing 0x5A missing
    Error,      // the error frame with `errorByte`
    OtherPage,  // an upload page's reply echoes another offset (well-formed)
};

struct ClassicFault {
    uint8_t command = 0;
    std::optional<uint32_t> address; // a page command's page at this address (none: every frame)
    ReplyFault kind = ReplyFault::Silent;
    uint8_t errorByte = 0;
    int times = -1; // replies spoiled (-1: every one)
};

// A project source the panel keeps: the upload query's status and mode
// word, the zipped source and the upload code.
struct StoredSource {
    uint8_t status = 1;
    uint32_t modeWord = 1;
    std::vector<uint8_t> zip;
    uint32_t code = 0;
    std::optional<uint32_t> statedLength; // what 0x36 says (none: the zip's size)
};

struct ClassicPanelConfig {
    std::array<uint8_t, 44> identity{}; // classic::PanelIdentity::Record() of the test's fields
    uint32_t imageBase = 0x100000;
    uint32_t freeBytes = 4u << 20;
    uint32_t usedBytes = 0;
    int colorBits = 8;  // the element size of the run-length code
    int onlyBaud = 0;   // 0: every speed
    std::vector<ClassicFault> faults;
    std::optional<StoredSource> source; // none: the panel keeps no project source
};

// What the panel received, and what it made of it at end of data.
struct ClassicPanelState {
    std::vector<uint8_t> commands; // of every well-formed request, in order
    uint32_t firmwareLength = 0;   // from 0x21
    std::map<uint32_t, std::vector<uint8_t>> firmwarePages; // 0x23, by offset
    bool imageHeader = false;
    uint32_t imageLength = 0;
    uint32_t freeWords = 0;
    uint32_t packedLength = 0;
    std::map<uint32_t, std::vector<uint8_t>> imagePages;  // 0x33 before the system pages, by address
    std::map<uint32_t, std::vector<uint8_t>> systemPages; // 0x34, by address
    std::map<uint32_t, std::vector<uint8_t>> pfwPages;    // 0x33 after the system pages
    std::vector<std::pair<uint32_t, uint32_t>> pfwHeaders; // first register, count
    bool endOfData = false;

    // Made at end of data.
    std::vector<uint8_t> image;      // expanded
    std::string imageError;          // empty: length and check word verified
    std::vector<uint8_t> systemBlock; // 512 bytes at the image length
    std::map<uint32_t, uint16_t> pfwRegisters;

    // The project source it keeps: the test's, or the one that came with
    // the image (mode word bit 0) at end of data.
    std::optional<StoredSource> stored;

    size_t Count(uint8_t command) const;
    // The firmware received: `firmwareLength` bytes from the pages (empty
    // when a page is missing).
    std::vector<uint8_t> Firmware() const;
};

class ClassicPanelPeer {
public:
    ClassicPanelPeer(PseudoTerminal& line, ClassicPanelConfig config);
    ~ClassicPanelPeer();

    ClassicPanelState State() const;
    const PanelPeer& Link() const { return *m_peer; }

    // The request's length as the panel reads it; 0 for an unknown command.
    static size_t RequestLength(uint8_t command, bool afterSystemPages);

private:
    std::optional<PeerAnswer> Answer(const std::vector<uint8_t>& pending);
    std::vector<uint8_t> Reply(const std::vector<uint8_t>& request);
    void Keep(const std::vector<uint8_t>& request);
    void EndOfData();
    void KeepSource();
    std::vector<uint8_t> UploadPayload(const std::vector<uint8_t>& request) const;
    std::optional<ReplyFault> Spoil(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply);

    PseudoTerminal& m_line;
    ClassicPanelConfig m_config;
    mutable std::mutex m_lock;
    ClassicPanelState m_state;
    std::unique_ptr<PanelPeer> m_peer; // last: stops before the state goes
};

// The reply frame of `command` with `payload`, as the panel builds it.
std::vector<uint8_t> PanelReplyFrame(uint8_t command, const std::vector<uint8_t>& payload = {});

} // namespace testing_support
