#include "editor/image/SerialPort.h"

#include "LinkFixture.h"

#include <thread>

#include "platform/IniFile.h"

using namespace std::chrono_literals;
using testing_support::Clock;
using testing_support::PeerStep;
using testing_support::ScriptedResponder;
using testing_support::Since;

namespace {

using Bytes = std::vector<uint8_t>;

LinkTimings Quick()
{
    LinkTimings t;
    t.readPerByte = 0ms;
    t.writeConstant = 500ms;
    return t;
}

class SerialPortTest : public testing_support::LinkFixture {};

} // namespace

TEST_F(SerialPortTest, OpenRefusesWhatIsNoTerminalAndLeavesNothingOpen)
{
    const std::string ini = folder / "SoftWare.ini";
    platform::WriteIniString(ini, "SerialDevices", "COM5", folder / "missing");
    platform::WriteIniString(ini, "SerialDevices", "COM6", folder.Write("frames.bin", "data"));
    CSerialPort port(Quick());
    const int before = OpenDescriptors();
    for (const char* name : {"COM5", "COM6", "LPT1", "COMX", ""}) {
        EXPECT_FALSE(port.Open(name, 115200, 100)) << name;
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(OpenDescriptors(), before) << name;
    }
    EXPECT_EQ(folder.Read("frames.bin"), "data");
}

TEST_F(SerialPortTest, OpenIsExclusive)
{
    CSerialPort port(Quick());
    ASSERT_TRUE(port.Open("COM3", 115200, 100));
    EXPECT_FALSE(port.Open("COM3", 57600, 100)); // already open: stays as it was
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(com.SlaveBaud(), 115200);
    CSerialPort other(Quick());
    EXPECT_FALSE(other.Open("COM3", 115200, 100)); // busy, also for root
    port.Close();
    EXPECT_TRUE(other.Open("COM3", 115200, 100));
}

TEST_F(SerialPortTest, UsbNamesOpenTheUsbDevice)
{
    for (const char* name : {"\\\\.\\wceusbsh001", "USB"}) {
        CSerialPort port(Quick());
        ASSERT_TRUE(port.Open(name, 57600, 100)) << name;
        EXPECT_EQ(usb.SlaveBaud(), 57600);
        ASSERT_TRUE(usb.Send({0x81}));
        uint8_t b = 0;
        EXPECT_EQ(port.Read(&b, 1), 1u);
        EXPECT_EQ(b, 0x81);
    }
}

TEST_F(SerialPortTest, PeerSeesTheSpeedsAsSet)
{
    CSerialPort port(Quick());
    ASSERT_TRUE(port.Open("COM3", 115200, 100));
    EXPECT_EQ(com.SlaveBaud(), 115200);
    port.Close();
    ASSERT_TRUE(port.Open("COM3", 57600, 100));
    EXPECT_EQ(com.SlaveBaud(), 57600);
}

TEST_F(SerialPortTest, ShortReplyReturnsAfterTheTimeOutPlusTimePerByte)
{
    StartPeer(ScriptedResponder({{3, {1, 2, 3, 4}}}));
    CSerialPort port; // the panels' timings: 2000 ms plus 3 ms per byte
    ASSERT_TRUE(port.Open("COM3", 115200, 2000));
    const Bytes request{0xA5, 0x01, 0x5A};
    ASSERT_EQ(port.WriteBlock(request.data(), request.size()), 3u);
    uint8_t reply[48] = {};
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(reply, sizeof reply), 4u);
    const auto waited = Since(start);
    EXPECT_GE(waited, 2000ms + 3ms * 48);
    EXPECT_LT(waited, 2000ms + 3ms * 48 + 1000ms);
    EXPECT_EQ(Bytes(reply, reply + 4), (Bytes{1, 2, 3, 4}));
}

