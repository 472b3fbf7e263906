/*
 * Runs frame exchanges against a scripted peer and checks how the pause gate and Stop act on them.
 * The fixture opens the port and raises linkActive, because an exchange returns 1 as soon as it
 * finds that flag false. The exchanges run on a second thread while the test body closes the gate
 * or stops the transfer.
 */
#include "editor/image/TransferState.h"

#include "LinkFixture.h"
#include "transfer/TestWorker.h"

#include <atomic>
#include <future>
#include <thread>

using namespace std::chrono_literals;
using testing_support::Bytes;
using testing_support::Clock;
using testing_support::PeerStep;
using testing_support::ScriptedResponder;
using testing_support::Since;
using testing_support::TestExchange;

namespace {

class TransferStateTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        state.linkActive = true;
        ASSERT_TRUE(state.port.Open("COM3", 115200, 3000));
    }
    TransferState state;
};

Bytes Frame(uint8_t n)
{
    return {0xA5, n, 0x5A};
}

} // namespace

TEST_F(TransferStateTest, ClosedGateHoldsTheWorkerBeforeItsNextTry)
{
    std::vector<PeerStep> steps;
    for (uint8_t n = 0; n < 4; ++n)
        steps.push_back({3, {n}, 100ms});
    StartPeer(ScriptedResponder(steps));
    std::atomic<int> done{0};
    std::thread worker([&] {
        for (uint8_t n = 0; n < 4; ++n)
            if (TestExchange(state, Frame(n), 1) == 0)
                ++done;
    });
    ASSERT_TRUE(peer->WaitForRequests(1, 2000ms));
    // The first frame has already passed the gate, so closing it now holds back only the second
    // and later frames.
    state.pauseGate.Reset(); // as the dialog does while it asks
    std::this_thread::sleep_for(300ms);
    // The exchange under way ends; the next one waits at the gate.
    EXPECT_EQ(done.load(), 1);
    EXPECT_EQ(peer->Requests().size(), 1u);
    state.pauseGate.Set();
    worker.join();
    EXPECT_EQ(done.load(), 4);
    const auto requests = peer->Requests();
    ASSERT_EQ(requests.size(), 4u);
    for (uint8_t n = 0; n < 4; ++n)
        EXPECT_EQ(requests[n], Frame(n)); // every frame once, in order
}

TEST_F(TransferStateTest, StopEndsAPendingReadWithCancelled)
{
    StartPeer(ScriptedResponder({})); // silent
    auto result = std::async(std::launch::async, [&] { return TestExchange(state, Frame(1), 4); });
    ASSERT_TRUE(peer->WaitForRequests(1, 2000ms));
    std::this_thread::sleep_for(50ms);
    const auto start = Clock::now();
    state.Stop();
    // The result is 1 and not the time-out's 2 because linkActive is checked again after Read
    // returns, before the missing reply is judged.
    EXPECT_EQ(result.get(), 1);
    EXPECT_LT(Since(start), 500ms);
    EXPECT_FALSE(state.linkActive);
    EXPECT_TRUE(state.pauseGate.IsSet());
    EXPECT_EQ(TestExchange(state, Frame(2), 4), 1); // every later try is cancelled too
}

TEST_F(TransferStateTest, StopWhileHeldAtTheGateCancels)
{
    // With the gate closed first, the exchange blocks in Wait. Only Stop can release it here, and
    // linkActive is then false before anything is written, so no peer is needed.
    state.pauseGate.Reset();
    auto result = std::async(std::launch::async, [&] { return TestExchange(state, Frame(1), 4); });
    std::this_thread::sleep_for(50ms);
    state.Stop();
    EXPECT_EQ(result.get(), 1);
}
