// The port engine: the matching of requests, cyclic reads shared and aged
// out, writes merged, one-shot reads served and kept, the attempts and their
// statistics with a scripted device, the simulated device's missing object,
// and a stop that releases a waiting reader.
#include "runtime/RunPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "RunDataSupport.h"
#include "RunPayload.h"
#include "ScriptedDevice.h"
#include "common/SysParamLayout.h"
#include "platform/Event.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "runtime/RunRequest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// SetUp writes these three into both port groups of the run data, and the tests compare against
// them: GetStation gives 4, and a request that fails all three attempts records the delays 7, 7,
// 7.
constexpr uint16_t kStation = 4;
constexpr uint16_t kDelayMs = 7;
constexpr uint16_t kAttempts = 3;

// The station is fixed at 1, apart from the port's own station 4, so a test that needs another one
// sets the field afterwards. The tests pass the kind as a number: 1 is a cyclic read, 2 a one-shot
// read, 3 a write.
RequestRecord Record(int kind, int reg, int bit = 0, int count = 0, int access = kAccessWord, int object = 1)
{
    RequestRecord r;
    r.kind = kind;
    r.station = 1;
    r.object = object;
    r.access = access;
    r.reg = reg;
    r.bit = bit;
    r.count = count;
    return r;
}

// Run data with PSB, PSW and both port groups (station 4, delay 7 ms, three
// attempts), port 1 and port 2 on scripted devices, the delays recorded.
class RunPortTest : public testing::Test {
protected:
    void SetUp() override
    {
        // File lookups under the program folder go to the temporary folder from here on, which is
        // where the simulated-device test puts its ini files.
        platform::SetProgramDirForTesting(folder.path());
        UsePanelOfForm(data, records::RecordForm::Of(16, 8));
        for (int number : {1, 2}) {
            auto port = std::make_unique<CRunPort>(number, 1);
            // The port takes ownership through the unique_ptr two lines down; the array keeps a
            // plain pointer for scripting the device, valid only as long as the port keeps its
            // executor.
            devices[number - 1] = new ScriptedDevice;
            port->SetExecutor(std::unique_ptr<RunDeviceExecutor>(devices[number - 1]));
            // Records the delay instead of waiting. The lock is there because a started port
            // sleeps on its poll thread, and both ports append to the same list.
            port->SetSleep([this](std::chrono::milliseconds ms) {
                std::lock_guard lock(sleepLock);
                sleeps.push_back(static_cast<int>(ms.count()));
            });
            data.AddPort(std::move(port));
        }
        RunPayload p;
        p.Block32(sysparam::kPsbSize, 128);
        p.Block32(sysparam::kPswSize, 128);
        for (size_t group : {sysparam::kDownloadPort, sysparam::kPlcPort}) {
            p.Block16(group + sysparam::kPortStation, kStation);
            p.Block16(group + sysparam::kPortWait, kDelayMs);
            p.Block16(group + sysparam::kPortRetries, kAttempts);
        }
        std::string why;
        ASSERT_TRUE(data.Load(p.Build(), why)) << why;
    }
    // The threads must end here and not in the destructor: members are destroyed in reverse order,
    // so stop, sleeps and subscribers would go before data and its ports while a poll thread still
    // used them.
    void TearDown() override
    {
        // Raised before the devices are released, so that a poll thread coming out of a held call
        // already finds the stop.
        stop = 1;
        for (ScriptedDevice* d : devices)
            d->released.Set();
        data.WaitPorts();
        platform::SetProgramDirForTesting("");
    }

    // Dereferences the result of FindPort, so only 1 and 2, the numbers added in SetUp, may be
    // passed.
    CRunPort& Port(int number) { return *data.FindPort(number); }
    ScriptedDevice& Device(int number) { return *devices[number - 1]; }

    testing_support::TempFolder folder;
    CRunData data;
    ScriptedDevice* devices[2] = {};
    std::mutex sleepLock;
    std::vector<int> sleeps;
    // Handed to the ports by address in Start; a test that raises it itself ends every port
    // started with it.
    std::atomic<int> stop{0};
    // The pointers of requesters that a running port keeps up: they outlive
    // the poll threads, which let them go when they stop in TearDown.
    CRunRequest* subscribers[2] = {};
};

