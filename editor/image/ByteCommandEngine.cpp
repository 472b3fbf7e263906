#include "editor/image/ByteCommandEngine.h"

#include <algorithm>
#include <array>

#include "editor/image/ClassicFrameEngine.h"
#include "editor/image/DownResult.h"
#include "editor/image/TransferState.h"
#include "platform/Bytes.h"

std::vector<uint8_t> QDRequest(uint8_t command, std::span<const uint8_t> payload)
{
    std::vector<uint8_t> frame;
    frame.reserve(payload.size() + 2);
    frame.push_back(command);
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(ComplementSum(frame.data(), frame.size()));
    return frame;
}

int ByteCommandEngine::QDExchange(std::span<const uint8_t> request, size_t replyLen, std::vector<uint8_t>& reply)
{
    reply.clear();
    if (request.empty() || replyLen < 2)
        return down_result::kTimeOut;
    const std::vector<uint8_t> frame = QDRequest(request[0], request.subspan(1));
    for (int attempt = 0; attempt < qd::kTries; ++attempt) {
        m_link.pauseGate.Wait();
        if (!m_link.linkActive)
            return down_result::kCancelled;
        if (Try(frame, replyLen, reply))
            return down_result::kOk;
    }
    reply.clear();
    return down_result::kTimeOut;
}

bool ByteCommandEngine::Try(const std::vector<uint8_t>& frame, size_t replyLen, std::vector<uint8_t>& reply)
{
    std::array<uint8_t, qd::kReceiveBuffer> buf{};
    CSerialPort& port = m_link.port;
    if (replyLen > buf.size() || port.WriteBlock(frame.data(), frame.size()) != frame.size())
        return false;
    if (port.Read(buf.data(), 1) < 1)
        return false;
    const size_t rest = (buf[0] & qd::kErrorFlag) ? qd::kErrorPayload + 1 : replyLen - 1;
    if (port.Read(buf.data() + 1, rest) < rest)
        return false;
    const size_t total = 1 + rest;
    if (buf[total - 1] != ComplementSum(buf.data(), total - 1))
        return false;
    reply.assign(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(total - 1));
    return true;
}

int ByteCommandEngine::QDCommand(std::span<const uint8_t> request, std::span<const uint8_t> expected)
{
    std::vector<uint8_t> reply;
    const int code = QDExchange(request, expected.size() + 1, reply);
    if (code != down_result::kOk)
        return code;
    if (std::equal(reply.begin(), reply.end(), expected.begin(), expected.end()))
        return down_result::kOk;
    return FileErrorOr(reply, down_result::kTimeOut);
}

int ByteCommandEngine::FileErrorOr(const std::vector<uint8_t>& reply, int code)
{
    if (reply.size() == 1 + qd::kErrorPayload && reply[0] == qd::kFileError) {
        m_lastFileError = platform::ByteReader(std::span(reply).subspan(1)).u32();
        return down_result::kQDFileError;
    }
    return code;
}

qd::PanelInfo qd::ReadPanelInfo(std::span<const uint8_t, kPanelInfoSize> record)
{
    PanelInfo info;
    info.hardwareVersion = record[0];
    info.lowestAccepted = record[1];
    const auto text = record.subspan(2, kSoftwareTextSize);
    const auto end = std::find(text.begin(), text.end(), uint8_t{0});
    info.softwareText.assign(text.begin(), end);
    info.modelCode = record[2 + kSoftwareTextSize];
    return info;
}

size_t qd::DataFrameLength(uint32_t size, uint32_t offset)
{
    return offset >= size ? 0 : std::min<size_t>(kMaxData, size - offset);
}

int ByteCommandEngine::ShortCommand(uint8_t command, uint8_t reply)
{
    const std::array<uint8_t, 1> request{command};
    const std::array<uint8_t, 1> expected{reply};
    return QDCommand(request, expected);
}

int ByteCommandEngine::QDLink()
{
    return ShortCommand(qd::kLink, qd::kLinkReply);
}

template <class Exchange> int ByteCommandEngine::WithLongWait(Exchange exchange)
{
    CSerialPort& port = m_link.port;
    port.SetReadTimeout(static_cast<uint32_t>(m_link.timings.qdStart.count()));
    const int code = exchange();
    port.SetReadTimeout(static_cast<uint32_t>(m_link.timings.readTimeout.count()));
    return code;
}

int ByteCommandEngine::QDStart()
{
    return WithLongWait([this] { return ShortCommand(qd::kStart, qd::kStartReply); });
}

int ByteCommandEngine::QDFinish()
{
    return ShortCommand(qd::kFinish, qd::kFinishReply);
}

int ByteCommandEngine::QDIdentity(qd::PanelInfo& info)
{
    const std::array<uint8_t, 1> request{qd::kIdentity};
    std::vector<uint8_t> reply;
    const int code = QDExchange(request, 1 + qd::kIdentityPayload + 1, reply);
    if (code != down_result::kOk)
        return code;
    if (reply.size() != 1 + qd::kIdentityPayload || reply[0] != qd::kIdentityReply)
        return down_result::kTimeOut;
    info = qd::ReadPanelInfo(std::span(reply).subspan<1 + qd::kPanelInfoOffset, qd::kPanelInfoSize>());
    return down_result::kOk;
}

int ByteCommandEngine::QDOpen(const std::string& name, uint32_t& panelVersion)
{
    std::vector<uint8_t> request{qd::kOpen};
    request.insert(request.end(), name.begin(), name.end());
    request.push_back(0);
    std::vector<uint8_t> reply;
    const int code = QDExchange(request, 1 + qd::kFileRecordSize + 1, reply);
    if (code != down_result::kOk)
        return code;
    if (reply.size() == 1 + qd::kFileRecordSize && reply[0] == qd::kOpenReply) {
        panelVersion = platform::ByteReader(std::span(reply).subspan(1)).u32();
        return down_result::kOk;
    }
    return FileErrorOr(reply, down_result::kTimeOut);
}

int ByteCommandEngine::QDSkip()
{
    return ShortCommand(qd::kSkip, qd::kSkipReply);
}

int ByteCommandEngine::QDSize(uint32_t size)
{
    platform::ByteWriter request;
    request.u8(qd::kSize);
    request.u32(size);
    const std::array<uint8_t, 1> expected{qd::kSizeReply};
    return QDCommand(request.data(), expected);
}

int ByteCommandEngine::QDSizeWithLongWait(uint32_t size)
{
    return WithLongWait([this, size] { return QDSize(size); });
}

int ByteCommandEngine::QDData(uint32_t offset, std::span<const uint8_t> data)
{
    platform::ByteWriter request;
    request.u8(qd::kData);
    request.u32(offset);
    request.bytes(data);
    platform::ByteWriter expected;
    expected.u8(qd::kDataReply);
    expected.u32(offset);
    return QDCommand(request.data(), expected.data());
}

int ByteCommandEngine::QDClose()
{
    return ShortCommand(qd::kClose, qd::kCloseReply);
}
