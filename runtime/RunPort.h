// CRunPort: one of the runtime's two ports, the download port (1) and the
// PLC port (2), with the device type the run data names for it. Its poll
// thread serves a list of cyclic reads (the read blocks of the screen on
// display and the reads units asked for) and a queue of one-shot reads and
// writes; each request is carried out by the port's executor: the simulated
// device memory off-line, the device's driver on-line.
//
// Locks: the list lock guards both lists' links, the record, value and count
// locks every node's record, value and age; no lock is held while the device
// is asked. Nodes are shared (std::shared_ptr) between the lists and the
// requesters that wait for them, so none is freed while one is waited for.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/RequestRecord.h"
#include "platform/Event.h"
#include "common/RunValue.h"
#include "runtime/RunDeviceExecutor.h"
#include "runtime/RunSimObject.h"

class CRunData;
class CRunRequest;

class CRunPort {
public:
    using Sleep = std::function<void(std::chrono::milliseconds)>;

    CRunPort(int number, uint16_t deviceType);
    // Stops the poll thread and waits for it.
    virtual ~CRunPort();
    CRunPort(const CRunPort&) = delete;
    CRunPort& operator=(const CRunPort&) = delete;

    int GetNumber() const { return m_nNumber; }
    uint16_t GetDeviceType() const { return m_wDeviceType; }
    // The run data whose settings and registers the port uses (CRunData::AddPort sets it).
    void SetRunData(CRunData* data) { m_pData = data; }

    // Run mode 0: the simulated device of the port's type, Device/<TypeName>.ini
    // of the program folder (Device/Device.ini [TypeName] Device<type>; a name
    // that is not a bare file name is refused). Any other mode: the driver
    // library Device/Device.ini [DllFileName] Device<type> of the run data's
    // drivers, given the port's rules block, over a serial port opened with
    // the port's settings. A name that is refused or a library that does not
    // load or lacks an entry is logged, then shown as "Can not Load <name>",
    // and the port stays without a device: its requests fail without a call.
    // False when the port has no device.
    bool Open(int runMode);
    // Decodes one value of a screen's read block through the device (the
    // driver's _SetReadResut@20); without a decoder the value is emptied.
    int DecodeReadBlock(const RequestRecord& record, CRunValue& result, CRunReadBlock* block, int field);
    // The objects of the device ini at `path`, in place of the port's.
    void LoadSimObjects(const std::string& path);
    // The first object of that id; none without one.
    CRunSimObject* FindSimObject(int objectId) const;
    void SetExecutor(std::unique_ptr<RunDeviceExecutor> executor);
    // What waits the port's delay before an attempt (the real sleep by default).
    void SetSleep(Sleep sleep) { m_sleep = std::move(sleep); }

    // Starts the poll thread; it runs until `*stop` is non-zero.
    void Start(const std::atomic<int>* stop);
    // Waits for the poll thread to end.
    void Wait();
    // The same for at most `limit`; false when the thread still runs then
    // (it is left running and joined by Wait or the destructor).
    bool WaitFor(std::chrono::milliseconds limit);
    bool IsRunning() const { return m_thread.joinable(); }

    // A request of a screen or a unit. `value` carries the value to write
    // (kind 3) and gets the last value read; `subscriber` is the requester's
    // pointer to the node, set and kept up by the port. Kind 1: a matching
    // cyclic read is refreshed and answers its value, else a new one is
    // listed (no value yet). Kind 2: a matching cyclic read answers at once;
    // else the read is queued (or joins a matching queued one) and the caller
    // waits until it is served, or the port stops (no value then). Kind 3: the
    // value is queued, or replaces that of a matching queued write. FALSE for
    // another kind, and for a kind 2 that got no value.
    BOOL Request(const RequestRecord& record, CRunValue* value, CRunRequest** subscriber);
    // One display cycle less for every cyclic read.
    void AgeReads();
    // The station of the port's settings.
    int GetStation() const;
    // Carries out a node: up to the settings' attempts, each after the delay,
    // with the statistics in PSW and PSB. TRUE on success.
    BOOL Execute(CRunRequest& node);

    // Set by the poll thread after a pass in which every cyclic read
    // succeeded while PSB16 was clear; print mode clears it.
    std::atomic<bool> m_bReadPassLatched{false};

    std::mutex& ListLock() const { return m_listLock; }
    std::mutex& RecordLock() const { return m_recordLock; }
    std::mutex& ValueLock() const { return m_valueLock; }
    std::mutex& CountLock() const { return m_countLock; }

    // For tests: the nodes of both lists.
    size_t CyclicCount() const;
    size_t QueuedCount() const;

private:
    using Node = std::shared_ptr<CRunRequest>;

    bool OpenDriver();
    void Run();
    bool Stopping() const;
    // Serves the head of the queue, if any.
    void ServeOne();
    void Shutdown();
    Node FindIn(const std::list<Node>& list, const RequestRecord& record) const;
    void CountFailure(const RequestRecord& record);
    void CountSuccess();

    std::list<Node> m_reads;  // cyclic reads
    std::list<Node> m_queue;  // writes and one-shot reads
    const std::atomic<int>* m_pStop = nullptr;
    std::atomic<bool> m_bQuit{false};
    bool m_bStopped = true;   // under the list lock: no poll thread serves the queue
    std::thread m_thread;
    std::shared_ptr<platform::Event> m_ended; // set when the poll thread leaves Run
    std::unique_ptr<RunDeviceExecutor> m_executor;
    std::vector<std::unique_ptr<CRunSimObject>> m_simObjects;
    Sleep m_sleep;
    mutable std::mutex m_listLock;
    mutable std::mutex m_recordLock;
    mutable std::mutex m_valueLock;
    mutable std::mutex m_countLock;
    CRunData* m_pData = nullptr;
    int m_nNumber;
    uint16_t m_wDeviceType;
};
