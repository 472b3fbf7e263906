// The poll tables of a screen: the fixed device reads of its parts, merged
// per port into blocks of consecutive registers and shaped into the frames
// of each port's request library, written as 9-byte poll entries.
#pragma once

#include <cstdint>
#include <vector>

#include "common/RunDataLayout.h"
#include "editor/model/DownloadPorts.h"

class CPic;
namespace platform {
class ByteWriter;
}

struct PollTables {
    std::vector<PollBlock> port[kDownloadPortCount];
};

// Merges the reads of one port: grouped by virtual station, station, object
// type and second field, ordered by first register; a read that overlaps or
// directly follows the block before it joins that block. Each block is then
// split into the frames the port's _FrameForm@12 gives (without that entry
// point, into runs of at most 65535 registers). A read beyond register 65535,
// one whose registers run past what poll entries can reach (65535 + 65535),
// or a library answer that does not cover its block exactly refuses the
// build (DownloadError).
std::vector<PollBlock> BuildPortPollTable(std::vector<PollRead> reads, int portIndex, const DownloadPort& port);

// The tables of both ports from the given reads; a port without a library
// gets an empty table, and a read of any other port number is left out.
PollTables BuildPollTables(const std::vector<PollRead>& reads, const DownloadPorts& ports);

// The tables of a screen: every part lists its polled reads
// (CollectPollUnits) and each listed unit gives its address (GetPollRead).
PollTables BuildPollTables(CPic& pic, const DownloadPorts& ports);

// Hands each port its table for the parts' request references; the tables
// must outlive their use. ClearPollTables takes them back.
void PublishPollTables(const PollTables& tables, DownloadPorts& ports);
void ClearPollTables(DownloadPorts& ports);

// Per port, port 0 first: u16 entry count (0 for a port without a library),
// then per entry u8 virtual station, u8 station, u8 object type, u16 first
// register, u16 second field, u16 register count.
void WritePollEntries(platform::ByteWriter& out, const PollTables& tables);
int GetPollEntriesSize(const PollTables& tables);
