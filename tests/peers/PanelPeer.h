// The panel's end of a link in tests: a thread that collects what the editor
// sends on a pseudo-terminal's master and, once its responder takes the
// bytes as a whole request, answers (at once or late) or stays silent.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "peers/PseudoTerminal.h"

namespace testing_support {

struct PeerAnswer {
    size_t consumed = 0;                    // bytes of the pending input that made the request
    std::vector<uint8_t> reply;             // empty: silent
    std::chrono::milliseconds delay{0};     // before the reply
};

// Given the bytes received and not yet taken, the answer to the request at
// their front; nullopt while that request is not whole yet.
using PeerResponder = std::function<std::optional<PeerAnswer>(const std::vector<uint8_t>& pending)>;

// One exchange of a scripted peer: a request of fixed length and its answer.
struct PeerStep {
    size_t requestBytes = 0;
    std::vector<uint8_t> reply;             // empty: silent
    std::chrono::milliseconds delay{0};
};
// Takes requests of the steps' lengths in order; past the last step, silent.
PeerResponder ScriptedResponder(std::vector<PeerStep> steps);

class PanelPeer {
public:
    // Starts the thread on `line`, which must outlive the peer.
    PanelPeer(PseudoTerminal& line, PeerResponder responder);
    ~PanelPeer();
    PanelPeer(const PanelPeer&) = delete;
    PanelPeer& operator=(const PanelPeer&) = delete;

    // Every whole request so far, in the order received.
    std::vector<std::vector<uint8_t>> Requests() const;
    // Waits until `count` requests have come; false when `limit` ran out first.
    bool WaitForRequests(size_t count, std::chrono::milliseconds limit) const;
    // Bytes received that no request took yet.
    std::vector<uint8_t> Pending() const;

private:
    void Run();
    bool Sleep(std::chrono::milliseconds d);

    PseudoTerminal& m_line;
    PeerResponder m_responder;
    mutable std::mutex m_lock;
    std::vector<std::vector<uint8_t>> m_requests;
    std::vector<uint8_t> m_pending;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace testing_support
