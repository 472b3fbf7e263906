// The timed loop of the run-data load benchmarks: in a scratch program
// folder of its own (where PFW.dat goes), each iteration gives a fresh
// CRunData its panel and loads `payload`. Reports the payload's bytes per
// second and its size; `loaded` sees each loaded CRunData, untimed.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "runtime/RunData.h"
#include "runtime/RunUnitFactory.h"

inline void TimeRunDataLoads(benchmark::State& state, const std::vector<uint8_t>& payload,
                             const RunUnitRegistry& registry,
                             const std::function<bool(CRunData&, std::string&)>& setPanel,
                             const std::function<void(const CRunData&)>& loaded = {})
{
    std::string folder = (std::filesystem::temp_directory_path() / "velt-bench-rundata-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    platform::SetProgramDirForTesting(folder);
    for (auto _ : state) {
        CRunData data;
        std::string why;
        if (!setPanel(data, why) || !data.Load(payload, registry, why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        benchmark::DoNotOptimize(data.Screens().data());
        if (loaded) {
            state.PauseTiming();
            loaded(data);
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(payload.size()));
    state.counters["payload_bytes"] = static_cast<double>(payload.size());
    platform::SetProgramDirForTesting("");
    std::filesystem::remove_all(folder);
}
