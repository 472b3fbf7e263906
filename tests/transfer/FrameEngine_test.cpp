/*
 * Checks the request bytes of the classic and QD protocols, then how their engines act on good,
 * broken, missing and cancelled replies. The frame builders are compared with bytes worked out by
 * hand; the fixture tests run an engine against a scripted peer behind COM3 and check the result
 * code and how many requests the peer saw. Both engines work on one TransferState, so the port
 * opened in SetUp serves either. Looping tests drop the old peer before starting the next, so each
 * request count starts from zero.
 */
#include "editor/image/ByteCommandEngine.h"
#include "editor/image/ClassicFrameEngine.h"

#include "LinkFixture.h"
#include "transfer/SimplePanels.h"

#include <future>

#include "editor/image/Down.h"
#include "editor/image/TransferState.h"

using namespace std::chrono_literals;
using testing_support::Bytes;
using testing_support::PeerStep;
using testing_support::ScriptedResponder;

namespace {

LinkTimings Quick()
{
    LinkTimings t;
    t.readPerByte = 0ms;
    t.writeConstant = 500ms;
    return t;
}

class FrameEngineTest : public testing_support::LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        state.linkActive = true;
        ASSERT_TRUE(state.port.Open("COM3", 115200, 60));
    }
    // The requests the peer has seen once the exchange is over.
    size_t RequestsSeen() const { return peer ? peer->Requests().size() : 0; }

    // Declared before the engines because members are built in this order and the engines take
    // them as arguments. Tests change retries and read lastFileError after construction, so the
    // engines must refer to these very variables, not to copies.
    TransferState state{Quick()};
    int retries = 3;
    uint32_t lastFileError = 0;
    ClassicFrameEngine classicEngine{state, retries};
    ByteCommandEngine qdEngine{state, lastFileError};
};


} // namespace

TEST(ComplementSum, IsTheNotOfTheEightBitSum)
{
    const struct {
        Bytes bytes;
        uint8_t sum;
    } cases[] = {
        {{}, 0xFF},
        {{0x01}, 0xFE},
        {{0xFF, 0x03}, 0xFD}, // the error reply of error byte 3
        {{0x80, 0x80}, 0xFF}, // the sum wraps at 8 bits
        {{0x12, 0x34, 0x56}, 0x63},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComplementSum(c.bytes.data(), c.bytes.size()), c.sum);
}

TEST(ClassicFrame, RequestsByteForByte)
{
    EXPECT_EQ(ClassicFrame(0x01), (Bytes{0xA5, 0x01, 0xFE, 0x5A}));
    EXPECT_EQ(ClassicFrame(0x11), (Bytes{0xA5, 0x11, 0xEE, 0x5A}));
    // A u32 payload, little-endian: firmware start with 0x1234 bytes.
    const Bytes length{0x34, 0x12, 0x00, 0x00};
    // The check covers command and payload but not the A5 and 5A around them: 21 + 34 + 12 = 67,
    // NOT 67 = 98.
    EXPECT_EQ(ClassicFrame(0x21, length), (Bytes{0xA5, 0x21, 0x34, 0x12, 0x00, 0x00, 0x98, 0x5A}));
}

TEST(QDRequest, RequestsByteForByte)
{
    EXPECT_EQ(QDRequest(0x01), (Bytes{0x01, 0xFE}));
    EXPECT_EQ(QDRequest(0x03), (Bytes{0x03, 0xFC}));
}

TEST_F(FrameEngineTest, BrokenClassicRepliesAreRetriedThenTimeOut)
{
    // The wrong command and wrong start byte rows carry a correct check byte, so the check alone
    // would let them pass.
    const struct {
        const char* name;
        Bytes reply;
    } faults[] = {
        {"wrong check byte", {0xA5, 0x01, 0x00, 0x5A}},
        {"no closing 5A", {0xA5, 0x01, 0xFE, 0x00}},
        {"short reply", {0xA5, 0x01}},
        {"wrong echoed command", {0xA5, 0x02, 0xFD, 0x5A}},
        {"wrong start byte", {0x5A, 0x01, 0xFE, 0x5A}},
        {"silence", {}},
    };
    for (int tries : {3, 1}) {
        for (const auto& f : faults) {
            SCOPED_TRACE(std::string(f.name) + ", tries " + std::to_string(tries));
            peer.reset();
            // Four steps, one more than the most tries, so a surplus request would still be
            // answered and counted.
            StartPeer(ScriptedResponder(std::vector<PeerStep>(4, PeerStep{4, f.reply})));
            retries = tries;
            EXPECT_EQ(classicEngine.ClassicLink(), 2);
            EXPECT_EQ(RequestsSeen(), static_cast<size_t>(tries));
            for (const Bytes& request : peer->Requests())
                EXPECT_EQ(request, ClassicFrame(0x01));
        }
    }
}

