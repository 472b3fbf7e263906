// A packed image of 2 MB (8192 pages) sent with ClassicSendImageAndData to
// the simulated classic panel over a pseudo-terminal, the fixed waits set to
// 0. A pseudo-terminal does not pace bytes at the speed set, so the time is
// the code's own cost per frame; beside it stands the time the same bytes
// take on a 115200-baud line at 11 bits a byte (start, 8 data, parity,
// stop), and the ratio of the two, which should stay below 1 %.
#include <filesystem>
#include <random>

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "editor/image/ClassicFrameEngine.h"
#include "editor/image/TransferState.h"
#include "peers/ClassicPanelPeer.h"
#include "platform/Paths.h"

namespace {

constexpr size_t kPages = 8192;
constexpr double kLineBitsPerByte = 11;
constexpr double kBaud = 115200;

std::vector<uint8_t> PackedImage()
{
    std::mt19937 rng(7);
    std::vector<uint8_t> bytes(kPages * classic::kPageBytes);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(rng());
    return bytes;
}

LinkTimings NoWaits()
{
    LinkTimings t;
    t.readPerByte = std::chrono::milliseconds(0);
    t.afterLink = std::chrono::milliseconds(0);
    t.afterPrepare = std::chrono::milliseconds(0);
    t.afterFailedOpen = std::chrono::milliseconds(0);
    return t;
}

void BM_ClassicImagePages(benchmark::State& state)
{
    std::string folder = (std::filesystem::temp_directory_path() / "velt-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    platform::SetProgramDirForTesting(folder);
    {
        testing_support::PseudoTerminal line;
        line.MapPort(folder, "COM3");
        testing_support::ClassicPanelPeer panel(line, {});
        TransferState link(NoWaits());
        link.linkActive = true;
        if (!link.port.Open("COM3", 115200, 2000)) {
            state.SkipWithError("the pseudo-terminal did not open");
        } else {
            int retries = 3;
            ClassicFrameEngine engine(link, retries);
            const std::vector<uint8_t> image = PackedImage();
            for (auto _ : state) {
                const int code = engine.ClassicSendImageAndData(classic::kDataPage, 0, image);
                if (code != 0) {
                    state.SkipWithError("a page failed");
                    break;
                }
            }
            const double wireBytes = double(kPages) * double(classic::kPageFrame + classic::kPageReply);
            const double lineSeconds = wireBytes * kLineBitsPerByte / kBaud;
            state.counters["pages_per_s"] =
                benchmark::Counter(double(kPages), benchmark::Counter::kIsIterationInvariantRate);
            state.counters["wire_bytes"] = wireBytes;
            state.counters["line_s"] = lineSeconds;
            state.counters["line_ms_per_page"] = lineSeconds * 1000 / kPages;
            // The code's time in per cent of the line's, per iteration.
            state.counters["percent_of_line"] =
                benchmark::Counter(lineSeconds / 100, benchmark::Counter::kIsIterationInvariantRate
                                                          | benchmark::Counter::kInvert);
            link.port.Close();
        }
    }
    platform::SetProgramDirForTesting("");
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_ClassicImagePages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
