#include "peers/ClassicPanelPeer.h"

#include <algorithm>

#include "editor/image/RunLength.h"

namespace testing_support {

namespace {

constexpr uint8_t kStart = 0xA5;
constexpr uint8_t kEnd = 0x5A;
constexpr size_t kPage = 256;

uint8_t NotSum(const uint8_t* p, size_t n)
{
    unsigned sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += p[i];
    return static_cast<uint8_t>(~sum);
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 | uint32_t{b[at + 3]} << 24;
}

void PutLe32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Length, then the check word: NOT of the sum of the words from offset 8.
std::string CheckImage(const std::vector<uint8_t>& image, uint32_t length)
{
    if (image.size() != length)
        return "expanded to " + std::to_string(image.size()) + " bytes, the header says " + std::to_string(length);
    if (length < 8 || length % 4 != 0)
        return "an image length that is no whole number of words";
    if (Le32(image, 0) != length - 8)
        return "length word " + std::to_string(Le32(image, 0));
    uint32_t sum = 0;
    for (size_t at = 8; at < length; at += 4)
        sum += Le32(image, at);
    if (Le32(image, 4) != static_cast<uint32_t>(~sum))
        return "check word does not verify";
    return {};
}

} // namespace

size_t ClassicPanelState::Count(uint8_t command) const
{
    return static_cast<size_t>(std::count(commands.begin(), commands.end(), command));
}

std::vector<uint8_t> ClassicPanelState::Firmware() const
{
    std::vector<uint8_t> firmware;
    for (uint32_t at = 0; at < firmwareLength; at += kPage) {
        const auto page = firmwarePages.find(at);
        if (page == firmwarePages.end())
            return {};
        firmware.insert(firmware.end(), page->second.begin(), page->second.end());
    }
    firmware.resize(firmwareLength);
    return firmware;
}

std::vector<uint8_t> PanelReplyFrame(uint8_t command, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> frame{kStart, command};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(NotSum(frame.data() + 1, frame.size() - 1));
    frame.push_back(kEnd);
    return frame;
}

size_t ClassicPanelPeer::RequestLength(uint8_t command, bool afterSystemPages)
{
    switch (command) {
    case 0x01: case 0x02: case 0x11: case 0x12: case 0x22: case 0x32: case 0x36: case 0x37: return 4;
    case 0x21: case 0x38: case 0x39: return 8;
    case 0x23: case 0x33: case 0x34: return 264;
    case 0x31: return afterSystemPages ? 12 : 16;
    default: return 0;
    }
}

ClassicPanelPeer::ClassicPanelPeer(PseudoTerminal& line, ClassicPanelConfig config)
    : m_line(line), m_config(std::move(config))
{
    m_state.stored = m_config.source;
    m_peer = std::make_unique<PanelPeer>(line, [this](const std::vector<uint8_t>& pending) { return Answer(pending); });
}

ClassicPanelPeer::~ClassicPanelPeer()
{
    m_peer.reset();
}

ClassicPanelState ClassicPanelPeer::State() const
{
    std::lock_guard lock(m_lock);
    return m_state;
}

std::optional<PeerAnswer> ClassicPanelPeer::Answer(const std::vector<uint8_t>& pending)
{
    if (pending.size() < 2)
        return std::nullopt;
    PeerAnswer answer;
    answer.consumed = 1;
    if (pending[0] != kStart)
        return answer; // not a frame's start: skipped
    std::lock_guard lock(m_lock);
    const size_t length = RequestLength(pending[1], !m_state.systemPages.empty());
    if (length == 0)
        return answer;
    if (pending.size() < length)
        return std::nullopt;
    answer.consumed = length;
    const std::vector<uint8_t> request(pending.begin(), pending.begin() + static_cast<long>(length));
    if (request[length - 1] != kEnd || request[length - 2] != NotSum(request.data() + 1, length - 3))
        return answer; // a broken frame gets no reply
    if (m_config.onlyBaud && m_line.SlaveBaud() != m_config.onlyBaud)
        return answer;
    answer.reply = Reply(request);
    return answer;
}

std::optional<ReplyFault> ClassicPanelPeer::Spoil(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply)
{
    const uint8_t command = request[1];
    const bool page = request.size() == 264 || command == 0x39; // a request that names an address or offset
    for (ClassicFault& fault : m_config.faults) {
        if (fault.command != command || fault.times == 0)
            continue;
        if (fault.address && (!page || Le32(request, 2) != *fault.address))
            continue;
        if (fault.times > 0)
            --fault.times;
        switch (fault.kind) {
        case ReplyFault::Silent: reply.clear(); break;
        case ReplyFault::WrongCheck: reply[reply.size() - 2] ^= 0xFF; break;
        case ReplyFault::NoEnd: reply.back() = 0; break;
        case ReplyFault::Error:
            reply = {kStart, 0xFF, fault.errorByte, static_cast<uint8_t>(~(0xFF + fault.errorByte)), kEnd};
            break;
        case ReplyFault::OtherPage: {
            std::vector<uint8_t> payload(reply.begin() + 2, reply.end() - 2);
            payload[0] ^= 0x01; // offset + 1 or - 1
            reply = PanelReplyFrame(command, payload);
            break;
        }
        }
        return fault.kind;
    }
    return std::nullopt;
}

std::vector<uint8_t> ClassicPanelPeer::Reply(const std::vector<uint8_t>& request)
{
    const uint8_t command = request[1];
    std::vector<uint8_t> payload;
    switch (command) {
    case 0x11: payload.assign(m_config.identity.begin(), m_config.identity.end()); break;
    case 0x12:
        PutLe32(payload, m_config.imageBase);
        PutLe32(payload, m_config.freeBytes);
        PutLe32(payload, m_config.usedBytes);
        break;
    case 0x23: case 0x33: case 0x34: payload.assign(4, 0); break;
    case 0x36: case 0x38: case 0x39: payload = UploadPayload(request); break;
    default: break;
    }
    std::vector<uint8_t> reply = PanelReplyFrame(command, payload);
    const std::optional<ReplyFault> fault = Spoil(request, reply);
    // Silence or an error byte: the panel did not take the request. A
    // spoiled reply comes from a panel that did; the retry repeats it.
    if (fault != ReplyFault::Silent && fault != ReplyFault::Error)
        Keep(request);
    return reply;
}

void ClassicPanelPeer::Keep(const std::vector<uint8_t>& request)
{
    const uint8_t command = request[1];
    m_state.commands.push_back(command);
    if (command == 0x31 && m_state.systemPages.empty()) {
        m_state.imageHeader = true;
        m_state.imageLength = Le32(request, 2);
        m_state.freeWords = Le32(request, 6);
        m_state.packedLength = Le32(request, 10);
    } else if (command == 0x31) {
        m_state.pfwHeaders.emplace_back(Le32(request, 2), Le32(request, 6));
    } else if (command == 0x21) {
        m_state.firmwareLength = Le32(request, 2);
    } else if (command == 0x23) {
        m_state.firmwarePages[Le32(request, 2)].assign(request.begin() + 6, request.begin() + 6 + kPage);
    } else if (command == 0x33 || command == 0x34) {
        std::vector<uint8_t> page(request.begin() + 6, request.begin() + 6 + kPage);
        auto& pages = command == 0x34 ? m_state.systemPages
                                      : m_state.systemPages.empty() ? m_state.imagePages : m_state.pfwPages;
        pages[Le32(request, 2)] = std::move(page);
    } else if (command == 0x32) {
        EndOfData();
    }
}

// 0x36: status, mode word, zip length; 0x38: 1 for the right code; 0x39:
// the offset asked for and the 256 bytes from there (zeros past the end).
std::vector<uint8_t> ClassicPanelPeer::UploadPayload(const std::vector<uint8_t>& request) const
{
    const std::optional<StoredSource>& stored = m_state.stored;
    std::vector<uint8_t> payload;
    switch (request[1]) {
    case 0x36:
        payload.push_back(stored ? stored->status : 0);
        PutLe32(payload, stored ? stored->modeWord : 0);
        PutLe32(payload, !stored ? 0 : stored->statedLength.value_or(static_cast<uint32_t>(stored->zip.size())));
        break;
    case 0x38: payload.push_back(stored && Le32(request, 2) == stored->code ? 1 : 0); break;
    case 0x39: {
        const uint32_t offset = Le32(request, 2);
        PutLe32(payload, offset);
        for (uint32_t i = 0; i < kPage; ++i)
            payload.push_back(stored && offset + i < stored->zip.size() ? stored->zip[offset + i] : 0);
        break;
    }
    default: break;
    }
    return payload;
}

// The image's mode word (offset 8): bit 0, a source follows at offset 12,
// [u32 upload code when bit 1] u32 zip length, the zip.
void ClassicPanelPeer::KeepSource()
{
    const std::vector<uint8_t>& image = m_state.image;
    if (image.size() < 16 || !(Le32(image, 8) & 1))
        return;
    StoredSource source;
    source.modeWord = Le32(image, 8);
    size_t at = 12;
    if (source.modeWord & 2) {
        source.code = Le32(image, at);
        at += 4;
    }
    if (at + 4 > image.size())
        return;
    const uint32_t length = Le32(image, at);
    at += 4;
    if (length > image.size() - at)
        return;
    source.zip.assign(image.begin() + static_cast<long>(at), image.begin() + static_cast<long>(at + length));
    m_state.stored = std::move(source);
}

void ClassicPanelPeer::EndOfData()
{
    ClassicPanelState& s = m_state;
    s.endOfData = true;
    std::vector<uint8_t> packed;
    for (const auto& [address, page] : s.imagePages) {
        if (address != packed.size()) {
            s.imageError = "image pages are not contiguous";
            return;
        }
        packed.insert(packed.end(), page.begin(), page.end());
    }
    if (packed.size() < s.packedLength) {
        s.imageError = "fewer packed bytes than the header says";
        return;
    }
    packed.resize(s.packedLength);
    try {
        s.image = RleExpand(packed, m_config.colorBits, s.imageLength);
        s.imageError = CheckImage(s.image, s.imageLength);
        if (s.imageError.empty())
            KeepSource();
    } catch (const std::exception& e) {
        s.imageError = std::string("the packed image does not expand: ") + e.what();
    }
    for (uint32_t i = 0; i < 2; ++i) {
        const auto page = s.systemPages.find(s.imageLength + i * kPage);
        if (page != s.systemPages.end())
            s.systemBlock.insert(s.systemBlock.end(), page->second.begin(), page->second.end());
    }
    for (const auto& [address, page] : s.pfwPages) {
        const uint32_t firstRegister = (address - s.imageLength) / 2;
        for (uint32_t r = 0; r < kPage / 2; ++r)
            s.pfwRegisters[firstRegister + r] = static_cast<uint16_t>(page[2 * r] | page[2 * r + 1] << 8);
    }
}

} // namespace testing_support
