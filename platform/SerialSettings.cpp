/*
 * Builds a complete termios record for a raw serial line from a baud rate and character frame, or
 * none at all. MakeSerialTermios looks up speed and character size first and gives up before
 * filling anything when either has no constant.
 */
#include "platform/SerialSettings.h"

#include <cstring>

namespace platform {

std::optional<speed_t> TermiosSpeed(int baud)
{
    switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return std::nullopt;
    }
}

namespace {

std::optional<tcflag_t> SizeFlag(int dataBits)
{
    switch (dataBits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<termios> MakeSerialTermios(const SerialFrame& frame)
{
    const auto speed = TermiosSpeed(frame.baud);
    const auto size = SizeFlag(frame.dataBits);
    if (!speed || !size || (frame.stopBits != 1 && frame.stopBits != 2))
        return std::nullopt;

    termios t;
    // Clears the control characters and any other field not set below, so no stack garbage reaches
    // the driver.
    std::memset(&t, 0, sizeof t);
    t.c_iflag = 0; // no IXON/IXOFF, no ISTRIP, no CR/LF mapping, no PARMRK
    if (frame.parity != Parity::None)
        t.c_iflag |= INPCK | IGNPAR;
    t.c_oflag = 0; // no OPOST
    t.c_lflag = 0; // no ICANON, ECHO, ISIG, IEXTEN
    // Without CREAD nothing is received; CLOCAL keeps the line usable whatever the carrier signal
    // says.
    t.c_cflag = CREAD | CLOCAL | *size; // no CRTSCTS, no HUPCL
    if (frame.parity != Parity::None)
        t.c_cflag |= PARENB;
    // PARODD only picks the kind of parity; even parity is PARENB alone.
    if (frame.parity == Parity::Odd)
        t.c_cflag |= PARODD;
    if (frame.stopBits == 2)
        t.c_cflag |= CSTOPB;
    // With both zero a read returns 0 when no byte waits, so 0 does not mean end of file.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetispeed(&t, *speed);
    cfsetospeed(&t, *speed);
    return t;
}

} // namespace platform
