#include "editor/image/ClassicFrameEngine.h"

#include <algorithm>

#include "editor/image/DownResult.h"
#include "editor/image/TransferState.h"

uint8_t ComplementSum(const uint8_t* p, size_t n)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum = static_cast<uint8_t>(sum + p[i]);
    return static_cast<uint8_t>(~sum);
}

std::vector<uint8_t> ClassicFrame(uint8_t command, std::span<const uint8_t> payload)
{
    std::vector<uint8_t> frame;
    frame.reserve(payload.size() + 4);
    frame.push_back(classic::kStart);
    frame.push_back(command);
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(ComplementSum(frame.data() + 1, frame.size() - 1));
    frame.push_back(classic::kEnd);
    return frame;
}

int ClassicFrameEngine::ClassicExchange(std::span<const uint8_t> frame, std::span<uint8_t> reply)
{
    for (int attempt = 0; attempt < m_retries; ++attempt) {
        m_link.pauseGate.Wait();
        if (!m_link.linkActive)
            return down_result::kCancelled;
        const int answer = Try(frame, reply);
        if (answer >= 0)
            return answer;
    }
    return down_result::kTimeOut;
}

int ClassicFrameEngine::Try(std::span<const uint8_t> frame, std::span<uint8_t> reply)
{
    std::array<uint8_t, classic::kReceiveBuffer> buf{};
    CSerialPort& port = m_link.port;
    if (frame.size() < 2 || reply.size() < 4 || reply.size() > buf.size())
        return -1;
    if (port.WriteBlock(frame.data(), frame.size()) != frame.size())
        return -1;
    if (port.Read(buf.data(), 2) < 2 || buf[0] != classic::kStart)
        return -1;
    size_t rest = 0;
    if (buf[1] == frame[1])
        rest = reply.size() - 2;
    else if (buf[1] == classic::kErrorReply)
        rest = 3;
    else
        return -1;
    if (port.Read(buf.data() + 2, rest) < rest)
        return -1;
    const size_t total = 2 + rest;
    if (buf[total - 1] != classic::kEnd || buf[total - 2] != ComplementSum(buf.data() + 1, total - 3))
        return -1;
    if (buf[1] != frame[1])
        return down_result::kPanelErrorBase + buf[2];
    std::copy(buf.begin() + 2, buf.begin() + static_cast<std::ptrdiff_t>(reply.size() - 2), reply.begin() + 2);
    return down_result::kOk;
}

int ClassicFrameEngine::ShortCommand(uint8_t command)
{
    std::array<uint8_t, classic::kShortReply> reply{};
    return ClassicExchange(ClassicFrame(command), reply);
}

int ClassicFrameEngine::ClassicLink()
{
    return ShortCommand(classic::kLink);
}

int ClassicFrameEngine::ClassicFinish()
{
    return ShortCommand(classic::kFinish);
}

int ClassicFrameEngine::ClassicIdentity(classic::IdentityRecord& record)
{
    std::array<uint8_t, classic::kIdentityReply> reply{};
    const int code = ClassicExchange(ClassicFrame(classic::kIdentity), reply);
    if (code == down_result::kOk)
        std::copy(reply.begin() + 2, reply.end() - 2, record.begin());
    return code;
}

int ClassicFrameEngine::ClassicUploadQuery(classic::UploadRecord& record)
{
    std::array<uint8_t, classic::kUploadQueryReply> reply{};
    const int code = ClassicExchange(ClassicFrame(classic::kUploadQuery), reply);
    if (code == down_result::kOk)
        std::copy(reply.begin() + 2, reply.end() - 2, record.begin());
    return code;
}
