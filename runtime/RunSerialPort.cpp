// CRunSerialPort over the platform's serial link, at the port's own speed
// and character frame.
#include "common/RunSerialPort.h"

#include <optional>
#include <string>

#include "platform/SerialDevices.h"
#include "platform/SerialLink.h"

namespace {

// Writes wait as long as the port's write time-outs allow: 5000 ms and 100 ms a byte.
constexpr int kWriteConstantMs = 5000;
constexpr int kWriteMsPerByte = 100;
// What a write throws away first, at most (the size of the receive buffer).
constexpr size_t kReceiveBuffer = 10000;

// A serial link that sets the port's frame wherever the link sets its speed.
class FramedLink : public platform::SerialLink {
public:
    explicit FramedLink(const platform::SerialFrame& frame) : m_frame(frame) {}

protected:
    bool ApplySpeed(int baud) override
    {
        platform::SerialFrame frame = m_frame;
        frame.baud = baud;
        if (!ApplyFrame(frame))
            return false;
        KeepSpeed(baud);
        return true;
    }

private:
    platform::SerialFrame m_frame;
};

// The frame of the system's codes; nullopt for a code the line cannot carry
// (mark and space parity) and for data bits outside 5 to 8. One and a half
// stop bits are what the line's two give at 5 data bits.
std::optional<platform::SerialFrame> FrameOf(int baud, int dataBits, int parity, int stopBits)
{
    platform::SerialFrame frame;
    frame.baud = baud;
    frame.dataBits = dataBits;
    if (dataBits < 5 || dataBits > 8)
        return std::nullopt;
    switch (parity) {
    case 0: frame.parity = platform::Parity::None; break;
    case 1: frame.parity = platform::Parity::Odd; break;
    case 2: frame.parity = platform::Parity::Even; break;
    default: return std::nullopt;
    }
    switch (stopBits) {
    case 0: frame.stopBits = 1; break;
    case 1:
    case 2: frame.stopBits = 2; break;
    default: return std::nullopt;
    }
    return frame;
}

} // namespace

CRunSerialPort::CRunSerialPort() = default;

CRunSerialPort::~CRunSerialPort()
{
    Close();
}

BOOL CRunSerialPort::Open(int comNumber, int baud, int dataBits, int parity, int stopBits)
{
    if (IsOpen())
        return TRUE;
    const auto frame = FrameOf(baud, dataBits, parity, stopBits);
    const auto device = platform::SerialDevicePath("COM" + std::to_string(comNumber));
    if (!frame || !device)
        return FALSE;
    auto link = std::make_unique<FramedLink>(*frame);
    if (!link->Open(*device, baud))
        return FALSE;
    m_pLink = std::move(link);
    return TRUE;
}

void CRunSerialPort::Close()
{
    m_pLink.reset();
}

bool CRunSerialPort::IsOpen() const
{
    return m_pLink && m_pLink->IsOpen();
}

int CRunSerialPort::Read(BYTE* buffer, int count)
{
    if (!IsOpen() || !buffer || count < 0)
        return kReadFailed;
    size_t done = 0;
    const size_t wanted = static_cast<size_t>(count);
    for (int round = 0; round < kReadRounds && done < wanted; ++round) {
        done += m_pLink->Read(buffer + done, wanted - done, std::chrono::milliseconds(kReadRoundMs));
        if (m_pLink->LastTransferFailed())
            return kReadFailed;
    }
    return done == wanted ? kReadDone : kReadTimedOut;
}

int CRunSerialPort::Write(const BYTE* buffer, int count)
{
    if (!IsOpen() || !buffer || count < 0)
        return 0;
    m_pLink->Drain(kReceiveBuffer);
    const auto limit = std::chrono::milliseconds(kWriteConstantMs + kWriteMsPerByte * static_cast<long>(count));
    const size_t written = m_pLink->Write(buffer, static_cast<size_t>(count), limit);
    return written == static_cast<size_t>(count) && !m_pLink->LastTransferFailed() ? 1 : 0;
}
