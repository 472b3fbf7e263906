// A pseudo-terminal pair for link tests: the editor opens the slave path as
// its COM port or USB device, the test's peer speaks on the master. A
// program folder's SoftWare.ini maps a port name to the slave path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsOpen() const { return m_master >= 0; }
    int Master() const { return m_master; }
    const std::string& SlavePath() const { return m_slavePath; }

    // The speed the slave's side set (tcgetattr on the master), in baud; 0 when unknown.
    int SlaveBaud() const;
    // Bytes from the peer to the editor, written at once.
    bool Send(const std::vector<uint8_t>& bytes) const;

    // Writes [SerialDevices] <portName>=<slave path> into SoftWare.ini of `programDir`.
    bool MapPort(const std::string& programDir, std::string_view portName) const;

private:
    int m_master = -1;
    int m_slaveHold = -1; // keeps the line up while the editor's side is closed
    std::string m_slavePath;
};

} // namespace testing_support
