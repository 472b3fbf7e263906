// A screen of 500 rectangles of every fill kind on an 800 x 480 panel of 16
// bits: redrawn with the gradient caches warm and cold, and the picture
// records of 100 gradient rectangles built into the picture pool.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/ImageManager.h"
#include "editor/model/ProjectContext.h"
#include "editor/panel/PanelSettings.h"
#include "editor/shapes/UnitPaintRect.h"
#include "platform/Bytes.h"
#include "platform/gui/Canvas.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;

// Spreads 2^length levels evenly over 0 to 255, with integer division. Length 5 gives 32 entries:
// entry 1 is 255 / 31 = 8 and entry 31 is exactly 255. The length must be at least 1, as 0 would
// divide by zero.
panel::LevelTable Levels(int length)
{
    panel::LevelTable t{length, {}};
    for (int i = 0; i < (1 << length); ++i)
        t.levels.push_back(static_cast<uint8_t>(i * 255 / ((1 << length) - 1)));
    return t;
}

// Built on the first call and then shared by all rectangles of all benchmarks. Being static, it
// outlives the parts that are given its address.
const ProjectContext& Project()
{
    static const std::unique_ptr<ProjectContext> project = [] {
        auto p = std::make_unique<ProjectContext>();
        panel::PanelSettings settings;
        settings.SetScreenSize(kScreenWidth, kScreenHeight);
        settings.SetColorBits(16);
        // The 5, 6 and 5 bits of the three tables add up to the 16 colour bits set above.
        settings.SetLevelTables(Levels(5), Levels(6), Levels(5));
        settings.SetCoordBits(16);
        p->SetPanel(settings);
        return p;
    }();
    return *project;
}

std::unique_ptr<CUnitPaintRect> Rect(int i, int kind)
{
    auto r = std::make_unique<CUnitPaintRect>(&Project());
    // The moduli leave room for the 60 x 40 size, so every rectangle lies wholly on the screen.
    // For i = 20, x is 740 % 740 = 0 and y is 460 % 440 = 20.
    r->m_rect = {(i * 37) % (kScreenWidth - 60), (i * 23) % (kScreenHeight - 40), 60, 40};
    r->m_nFillKind = kind;
    FillStyle& f = r->m_fill;
    // The two words change meaning with the fill kind: Dot takes a small number in the first and
    // Meek one in the second, where the other kinds get a colour.
    f.word[0] = kind == FillKind::Dot ? 3 : panel::Rgb(200, 40, 40);
    f.word[1] = kind == FillKind::Meek ? 30 : panel::Rgb(40, 40, 200);
    f.linear[0] = panel::Rgb(255, 0, 0);
    f.linear[1] = panel::Rgb(0, 255, 0);
    f.linear[2] = panel::Rgb(0, 0, 255);
    f.colorCount = 3;
    f.direction = i % 5;
    f.angle = 30;
    f.hatchStyle = i % 53;
    return r;
}

std::vector<std::unique_ptr<CUnitPaintRect>> Screen()
{
    std::vector<std::unique_ptr<CUnitPaintRect>> rects;
    for (int i = 0; i < 500; ++i)
        rects.push_back(Rect(i, i % FillKind::Count));
    return rects;
}

void DrawScreen(benchmark::State& state, bool cold)
{
    auto rects = Screen();
    platform::gui::Bitmap bitmap(kScreenWidth, kScreenHeight, 32);
    platform::gui::Canvas dc(bitmap);
    // This pass stays outside the timed loop, so the warm benchmark does not pay for the first
    // filling of the caches.
    for (auto& r : rects)
        r->Draw(dc, 0); // the caches warm
    for (auto _ : state) {
        bitmap.Fill(platform::gui::kWhite);
        for (auto& r : rects) {
            // Marked before every draw, since the previous iteration has drawn the same rectangle
            // and left its cache filled.
            if (cold)
                r->m_bCacheDirty = 1;
            r->Draw(dc, 0);
        }
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}

void BM_RedrawWarm(benchmark::State& state)
{
    DrawScreen(state, false);
}
BENCHMARK(BM_RedrawWarm)->Unit(benchmark::kMillisecond);

void BM_RedrawCold(benchmark::State& state)
{
    DrawScreen(state, true);
}
BENCHMARK(BM_RedrawCold)->Unit(benchmark::kMillisecond);

void BM_GradientPictures(benchmark::State& state)
{
    std::vector<std::unique_ptr<CUnitPaintRect>> rects;
    // Odd indices are Linear and even ones Centerar, 50 of each. As the direction repeats every 5,
    // each pairing of kind and direction occurs ten times.
    for (int i = 0; i < 100; ++i)
        rects.push_back(Rect(i, i % 2 ? FillKind::Linear : FillKind::Centerar));
    for (auto _ : state) {
        // A new image manager and build for every iteration, so that no picture pooled by the last
        // one is found again and each iteration does the full work.
        CImageManager images;
        DownloadBuild build;
        DownloadContext ctx{PanelFormat(Project().panel, false), build};
        ctx.images = &images;
        platform::ByteWriter out;
        for (auto& r : rects) {
            r->m_bCacheDirty = 1; // as on the build's copy
            WritePartDownload(*r, out, ctx);
        }
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_GradientPictures)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, whose constructor chooses the platform plugin;
    // with offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
