/*
 * Runs the download dialog modally with a worker on its own thread and, where the link is used, a
 * scripted peer at its other end, and checks the start, the status texts, Cancel and closing. Each
 * test hands ModalScript its steps before DoModal, which blocks until the dialog ends. The steps
 * pump events until a flag, a request count or a text shows how far the worker has come, and then
 * click or close. Worker and dialog share one TransferState; results the worker hands to the test
 * go through atomics, as two threads use them.
 */
#include "editor/image/DlgDown.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/gui/Application.h"
#include "platform/gui/testing/Drive.h"
#include "platform/gui/testing/GuiTest.h"
#include "platform/gui/testing/ModalScript.h"
#include "platform/gui/testing/ScriptedPrompts.h"
#include "platform/resources/ResourceModule.h"
#include "transfer/LinkFixture.h"
#include "transfer/TestWorker.h"
#include "WatchedDlgDown.h"

#include <QWidget>

using namespace std::chrono_literals;
namespace gui = platform::gui;
using gui::testing::Click;
using gui::testing::ModalScript;
using gui::testing::ScriptedPrompts;
using testing_support::Bytes;
using testing_support::Clock;
using testing_support::PeerStep;
using testing_support::ScriptedResponder;
using testing_support::Since;
using testing_support::TestExchange;
using testing_support::TestFinish;
using testing_support::PumpUntil;
using testing_support::WatchedDlgDown;

namespace {

std::string Str(int id)
{
    return platform::res::ResString(id);
}

// The number in the middle makes each frame different, so the requests the peer has seen show a
// lost, repeated or misplaced frame.
Bytes Frame(uint8_t n)
{
    return {0xA5, n, 0x5A};
}

// A worker as the download runs: link, prepare, send `frames` frames with a
// one-byte answer each, then its one final text.
struct FrameWorker {
    int frames = 3;
    uint32_t readTimeoutMs = 2000;
    // The pointers are optional, and null means the test doesn't want that value. What they point
    // to must outlive the worker, so the tests declare the atomics before the dialog.
    std::atomic<int>* starts = nullptr;
    std::atomic<int>* result = nullptr;
    std::atomic<bool>* ended = nullptr;
    std::atomic<bool>* holdPreparing = nullptr; // the worker waits in "Preparing Data..." while set

    // Runs on the worker's thread. A code other than 0 skips the remaining work but still leads to
    // the final text: 1 is a cancel, and others, such as 10 for a port that didn't open, share the
    // failure text.
    void operator()(TransferState& state) const
    {
        if (starts)
            ++*starts;
        state.SetDownloadStatus(Str(57711)); // "Linking panel..."
        int code = state.port.Open("COM3", 115200, readTimeoutMs) ? 0 : 10;
        if (code == 0) {
            state.SetDownloadStatus(Str(57713)); // "Preparing Data..."
            // This wait looks only at the flag, not at a cancel, so a test that sets it must clear
            // it before it waits for the worker's end.
            while (holdPreparing && *holdPreparing)
                std::this_thread::sleep_for(1ms);
            state.SetDownloadStatus(Str(57712)); // "Downloading..."
            state.ShowProgress(true);
            state.SetProgressRange(0, frames);
        }
        for (int i = 0; code == 0 && i < frames; ++i) {
            code = TestExchange(state, Frame(static_cast<uint8_t>(i)), 1);
            if (code == 0)
                state.SetProgressPos(i + 1);
        }
        // The order matters to the tests: the result is stored before the final text is reported,
        // and ended is set last. A test that sees ended can therefore read the result at once.
        if (result)
            *result = code;
        TestFinish(state, Str(code == 0 ? 57715 : code == 1 ? 57726 : 57727));
        if (ended)
            *ended = true;
    }
};

// Each step waits for the 3 bytes of one Frame and answers with a single byte, 0x80 plus the
// frame's index, after the delay.
std::vector<PeerStep> Answers(int frames, std::chrono::milliseconds delay = 0ms)
{
    std::vector<PeerStep> steps;
    for (int i = 0; i < frames; ++i)
        steps.push_back({3, {static_cast<uint8_t>(0x80 + i)}, delay});
    return steps;
}

class DlgDownTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(gui::testing::UseLanguageResources(VELT_BIN_DIR), "");
        LinkFixture::SetUp();
    }

    platform::res::DialogTemplate Template() const
    {
        auto found = platform::res::GetResourceModule()->Dialog(CDlgDown::kDialogId);
        return found ? *found : platform::res::DialogTemplate{};
    }

    // A member of the fixture, so it outlives the dialog and worker that each test creates in its
    // body.
    TransferState state;
    ScriptedPrompts prompts;
};

