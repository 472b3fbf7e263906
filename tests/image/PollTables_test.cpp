/*
 * Checks how register reads become the poll table of a port: merged into blocks, cut to what an
 * entry or a frame can hold, and written as bytes. R makes the reads, BuildPortPollTable turns
 * them into blocks, and Blocks reduces these to the comparable form B. A port without a frame
 * function is cut at the entry limit; with one, the function shapes the merged blocks and its
 * answer is checked. Such functions come from this test code or from a device library loaded
 * through an ini file. The test functions use globals, which a test must set before building.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/PicImageUnits.h"
#include "editor/image/DeviceDownloadLibrary.h"
#include "editor/image/PollTables.h"
#include "platform/Bytes.h"

namespace {

// (station, object, first, second, count) of a block, for readable tables.
struct B {
    uint8_t station;
    uint8_t object;
    uint32_t first;
    uint32_t second;
    uint32_t count;
    bool operator==(const B&) const = default;
};

std::ostream& operator<<(std::ostream& os, const B& b)
{
    // The casts make the uint8_t fields print as numbers instead of characters.
    return os << "{st " << int(b.station) << " obj " << int(b.object) << " " << b.first << "/" << b.second << " x"
              << b.count << "}";
}

// The default is one register of object 1 at station 1 without a second field. Mind the argument
// order: R(6, 1, 1, 1, 3) reads register 6 once with second field 3.
PollRead R(uint32_t first, uint32_t count = 1, uint8_t station = 1, uint8_t object = 1,
           uint32_t second = downlib::kNoSecondField)
{
    PollRead r;
    r.station = station;
    r.objectType = object;
    r.first = first;
    r.second = second;
    r.count = count;
    return r;
}

// Copies five fields; a difference in the others goes unnoticed by the comparisons that use it.
std::vector<B> Blocks(const std::vector<PollBlock>& table)
{
    std::vector<B> out;
    for (const PollBlock& b : table)
        out.push_back(B{b.station, b.objectType, b.first, b.second, b.count});
    return out;
}

constexpr uint32_t kNone = downlib::kNoSecondField;

// This process's own scratch folder: tests that run side by side never
// share their device ini files.
std::string ScratchFolder()
{
    return std::string(VELT_TEST_BUILD_DIR) + "/scratch/" + std::to_string(::getpid()) + "/picimage";
}

std::string ScratchFile(const std::string& name)
{
    std::filesystem::create_directories(ScratchFolder());
    return ScratchFolder() + "/" + name;
}

DownloadPort PlainPort()
{
    // Loaded but without a frame function: reads are still merged and polled, and blocks are cut
    // only by the entry limits.
    DownloadPort p;
    p.loaded = true;
    return p;
}

TEST(PollMerge, ReadsMergeIntoBlocksOfConsecutiveRegisters)
{
    struct Case {
        const char* what;
        std::vector<PollRead> reads;
        std::vector<B> blocks;
    };
    // Overlap is a union: 10 x4, 12 x2 and 13 x5 cover 10 to 17, hence one block of 8. Reads merge
    // only when station, object and second field agree. The groups case also fixes the order of
    // the table, by station, object, second field and then first register, which is why register 6
    // with second field 3 precedes register 5 without one.
    const Case cases[] = {
        {"adjacent", {R(10), R(11), R(12)}, {{1, 1, 10, kNone, 3}}},
        {"overlapping", {R(10, 4), R(12, 2), R(13, 5)}, {{1, 1, 10, kNone, 8}}},
        {"contained", {R(10, 10), R(12)}, {{1, 1, 10, kNone, 10}}},
        {"gap", {R(10), R(12)}, {{1, 1, 10, kNone, 1}, {1, 1, 12, kNone, 1}}},
        {"unsorted and twice", {R(12), R(10), R(11), R(10)}, {{1, 1, 10, kNone, 3}}},
        {"count 0 reads its register", {R(7, 0), R(8)}, {{1, 1, 7, kNone, 2}}},
        {"groups apart",
         {R(5), R(6, 1, 1, 1, 3), R(1, 1, 1, 0), R(1, 1, 2, 1), R(6)},
         {{1, 0, 1, kNone, 1}, {1, 1, 6, 3, 1}, {1, 1, 5, kNone, 2}, {2, 1, 1, kNone, 1}}},
        {"none", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blocks(BuildPortPollTable(c.reads, 1, PlainPort())), c.blocks) << c.what;
}

TEST(PollMerge, WithoutFrameFormBlocksSplitAtTheEntryCountLimit)
{
    // An entry's count is 16 bits wide, so 70000 registers split into 65535 and the remaining
    // 4465, which start at register 65535.
    EXPECT_EQ(Blocks(BuildPortPollTable({R(0, 70000)}, 0, PlainPort())),
              (std::vector<B>{{1, 1, 0, kNone, 65535}, {1, 1, 65535, kNone, 4465}}));
}

TEST(PollMerge, ReadBeyondWhatAnEntryAddressesRefusesTheBuild)
{
    // First and second take 16 bits each in an entry; 70000 and 0x10000 do not fit.
    EXPECT_THROW(BuildPortPollTable({R(70000)}, 1, PlainPort()), DownloadError);
    EXPECT_THROW(BuildPortPollTable({R(1, 1, 1, 1, 0x10000)}, 1, PlainPort()), DownloadError);
}

// A register count from a damaged address (up to 2^32 - 1) is refused before
// the library is handed a frame buffer for every register; the largest
// block entries can still reach is shaped.
uint32_t g_frameFormCalls = 0;
uint32_t OneFramePerRun(void*, const PollBlock* block, PollBlock* frames)
{
    ++g_frameFormCalls;
    uint32_t n = 0;
    // The increment adds the count of the frame just filled and then moves n on, so the body must
    // set frames[n].count first.
    for (uint32_t done = 0; done < block->count; done += frames[n++].count) {
        frames[n] = *block;
        frames[n].first = block->first + done;
        frames[n].count = std::min<uint32_t>(block->count - done, downlib::kMaxFrameCount);
    }
    return n;
}

TEST(PollMerge, RegisterCountPastWhatEntriesReachRefusesTheBuild)
{
    DownloadPort port = PlainPort();
    port.frameForm = OneFramePerRun;
    g_frameFormCalls = 0;
    // The last entry can start at 65535 and hold 65535 registers, so 131069 is the highest
    // register within reach. R(2, 131069) ends at 131070, one too far, while R(0, 131070) below
    // ends exactly on the limit.
    for (const PollRead& r : {R(0, 0xFFFFFFFFu), R(0xFFFF, 0x7FFFFFFF), R(2, 131069)}) {
        EXPECT_THROW(BuildPortPollTable({r}, 1, port), DownloadError) << r.first << " x" << r.count;
        EXPECT_THROW(BuildPortPollTable({r}, 1, PlainPort()), DownloadError) << r.first << " x" << r.count;
    }
    EXPECT_EQ(g_frameFormCalls, 0u);
    EXPECT_EQ(Blocks(BuildPortPollTable({R(0, 131070)}, 1, port)),
              (std::vector<B>{{1, 1, 0, kNone, 65535}, {1, 1, 65535, kNone, 65535}}));
    // The merged block is handed over whole, in a single call.
    EXPECT_EQ(g_frameFormCalls, 1u);
}

TEST(PollMerge, ReadsGoToTheirOwnPortAndAPortWithoutLibraryGetsNone)
{
    DownloadPorts ports;
    ports.port[1] = PlainPort();
    PollRead onZero = R(4);
    onZero.port = 0;
    PollRead onOne = R(5);
    onOne.port = 1;
    PollRead elsewhere = R(6);
    // There are tables for ports 0 and 1; a read on port 2 is dropped without an error.
    elsewhere.port = 2;
    PollTables t = BuildPollTables({onZero, onOne, elsewhere}, ports);
    EXPECT_TRUE(t.port[0].empty());
    EXPECT_EQ(Blocks(t.port[1]), (std::vector<B>{{1, 1, 5, kNone, 1}}));
}

TEST(PollEntries, EachPortsEntriesFollowTheirCount)
{
    // Each port writes a u16 count and then 9 bytes per entry, so the empty port 1 still adds two
    // zero bytes. The distinct values expose field order and little-endian form (0x0102 becomes 02
    // 01), and the fourth field is not written.
    PollTables t;
    t.port[0].push_back(PollBlock{2, 3, 4, 0, 0x0102, 0x0304, 0x0506});
    platform::ByteWriter out;
    WritePollEntries(out, t);
    EXPECT_EQ(out.data(), (std::vector<uint8_t>{0x01, 0x00, 0x02, 0x03, 0x04, 0x02, 0x01, 0x04, 0x03, 0x06, 0x05,
                                                 0x00, 0x00}));
    EXPECT_EQ(GetPollEntriesSize(t), static_cast<int>(out.size()));
}

// ---- Frames of the device's request library ----------------------------------

class FrameFormTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(ScratchFolder()); }

    // A device whose word objects read 4 registers a frame and bit objects 8.
    std::string WriteDevice(const std::string& extra = "")
    {
        // The extra text lands in the [descript] section because it precedes [DownLoad]. Object 0
        // is the bit object and object 1 the word object. The temporary stream closes at the end
        // of its statement, so the file is complete when the path is returned.
        const std::string path = ScratchFile("FrameDevice.ini");
        std::ofstream(path) << "[descript]\nDownLoadDll=DownLoad.dll\n" << extra
                            << "[DownLoad]\nWordFrame=4\nBitFrame=8\n"
                               "[Object]\nObjectNumber=2\n[Object1]\nObjectID=0\nUnitType=0\n"
                               "[Object2]\nObjectID=1\nUnitType=1\n";
        return path;
    }
    std::unique_ptr<DeviceDownloadLibrary> Load(const std::string& ini, bool runData = false)
    {
        // On failure the result is null and error holds the reason.
        return DeviceDownloadLibrary::Load(ini, runData, &error, VELT_BIN_DIR);
    }
    std::string error;
};

TEST_F(FrameFormTest, LibraryShapesMergedBlocksIntoFramesOnItsRegisterGrid)
{
    auto lib = Load(WriteDevice());
    ASSERT_TRUE(lib) << error;
    const DownloadPort port = lib->Port();
    ASSERT_NE(port.frameForm, nullptr);
    struct Case {
        const char* what;
        std::vector<PollRead> reads;
        std::vector<B> blocks;
    };
    // Frames start on multiples of the frame size, not at the first register read. Words 2 to 9
    // merge into one block and are cut at 4 and 8, giving 2, 4 and 2 registers; bits 0 to 9 are
    // cut at 8.
    const Case cases[] = {
        {"words across two grid lines", {R(2), R(3), R(4, 3), R(7), R(8), R(9)},
         {{1, 1, 2, kNone, 2}, {1, 1, 4, kNone, 4}, {1, 1, 8, kNone, 2}}},
        {"one whole frame", {R(4, 4)}, {{1, 1, 4, kNone, 4}}},
        {"bits", {R(0, 10, 1, 0)}, {{1, 0, 0, kNone, 8}, {1, 0, 8, kNone, 2}}},
        {"object not in the ini reads as words", {R(3, 2, 1, 9)}, {{1, 9, 3, kNone, 1}, {1, 9, 4, kNone, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blocks(BuildPortPollTable(c.reads, 1, port)), c.blocks) << c.what;
}

TEST_F(FrameFormTest, CatalogueDeviceLoadsItsLibraryWithItsDefaultFrames)
{
    auto lib = Load(std::string(VELT_BIN_DIR) + "/Device/ModbusRTU/ModbusRTU.ini");
    ASSERT_TRUE(lib) << error;
    EXPECT_EQ(lib->Path(), std::string(VELT_BIN_DIR) + "/DownLoad.so");
    EXPECT_EQ(Blocks(BuildPortPollTable({R(60, 11)}, 1, lib->Port())),
              (std::vector<B>{{1, 1, 60, kNone, 4}, {1, 1, 64, kNone, 7}}));
}

TEST_F(FrameFormTest, LibraryNamesAreBareFileNamesOfTheProgramFolder)
{
    EXPECT_FALSE(Load(WriteDevice("EmluatorDownLoadDll=../DownLoad.dll\n"), true));
    EXPECT_NE(error.find("bare file name"), std::string::npos) << error;

    // The PC runtime's name comes first; a panel build uses DownLoadDll.
    const std::string ini = ScratchFile("RunDataDevice.ini");
    // Just one of the two names can be loaded, so each result shows which one was picked, and that
    // a failed name does not fall back to the other.
    std::ofstream(ini) << "[descript]\nDownLoadDll=Missing.dll\nEmluatorDownLoadDll=DownLoad.dll\n";
    EXPECT_TRUE(Load(ini, true)) << error;
    EXPECT_FALSE(Load(ini, false));

    // Without a name the library is DownLoad.dll of the device's folder,
    // which the simulated device of the catalogue does not have.
    EXPECT_FALSE(Load(std::string(VELT_BIN_DIR) + "/Device/Simulator/Simulator.ini"));
    EXPECT_FALSE(error.empty());
}

// Library answers that would lose or repeat registers are refused.
uint32_t g_answer = 0;
std::vector<PollBlock> g_frames;
// Ignores the block it is given. The returned count is separate from the frames written, so a case
// can claim 5 frames while filling 2.
uint32_t ScriptedFrames(void*, const PollBlock*, PollBlock* frames)
{
    for (size_t i = 0; i < g_frames.size(); ++i)
        frames[i] = g_frames[i];
    return g_answer;
}

TEST(PollFrames, FramesThatDoNotCoverTheBlockExactlyRefuseTheBuild)
{
    DownloadPort port = PlainPort();
    port.frameForm = ScriptedFrames;
    // Together f0 (10 and 11) and f1 (12 and 13) cover the requested block 10 x4 exactly. Starting
    // the second frame at 13 loses register 12.
    const PollBlock f0{0, 1, 1, 0, 10, kNone, 2};
    const PollBlock f1{0, 1, 1, 0, 12, kNone, 2};
    PollBlock gap = f1;
    gap.first = 13;
    PollBlock otherStation = f1;
    otherStation.station = 2;
    struct Case {
        const char* what;
        uint32_t answer;
        std::vector<PollBlock> frames;
        bool ok;
    };
    // Four registers can need at most four frames, so an answer of 5 is refused whatever the
    // frames contain.
    const Case cases[] = {
        {"exact", 2, {f0, f1}, true},
        {"none", 0, {}, false},
        {"short", 1, {f0}, false},
        {"gap", 2, {f0, gap}, false},
        {"other station", 2, {f0, otherStation}, false},
        {"more frames than registers", 5, {f0, f1}, false},
    };
    for (const Case& c : cases) {
        g_answer = c.answer;
        g_frames = c.frames;
        if (c.ok)
            EXPECT_EQ(BuildPortPollTable({R(10, 4)}, 1, port).size(), 2u) << c.what;
        else
            EXPECT_THROW(BuildPortPollTable({R(10, 4)}, 1, port), DownloadError) << c.what;
    }
}

} // namespace