TEST_F(FrameEngineTest, BadClassicReplyThenAGoodOneAnswersThePayloadAtOffsetTwo)
{
    const Bytes good = ClassicFrame(0x11, testing_support::PanelIdentity());
    Bytes bad = good;
    // The 48 bytes are A5, the command, 44 of payload, the check at 46 and 5A at 47.
    bad[46] ^= 0x01; // check byte
    StartPeer(ScriptedResponder({{4, bad}, {4, good}}));
    std::vector<uint8_t> reply(48, 0xEE);
    EXPECT_EQ(classicEngine.ClassicExchange(ClassicFrame(0x11), reply), 0);
    EXPECT_EQ(RequestsSeen(), 2u);
    const Bytes payload(reply.begin() + 2, reply.begin() + 46);
    EXPECT_EQ(payload, testing_support::PanelIdentity());
}

TEST_F(FrameEngineTest, ClassicErrorReplyAnswersItsCodeAtOnce)
{
    StartPeer(ScriptedResponder({{4, {0xA5, 0xFF, 0x03, 0xFD, 0x5A}}}));
    // The result is 128 plus the error byte: 128 + 3 = 131. A well-formed error reply ends the
    // exchange, though retries is 3.
    EXPECT_EQ(classicEngine.ClassicFinish(), 131);
    EXPECT_EQ(RequestsSeen(), 1u);
    ASSERT_EQ(testing_support::UseEnglishTexts(), "");
    EXPECT_EQ(DownloadResultText(CDown{}, 131), "can not erase Flash-ROM !");
}

TEST_F(FrameEngineTest, QDRepliesAreCheckedAndCompared)
{
    // A good reply echoes the command with the top bit set, 01 as 81. An error reply is C1 (193,
    // also the result), a little-endian u32 and the check: NOT(C1 + 05) = 39. A valid frame with
    // another first byte ends at once with 2, while silence or a bad frame is tried three times.
    const struct {
        const char* name;
        std::vector<PeerStep> steps;
        int code;
        size_t requests;
        uint32_t fileError;
    } cases[] = {
        {"good", {{2, {0x81, 0x7E}}}, 0, 1, 0},
        {"wrong check byte, then good", {{2, {0x81, 0x00}}, {2, {0x81, 0x7E}}}, 0, 2, 0},
        {"silence", {}, 2, 3, 0},
        {"short error reply", std::vector<PeerStep>(3, PeerStep{2, {0xC1, 0x05}}), 2, 3, 0},
        {"wrong first byte", {{2, {0x82, 0x7D}}}, 2, 1, 0},
        {"file error 5", {{2, {0xC1, 0x05, 0x00, 0x00, 0x00, 0x39}}}, 193, 1, 5},
        {"file error 0x12345678", {{2, QDRequest(0xC1, Bytes{0x78, 0x56, 0x34, 0x12})}}, 193, 1, 0x12345678},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        peer.reset();
        lastFileError = 0;
        StartPeer(ScriptedResponder(c.steps));
        EXPECT_EQ(qdEngine.QDLink(), c.code);
        EXPECT_EQ(RequestsSeen(), c.requests);
        EXPECT_EQ(lastFileError, c.fileError);
    }
}

TEST_F(FrameEngineTest, CancelConfirmedBetweenTriesAnswersOne)
{
    for (bool qdSide : {false, true}) {
        SCOPED_TRACE(qdSide ? "QD" : "classic");
        peer.reset();
        // Set again for the second pass, since the first one ended with Stop() on the same state.
        state.linkActive = true;
        StartPeer(ScriptedResponder({}));
        auto exchange = std::async(std::launch::async,
                                   [&] { return qdSide ? qdEngine.QDLink() : classicEngine.ClassicLink(); });
        // Waits until the first request is out, so the cancel falls into a running exchange and
        // not before it.
        ASSERT_TRUE(peer->WaitForRequests(1, 2000ms));
        // The dialog holds the gate while it asks, then the user confirms.
        state.pauseGate.Reset();
        state.Stop();
        EXPECT_EQ(exchange.get(), 1);
        EXPECT_EQ(RequestsSeen(), 1u);
    }
}