// Holds the UI in the question for a while, to see whether the worker waits.
class SlowAnswer : public ScriptedPrompts {
public:
    SlowAnswer(int answer, testing_support::PanelPeer& peer) : m_answer(answer), m_peer(peer) {}
    int Message(const gui::MessageRequest& request) override
    {
        // Called for its record of the request only; the answer returned is m_answer.
        ScriptedPrompts::Message(request);
        // The sleep blocks the UI thread as an open question would, while the worker's thread is
        // free to go on. The difference in the count is what the worker sent in that time.
        const size_t before = m_peer.Requests().size();
        std::this_thread::sleep_for(300ms);
        sentWhileAsking = m_peer.Requests().size() - before;
        return m_answer;
    }
    // Starts at a value that fails the test's limit of 1, so a question that was never asked can't
    // pass for a worker that waited.
    size_t sentWhileAsking = 99;

private:
    int m_answer;
    testing_support::PanelPeer& m_peer;
};

} // namespace

TEST_F(DlgDownTest, TimerStartsTheWorkerOnceAndStatusTextsArriveInOrder)
{
    StartPeer(ScriptedResponder(Answers(3)));
    std::atomic<int> starts{0}, result{-1};
    std::atomic<bool> ended{false};
    WatchedDlgDown dlg(Template(), state, FrameWorker{3, 2000, &starts, &result, &ended});
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        EXPECT_EQ(dlg.GetText(), "Download");
        EXPECT_FALSE(dlg.GetControl(CDlgDown::kProgress)->IsVisible());
        EXPECT_TRUE(state.linkActive);
        EXPECT_TRUE(state.pauseGate.IsSet());
        EXPECT_EQ(dlg.GetTimers().Period(CDlgDown::kStartTimer), CDlgDown::kStartDelayMs);
        EXPECT_FALSE(dlg.WorkerStarted());
        // ended is set on the worker's thread, and its last reports may still be waiting for the
        // UI thread. That is why the button's text is pumped for separately before the final state
        // is checked.
        ASSERT_TRUE(PumpUntil([&] { return ended.load(); }));
        EXPECT_FALSE(dlg.GetTimers().IsRunning(CDlgDown::kStartTimer));
        // Firing the stopped timer by hand must do nothing, or a late tick would start a second
        // worker.
        EXPECT_FALSE(dlg.GetTimers().Fire(CDlgDown::kStartTimer));
        PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == Str(57718); });
        EXPECT_TRUE(dlg.GetControl(CDlgDown::kProgress)->IsVisible());
        EXPECT_EQ(dlg.GetRange(CDlgDown::kProgress)->GetPos(), 3);
        Click(dlg, CDlgDown::kCancelButton); // "OK": closes without a question
    });
    // The "OK" at the end is still the Cancel button with a new text, so a finished download also
    // returns Cancel here.
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(prompts.Messages().empty());
    // Stops the test on a wrong count, as the lines below index four entries.
    ASSERT_EQ(dlg.shown.size(), 4u);
    const std::vector<std::string> texts{Str(57711), Str(57713), Str(57712), Str(57715)};
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(dlg.shown[i].text, texts[i]);
    // The button is disabled only while the data are being prepared.
    EXPECT_TRUE(dlg.shown[0].cancelEnabled);
    EXPECT_FALSE(dlg.shown[1].cancelEnabled);
    EXPECT_TRUE(dlg.shown[2].cancelEnabled);
    EXPECT_EQ(peer->Requests().size(), 3u);
}

