#include "platform/SerialLink.h"

#include "peers/PseudoTerminal.h"
#include "platform/TempFolder.h"

#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using platform::SerialLink;
using platform::UsbLink;
using testing_support::PseudoTerminal;

TEST(SerialLink, OpensTerminalsOnly)
{
    testing_support::TempFolder dir;
    SerialLink link;
    EXPECT_FALSE(link.Open(dir / "missing", 115200));
    EXPECT_FALSE(link.Open(dir.Write("plain", "keep"), 115200));
    EXPECT_EQ(dir.Read("plain"), "keep");
    EXPECT_FALSE(link.IsOpen());
    PseudoTerminal line;
    ASSERT_TRUE(line.IsOpen());
    EXPECT_FALSE(link.Open(line.SlavePath(), 12345)); // no such speed
    EXPECT_FALSE(link.IsOpen());
    EXPECT_TRUE(link.Open(line.SlavePath(), 115200));
    EXPECT_EQ(link.Speed(), 115200);
}

TEST(SerialLink, CarriesBytesBothWays)
{
    PseudoTerminal line;
    SerialLink link;
    ASSERT_TRUE(link.Open(line.SlavePath(), 57600));
    EXPECT_EQ(line.SlaveBaud(), 57600);
    const uint8_t out[] = {0xA5, 0x01, 0x0D, 0x0A, 0x5A}; // CR and LF pass untouched
    EXPECT_EQ(link.Write(out, sizeof out, 1000ms), sizeof out);
    uint8_t echo[sizeof out] = {};
    size_t got = 0;
    while (got < sizeof echo) {
        const ssize_t n = ::read(line.Master(), echo + got, sizeof echo - got);
        ASSERT_GT(n, 0);
        got += static_cast<size_t>(n);
    }
    EXPECT_EQ(std::vector<uint8_t>(echo, echo + got), std::vector<uint8_t>(out, out + sizeof out));
    ASSERT_TRUE(line.Send({0x11, 0x13, 0x00, 0xFF})); // XON and XOFF are data
    uint8_t in[4] = {};
    EXPECT_EQ(link.Read(in, 4, 1000ms), 4u);
    EXPECT_EQ(std::vector<uint8_t>(in, in + 4), (std::vector<uint8_t>{0x11, 0x13, 0x00, 0xFF}));
}

TEST(SerialLink, UsbLinkKeepsAnySpeed)
{
    PseudoTerminal line;
    UsbLink link;
    ASSERT_TRUE(link.Open(line.SlavePath(), 12345));
    EXPECT_EQ(link.Speed(), 12345);
    EXPECT_EQ(line.SlaveBaud(), UsbLink::kLineSpeed);
    EXPECT_TRUE(link.SetSpeed(57600));
    EXPECT_EQ(line.SlaveBaud(), 57600);
}

TEST(SerialLink, WakeBeforeAReadEndsThatRead)
{
    PseudoTerminal line;
    SerialLink link;
    ASSERT_TRUE(link.Open(line.SlavePath(), 115200));
    link.Wake();
    uint8_t b = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.Read(&b, 1, 5000ms), 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
    // The wake is used up: the next read waits for its byte.
    std::thread late([&] {
        std::this_thread::sleep_for(50ms);
        line.Send({7});
    });
    EXPECT_EQ(link.Read(&b, 1, 5000ms), 1u);
    late.join();
}
