// A full screen of the catalogue's QD10 panel (800 x 480) with 200 mixed
// shapes of 40 x 40 (filled rectangles, ellipses, polygons, frames, level
// polygons and pies), read from their records and drawn through the display
// cycle's frame function; the time per cycle and its ratio to the plain
// blit of an LCD picture ("x_blit"); the goal is at most 5. Then 200 shapes
// of each kind alone, to show where the time goes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "BlitReference.h"
#include "common/records/RecordCodes.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunDisplayFrame.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"
#include "tests/runtime/RunPanelOfForm.h"
#include "tests/runtime/RunRecordBuilder.h"

namespace {

namespace gui = platform::gui;
namespace code = records::DownloadCode;

const records::RecordForm kForm = records::RecordForm::Of(16, 24);
constexpr int kSide = 40;

gui::ColorRef Shade(int i)
{
    return gui::Rgb(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 91), static_cast<uint8_t>(255 - i));
}

// A quarter disc in a 40 x 40 mask: the pie's outline.
Bytes PieMask()
{
    Bytes bits(static_cast<size_t>((kSide + 7) / 8 * kSide), 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (x * x + y * y < kSide * kSide)
                bits[static_cast<size_t>(y * ((kSide + 7) / 8) + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return bits;
}

constexpr int kKinds = 6;
const char* const kKindNames[kKinds + 1] = {"rectangles", "ellipses", "polygons", "frames", "level polygons", "pies",
                                            "mixed"};

// The record of the i-th shape at (x, y), of that kind (one of kKinds).
Bytes ShapeRecord(int kind, int i, int x, int y)
{
    const gui::ColorRef a = Shade(i), b = Shade(i + 100);
    switch (kind) {
    case 0:
        return RunRecord(code::Rectangle, false, {}, {}, kForm).Coord(x).Coord(y).Coord(kSide).Coord(kSide).U8(0)
            .Coord(1).Color(a).U8(1).Color(b);
    case 1:
        return RunRecord(code::Ellipse, false, {}, {}, kForm).Coord(x + kSide / 2).Coord(y + kSide / 2)
            .Coord(kSide / 2).Coord(kSide / 2).U8(0).Coord(1).Color(a).U8(1).Color(b);
    case 2:
        return RunRecord(code::Polygon, false, {}, {}, kForm).Coord(x).Coord(y).Coord(kSide).Coord(kSide).U8(5)
            .Coord(0).Coord(20).Coord(20).Coord(0).Coord(39).Coord(20).Coord(20).Coord(39).Coord(0).Coord(20)
            .U8(0).Color(a).U8(1).Color(b);
    case 3:
        return RunRecord(code::Frame, false, {}, {}, kForm).Coord(x).Coord(y).Coord(kSide).Coord(kSide).Color(a)
            .U8(1).Color(b);
    case 4:
        return RunRecord(code::PolygonBlock, false, {}, {}, kForm).Coord(x).Coord(y).Coord(kSide).Coord(kSide)
            .U8(static_cast<uint8_t>(i % 4)).Coord(15).Color(a).Color(b).Color(Shade(i + 50)).U16(5)
            .Coord(0).Coord(0).Coord(39).Coord(0).Coord(39).Coord(39).Coord(0).Coord(39).Coord(0).Coord(0);
    default: {
        static const Bytes mask = PieMask();
        return RunRecord(code::MaskOutline, false, {}, {}, kForm).Coord(x).Coord(y).Coord(kSide).Coord(kSide)
            .Color(a).U8(1).Color(0).U32(static_cast<uint32_t>(mask.size())).Raw(mask);
    }
    }
}

void BM_ShapesFrameQD10(benchmark::State& state)
{
    CRunData data;
    std::string why;
    if (!data.SetPanel(PanelOfForm(kForm), {1024, 768}, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    CRunScreen screen(1, kLcdWidth, kLcdHeight);
    screen.m_crBackground = gui::Rgb(230, 230, 230);
    for (int i = 0; i < 200; ++i) {
        const int kind = state.range(0) < kKinds ? static_cast<int>(state.range(0)) : i % kKinds;
        AddRecordPart(screen, ShapeRecord(kind, i, (i % 20) * kSide, (i / 20) * (kSide + 8)), registry, data);
    }
    state.SetLabel(kKindNames[std::min<int64_t>(state.range(0), kKinds)]);
    RunScreenAgainstBlit(state, data, screen);
}
// The mixed screen first, then 200 shapes of each kind alone.
BENCHMARK(BM_ShapesFrameQD10)->Unit(benchmark::kMicrosecond)->Arg(kKinds)->DenseRange(0, kKinds - 1);

} // namespace
