#include "editor/image/PollTables.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "editor/model/DownloadContext.h"
#include "editor/model/Unit.h"
#include "editor/project/Pic.h"
#include "platform/Bytes.h"

namespace {

constexpr uint32_t kMaxField = 0xFFFF;
// Where the registers of a block end at the latest: its last entry starts at
// 65535 at the latest and holds at most 65535 registers.
constexpr uint64_t kMaxBlockEnd = uint64_t{kMaxField} + downlib::kMaxFrameCount;

auto GroupKey(const PollRead& r)
{
    return std::make_tuple(r.virStation, r.station, r.objectType, r.second);
}

bool SameGroup(const PollBlock& b, const PollRead& r)
{
    return b.virStation == r.virStation && b.station == r.station && b.objectType == r.objectType
           && b.second == r.second;
}

std::string Where(int portIndex, const PollBlock& b)
{
    return "port " + std::to_string(portIndex) + ", station " + std::to_string(b.station) + ", object "
           + std::to_string(b.objectType) + ", register " + std::to_string(b.first);
}

void CheckRead(int portIndex, const PollRead& r)
{
    if (r.first > kMaxField || r.second > kMaxField || uint64_t{r.first} + r.count > kMaxBlockEnd)
        throw DownloadError("A polled device read (port " + std::to_string(portIndex) + ", station "
                            + std::to_string(r.station) + ", object " + std::to_string(r.objectType) + ", register "
                            + std::to_string(r.first) + ") lies beyond what a poll entry can address (65535).");
}

std::vector<PollBlock> MergeReads(std::vector<PollRead> reads, int portIndex)
{
    std::sort(reads.begin(), reads.end(), [](const PollRead& a, const PollRead& b) {
        return std::make_tuple(GroupKey(a), a.first) < std::make_tuple(GroupKey(b), b.first);
    });
    std::vector<PollBlock> blocks;
    for (const PollRead& r : reads) {
        CheckRead(portIndex, r);
        const uint64_t end = uint64_t{r.first} + std::max<uint32_t>(r.count, 1);
        if (!blocks.empty() && SameGroup(blocks.back(), r)
            && r.first <= uint64_t{blocks.back().first} + blocks.back().count) {
            PollBlock& b = blocks.back();
            b.count = static_cast<uint32_t>(std::max<uint64_t>(uint64_t{b.first} + b.count, end) - b.first);
            continue;
        }
        blocks.push_back(PollBlock{r.virStation, r.station, r.objectType, 0, r.first, r.second,
                                   static_cast<uint32_t>(end - r.first)});
    }
    return blocks;
}

// Runs of at most 65535 registers, for a library without _FrameForm@12.
std::vector<PollBlock> SplitPlain(const PollBlock& block)
{
    std::vector<PollBlock> frames;
    for (uint32_t done = 0; done < block.count;) {
        PollBlock f = block;
        f.first = block.first + done;
        f.count = std::min(block.count - done, downlib::kMaxFrameCount);
        frames.push_back(f);
        done += f.count;
    }
    return frames;
}

void CheckFrames(int portIndex, const PollBlock& block, const std::vector<PollBlock>& frames)
{
    uint64_t next = block.first;
    for (const PollBlock& f : frames) {
        const bool fits = f.virStation == block.virStation && f.station == block.station
                          && f.objectType == block.objectType && f.second == block.second && f.first == next
                          && f.count >= 1 && f.count <= downlib::kMaxFrameCount;
        if (!fits)
            throw DownloadError("The request library of port " + std::to_string(portIndex)
                                + " gave frames that do not cover the polled registers at " + Where(portIndex, block)
                                + ".");
        next += f.count;
    }
    if (frames.empty() || next != uint64_t{block.first} + block.count)
        throw DownloadError("The request library of port " + std::to_string(portIndex)
                            + " gave frames that do not cover the polled registers at " + Where(portIndex, block) + ".");
}

std::vector<PollBlock> ShapeBlock(int portIndex, const PollBlock& block, const DownloadPort& port)
{
    std::vector<PollBlock> frames;
    if (!port.frameForm) {
        frames = SplitPlain(block);
    } else {
        frames.resize(block.count);
        const uint32_t n = port.frameForm(port.context, &block, frames.data());
        if (n > block.count)
            frames.clear(); // more frames than registers: refused below
        else
            frames.resize(n);
    }
    CheckFrames(portIndex, block, frames);
    for (const PollBlock& f : frames)
        if (f.first > kMaxField)
            throw DownloadError("The polled registers at " + Where(portIndex, f)
                                + " lie beyond what a poll entry can address (65535).");
    return frames;
}

} // namespace

std::vector<PollBlock> BuildPortPollTable(std::vector<PollRead> reads, int portIndex, const DownloadPort& port)
{
    std::vector<PollBlock> table;
    for (const PollBlock& block : MergeReads(std::move(reads), portIndex)) {
        std::vector<PollBlock> frames = ShapeBlock(portIndex, block, port);
        table.insert(table.end(), frames.begin(), frames.end());
    }
    if (table.size() > 0xFFFF)
        throw DownloadError("The screen polls more blocks on port " + std::to_string(portIndex)
                            + " than its image can count (65535).");
    return table;
}

PollTables BuildPollTables(const std::vector<PollRead>& reads, const DownloadPorts& ports)
{
    PollTables tables;
    for (int p = 0; p < kDownloadPortCount; ++p) {
        if (!ports.IsLoaded(p))
            continue;
        std::vector<PollRead> mine;
        for (const PollRead& r : reads)
            if (r.port == p)
                mine.push_back(r);
        tables.port[p] = BuildPortPollTable(std::move(mine), p, ports.port[p]);
    }
    return tables;
}

PollTables BuildPollTables(CPic& pic, const DownloadPorts& ports)
{
    std::vector<CUnit*> units;
    for (auto& part : pic.m_units)
        part->CollectPollUnits(units, ports);
    std::vector<PollRead> reads;
    for (const CUnit* unit : units) {
        PollRead read;
        if (unit->GetPollRead(read, ports))
            reads.push_back(read);
    }
    return BuildPollTables(reads, ports);
}

void PublishPollTables(const PollTables& tables, DownloadPorts& ports)
{
    for (int p = 0; p < kDownloadPortCount; ++p)
        ports.port[p].pollTable = PollTable{tables.port[p].data(), static_cast<uint32_t>(tables.port[p].size())};
}

void ClearPollTables(DownloadPorts& ports)
{
    for (DownloadPort& port : ports.port)
        port.pollTable = PollTable{nullptr, 0};
}

void WritePollEntries(platform::ByteWriter& out, const PollTables& tables)
{
    for (const std::vector<PollBlock>& table : tables.port) {
        out.u16(static_cast<uint16_t>(table.size()));    // entry count
        for (const PollBlock& b : table) {
            out.u8(b.virStation);                        // virtual station
            out.u8(b.station);                           // station
            out.u8(b.objectType);                        // object type
            out.u16(static_cast<uint16_t>(b.first));     // first register
            out.u16(static_cast<uint16_t>(b.second));    // second field
            out.u16(static_cast<uint16_t>(b.count));     // register count
        }
    }
}

int GetPollEntriesSize(const PollTables& tables)
{
    int size = 0;
    for (const std::vector<PollBlock>& table : tables.port)
        size += static_cast<int>(kPollCountSize) + kPollEntrySize * static_cast<int>(table.size());
    return size;
}
