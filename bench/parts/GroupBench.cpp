// A group of 200 members that covers an 800 x 480 screen turned into one
// picture part (CUnitGroup::ToMap), as the download does for a template
// group. Part of bench_parts, whose main is in PartsBench.cpp.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/parts/UnitGroup.h"
#include "editor/parts/UnitMap.h"
#include "editor/parts/UnitNop.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kCellWidth = 800 / kColumns;
constexpr int kCellHeight = 480 / kRows;

std::unique_ptr<CUnitGroup> MakeGroup()
{
    auto group = std::make_unique<CUnitGroup>();
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto member = std::make_unique<CUnitNop>();
            member->m_rect = {column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight};
            group->AppendMember(std::move(member));
        }
    return group;
}

void BM_GroupToMap(benchmark::State& state)
{
    std::unique_ptr<CUnitGroup> group = MakeGroup();
    for (auto _ : state) {
        std::unique_ptr<CUnitMap> picture = group->ToMap();
        benchmark::DoNotOptimize(picture.get());
    }
}
BENCHMARK(BM_GroupToMap)->Unit(benchmark::kMillisecond);

} // namespace
