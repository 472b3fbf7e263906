// Run-length coding of a 4 MB download image of mixed runs and literals,
// beside a plain copy of the same bytes.
#include "editor/image/RunLength.h"

#include <cstring>
#include <random>

#include <benchmark/benchmark.h>

namespace {

// 4 * 1,048,576 = 4,194,304 bytes.
constexpr size_t kImageSize = 4 << 20;

// Runs of 2 to 200 equal bytes between literals of 1 to 100 random bytes,
// roughly as pictures and records mix them.
const std::vector<uint8_t>& MixedImage()
{
    static const std::vector<uint8_t> image = [] {
        // The fixed seed gives the same image on every run with the same standard library, so
        // results can be compared.
        std::mt19937 rng(4);
        std::uniform_int_distribution<int> byte(0, 255);
        std::uniform_int_distribution<size_t> runLength(2, 200);
        std::uniform_int_distribution<size_t> literalLength(1, 100);
        std::vector<uint8_t> bytes;
        // The last round starts below kImageSize and adds at most 200 + 100 bytes, so the extra
        // 300 spare the vector from growing.
        bytes.reserve(kImageSize + 300);
        while (bytes.size() < kImageSize) {
            bytes.insert(bytes.end(), runLength(rng), static_cast<uint8_t>(byte(rng)));
            for (size_t n = literalLength(rng); n > 0; --n)
                bytes.push_back(static_cast<uint8_t>(byte(rng)));
        }
        // Cuts off what the last round added past the size, which may shorten its run or literal.
        bytes.resize(kImageSize);
        return bytes;
    }();
    return image;
}

// The argument is passed to RleCompress as its bits value, 8 or 16.
void BM_RleCompress(benchmark::State& state)
{
    const std::vector<uint8_t>& image = MixedImage();
    const int bits = static_cast<int>(state.range(0));
    size_t coded = 0;
    for (auto _ : state) {
        std::vector<uint8_t> out = RleCompress(image, bits);
        coded = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
    // Coded size over plain size: below 1 the coding saves space, above 1 it costs space.
    state.counters["ratio"] = static_cast<double>(coded) / static_cast<double>(image.size());
}
BENCHMARK(BM_RleCompress)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_RleExpand(benchmark::State& state)
{
    const std::vector<uint8_t>& image = MixedImage();
    const int bits = static_cast<int>(state.range(0));
    // Coded once outside the loop. RleExpand must be given the same bits value that the data was
    // coded with.
    const std::vector<uint8_t> coded = RleCompress(image, bits);
    for (auto _ : state) {
        std::vector<uint8_t> out = RleExpand(coded, bits);
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the expanded bytes, not the coded ones, so the rate compares directly with those of
    // compressing and copying.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_RleExpand)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_Memcpy(benchmark::State& state)
{
    const std::vector<uint8_t>& image = MixedImage();
    // Allocated and zeroed before the timing, so the loop measures the copy alone, whereas the two
    // coding benchmarks receive a new vector on each pass.
    std::vector<uint8_t> out(image.size());
    for (auto _ : state) {
        std::memcpy(out.data(), image.data(), image.size());
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat memory as read and changed here, so it cannot drop the copy as
        // a store that nobody uses.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * image.size()));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

} // namespace
