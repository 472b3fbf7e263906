/*
 * Gathers the bytes read from the master in one buffer and offers it to the responder after each
 * read. When the responder claims the front of the buffer, that part moves to the list of requests
 * and the reply follows after its delay. The peer's thread does all this, and the mutex lets the
 * test copy both lists meanwhile.
 */
#include "peers/PanelPeer.h"

#include <poll.h>
#include <unistd.h>

namespace testing_support {

using namespace std::chrono_literals;

PeerResponder ScriptedResponder(std::vector<PeerStep> steps)
{
    // The position sits behind a shared pointer because the lambda's call operator is const and
    // std::function may copy it; all copies then advance through the same script.
    auto next = std::make_shared<size_t>(0);
    return [steps = std::move(steps), next](const std::vector<uint8_t>& pending) -> std::optional<PeerAnswer> {
        const size_t want = *next < steps.size() ? steps[*next].requestBytes : pending.size();
        if (pending.empty() || pending.size() < want)
            return std::nullopt;
        PeerAnswer answer;
        answer.consumed = want;
        if (*next < steps.size()) {
            answer.reply = steps[*next].reply;
            answer.delay = steps[*next].delay;
            ++*next;
        }
        return answer;
    };
}

// The thread is the last member declared, so the lock, the lists and the stop flag exist before
// Run starts.
PanelPeer::PanelPeer(PseudoTerminal& line, PeerResponder responder)
    : m_line(line), m_responder(std::move(responder)), m_thread([this] { Run(); })
{
}

PanelPeer::~PanelPeer()
{
    m_stop = true;
    m_thread.join();
}

std::vector<std::vector<uint8_t>> PanelPeer::Requests() const
{
    std::lock_guard lock(m_lock);
    return m_requests;
}

std::vector<uint8_t> PanelPeer::Pending() const
{
    std::lock_guard lock(m_lock);
    return m_pending;
}

bool PanelPeer::WaitForRequests(size_t count, std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Requests().size() < count) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Sleeps in slices of at most 5 ms, so the destructor need not wait out a long delay. False means
// the peer is stopping, and Run then drops the reply.
bool PanelPeer::Sleep(std::chrono::milliseconds d)
{
    const auto until = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < until) {
        if (m_stop)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(5ms, until - std::chrono::steady_clock::now()));
    }
    return !m_stop;
}

void PanelPeer::Run()
{
    while (!m_stop) {
        pollfd fd{m_line.Master(), POLLIN, 0};
        if (::poll(&fd, 1, 10) <= 0 || !(fd.revents & POLLIN))
            continue;
        uint8_t buf[4096];
        const ssize_t n = ::read(m_line.Master(), buf, sizeof buf);
        if (n <= 0)
            continue;
        std::vector<uint8_t> pending;
        {
            std::lock_guard lock(m_lock);
            m_pending.insert(m_pending.end(), buf, buf + n);
            pending = m_pending;
        }
        // One read can bring several requests: with scripted steps of 8 and 4 bytes, 12 pending
        // bytes are taken in two turns.
        while (auto answer = m_responder(pending)) {
            if (answer->consumed == 0 || answer->consumed > pending.size())
                break;
            {
                std::lock_guard lock(m_lock);
                m_requests.emplace_back(m_pending.begin(), m_pending.begin() + static_cast<long>(answer->consumed));
                m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(answer->consumed));
                pending = m_pending;
            }
            if (!answer->reply.empty() && Sleep(answer->delay))
                m_line.Send(answer->reply);
        }
    }
}

} // namespace testing_support
