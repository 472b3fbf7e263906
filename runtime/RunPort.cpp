/*
 * Carries requests to one port's device on a poll thread. Request answers from a listed cyclic
 * read, or lists or queues a node, and blocks for a one-shot read until the poll thread sets the
 * node's Completed event. The thread walks the cyclic reads and serves one queued request before
 * each; both go through Execute, which asks the executor and keeps the statistics in the run
 * data's registers. Run data and an executor have to be set before Start, as Execute fails without
 * them. When the thread ends, Shutdown empties both lists and releases the waiters.
 */
#include "runtime/RunPort.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/gui/Prompt.h"
#include "runtime/AtomicBit.h"
#include "runtime/DeviceObjects.h"
#include "runtime/OperateLog.h"
#include "runtime/RunData.h"
#include "runtime/RunDriverDevice.h"
#include "runtime/RunRequest.h"

namespace {

constexpr std::chrono::milliseconds kIdleSleep{10};
constexpr int kErrorBit = 15;      // PSB15: the last request failed

// The statistics words of a port: PSW60 on for port 1, PSW70 on for port 2.
constexpr int kDone = 0, kFailed = 1, kErrorsTwo = 2, kErrorsOne = 3, kFailedStation = 6;

// The failed station of port 2 is 70 + 6, so PSW76; any number other than 1 takes the words of
// port 2.
int StatsWord(int port, int word)
{
    return (port == 1 ? 60 : 70) + word;
}

// PSB50 for port 1, PSB51 for port 2.
int PortErrorBit(int port)
{
    return port == 1 ? 50 : 51;
}

// The cast makes the counter wrap from 65535 to 0.
void Increment(CRegister& psw, int word)
{
    psw.SetWord(word, static_cast<WORD>(psw.GetWord(word) + 1));
}

// The simulated device memory: one-shot reads and writes reach the port's
// objects; the cyclic reads of screens read nothing. An object the device
// lacks does not answer.
class SimulatedDevice : public RunDeviceExecutor {
public:
    explicit SimulatedDevice(CRunPort& port) : m_port(port) {}
    int Execute(const RequestRecord& r, const CRunValue& toWrite, CRunValue& read) override
    {
        // Answered before the object is looked up, so a cyclic read counts as a success even for
        // an object the device lacks.
        if (r.kind == kRequestCyclic)
            return kDone;
        CRunSimObject* object = m_port.FindSimObject(r.object);
        if (!object)
            return kErrorTwo;
        // A write whose value is empty leaves the object alone and still answers kDone.
        if (r.kind == kRequestRead)
            object->Read(r.access, r.count, r.reg, r.bit, read);
        else if (r.kind == kRequestWrite && toWrite.GetKind() != kValueEmpty)
            object->Write(r.access, r.count, r.reg, r.bit, toWrite);
        return kDone;
    }

private:
    CRunPort& m_port;
};

} // namespace

CRunPort::CRunPort(int number, uint16_t deviceType)
    : m_sleep([](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }), m_nNumber(number),
      m_wDeviceType(deviceType)
{
}

CRunPort::~CRunPort()
{
    // The flag has to be set before the join, or the thread would go on polling. Stopping is
    // tested between requests, so the join can last through all attempts of the request under way.
    m_bQuit = true;
    Wait();
}

// ---- The device ------------------------------------------------------------------------

bool CRunPort::Open(int runMode)
{
    if (runMode != 0)
        return OpenDriver();
    // Set before the ini is looked up: when there is no ini the port still has this executor, and
    // one-shot requests for unknown objects answer kErrorTwo.
    m_executor = std::make_unique<SimulatedDevice>(*this);
    const std::string ini = SimulatedDeviceIni(m_wDeviceType);
    if (ini.empty())
        return false;
    LoadSimObjects(ini);
    return true;
}

