// CRunRequest: one request node of a port: a cyclic read of the port's read
// list, or a one-shot read or write of its queue. The port's lists and every
// requester that waits for the node share it (std::shared_ptr), so a node is
// freed only when nothing holds it any more. Its record, value and age are
// guarded by the port's record, value and count locks; its subscribers (the
// read blocks and units that point at it) by its own lock.
#pragma once

#include <mutex>
#include <vector>

#include "common/RequestRecord.h"
#include "common/RunValue.h"
#include "platform/Event.h"

class CRunPort;

// Display cycles a cyclic read lives without being asked for.
inline constexpr int kRequestLifeCycles = 2;

class CRunRequest {
public:
    CRunRequest(const RequestRecord& record, CRunPort& port);
    CRunRequest(const CRunRequest&) = delete;
    CRunRequest& operator=(const CRunRequest&) = delete;

    RequestRecord GetRecord() const;
    void SetRecord(const RequestRecord& record);
    void GetValue(CRunValue& out) const;
    // GetValue for a caller that holds the port's value lock already (a
    // subscriber that reads its pointer to the node under that lock).
    void GetValueLocked(CRunValue& out) const;
    void SetValue(const CRunValue& value);

    // Alive for two more display cycles.
    void Refresh();
    // One cycle less, down to 0.
    void Age();
    bool IsAlive() const;

    // Keeps `slot` (the subscriber's pointer to this node) once.
    void AddSubscriber(CRunRequest** slot);
    // Clears every subscriber's pointer to the node, under the value lock
    // that a subscriber holds while it uses the node.
    void DetachAll();

    CRunPort& GetPort() const { return m_port; }
    // Set when the port has served the node (or stopped).
    platform::Event& Completed() { return m_completed; }

private:
    RequestRecord m_record;
    CRunValue m_value;          // the value to write, or the last value read
    int m_nRefCount = kRequestLifeCycles;
    CRunPort& m_port;
    std::vector<CRunRequest**> m_subscribers;
    std::mutex m_lock;          // the subscribers
    platform::Event m_completed{platform::Event::Mode::ManualReset};
};
