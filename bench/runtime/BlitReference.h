// What the runtime's drawing benchmarks measure themselves against: the
// plain blit of a picture of the LCD of the catalogue's QD10 panel into
// another; and the display cycle of a screen of parts read from records,
// timed against it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunDisplayFrame.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"

inline constexpr int kLcdWidth = 800, kLcdHeight = 480; // QD10-70.ini LCDWidth, LCDHeight

// The mean time in seconds of one blit of a width x height picture.
inline double BlitSeconds(int width, int height, int repeats)
{
    platform::gui::Bitmap source(width, height), target(width, height);
    source.Fill(platform::gui::Rgb(1, 2, 3));
    platform::gui::Canvas canvas(target);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        canvas.BitBlt(0, 0, width, height, source, 0, 0, platform::gui::blit::SourceCopy);
        benchmark::DoNotOptimize(target.Bits());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

// Runs one display cycle per iteration and reports the blit's time
// ("blit_us") and the cycle's ratio to it ("x_blit").
inline void RunAgainstBlit(benchmark::State& state, const std::function<void()>& cycle)
{
    const double blit = BlitSeconds(kLcdWidth, kLcdHeight, 200);
    int64_t cycles = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        cycle();
        ++cycles;
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / cycles;
    state.counters["blit_us"] = blit * 1e6;
    state.counters["x_blit"] = each / blit;
}

// Appends the part of a record to the screen, as the loader does.
inline void AddRecordPart(CRunScreen& screen, const std::vector<uint8_t>& record, const RunUnitRegistry& registry,
                          const CRunData& data)
{
    platform::ByteReader in(record);
    screen.m_parts.push_back(LoadTopLevelUnit(in, registry, data));
    screen.m_parts.back()->m_pScreen = &screen;
}

// The frames of the screen as the current screen of the run data, against the blit.
inline void RunScreenAgainstBlit(benchmark::State& state, CRunData& data, CRunScreen& screen)
{
    RunContext ctx;
    ctx.data = &data;
    ctx.currentScreen = &screen;
    platform::gui::Bitmap lcd(kLcdWidth, kLcdHeight);
    platform::gui::Canvas picture(lcd);
    RunAgainstBlit(state, [&] { benchmark::DoNotOptimize(ComposeDisplayFrame(ctx, {}, picture)); });
}
