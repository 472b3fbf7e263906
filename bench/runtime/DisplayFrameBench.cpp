// The frame of one display cycle on the LCD of the catalogue's QD10 panel
// (800 x 480): the current screen's background, screen 0 with 20 probe
// parts, the current screen with 200 top-level probe parts that each fill a
// small rectangle and two open windows of 20 probe parts each, down to the
// picture that goes to the LCD; beside it the plain blit of an 800 x 480
// picture into another. The frame reports its ratio to the blit
// ("x_blit"); the goal is at most 5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/gui/Canvas.h"
#include "runtime/RunContext.h"
#include "runtime/RunDisplayFrame.h"
#include "runtime/RunScreen.h"
#include "tests/runtime/ProbeUnits.h"

namespace {

namespace gui = platform::gui;

constexpr int kLcdWidth = 800, kLcdHeight = 480; // QD10-70.ini LCDWidth, LCDHeight

std::unique_ptr<CRunScreen> ProbeScreen(uint16_t id, int width, int height, int parts, int left = 0, int top = 0)
{
    auto screen = std::make_unique<CRunScreen>(id, width, height);
    screen->m_crBackground = gui::Rgb(200, 200, 200);
    screen->m_nLeft = left;
    screen->m_nTop = top;
    const int columns = 20;
    const int cellW = std::max(width / columns, 1);
    const int cellH = std::max(height / ((parts + columns - 1) / columns), 1);
    for (int i = 0; i < parts; ++i) {
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        const gui::ColorRef color = gui::Rgb(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13), 90);
        AddPart(*screen, std::make_unique<FillProbe>(gui::Rect{x + 2, y + 2, x + cellW - 2, y + cellH - 2}, color));
    }
    return screen;
}

// The mean time of one plain blit of an LCD picture into another.
double BlitSeconds(int repeats)
{
    gui::Bitmap source(kLcdWidth, kLcdHeight), target(kLcdWidth, kLcdHeight);
    source.Fill(gui::Rgb(1, 2, 3));
    gui::Canvas canvas(target);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        canvas.BitBlt(0, 0, kLcdWidth, kLcdHeight, source, 0, 0, gui::blit::SourceCopy);
        benchmark::DoNotOptimize(target.Bits());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

void BM_PlainBlitQD10(benchmark::State& state)
{
    gui::Bitmap source(kLcdWidth, kLcdHeight), target(kLcdWidth, kLcdHeight);
    source.Fill(gui::Rgb(1, 2, 3));
    gui::Canvas canvas(target);
    for (auto _ : state) {
        canvas.BitBlt(0, 0, kLcdWidth, kLcdHeight, source, 0, 0, gui::blit::SourceCopy);
        benchmark::DoNotOptimize(target.Bits());
    }
}
BENCHMARK(BM_PlainBlitQD10)->Unit(benchmark::kMicrosecond);

void BM_DisplayFrameQD10(benchmark::State& state)
{
    auto common = ProbeScreen(0, kLcdWidth, kLcdHeight, 20);
    auto current = ProbeScreen(1, kLcdWidth, kLcdHeight, 200);
    auto first = ProbeScreen(9, 320, 200, 20, 40, 40);
    auto second = ProbeScreen(10, 240, 160, 20, 480, 260);
    first->m_nFrame = second->m_nFrame = 1;
    RunContext ctx;
    ctx.currentScreen = current.get();
    ctx.openWindows = {first.get(), second.get()};
    const DisplayLayers layers{nullptr, common.get()};
    gui::Bitmap lcd(kLcdWidth, kLcdHeight);
    gui::Canvas picture(lcd);

    const double blit = BlitSeconds(200);
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComposeDisplayFrame(ctx, layers, picture));
        ++frames;
    }
    const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
    state.counters["blit_us"] = blit * 1e6;
    state.counters["x_blit"] = frame / blit;
}
BENCHMARK(BM_DisplayFrameQD10)->Unit(benchmark::kMicrosecond);

} // namespace
