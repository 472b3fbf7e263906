// What the runtime's drawing benchmarks measure themselves against: the
// plain blit of a picture of the LCD of the catalogue's QD10 panel into
// another.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/gui/Canvas.h"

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
