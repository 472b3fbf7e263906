/*
 * Plays the panel's side of the file download as a responder for PanelPeer. Take finds where a
 * request ends, verifies its check byte, applies a matching fault and otherwise lets Answer carry
 * it out. A file passes through open, size, data and close; the open name, announced size and
 * partial data live in State between requests, and close moves the result to the list of files.
 * The peer's thread and the test's queries meet in State under its lock.
 */
#include "peers/QdPanelPeer.h"

#include <algorithm>
#include <optional>

#include "editor/image/QDFiles.h"

namespace testing_support {

namespace {

constexpr uint8_t kLink = 0x01, kStart = 0x02, kFinish = 0x03, kIdentity = 0x07;
constexpr uint8_t kOpen = 0x11, kSkip = 0x12, kSize = 0x13, kData = 0x14, kClose = 0x15;
// Most replies are the command with this bit set, so open 0x11 is answered by 0x91. Finish and
// skip do not follow this: 0x03 gets 0x81 and 0x12 gets 0x82.
constexpr uint8_t kReplyBit = 0x80;
constexpr uint8_t kLinkReply = 0x81; // also the finish command's
constexpr uint8_t kSkipReply = 0x82;  // as the start command's
constexpr uint8_t kFileErrorReply = 0xC1;
// With the command byte, four offset bytes and the check byte, a full data frame is 1024 bytes.
constexpr size_t kMaxData = 1018;
constexpr size_t kRecordSize = 36;

// Covers the first `count` bytes, command included: a lone 0x01 gives 0xFE.
uint8_t Check(const std::vector<uint8_t>& bytes, size_t count)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum = static_cast<uint8_t>(sum + bytes[i]);
    return static_cast<uint8_t>(~sum);
}

std::vector<uint8_t> Frame(uint8_t first, std::vector<uint8_t> payload = {})
{
    payload.insert(payload.begin(), first);
    payload.push_back(Check(payload, payload.size()));
    return payload;
}

// Low byte first: 0x1234 goes out as 34 12 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const std::vector<uint8_t>& in, size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | in[at + static_cast<size_t>(i)];
    return v;
}

// The bytes a data frame at `offset` carries: the file's announced size
// tells them, since the frame does not.
size_t DataLength(uint32_t announced, uint32_t offset)
{
    // For an announced size of 2500, offsets 0 and 1018 carry 1018 bytes each and offset 2036 the
    // last 464. The test for offsets at or past the end keeps the unsigned subtraction from
    // wrapping.
    return offset >= announced ? 0 : std::min<size_t>(kMaxData, announced - offset);
}

// The payload length of the request at the front of `p`; nullopt while it
// cannot be told yet.
std::optional<size_t> PayloadLength(const std::vector<uint8_t>& p, uint32_t announced)
{
    switch (p[0]) {
    case kOpen: {
        const auto nul = std::find(p.begin() + 1, p.end(), uint8_t{0});
        if (nul == p.end())
            return std::nullopt;
        // The command byte at index 0 makes the NUL's index equal to the payload length with the
        // NUL counted: a five-letter name has it at index 6, so the payload is 6 bytes.
        return static_cast<size_t>(nul - p.begin());
    }
    case kSize: return 4;
    case kData:
        if (p.size() < 5)
            return std::nullopt;
        return 4 + DataLength(announced, GetU32(p, 1));
    default: return 0;
    }
}

// The panel side of the swap: a swapped pair (x, y) came from
// (a, b) = ((x & 0x0F) << 4 | (y & 0x0F), (x & 0xF0) | (y >> 4)).
void UndoSwap(std::vector<uint8_t>& data)
{
    // For example 12 34 becomes 24 13. Both bytes are read before either is written, and an odd
    // last byte stays as it is.
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        const uint8_t x = data[i];
        const uint8_t y = data[i + 1];
        data[i] = static_cast<uint8_t>(((x & 0x0F) << 4) | (y & 0x0F));
        data[i + 1] = static_cast<uint8_t>((x & 0xF0) | (y >> 4));
    }
}

bool TableSwaps(const std::string& name)
{
    return std::any_of(qd::kDownloadFiles.begin(), qd::kDownloadFiles.end(),
                       [&](const qd::FileEntry& e) { return e.panelName == name && e.nibbleSwap; });
}

} // namespace

// Take holds the lock while it calls Answer and FaultFor, so neither may lock it again.
struct QdPanelPeer::State {
    QdPanelSetup setup;
    std::vector<QdFault> faults;

    mutable std::mutex lock;
    std::string openName;
    uint32_t announced = 0;
    File receiving;
    std::vector<File> files;
    std::vector<std::string> skipped;
    std::vector<uint8_t> commands;
    size_t badFrames = 0;

    std::optional<PeerAnswer> Take(const std::vector<uint8_t>& pending);
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& request);
    const QdFault* FaultFor(uint8_t command, const std::string& file) const;
};

const QdFault* QdPanelPeer::State::FaultFor(uint8_t command, const std::string& file) const
{
    // The first match in the test's order wins, and a fault is not used up: it strikes each time
    // its command and file come.
    for (const QdFault& f : faults)
        if (f.command == command && (f.file.empty() || f.file == file))
            return &f;
    return nullptr;
}

