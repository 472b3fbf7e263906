#include "platform/SerialSettings.h"

#include <gtest/gtest.h>

using platform::MakeSerialTermios;
using platform::Parity;
using platform::SerialFrame;

TEST(SerialSettings, EditorFrameIsRawEightEvenOneWithoutFlowControl)
{
    const auto t = MakeSerialTermios(SerialFrame{115200, 8, Parity::Even, 1});
    ASSERT_TRUE(t);
    EXPECT_EQ(cfgetispeed(&*t), B115200);
    EXPECT_EQ(cfgetospeed(&*t), B115200);
    // The character frame.
    EXPECT_EQ(t->c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_TRUE(t->c_cflag & PARENB);
    EXPECT_FALSE(t->c_cflag & PARODD);
    EXPECT_FALSE(t->c_cflag & CSTOPB);
    // Parity is checked; a failing byte is neither replaced nor marked.
    EXPECT_TRUE(t->c_iflag & INPCK);
    EXPECT_TRUE(t->c_iflag & IGNPAR);
    EXPECT_FALSE(t->c_iflag & PARMRK);
    // Receiver on, modem status ignored, the lines not dropped on close, no RTS/CTS.
    EXPECT_TRUE(t->c_cflag & CREAD);
    EXPECT_TRUE(t->c_cflag & CLOCAL);
    EXPECT_FALSE(t->c_cflag & HUPCL);
    EXPECT_FALSE(t->c_cflag & CRTSCTS);
    // No XON/XOFF either way, no stripping, no CR/LF or break handling.
    for (tcflag_t flag : {IXON, IXOFF, IXANY, ISTRIP, INLCR, IGNCR, ICRNL, BRKINT, IGNBRK})
        EXPECT_FALSE(t->c_iflag & flag) << flag;
    // Raw: no output processing, no line editing, echo or signals.
    EXPECT_FALSE(t->c_oflag & OPOST);
    for (tcflag_t flag : {ICANON, ECHO, ECHOE, ECHONL, ISIG, IEXTEN})
        EXPECT_FALSE(t->c_lflag & flag) << flag;
    // Reads answer at once with what there is.
    EXPECT_EQ(t->c_cc[VMIN], 0);
    EXPECT_EQ(t->c_cc[VTIME], 0);
}

TEST(SerialSettings, OtherFramesForTheRuntimesPorts)
{
    struct Case {
        SerialFrame frame;
        tcflag_t size;
        bool parity, odd, twoStops;
        speed_t speed;
    };
    const Case cases[] = {
        {{9600, 7, Parity::Odd, 2}, CS7, true, true, true, B9600},
        {{19200, 8, Parity::None, 1}, CS8, false, false, false, B19200},
        {{57600, 5, Parity::Even, 2}, CS5, true, false, true, B57600},
    };
    for (const Case& c : cases) {
        const auto t = MakeSerialTermios(c.frame);
        ASSERT_TRUE(t) << c.frame.baud;
        EXPECT_EQ(t->c_cflag & CSIZE, c.size);
        EXPECT_EQ((t->c_cflag & PARENB) != 0, c.parity);
        EXPECT_EQ((t->c_iflag & INPCK) != 0, c.parity);
        EXPECT_EQ((t->c_cflag & PARODD) != 0, c.odd);
        EXPECT_EQ((t->c_cflag & CSTOPB) != 0, c.twoStops);
        EXPECT_EQ(cfgetospeed(&*t), c.speed);
    }
}

TEST(SerialSettings, RefusesUnknownSpeedsAndImpossibleFrames)
{
    EXPECT_FALSE(MakeSerialTermios(SerialFrame{12345, 8, Parity::Even, 1}));
    EXPECT_FALSE(MakeSerialTermios(SerialFrame{9600, 9, Parity::Even, 1}));
    EXPECT_FALSE(MakeSerialTermios(SerialFrame{9600, 8, Parity::Even, 3}));
}