TEST_F(DlgDownTest, CancelCannotBeClickedWhileDataArePrepared)
{
    StartPeer(ScriptedResponder(Answers(1)));
    std::atomic<bool> hold{true}, ended{false};
    CDlgDown dlg(Template(), state, FrameWorker{1, 2000, nullptr, nullptr, &ended, &hold});
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        // The worker is held in this state until the flag is cleared, so the click surely meets
        // the disabled button.
        ASSERT_TRUE(PumpUntil([&] { return dlg.StatusText() == Str(57713); }));
        Click(dlg, CDlgDown::kCancelButton); // disabled: ignored
        EXPECT_TRUE(prompts.Messages().empty());
        EXPECT_TRUE(state.linkActive);
        hold = false;
        ASSERT_TRUE(PumpUntil([&] { return ended.load(); }));
        PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == Str(57718); });
        Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    EXPECT_EQ(dlg.StatusText(), Str(57715));
}

TEST_F(DlgDownTest, CancelAnsweredNoHoldsTheWorkerWhileAskingAndResumes)
{
    // With 30 ms for each answer the transfer is still running at the click. After the second
    // request four frames remain, about 120 ms of work, so a worker that didn't wait would send
    // them all during the 300 ms question.
    StartPeer(ScriptedResponder(Answers(6, 30ms)));
    // Created after the fixture's own prompts, it is the one that receives the question.
    SlowAnswer answer(gui::result::No, *peer);
    std::atomic<int> result{-1};
    std::atomic<bool> ended{false};
    CDlgDown dlg(Template(), state, FrameWorker{6, 2000, nullptr, &result, &ended});
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        ASSERT_TRUE(PumpUntil([&] { return peer->Requests().size() >= 2; }));
        Click(dlg, CDlgDown::kCancelButton);
        ASSERT_EQ(answer.Messages().size(), 1u);
        const auto& asked = answer.Messages()[0];
        EXPECT_EQ(asked.textId, 57736);
        EXPECT_EQ(asked.caption, Str(57737));
        namespace style = gui::prompt_style;
        EXPECT_EQ(asked.style, style::YesNo | style::IconQuestion | style::DefaultButton2);
        EXPECT_LE(answer.sentWhileAsking, 1u); // at most the frame already under way
        ASSERT_TRUE(PumpUntil([&] { return ended.load(); }));
        PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == Str(57718); });
        Click(dlg, CDlgDown::kCancelButton);
    });
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    EXPECT_EQ(result, 0);
    const auto requests = peer->Requests();
    ASSERT_EQ(requests.size(), 6u);
    for (uint8_t i = 0; i < 6; ++i)
        EXPECT_EQ(requests[i], Frame(i)); // every frame once, in order
}

TEST_F(DlgDownTest, CancelAnsweredYesEndsAPendingReadAtOnce)
{
    StartPeer(ScriptedResponder({{3, {0x80}}})); // the second frame gets no answer
    prompts.Answer(gui::result::Yes);
    std::atomic<int> result{-1};
    std::atomic<bool> ended{false};
    // The read may wait 10 seconds, so an end within one second can only come from the cancel, not
    // from the timeout.
    CDlgDown dlg(Template(), state, FrameWorker{3, 10000, nullptr, &result, &ended});
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        ASSERT_TRUE(PumpUntil([&] { return peer->Requests().size() >= 2; }));
        std::this_thread::sleep_for(50ms); // the worker now waits for the answer
        const auto start = Clock::now();
        Click(dlg, CDlgDown::kCancelButton);
        ASSERT_TRUE(PumpUntil([&] { return ended.load(); }, 1000ms));
        EXPECT_LT(Since(start), 1000ms);
        EXPECT_EQ(result, 1);
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == Str(57718); }));
        EXPECT_EQ(dlg.StatusText(), Str(57726)); // "Download canceled"
        Click(dlg, CDlgDown::kCancelButton);      // "OK" closes without a second question
    });
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    EXPECT_EQ(prompts.Messages().size(), 1u);
    // The canceled worker sent no third frame.
    EXPECT_EQ(peer->Requests().size(), 2u);
}

