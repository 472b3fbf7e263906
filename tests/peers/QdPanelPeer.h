// A simulated QD-series panel on a pseudo-terminal's master: it reads the
// byte-command requests as the panel does (command, payload, NOT of the
// 8-bit sum), answers the link, start, finish and identity commands and the
// file commands, keeps a file store with versions and records the files it
// receives, with the nibble swap undone where the download's file table, or
// the test, says the data came swapped. On request it answers one command
// with a file error, stays silent or spoils its check byte.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "peers/PanelPeer.h"
#include "peers/PseudoTerminal.h"

namespace testing_support {

struct QdPanelSetup {
    // The identity record.
    uint8_t hardwareVersion = 1;
    uint8_t lowestAccepted = 0;
    std::string softwareText = "V1.0"; // its 7 bytes; a longer text fills them with no NUL
    uint8_t modelCode = 70;
    // The versions of the panel's copies; a file not named is not there (0).
    std::map<std::string, uint32_t> versions;
    // Files whose data comes swapped, besides those the file table says.
    std::set<std::string> swapped;
    // Before the reply to each data frame.
    std::chrono::milliseconds dataDelay{0};
};

struct QdFault {
    enum class Kind { FileError, Silence, WrongCheck };
    Kind kind = Kind::Silence;
    uint8_t command = 0;
    std::string file;  // the file open at that command (the one named by an open); empty: any
    uint32_t code = 0; // the Win32 code of a file error
};

class QdPanelPeer {
public:
    struct File {
        std::string name;
        std::vector<uint8_t> data; // as stored, the swap undone
        size_t dataFrames = 0;
    };

    QdPanelPeer(PseudoTerminal& line, QdPanelSetup setup, std::vector<QdFault> faults = {});
    ~QdPanelPeer();

    // The files received and closed, in order.
    std::vector<File> Files() const;
    // The files skipped with the skip command, in order.
    std::vector<std::string> Skipped() const;
    // The command byte of every whole request, in order (bad frames too).
    std::vector<uint8_t> Commands() const;
    std::vector<std::vector<uint8_t>> Requests() const { return m_peer->Requests(); }
    // Requests whose check byte was wrong.
    size_t BadFrames() const;
    // The identity reply the panel gives (first byte, 40 payload bytes, check byte).
    static std::vector<uint8_t> IdentityReply(const QdPanelSetup& setup);

private:
    struct State;
    std::shared_ptr<State> m_state;
    std::unique_ptr<PanelPeer> m_peer;
};

} // namespace testing_support
