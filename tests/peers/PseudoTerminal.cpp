/*
 * Opens a pseudo-terminal pair and stores it in the members only after both ends are open, so
 * IsOpen also implies a usable slave path. The peer writes and asks for the line speed through the
 * master.
 */
#include "peers/PseudoTerminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SerialDevices.h"
#include "platform/SerialSettings.h"

namespace testing_support {

namespace {

// A termios speed is a code that need not equal the baud number, so each known rate is converted
// and compared.
int BaudOf(speed_t speed)
{
    for (int baud : {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600})
        if (platform::TermiosSpeed(baud) == speed)
            return baud;
    return 0;
}

} // namespace

PseudoTerminal::PseudoTerminal()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0)
        return;
    const char* name = (::grantpt(master) == 0 && ::unlockpt(master) == 0) ? ::ptsname(master) : nullptr;
    const int hold = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (hold < 0) {
        ::close(master);
        return;
    }
    // Outside raw mode the terminal would echo the peer's bytes back to it, translate line ends
    // and hold input until a newline.
    termios raw;
    if (::tcgetattr(hold, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(hold, TCSANOW, &raw);
    }
    m_master = master;
    m_slaveHold = hold;
    // Copied here because ptsname returns a static buffer that a later call may overwrite.
    m_slavePath = name;
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    if (m_master >= 0)
        ::close(m_master);
}

int PseudoTerminal::SlaveBaud() const
{
    termios t;
    if (m_master < 0 || ::tcgetattr(m_master, &t) != 0)
        return 0;
    return BaudOf(::cfgetospeed(&t));
}

bool PseudoTerminal::Send(const std::vector<uint8_t>& bytes) const
{
    size_t done = 0;
    // A write may take only part of the bytes, so the rest is offered again.
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool PseudoTerminal::MapPort(const std::string& programDir, std::string_view portName) const
{
    return platform::WriteIniString(platform::JoinPath(programDir, "SoftWare.ini"), platform::kSerialDevicesSection,
                                    portName, m_slavePath);
}

} // namespace testing_support