namespace {

// The rules block as the drivers take it: u32 length, then the bytes.
std::vector<uint8_t> RulesForDriver(const std::vector<uint8_t>& rules)
{
    // The length goes low byte first: 300 bytes of rules start with 2C 01 00 00.
    std::vector<uint8_t> block(4);
    const uint32_t length = static_cast<uint32_t>(rules.size());
    for (int i = 0; i < 4; ++i)
        block[static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
    block.insert(block.end(), rules.begin(), rules.end());
    return block;
}

} // namespace

bool CRunPort::OpenDriver()
{
    const std::string name = platform::ReadIniString(platform::JoinPath(DeviceFolder(), "Device.ini"), "DllFileName",
                                                     "Device" + std::to_string(m_wDeviceType));
    std::string why = "the run has no driver list";
    // Without run data the text in `why` stays as set above and reaches the log; a driver
    // therefore also proves that m_pData is not null below.
    const auto driver = m_pData ? m_pData->Drivers().Load(name, why) : std::nullopt;
    if (!driver) {
        const std::string line = "Can not Load " + name;
        WriteOperateLog(line + " (" + why + ")");
        platform::gui::MessageBox(line);
        return false;
    }
    void* rules = nullptr;
    // The rules are indexed from 0 while ports count from 1.
    if (const std::vector<uint8_t>* block = m_pData->GetCommRules(m_nNumber - 1)) {
        const std::vector<uint8_t> bytes = RulesForDriver(*block);
        rules = driver->initComRules(bytes.data());
    } else {
        rules = driver->initComRules(nullptr);
    }
    auto device = std::make_unique<RunDriverDevice>(*driver, rules, m_pData->Drivers(), *this);
    if (const PortSettings* settings = m_pData->GetPortSettings(m_nNumber))
        device->SerialPort().Open(settings->comNumber, settings->baud, settings->dataBits, settings->parity,
                                  settings->stopBits);
    m_executor = std::move(device);
    return true;
}

int CRunPort::DecodeReadBlock(const RequestRecord& record, CRunValue& result, CRunReadBlock* block, int field)
{
    if (!m_executor) {
        result.Empty();
        return 0;
    }
    return m_executor->Decode(record, result, block, field);
}

void CRunPort::LoadSimObjects(const std::string& path)
{
    m_simObjects = ::LoadSimObjects(path);
}

CRunSimObject* CRunPort::FindSimObject(int objectId) const
{
    for (const auto& object : m_simObjects)
        if (object->m_nObjectID == objectId)
            return object.get();
    return nullptr;
}

void CRunPort::SetExecutor(std::unique_ptr<RunDeviceExecutor> executor)
{
    // The poll thread uses m_executor without a lock, so it may be replaced only while that thread
    // is not running.
    m_executor = std::move(executor);
}

// ---- Requests ---------------------------------------------------------------------------

CRunPort::Node CRunPort::FindIn(const std::list<Node>& list, const RequestRecord& record) const
{
    // Takes no lock itself: the caller holds the list lock, which is not recursive. The shared
    // pointer returned keeps the node alive even if it leaves the list afterwards.
    for (const Node& node : list)
        if (RequestsMatch(node->GetRecord(), record))
            return node;
    return nullptr;
}

namespace {

// Points the requester at the node and lists it there (the port's list lock held).
void Subscribe(CRunRequest& node, CRunRequest** subscriber, std::mutex& valueLock)
{
    if (!subscriber)
        return;
    {
        const std::lock_guard lock(valueLock);
        *subscriber = &node;
    }
    node.AddSubscriber(subscriber);
}

} // namespace

BOOL CRunPort::Request(const RequestRecord& record, CRunValue* value, CRunRequest** subscriber)
{
    if (record.kind != kRequestCyclic && record.kind != kRequestRead && record.kind != kRequestWrite)
        return FALSE;
    Node node;
    {
        const std::lock_guard lock(m_listLock);
        // A write has to reach the device, so it never ends at a cyclic read. A one-shot read that
        // matches one returns TRUE at once, even if that node has not been polled yet.
        if (record.kind != kRequestWrite) {
            if (Node listed = FindIn(m_reads, record)) {
                listed->Refresh();
                if (value)
                    listed->GetValue(*value);
                Subscribe(*listed, subscriber, m_valueLock);
                return TRUE;
            }
        }
        if (record.kind == kRequestCyclic) {
            // Listed whether or not the poll thread runs; a read asked for before Start waits here
            // for the first pass.
            node = std::make_shared<CRunRequest>(record, *this);
            m_reads.push_back(node);
            Subscribe(*node, subscriber, m_valueLock);
            return TRUE;
        }
        // With no thread to set Completed, the wait below would never end. Shutdown sets the flag
        // under this same lock, so a read is either refused here or already in the queue that
        // Shutdown releases.
        if (record.kind == kRequestRead && m_bStopped) {
            if (value)
                value->Empty();
            return FALSE;
        }
        node = FindIn(m_queue, record);
        if (!node) {
            node = std::make_shared<CRunRequest>(record, *this);
            m_queue.push_back(node);
        }
        // Set while the list lock is held, so that ServeOne cannot take a new node off the queue
        // before it has its value. A replaced value keeps the queue place of the earlier write.
        if (record.kind == kRequestWrite)
            node->SetValue(value ? *value : CRunValue());
        Subscribe(*node, subscriber, m_valueLock);
        if (record.kind == kRequestWrite)
            return TRUE;
    }
    // Waited for outside the list lock, which the poll thread needs to serve the node. The local
    // shared pointer keeps the node alive meanwhile.
    node->Completed().Wait();
    CRunValue read;
    node->GetValue(read);
    if (value)
        value->Copy(read);
    return read.GetKind() != kValueEmpty;
}

void CRunPort::AgeReads()
{
    // Nothing is unlisted here; the poll thread drops nodes that are no longer alive as it passes
    // them.
    const std::lock_guard lock(m_listLock);
    for (const Node& node : m_reads)
        node->Age();
}

int CRunPort::GetStation() const
{
    const PortSettings* settings = m_pData ? m_pData->GetPortSettings(m_nNumber) : nullptr;
    return settings ? settings->station : 0;
}

size_t CRunPort::CyclicCount() const
{
    const std::lock_guard lock(m_listLock);
    return m_reads.size();
}

size_t CRunPort::QueuedCount() const
{
    const std::lock_guard lock(m_listLock);
    return m_queue.size();
}

// ---- Carrying a request out -----------------------------------------------------------------

BOOL CRunPort::Execute(CRunRequest& node)
{
    // Record and value are copied first, so the device call works on copies and needs no lock
    // while other threads use the node.
    const RequestRecord record = node.GetRecord();
    CRunValue toWrite;
    node.GetValue(toWrite);
    CRunValue read;
    const PortSettings* settings = m_pData ? m_pData->GetPortSettings(m_nNumber) : nullptr;
    // Fails without a delay and without touching the statistics. Settings that are found also
    // prove that m_pData is not null for the code below.
    if (!settings || settings->attempts <= 0 || !m_executor)
        return FALSE;
    CRegister& psw = m_pData->Psw();
    for (int attempt = 0; attempt < settings->attempts; ++attempt) {
        // The delay comes before the first attempt too: three failed attempts with a delay of 20
        // wait 60 ms in all.
        m_sleep(std::chrono::milliseconds(settings->delay));
        // Drops what a failed attempt may have left, so that only the successful attempt's data is
        // stored. When all fail, the node keeps its earlier value.
        read.Empty();
        const int result = m_executor->Execute(record, toWrite, read);
        if (result == RunDeviceExecutor::kDone) {
            node.SetValue(read);
            CountSuccess();
            return TRUE;
        }
        // Errors count per attempt, the failure once per request: three kErrorTwo answers on port
        // 1 add 3 to PSW62 and 1 to PSW61.
        if (result == RunDeviceExecutor::kErrorOne)
            Increment(psw, StatsWord(m_nNumber, kErrorsOne));
        else if (result == RunDeviceExecutor::kErrorTwo)
            Increment(psw, StatsWord(m_nNumber, kErrorsTwo));
    }
    CountFailure(record);
    return FALSE;
}

void CRunPort::CountFailure(const RequestRecord& record)
{
    CRegister& psb = m_pData->Psb();
    CRegister& psw = m_pData->Psw();
    psb.SetBit(kErrorBit, 1);
    psw.SetWord(StatsWord(m_nNumber, kFailedStation), static_cast<WORD>(record.station));
    Increment(psw, StatsWord(m_nNumber, kFailed));
    psb.SetBit(PortErrorBit(m_nNumber), 1);
}

void CRunPort::CountSuccess()
{
    CRegister& psb = m_pData->Psb();
    // PSB15 is common to both ports and shows the latest result of either; the bit from
    // PortErrorBit belongs to this port alone.
    psb.SetBit(kErrorBit, 0);
    Increment(m_pData->Psw(), StatsWord(m_nNumber, kDone));
    psb.SetBit(PortErrorBit(m_nNumber), 0);
}

// ---- The poll thread ------------------------------------------------------------------------

void CRunPort::Start(const std::atomic<int>* stop)
{
    // A thread that has ended but was not joined still counts here, so a restart needs Wait or a
    // successful WaitFor first.
    if (m_thread.joinable())
        return;
    m_pStop = stop;
    {
        const std::lock_guard lock(m_listLock);
        m_bStopped = false;
    }
    // Each run gets a new event, and the thread holds its own share of it, so its Set does not
    // depend on the member.
    m_ended = std::make_shared<platform::Event>(platform::Event::Mode::ManualReset);
    m_thread = std::thread([this, ended = m_ended] {
        Run();
        ended->Set();
    });
}

void CRunPort::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool CRunPort::WaitFor(std::chrono::milliseconds limit)
{
    if (!m_thread.joinable())
        return true;
    // The event is set after Run returns, so the join that follows is short.
    if (!m_ended->WaitFor(limit))
        return false;
    m_thread.join();
    return true;
}

bool CRunPort::Stopping() const
{
    return m_bQuit || (m_pStop && m_pStop->load() != 0);
}

void CRunPort::Run()
{
    while (!Stopping()) {
        bool empty = false;
        {
            const std::lock_guard lock(m_listLock);
            empty = m_reads.empty();
        }
        // With no cyclic reads, one request is served per round with a 10 ms sleep between, so
        // five queued writes take at least 40 ms.
        if (empty) {
            ServeOne();
            std::this_thread::sleep_for(kIdleSleep);
            continue;
        }
        bool allDone = true;
        std::unique_lock lock(m_listLock);
        // The iterator outlives the unlocked stretch because other threads only append, which
        // leaves std::list iterators valid, and nodes are erased on this thread alone.
        for (auto it = m_reads.begin(); it != m_reads.end() && !Stopping();) {
            const Node node = *it;
            lock.unlock();
            // Serving one queued request per cyclic read keeps a write from waiting for a whole
            // pass over a long list.
            ServeOne();
            if (node->IsAlive()) {
                allDone = Execute(*node) && allDone;
                node->Completed().Set();
            }
            lock.lock();
            // Tested again under the list lock: a requester may have refreshed the node during the
            // device call, and Request refreshes under this lock, so a node it has just found is
            // not erased.
            if (node->IsAlive()) {
                ++it;
            } else {
                node->DetachAll();
                it = m_reads.erase(it);
            }
        }
        lock.unlock();
        // Nodes skipped as no longer alive and queued requests that failed do not count against
        // the pass.
        if (allDone && m_pData && !GetBitAtomic(m_pData->Psb(), kPrintReadyBit))
            m_bReadPassLatched = true;
    }
    Shutdown();
}

// The head of the queue is taken off before it is carried out, so that a
// write asked for meanwhile is queued anew and not lost with this one; a read
// then joins the cyclic reads, a write is dropped.
void CRunPort::ServeOne()
{
    Node node;
    {
        const std::lock_guard lock(m_listLock);
        if (m_queue.empty())
            return;
        node = m_queue.front();
        m_queue.pop_front();
    }
    const bool write = node->GetRecord().kind == kRequestWrite;
    Execute(*node);
    if (write) {
        node->DetachAll();
    } else {
        // Listed before its requester goes on, which may ask for it again.
        const std::lock_guard lock(m_listLock);
        // Refreshed so that the next pass does not drop it for its age before its requester asks
        // again.
        node->Refresh();
        m_reads.push_back(node);
    }
    node->Completed().Set();
}

// Every waiter is released without a value, every subscriber let go; the
// nodes are freed once no waiter holds them.
void CRunPort::Shutdown()
{
    // Swapped into local lists so that the nodes are detached and their waiters woken without the
    // list lock.
    std::list<Node> reads, queue;
    {
        const std::lock_guard lock(m_listLock);
        m_bStopped = true;
        reads.swap(m_reads);
        queue.swap(m_queue);
    }
    for (std::list<Node>* list : {&reads, &queue})
        for (const Node& node : *list) {
            // Detached before the event is set, so a woken requester finds its subscription
            // already ended.
            node->DetachAll();
            node->Completed().Set();
        }
}