TEST_F(DlgDownTest, CloseBoxEndsTheDialogOnlyAfterTheWorker)
{
    StartPeer(ScriptedResponder({})); // silent
    std::atomic<int> result{-1};
    std::atomic<bool> ended{false};
    WatchedDlgDown dlg(Template(), state, FrameWorker{3, 10000, nullptr, &result, &ended});
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        ASSERT_TRUE(PumpUntil([&] { return peer->Requests().size() >= 1; }));
        const auto start = Clock::now();
        dlg.Widget()->close(); // the close box: no question
        // Checked without pumping in between: close() itself has to wait for the worker, or the
        // worker could go on using the link behind a closed dialog.
        EXPECT_TRUE(ended);    // the worker has ended before the dialog does
        EXPECT_LT(Since(start), 1000ms);
    });
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_EQ(result, 1);
    // Counted after DoModal has returned, so the late report below is the only thing that could
    // raise it.
    const size_t shown = dlg.shown.size();
    state.SetDownloadStatus("late"); // a report after the end goes nowhere
    for (int i = 0; i < 5; ++i)
        gui::ProcessEvents();
    EXPECT_EQ(dlg.shown.size(), shown);
    EXPECT_FALSE(state.linkActive);
}

TEST_F(DlgDownTest, CloseBoxBeforeTheFirstTickStartsNoWorker)
{
    // No peer is started, as no worker should get as far as opening the link.
    std::atomic<int> starts{0};
    CDlgDown dlg(Template(), state, FrameWorker{1, 100, &starts});
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) { dlg.Widget()->close(); });
    EXPECT_EQ(dlg.DoModal(), gui::result::Cancel);
    // The condition is never true, so this pumps for the full 100 ms and gives a start timer left
    // running the chance to fire.
    PumpUntil([] { return false; }, 100ms);
    EXPECT_EQ(starts, 0);
}

// The worker shows its end with "OK" and then closes the dialog itself; a
// click on that "OK" before the worker's close arrives still ends the dialog
// with the worker's result.
TEST_F(DlgDownTest, AClickBeforeTheWorkersCloseKeepsTheWorkersResult)
{
    std::atomic<bool> clicked{false};
    // This worker needs no link. It reports its final text, then holds back its EndDialog until
    // the test is about to click, which puts the close and the click side by side.
    WatchedDlgDown dlg(Template(), state, [&](TransferState& s) {
        testing_support::TestFinish(s, Str(57715));
        while (!clicked)
            std::this_thread::sleep_for(1ms);
        s.EndDialog(gui::result::Ok);
    });
    ModalScript script;
    script.ThenDialog([&](gui::Dialog&) {
        ASSERT_TRUE(PumpUntil([&] { return dlg.GetItemText(CDlgDown::kCancelButton) == Str(57718); }));
        // Set before the click, because the worker waits for it: if handling the click waits for
        // the worker to end, setting it afterwards would block both.
        clicked = true; // the worker's close is posted while the click is handled
        Click(dlg, CDlgDown::kCancelButton);
    });
    // A plain click on this button gives Cancel, as in the tests above, so Ok proves that the
    // worker's result won.
    EXPECT_EQ(dlg.DoModal(), gui::result::Ok);
    EXPECT_TRUE(dlg.closedByWorker);
    EXPECT_TRUE(prompts.Messages().empty());
}