std::optional<PeerAnswer> QdPanelPeer::State::Take(const std::vector<uint8_t>& pending)
{
    if (pending.empty())
        return std::nullopt;
    std::lock_guard guard(lock);
    const auto payload = PayloadLength(pending, announced);
    if (!payload || pending.size() < *payload + 2)
        return std::nullopt;
    const size_t length = *payload + 2;
    PeerAnswer answer;
    answer.consumed = length;
    const std::vector<uint8_t> request(pending.begin(), pending.begin() + static_cast<long>(length));
    commands.push_back(request[0]);
    if (request.back() != Check(request, length - 1)) {
        ++badFrames; // a broken request gets no answer
        return answer;
    }
    const uint8_t command = request[0];
    // An open is matched by the name it carries, since openName still holds the earlier state; the
    // two bytes cut off are the NUL and the check byte.
    const std::string file =
        command == kOpen ? std::string(request.begin() + 1, request.end() - 2) : openName;
    // A file error or silence leaves the request undone, so a refused open does not change
    // openName. With a wrong check byte the request is carried out first and only its reply is
    // spoiled.
    if (const QdFault* fault = FaultFor(command, file)) {
        if (fault->kind == QdFault::Kind::FileError) {
            std::vector<uint8_t> code;
            PutU32(code, fault->code);
            answer.reply = Frame(kFileErrorReply, code);
        } else if (fault->kind == QdFault::Kind::WrongCheck) {
            answer.reply = Answer(request);
            answer.reply.back() ^= 0xFF;
        }
        return answer;
    }
    answer.reply = Answer(request);
    if (command == kData)
        answer.delay = setup.dataDelay;
    return answer;
}

std::vector<uint8_t> QdPanelPeer::State::Answer(const std::vector<uint8_t>& request)
{
    const uint8_t command = request[0];
    switch (command) {
    case kLink:
    case kFinish: return Frame(kLinkReply);
    case kStart: return Frame(kStart | kReplyBit);
    case kIdentity: return IdentityReply(setup);
    case kOpen: {
        openName.assign(request.begin() + 1, request.end() - 2);
        // Cleared so that the size of an earlier file cannot set the length of this file's data
        // frames.
        announced = 0;
        receiving = File{openName, {}, 0};
        std::vector<uint8_t> record;
        const auto version = setup.versions.find(openName);
        PutU32(record, version == setup.versions.end() ? 0 : version->second);
        // The version fills the first four bytes of the record and the rest are zero.
        record.resize(kRecordSize, 0);
        return Frame(kOpen | kReplyBit, record);
    }
    case kSkip:
        skipped.push_back(openName);
        openName.clear();
        return Frame(kSkipReply);
    case kSize:
        announced = GetU32(request, 1);
        return Frame(kSize | kReplyBit);
    case kData: {
        const uint32_t offset = GetU32(request, 1);
        const auto first = request.begin() + 5;
        const auto last = request.end() - 1;
        // The data grows to the end of the furthest frame, so a frame sent again overwrites its
        // own bytes and adds only to the frame count.
        if (receiving.data.size() < offset + static_cast<size_t>(last - first))
            receiving.data.resize(offset + static_cast<size_t>(last - first));
        std::copy(first, last, receiving.data.begin() + offset);
        ++receiving.dataFrames;
        std::vector<uint8_t> echo;
        PutU32(echo, offset);
        return Frame(kData | kReplyBit, echo);
    }
    case kClose:
        // Undone once on the whole file, because the pairs are counted from its first byte.
        if (TableSwaps(receiving.name) || setup.swapped.count(receiving.name))
            UndoSwap(receiving.data);
        files.push_back(std::move(receiving));
        receiving = File{};
        openName.clear();
        announced = 0;
        return Frame(kClose | kReplyBit);
    default: return {}; // not a command of the panel: no answer
    }
}

std::vector<uint8_t> QdPanelPeer::IdentityReply(const QdPanelSetup& setup)
{
    std::vector<uint8_t> payload;
    for (uint8_t i = 0; i < 8; ++i)
        payload.push_back(static_cast<uint8_t>(0xA0 + i)); // not read by the check
    payload.push_back(setup.hardwareVersion);
    payload.push_back(setup.lowestAccepted);
    // Cut or padded to exactly 7 bytes, so "V1.0" is followed by three NULs and the model code
    // keeps its place.
    std::string text = setup.softwareText.substr(0, 7);
    text.resize(7, '\0');
    payload.insert(payload.end(), text.begin(), text.end());
    payload.push_back(setup.modelCode);
    for (uint8_t i = 0; i < 22; ++i)
        payload.push_back(static_cast<uint8_t>(0xB0 + i)); // not read by the check
    return Frame(kIdentity | kReplyBit, payload);
}

QdPanelPeer::QdPanelPeer(PseudoTerminal& line, QdPanelSetup setup, std::vector<QdFault> faults)
    : m_state(std::make_shared<State>())
{
    // Setup and faults are filled in before the peer exists, because its thread may call Take at
    // once.
    m_state->setup = std::move(setup);
    m_state->faults = std::move(faults);
    m_peer = std::make_unique<PanelPeer>(
        line, [state = m_state](const std::vector<uint8_t>& pending) { return state->Take(pending); });
}

QdPanelPeer::~QdPanelPeer() = default;

std::vector<QdPanelPeer::File> QdPanelPeer::Files() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->files;
}

std::vector<std::string> QdPanelPeer::Skipped() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->skipped;
}

std::vector<uint8_t> QdPanelPeer::Commands() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->commands;
}

size_t QdPanelPeer::BadFrames() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->badFrames;
}

} // namespace testing_support
