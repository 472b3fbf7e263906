// Dithering a screen-sized bitmap for each kind of panel.
#include "editor/panel/PanelColorModel.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace panel;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Kinds 0 to 2 set a palette; the default case sets 16-bit colour with level tables and returns
// early, past the palette code.
PanelSettings Panel(int kind)
{
    PanelSettings p;
    std::vector<ColorRef> colours;
    std::vector<std::uint8_t> codes;
    auto levels = [](int length) {
        LevelTable t{length, {}};
        // Spreads the levels evenly over 0 to 255, rounded to nearest. With length 5, i = 1 gives
        // (510 + 31) / 62 = 8 and i = 31 gives 255.
        for (int i = 0; i < (1 << length); ++i)
            t.levels.push_back(static_cast<std::uint8_t>((i * 255 * 2 + (1 << length) - 1) / (2 * ((1 << length) - 1))));
        return t;
    };
    switch (kind) {
    case 0: // mono
        colours = {Rgb(0, 0, 0), Rgb(255, 255, 255)};
        break;
    case 1: // 16 greys
        for (int i = 0; i < 16; ++i)
            colours.push_back(Rgb(i * 17, i * 17, i * 17));
        break;
    case 2: // 3-3-2 palette
        // The index holds three bits of red, three of green and two of blue. For i = 37 they are
        // 1, 1 and 1, which gives the colour (36, 36, 85); adding 3 before dividing by 7 rounds to
        // nearest.
        for (int i = 0; i < 256; ++i)
            colours.push_back(Rgb((i / 32 * 255 + 3) / 7, ((i / 4) % 8 * 255 + 3) / 7, i % 4 * 85));
        break;
    default: // 16-bit 5-6-5
        p.SetColorBits(16);
        p.SetLevelTables(levels(5), levels(6), levels(5));
        return p;
    }
    // One zero code per colour, so both vectors passed to SetPalette have the same length.
    codes.resize(colours.size());
    p.SetPalette(colours, codes);
    return p;
}

void BM_DitherBitmap(benchmark::State& state)
{
    const PanelSettings panel = Panel(static_cast<int>(state.range(0)));
    const int stride = kWidth * 4;
    std::vector<std::uint8_t> source(static_cast<std::size_t>(stride) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The first byte ramps across, the second down, each from 0 to 254, and the third runs
            // diagonally and wraps after 255. The fourth stays 0.
            std::uint8_t* p = &source[static_cast<std::size_t>(y * stride + x * 4)];
            p[0] = static_cast<std::uint8_t>(x * 255 / kWidth);
            p[1] = static_cast<std::uint8_t>(y * 255 / kHeight);
            p[2] = static_cast<std::uint8_t>((x + y) & 0xFF);
        }
    std::vector<std::uint8_t> bits;
    for (auto _ : state) {
        state.PauseTiming();
        // The dither works on this buffer, so it is refilled from the source before each pass,
        // with the timer stopped to keep the copy out of the result.
        bits = source;
        state.ResumeTiming();
        DitherBitmap(panel, {bits.data(), kWidth, kHeight, stride, 32});
        benchmark::DoNotOptimize(bits.data());
    }
    // Indexed by the benchmark argument, so the order must follow the cases of Panel and the range
    // 0 to 3 registered below.
    static const char* names[] = {"mono", "16 greys", "256 colours", "16-bit"};
    state.SetLabel(names[state.range(0)]);
}

} // namespace

BENCHMARK(BM_DitherBitmap)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
