// The statement arithmetic the runtime runs on every display cycle: one
// evaluation per iteration (typed operands read, the function applied, the
// result kind chosen), over a spread of operands.
#include "common/StatementMath.h"

#include <bit>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

namespace sm = statement_math;

// Holds 1024 values from -3584 to 3577 in steps of 7, negative ones as their two's complement
// patterns. The count must stay a power of two, because the benchmarks wrap their index with &
// 1023.
const std::vector<uint32_t>& Operands()
{
    static const std::vector<uint32_t> operands = [] {
        std::vector<uint32_t> v;
        for (int i = -512; i < 512; ++i)
            v.push_back(static_cast<uint32_t>(i * 7));
        return v;
    }();
    return operands;
}

void BM_Trigonometric(benchmark::State& state)
{
    const auto& ops = Operands();
    const int kind = static_cast<int>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        // The index advances here, so the function number below already uses the next value: the
        // first iteration pairs operand 0 with function 1.
        const double angle = sm::TriangleAngle(sm::Field::Of(ops[i++ & 1023]), kind);
        benchmark::DoNotOptimize(sm::Trigonometric(angle, static_cast<int>(i & 3), false, kind));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Trigonometric)->Arg(sm::kKindSigned)->Arg(sm::kKindFloat);

void BM_InverseTrigonometric(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        // Runs from -1.0 at i = 0 to 127 / 128 at i = 255, which stays within the domain of
        // arcsine and arccosine.
        const float input = static_cast<float>(static_cast<int>(i & 255) - 128) / 128.0f;
        benchmark::DoNotOptimize(sm::InverseTrigonometric(input, static_cast<int>(i & 3), (i & 4) != 0));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InverseTrigonometric);

void BM_PowerAndRoot(benchmark::State& state)
{
    const auto& ops = Operands();
    const bool root = state.range(0) != 0;
    size_t i = 0;
    for (auto _ : state) {
        // Read as unsigned, the negative operands become large numbers: the pattern of -7 is
        // 4294967289.
        const double x = sm::TypedNumber(sm::Field::Of(ops[i & 1023]), sm::kKindUnsigned);
        // The second operand cycles through 1 to 8, so a root of degree 0 never occurs.
        const double y = sm::TypedNumber(sm::Field::Of(static_cast<uint32_t>(i & 7) + 1), sm::kKindSigned);
        benchmark::DoNotOptimize(root ? sm::Root(x, y, false) : sm::Power(x, y, false));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PowerAndRoot)->Arg(0)->Arg(1);

} // namespace
