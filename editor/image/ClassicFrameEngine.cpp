#include "editor/image/ClassicFrameEngine.h"

#include <algorithm>

#include "editor/image/DownResult.h"
#include "editor/image/TransferState.h"

namespace {

uint32_t U32At(std::span<const uint8_t> b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

} // namespace

namespace {

uint16_t U16At(std::span<const uint8_t> b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

void PutU16(std::span<uint8_t> b, size_t at, uint16_t v)
{
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

constexpr size_t kSoftwareTextAt = 16;

} // namespace

classic::PanelIdentity classic::PanelIdentity::From(const IdentityRecord& record)
{
    PanelIdentity id;
    id.modelCode = U16At(record, 0);
    id.hardwareVersion = record[2];
    id.lowestAccepted = record[3];
    id.bootVersion = U16At(record, 4);
    id.systemVersion = U16At(record, 6);
    id.deviceModelCode = U16At(record, 8);
    id.deviceVersion = U16At(record, 10);
    id.memoryLimit = U32At(record, 12);
    const char* text = reinterpret_cast<const char*>(record.data() + kSoftwareTextAt);
    size_t length = 0;
    while (length < kSoftwareTextBytes && text[length] != '\0')
        ++length;
    id.softwareText.assign(text, length);
    return id;
}

classic::IdentityRecord classic::PanelIdentity::Record() const
{
    IdentityRecord record{};
    PutU16(record, 0, modelCode);
    record[2] = hardwareVersion;
    record[3] = lowestAccepted;
    PutU16(record, 4, bootVersion);
    PutU16(record, 6, systemVersion);
    PutU16(record, 8, deviceModelCode);
    PutU16(record, 10, deviceVersion);
    for (int i = 0; i < 4; ++i)
        record[12 + i] = static_cast<uint8_t>(memoryLimit >> (8 * i));
    std::copy_n(softwareText.begin(), std::min(softwareText.size(), kSoftwareTextBytes),
                record.begin() + kSoftwareTextAt);
    return record;
}

classic::UploadSource classic::UploadSource::From(const UploadRecord& record)
{
    return UploadSource{record[0], U32At(record, 1), U32At(record, 5)};
}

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

std::vector<uint8_t> ClassicWords(std::initializer_list<uint32_t> words)
{
    std::vector<uint8_t> out;
    out.reserve(words.size() * 4);
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(w >> (8 * i)));
    return out;
}

std::vector<uint8_t> ClassicPageFrame(uint8_t command, uint32_t address, std::span<const uint8_t> data)
{
    std::vector<uint8_t> payload = ClassicWords({address}); // address
    payload.resize(4 + classic::kPageBytes, 0);              // the page, zero-padded
    std::copy_n(data.begin(), std::min(data.size(), classic::kPageBytes), payload.begin() + 4);
    return ClassicFrame(command, payload);
}

int ClassicFrameEngine::ClassicExchange(std::span<const uint8_t> frame, std::span<uint8_t> reply,
                                        const ReplyCheck& check)
{
    for (int attempt = 0; attempt < m_retries; ++attempt) {
        m_link.pauseGate.Wait();
        if (!m_link.linkActive)
            return down_result::kCancelled;
        const int answer = Try(frame, reply, check);
        if (answer >= 0)
            return answer;
    }
    return down_result::kTimeOut;
}

int ClassicFrameEngine::Try(std::span<const uint8_t> frame, std::span<uint8_t> reply, const ReplyCheck& check)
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
    if (check && !check(std::span<const uint8_t>(buf.data(), reply.size())))
        return -1;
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

int ClassicFrameEngine::ClassicUploadQuery(classic::UploadSource& source)
{
    std::array<uint8_t, classic::kUploadQueryReply> reply{};
    const int code = ClassicExchange(ClassicFrame(classic::kUploadQuery), reply);
    if (code == down_result::kOk) {
        classic::UploadRecord record{};
        std::copy(reply.begin() + 2, reply.end() - 2, record.begin());
        source = classic::UploadSource::From(record);
    }
    return code;
}


int ClassicFrameEngine::ClassicMemoryQuery(uint32_t& imageBase, uint32_t& freeBytes, uint32_t& usedBytes)
{
    std::array<uint8_t, classic::kMemoryReply> reply{};
    const int code = ClassicExchange(ClassicFrame(classic::kMemoryQuery), reply);
    if (code == down_result::kOk) {
        imageBase = U32At(reply, 2); // image base
        freeBytes = U32At(reply, 6); // free bytes
        usedBytes = U32At(reply, 10); // used bytes
    }
    return code;
}

int ClassicFrameEngine::ClassicPrepare()
{
    return ShortCommand(classic::kPrepare);
}

int ClassicFrameEngine::ClassicFirmwareStart(uint32_t length)
{
    std::array<uint8_t, classic::kShortReply> reply{};
    return ClassicExchange(ClassicFrame(classic::kFirmwareStart, ClassicWords({length})), reply);
}

int ClassicFrameEngine::ClassicFirmwarePages(std::span<const uint8_t> firmware,
                                             const std::function<void(uint32_t)>& progress)
{
    return ClassicSendImageAndData(classic::kFirmwarePage, 0, firmware, progress);
}

int ClassicFrameEngine::ClassicImageHeader(uint32_t imageLength, uint32_t freeBytes, uint32_t packedLength)
{
    const uint32_t freeWords = freeBytes >= imageLength ? (freeBytes - imageLength) / 2 : 0;
    std::array<uint8_t, classic::kShortReply> reply{};
    return ClassicExchange(ClassicFrame(classic::kImageHeader, ClassicWords({imageLength, freeWords, packedLength})),
                           reply);
}

int ClassicFrameEngine::ClassicPfwBlockHeader(uint32_t firstRegister, uint32_t registerCount)
{
    std::array<uint8_t, classic::kShortReply> reply{};
    return ClassicExchange(ClassicFrame(classic::kImageHeader, ClassicWords({firstRegister, registerCount})), reply);
}

int ClassicFrameEngine::ClassicEndOfData()
{
    return ShortCommand(classic::kEndOfData);
}

int ClassicFrameEngine::ClassicSendImageAndData(uint8_t command, uint32_t address, std::span<const uint8_t> data,
                                                const PageProgress& progress)
{
    std::array<uint8_t, classic::kPageReply> reply{};
    const size_t pages = ClassicPageCount(data.size());
    for (size_t i = 0; i < pages; ++i) {
        const size_t at = i * classic::kPageBytes;
        const auto page = data.subspan(at, std::min(classic::kPageBytes, data.size() - at));
        const int code = ClassicExchange(
            ClassicPageFrame(command, address + static_cast<uint32_t>(at), page), reply);
        if (code != down_result::kOk)
            return code;
        if (progress)
            progress(static_cast<uint32_t>(i + 1));
    }
    return down_result::kOk;
}

int ClassicFrameEngine::ClassicUploadCheck(uint32_t code, bool& accepted)
{
    std::array<uint8_t, classic::kUploadCheckReply> reply{};
    const int result = ClassicExchange(ClassicFrame(classic::kUploadCheck, ClassicWords({code})), reply);
    if (result == down_result::kOk)
        accepted = (reply[2] & 1) != 0;
    return result;
}

int ClassicFrameEngine::ClassicUploadPages(std::span<uint8_t> out)
{
    std::array<uint8_t, classic::kUploadPageReply> reply{};
    const size_t pages = ClassicPageCount(out.size());
    for (size_t i = 0; i < pages; ++i) {
        const auto offset = static_cast<uint32_t>(i * classic::kPageBytes);
        const auto echoes = [offset](std::span<const uint8_t> r) { return U32At(r, 2) == offset; };
        const int code = ClassicExchange(ClassicFrame(classic::kUploadPage, ClassicWords({offset})), reply, echoes);
        if (code != down_result::kOk)
            return code;
        const size_t take = std::min(classic::kPageBytes, out.size() - offset);
        std::copy_n(reply.begin() + 6, take, out.begin() + offset);
    }
    return down_result::kOk;
}

int ClassicFrameEngine::ClassicUploadEnd()
{
    return ShortCommand(classic::kUploadEnd);
}