TEST(RequestRecords, MatchByKindAndAddress)
{
    struct Case {
        const char* name;
        RequestRecord a, b;
        bool match;
    };
    // Record has no station parameter, so the one case with a differing station is built by hand.
    RequestRecord otherStation = Record(kRequestCyclic, 10, 0, 4, kAccessBlock);
    otherStation.station = 2;
    // The cases pin down which fields count for which kind. A cyclic read compares the second
    // field and the count as well as the address. A one-shot word read ignores the count, so 1 and
    // 5 match, while a one-shot block read with the same counts does not.
    const Case cases[] = {
        {"cyclic, same block", Record(1, 10, 0, 4, kAccessBlock), Record(1, 10, 0, 4, kAccessBlock), true},
        {"cyclic, other second field", Record(1, 10, 0, 4, kAccessBlock), Record(1, 10, 1, 4, kAccessBlock), false},
        {"cyclic, other count", Record(1, 10, 0, 4, kAccessBlock), Record(1, 10, 0, 6, kAccessBlock), false},
        {"cyclic, other station", Record(1, 10, 0, 4, kAccessBlock), otherStation, false},
        {"cyclic, other object", Record(1, 10, 0, 4, kAccessBlock), Record(1, 10, 0, 4, kAccessBlock, 2), false},
        {"cyclic and one-shot", Record(1, 10), Record(2, 10), false},
        {"read, other bit", Record(2, 10, 1, 0, kAccessBit), Record(2, 10, 2, 0, kAccessBit), false},
        {"read, word, other count", Record(2, 10, 0, 1), Record(2, 10, 0, 5), true},
        {"read, block, other count", Record(2, 10, 0, 1, kAccessBlock), Record(2, 10, 0, 5, kAccessBlock), false},
        {"write, other register", Record(3, 10), Record(3, 11), false},
        {"write, same word", Record(3, 10), Record(3, 10), true},
        {"write, other access", Record(3, 10), Record(3, 10, 0, 0, kAccessDWord), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequestsMatch(c.a, c.b), c.match) << c.name;
}

// The port is not started, so no poll thread alters the list during the test. Four requests leave
// three nodes: a and b are equal, c differs in the second field (3 for 0) and d in the count (8
// for 4).
TEST_F(RunPortTest, CyclicReadsOfOneBlockShareANode)
{
    CRunPort& port = Port(2);
    CRunRequest* a = nullptr;
    CRunRequest* b = nullptr;
    CRunRequest* c = nullptr;
    CRunRequest* d = nullptr;
    CRunValue v;
    EXPECT_TRUE(port.Request(Record(1, 10, 0, 4, kAccessBlock), &v, &a));
    EXPECT_EQ(v.GetKind(), kValueEmpty) << "a new read has no value yet";
    EXPECT_TRUE(port.Request(Record(1, 10, 0, 4, kAccessBlock), &v, &b));
    EXPECT_TRUE(port.Request(Record(1, 10, 3, 4, kAccessBlock), &v, &c));
    EXPECT_TRUE(port.Request(Record(1, 10, 0, 8, kAccessBlock), &v, &d));
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
    EXPECT_EQ(port.CyclicCount(), 3u);
    EXPECT_FALSE(port.Request(Record(4, 10), &v, nullptr)) << "no such kind";
}

// All three writes are queued before Start, so the merging is seen with nothing carried out in
// between. The 9 replaces the 5 in the node already queued for register 10 and keeps its place,
// hence the order 9, 3.
TEST_F(RunPortTest, AWriteQueuedTwiceIsCarriedOutOnceWithTheNewerValue)
{
    CRunPort& port = Port(2);
    CRunValue v;
    v.SetWord(5);
    EXPECT_TRUE(port.Request(Record(3, 10), &v, nullptr));
    v.SetWord(9);
    EXPECT_TRUE(port.Request(Record(3, 10), &v, nullptr));
    v.SetWord(3);
    EXPECT_TRUE(port.Request(Record(3, 11), &v, nullptr));
    EXPECT_EQ(port.QueuedCount(), 2u);
    port.Start(&stop);
    ASSERT_TRUE(Eventually([&] { return Device(2).Calls() >= 2; }));
    // The list of written values is read only once the queue is empty too, since the poll thread
    // works alongside the test.
    ASSERT_TRUE(Eventually([&] { return port.QueuedCount() == 0; }));
    EXPECT_EQ(Device(2).written, (std::vector<DWORD>{9, 3}));
    EXPECT_EQ(port.CyclicCount(), 0u) << "a write is dropped once carried out";
}

TEST_F(RunPortTest, AServedReadJoinsTheCyclicListAndAnswersTheNextAtOnce)
{
    CRunPort& port = Port(2);
    port.Start(&stop);
    CRunValue v;
    // A reference to the fixture's pointer: the port is given the address of a member that
    // outlives the poll thread, where a local would be gone before TearDown stops it.
    CRunRequest*& node = subscribers[0];
    EXPECT_TRUE(port.Request(Record(2, 10), &v, &node));
    EXPECT_EQ(v.GetWord(), 42);
    EXPECT_EQ(port.CyclicCount(), 1u);
    ASSERT_TRUE(node);
    Device(2).answer = 43;
    Device(2).hold = true; // the device answers nothing more
    CRunValue again;
    CRunRequest*& second = subscribers[1];
    EXPECT_TRUE(port.Request(Record(2, 10), &again, &second));
    EXPECT_EQ(again.GetWord(), 42) << "from the listed read, without asking the device";
    EXPECT_EQ(second, node);
}

// Each AgeReads stands for one cycle. Register 10 is asked for again after each, so its age starts
// over; register 20 is not, and after the second cycle its node goes. The removal is waited for
// because the port is running.
TEST_F(RunPortTest, ACyclicReadNotAskedForTwoCyclesIsFreedAndLetGo)
{
    CRunPort& port = Port(2);
    CRunRequest*& kept = subscribers[0];
    CRunRequest*& dropped = subscribers[1];
    CRunValue v;
    port.Request(Record(1, 10, 0, 2, kAccessBlock), &v, &kept);
    port.Request(Record(1, 20, 0, 2, kAccessBlock), &v, &dropped);
    port.Start(&stop);
    for (int cycle = 0; cycle < 2; ++cycle) {
        port.AgeReads();
        port.Request(Record(1, 10, 0, 2, kAccessBlock), &v, &kept); // the screen still shows this one
    }
    ASSERT_TRUE(Eventually([&] { return port.CyclicCount() == 1; }));
    {
        // A running port writes to the requesters' pointers when it frees a node, so they are read
        // under its value lock.
        std::lock_guard lock(port.ValueLock());
        EXPECT_EQ(dropped, nullptr);
        EXPECT_NE(kept, nullptr);
    }
    // The poll thread lets `kept` go when it stops, while `kept` still exists.
    stop = 1;
    port.Wait();
}

// Port 1 counts in the words from 60 and reports in bit 50, port 2 in the words from 70 and bit
// 51; bit 15 is raised for either.
struct AttemptCase {
    int port;
    int psw; // the first statistics word
    int portBit;
};

// Execute is called directly on ports that were not started, so attempts run on the test's own
// thread and sleeps can be read without its lock.
TEST_F(RunPortTest, AttemptsAndTheirStatistics)
{
    for (const AttemptCase c : {AttemptCase{1, 60, 50}, AttemptCase{2, 70, 51}}) {
        SCOPED_TRACE(c.port);
        CRunPort& port = Port(c.port);
        CRegister& psw = data.Psw();
        CRegister& psb = data.Psb();
        // Drops the delays left by the previous port's round, which would otherwise be counted
        // with this one's.
        sleeps.clear();
        RequestRecord record = Record(2, 10);
        record.station = 9;
        CRunRequest node(record, port);
        // One result is used up per attempt. The codes 2, 1, 2 fill all three attempts: word +2
        // rises to 2, word +3 to 1, and the request as a whole counts as one failure in word +1.
        Device(c.port).results = {2, 1, 2};
        EXPECT_FALSE(port.Execute(node));
        EXPECT_EQ(psw.GetWord(c.psw + 2), 2) << "error kind 2";
        EXPECT_EQ(psw.GetWord(c.psw + 3), 1) << "error kind 1";
        EXPECT_EQ(psw.GetWord(c.psw + 1), 1) << "failed requests";
        EXPECT_EQ(psw.GetWord(c.psw + 6), 9) << "the station that failed";
        EXPECT_EQ(psw.GetWord(c.psw), 0);
        EXPECT_EQ(psb.GetBit(15), 1);
        EXPECT_EQ(psb.GetBit(c.portBit), 1);
        EXPECT_EQ(sleeps, (std::vector<int>{kDelayMs, kDelayMs, kDelayMs}));

        // Only the first attempt fails; with the script used up, the next one succeeds. The error
        // still counts, taking word +3 from 1 to 2, but the failed requests stay at 1 and both
        // error bits are cleared.
        Device(c.port).results = {1};
        EXPECT_TRUE(port.Execute(node));
        CRunValue v;
        node.GetValue(v);
        EXPECT_EQ(v.GetWord(), 42);
        EXPECT_EQ(psw.GetWord(c.psw), 1) << "done requests";
        EXPECT_EQ(psw.GetWord(c.psw + 3), 2);
        EXPECT_EQ(psw.GetWord(c.psw + 1), 1);
        EXPECT_EQ(psb.GetBit(15), 0);
        EXPECT_EQ(psb.GetBit(c.portBit), 0);
        EXPECT_EQ(port.GetStation(), kStation);
    }
    CRunPort bare(2, 1);
    CRunRequest node(Record(2, 10), bare);
    EXPECT_FALSE(bare.Execute(node)) << "a port without run data allows no attempt";
}

// The ini files have to be in place before Open. The local port is not among the ports of data,
// but SetRunData gives it the same settings and registers, so its failures show in the words from
// 70.
TEST_F(RunPortTest, ASimulatedDeviceWithoutTheObjectFailsLikeOneThatDoesNotAnswer)
{
    fs::create_directories(folder / "Device");
    for (const char* name : {"Device.ini", "Simulator.ini"})
        fs::copy_file(fs::path(VELT_SOURCE_DIR) / "catalogue/Device" / name, fs::path(folder / "Device") / name);
    CRunPort port(2, 1);
    port.SetRunData(&data);
    port.SetSleep([](std::chrono::milliseconds) {});
    ASSERT_TRUE(port.Open(0));
    CRegister& psw = data.Psw();
    // Object 9 is the one the simulated device lacks. Each of the three attempts counts as error
    // kind 2, so word 72 is 3 while word 71 counts a single failed request.
    CRunRequest missing(Record(2, 10, 0, 0, kAccessWord, 9), port);
    EXPECT_FALSE(port.Execute(missing));
    EXPECT_EQ(psw.GetWord(72), kAttempts);
    EXPECT_EQ(psw.GetWord(71), 1);
    EXPECT_EQ(psw.GetWord(70), 0);
    EXPECT_EQ(data.Psb().GetBit(15), 1);
    EXPECT_EQ(data.Psb().GetBit(51), 1);

    CRunRequest write(Record(3, 10), port);
    CRunValue v;
    v.SetWord(0x1234);
    // A write takes its value from the node, so it is set before Execute. The 0x1234 is then
    // checked twice, in the simulated memory itself and through a read request.
    write.SetValue(v);
    EXPECT_TRUE(port.Execute(write));
    EXPECT_EQ(port.FindSimObject(1)->m_pMemory->GetWord(10), 0x1234);
    CRunRequest read(Record(2, 10), port);
    EXPECT_TRUE(port.Execute(read));
    read.GetValue(v);
    EXPECT_EQ(v.GetWord(), 0x1234);
    // The same missing object 9 as above, this time in a cyclic read, which succeeds and leaves
    // the error bit clear.
    CRunRequest cyclic(Record(1, 10, 0, 2, kAccessBlock, 9), port);
    EXPECT_TRUE(port.Execute(cyclic)) << "screen reads read nothing off-line";
    EXPECT_EQ(data.Psb().GetBit(51), 0);
}

TEST_F(RunPortTest, AStopReleasesAReaderThatWaits)
{
    CRunPort& port = Port(2);
    CRunValue v;
    CRunRequest* listed = nullptr;
    port.Request(Record(1, 10, 0, 2, kAccessBlock), &v, &listed);
    // Set before Start, so that the very first device call, the one for the listed read, is
    // already held.
    Device(2).hold = true;
    port.Start(&stop);
    // The poll thread is held in the device with the listed read.
    ASSERT_TRUE(Eventually([&] { return Device(2).entered.load() == 1; }));
    CRunRequest* waiting = nullptr;
    auto reader = std::async(std::launch::async, [&] {
        CRunValue got;
        // A value to begin with, so that the empty kind at the end shows that the failed request
        // cleared it.
        got.SetWord(1);
        const BOOL ok = port.Request(Record(2, 30), &got, &waiting);
        return std::make_pair(ok, got.GetKind());
    });
    // An EXPECT and not an ASSERT: leaving the test here would destroy the future, which waits for
    // the reader, before anything had raised the stop.
    EXPECT_TRUE(Eventually([&] { return port.QueuedCount() == 1; }));
    stop = 1;
    Device(2).released.Set();
    ASSERT_EQ(reader.wait_for(3s), std::future_status::ready) << "the reader is released";
    const auto [ok, kind] = reader.get();
    EXPECT_FALSE(ok);
    EXPECT_EQ(kind, kValueEmpty);
    // The poll thread has ended after this, so the two pointers can be read without the lock, and
    // nothing writes to these locals once the test returns.
    data.WaitPorts();
    EXPECT_EQ(waiting, nullptr);
    EXPECT_EQ(listed, nullptr);
    CRunValue after;
    EXPECT_FALSE(port.Request(Record(2, 30), &after, nullptr)) << "a stopped port answers at once";
}

} // namespace
