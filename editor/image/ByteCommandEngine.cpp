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
    if (reply.size() == 1 + qd::kErrorPayload && reply[0] == qd::kFileError) {
        m_lastFileError = platform::ByteReader(std::span(reply).subspan(1)).u32();
        return down_result::kQDFileError;
    }
    return down_result::kTimeOut;
}

int ByteCommandEngine::QDLink()
{
    const std::array<uint8_t, 1> request{qd::kLink};
    const std::array<uint8_t, 1> expected{qd::kLinkReply};
    return QDCommand(request, expected);
}

int ByteCommandEngine::QDFinish()
{
    const std::array<uint8_t, 1> request{qd::kFinish};
    const std::array<uint8_t, 1> expected{qd::kFinishReply};
    return QDCommand(request, expected);
}
