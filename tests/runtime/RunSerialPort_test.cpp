// The runtime's serial port against a pseudo-terminal: a port that is not
// open, the rounds of a read that waits for bytes that never come, a read
// whose bytes come in pieces, a write that throws away stale input, and the
// frames the line cannot carry.
#include "common/RunSerialPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <unistd.h>

#include "peers/PseudoTerminal.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Each test plays the peer on a pseudo-terminal: SetUp points the program directory at a temporary
// folder and maps the terminal there as COM2, so Open(2, ...) reaches the slave end while the test
// sends and receives at the master end.
class RunSerialPortTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetProgramDirForTesting(folder.path());
        ASSERT_TRUE(line.IsOpen());
        ASSERT_TRUE(line.MapPort(folder.path(), "COM2"));
    }
    // The directory is set through a free function, so the setting would outlast the fixture and
    // still name its temporary folder.
    void TearDown() override { platform::SetProgramDirForTesting(""); }

    // Gathers what the port wrote, piece by piece, for at most about two seconds. A read that
    // fails or brings nothing is tried again.
    std::vector<uint8_t> Received(size_t count)
    {
        std::vector<uint8_t> bytes(count);
        size_t done = 0;
        const auto end = std::chrono::steady_clock::now() + 2s;
        while (done < count && std::chrono::steady_clock::now() < end) {
            const ssize_t n = ::read(line.Master(), bytes.data() + done, count - done);
            if (n > 0)
                done += static_cast<size_t>(n);
        }
        // Cut to what arrived, so a short frame shows up as a difference in the comparison instead
        // of as trailing zeros.
        bytes.resize(done);
        return bytes;
    }

    testing_support::TempFolder folder;
    testing_support::PseudoTerminal line;
    CRunSerialPort port;
};

TEST_F(RunSerialPortTest, APortThatIsNotOpenFailsItsReadsAndWrites)
{
    BYTE buffer[4] = {};
    EXPECT_EQ(port.Read(buffer, 4), CRunSerialPort::kReadFailed) << "nothing was read, so nothing arrived";
    EXPECT_EQ(port.Write(buffer, 4), 0);
    EXPECT_FALSE(port.Open(7, 9600, 8, 0, 0)) << "COM7 is mapped to nothing that exists";
    EXPECT_FALSE(port.IsOpen());
}

TEST_F(RunSerialPortTest, OpensThePortsDeviceAtItsSpeedOnce)
{
    ASSERT_TRUE(port.Open(2, 19200, 8, 2, 0));
    EXPECT_EQ(line.SlaveBaud(), 19200);
    // A second Open answers success but leaves the line as it was: 9600 is asked for and 19200
    // stays.
    EXPECT_TRUE(port.Open(2, 9600, 8, 2, 0)) << "already open";
    EXPECT_EQ(line.SlaveBaud(), 19200);
}

TEST_F(RunSerialPortTest, RefusesAFrameTheLineCannotCarry)
{
    struct Case {
        const char* name;
        int dataBits, parity, stopBits;
        bool opens;
    };
    const Case cases[] = {
        {"8 data bits, no parity, one stop bit", 8, 0, 0, true},
        {"7 data bits, odd parity, two stop bits", 7, 1, 2, true},
        {"one and a half stop bits (two on this line)", 5, 2, 1, true},
        {"mark parity", 8, 3, 0, false},
        {"9 data bits", 9, 0, 0, false},
        {"stop-bit code 3", 8, 0, 3, false},
    };
    for (const Case& c : cases) {
        // A new port for each case, because Open on an open port succeeds without applying its
        // arguments and would hide a refused frame.
        CRunSerialPort p;
        EXPECT_EQ(p.Open(2, 9600, c.dataBits, c.parity, c.stopBits) != FALSE, c.opens) << c.name;
        EXPECT_EQ(p.IsOpen(), c.opens) << c.name;
    }
}

TEST_F(RunSerialPortTest, AReadWaitsItsTenRoundsForBytesThatNeverCome)
{
    ASSERT_TRUE(port.Open(2, 9600, 8, 0, 0));
    // Two of the five bytes arrive. The read still counts as timed out, yet the two stay at the
    // front of the buffer.
    ASSERT_TRUE(line.Send({1, 2}));
    BYTE buffer[5] = {};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.Read(buffer, 5), CRunSerialPort::kReadTimedOut);
    const auto took = std::chrono::steady_clock::now() - start;
    // Ten rounds make 1500 ms; the bound leaves 100 ms for timer tolerance.
    EXPECT_GE(took, 1400ms) << "ten rounds of 150 ms";
    EXPECT_LT(took, 3000ms);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[1], 2);
}

TEST_F(RunSerialPortTest, AReadTakesBytesThatComeInPieces)
{
    ASSERT_TRUE(port.Open(2, 9600, 8, 0, 0));
    std::thread peer([this] {
        line.Send({1, 2});
        std::this_thread::sleep_for(200ms); // past one round
        line.Send({3, 4, 5});
    });
    BYTE buffer[5] = {};
    // EXPECT, not ASSERT: a return here would destroy a thread not yet joined, which ends the
    // program.
    EXPECT_EQ(port.Read(buffer, 5), CRunSerialPort::kReadDone);
    peer.join();
    EXPECT_EQ(std::vector<BYTE>(buffer, buffer + 5), (std::vector<BYTE>{1, 2, 3, 4, 5}));
}

TEST_F(RunSerialPortTest, AWriteThrowsAwayWhatWaitedToBeRead)
{
    ASSERT_TRUE(port.Open(2, 9600, 8, 0, 0));
    ASSERT_TRUE(line.Send({9, 9, 9}));
    // Gives the three bytes time to reach the port's input, so that they are already waiting when
    // Write discards it.
    std::this_thread::sleep_for(20ms);
    const BYTE frame[] = {1, 3, 0, 10, 0, 1};
    EXPECT_EQ(port.Write(frame, 6), 1);
    EXPECT_EQ(Received(6), std::vector<uint8_t>(frame, frame + 6));
    ASSERT_TRUE(line.Send({7}));
    BYTE reply = 0;
    EXPECT_EQ(port.Read(&reply, 1), CRunSerialPort::kReadDone);
    EXPECT_EQ(reply, 7) << "the stale bytes are gone";
}

} // namespace