TEST_F(SerialPortTest, ReadEndsAsSoonAsTheBytesAskedHaveCome)
{
    StartPeer(ScriptedResponder({{1, {9, 8, 7}, 100ms}}));
    CSerialPort port(Quick());
    ASSERT_TRUE(port.Open("COM3", 115200, 3000));
    const uint8_t ask = 0x11;
    ASSERT_EQ(port.WriteBlock(&ask, 1), 1u);
    uint8_t reply[3] = {};
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(reply, 3), 3u);
    EXPECT_LT(Since(start), 1500ms);
}

TEST_F(SerialPortTest, ReadTimeOutAboveFiveSecondsIsWaitedOutInFull)
{
    StartPeer(ScriptedResponder({{1, {0x81, 0x00}, 5300ms}}));
    CSerialPort port(Quick());
    ASSERT_TRUE(port.Open("COM3", 57600, 10000));
    const uint8_t ask = 0x03;
    ASSERT_EQ(port.WriteBlock(&ask, 1), 1u);
    uint8_t reply[2] = {};
    const auto start = Clock::now();
    EXPECT_EQ(port.Read(reply, 2), 2u);
    EXPECT_GE(Since(start), 5200ms);
    EXPECT_EQ(reply[0], 0x81);
}

TEST_F(SerialPortTest, WakeReadEndsAPendingReadAtOnce)
{
    CSerialPort port;
    ASSERT_TRUE(port.Open("COM3", 115200, 10000));
    uint8_t reply[4] = {};
    size_t got = 99;
    const auto start = Clock::now();
    std::thread reader([&] { got = port.Read(reply, 4); });
    std::this_thread::sleep_for(100ms);
    port.WakeRead();
    reader.join();
    EXPECT_EQ(got, 0u);
    EXPECT_LT(Since(start), 1000ms);
}

TEST_F(SerialPortTest, WriteBlockDiscardsStaleInputFirst)
{
    CSerialPort port(Quick());
    ASSERT_TRUE(port.Open("COM3", 115200, 1000));
    ASSERT_TRUE(com.Send({0xEE, 0xEE, 0xEE}));
    const auto until = Clock::now() + 1000ms;
    while (port.BytesWaiting() < 3 && Clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(port.BytesWaiting(), 3u);
    StartPeer(ScriptedResponder({{2, {0x01, 0x02}}}));
    const Bytes request{0xA5, 0x5A};
    ASSERT_EQ(port.WriteBlock(request.data(), request.size()), 2u);
    uint8_t reply[2] = {};
    EXPECT_EQ(port.Read(reply, 2), 2u);
    EXPECT_EQ(Bytes(reply, reply + 2), (Bytes{0x01, 0x02}));
    ASSERT_TRUE(peer->WaitForRequests(1, 1000ms));
    EXPECT_EQ(peer->Requests()[0], request);
}

TEST_F(SerialPortTest, DrainTakesAtMostOneChunkPerCall)
{
    CSerialPort port(Quick());
    ASSERT_TRUE(port.Open("COM3", 115200, 1000));
    ASSERT_TRUE(com.Send(Bytes(1500, 0x55)));
    const auto until = Clock::now() + 1000ms;
    while (port.BytesWaiting() < 1500 && Clock::now() < until)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(port.BytesWaiting(), 1500u);
    port.Drain();
    EXPECT_EQ(port.BytesWaiting(), 1500u - CSerialPort::kDrainChunk);
    port.Drain();
    EXPECT_EQ(port.BytesWaiting(), 0u);
}

TEST_F(SerialPortTest, ClosedPortAnswersNothing)
{
    CSerialPort port(Quick());
    uint8_t b = 0;
    EXPECT_EQ(port.Read(&b, 1), 0u);
    EXPECT_EQ(port.BytesWaiting(), 0u);
    EXPECT_EQ(port.WriteByte(1), 0);
    ASSERT_TRUE(port.Open("COM3", 115200, 100));
    EXPECT_EQ(port.WriteByte(0x42), 1);
    EXPECT_TRUE(port.Close());
    EXPECT_TRUE(port.Close());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Read(&b, 1), 0u);
    EXPECT_EQ(port.BytesWaiting(), 0u);
    EXPECT_TRUE(port.Open("COM3", 115200, 100)); // and opens again
}
