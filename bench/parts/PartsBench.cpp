// The picture part with an 800 x 480 picture at 24 bits per pixel: saving
// its record, reading it back (as a project file reads it, and as the copy
// of a download build, which shares the display bitmap), and building its
// entry in the picture pool for a 24-bit and a 16-bit panel. Bytes per
// second count the record's bytes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>
#include <vector>

#include "editor/model/DownloadBuild.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/model/UnitServices.h"
#include "editor/panel/PanelSettings.h"
#include "editor/parts/UnitMap.h"
#include "platform/Bytes.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

// Gives each benchmark its own picture part with the same made-up image.
std::unique_ptr<CUnitMap> MakePicture()
{
    // Registers the picture parts once, whichever benchmark asks for a picture first.
    static const bool registered = [] {
        RegisterPictureParts(UnitRegistry::Global());
        return true;
    }();
    (void)registered;
    // A standard 40-byte bitmap info header: its size, width, height, one plane and 24 bits per
    // pixel take 16 bytes, and 24 zero bytes fill the rest.
    platform::ByteWriter info;
    info.u32(40);
    info.i32(kWidth);
    info.i32(kHeight);
    info.u16(1);
    info.u16(24);
    info.zeros(24);
    // A row is 800 * 3 = 2400 bytes, already a multiple of four, so the rows need no padding. The
    // whole picture has 1,152,000 bytes.
    std::vector<uint8_t> bits(static_cast<size_t>(kWidth * 3 * kHeight));
    // i / 2400 is the row number, which shifts the pattern by one more step on each row: row 0
    // starts with 0 and row 1 with 161.
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<uint8_t>(i * 7 + i / 2400);
    auto part = std::make_unique<CUnitMap>();
    part->m_rect = {0, 0, kWidth, kHeight};
    part->SetImage(info.data(), bits);
    return part;
}

void BM_PictureSave(benchmark::State& state)
{
    auto part = MakePicture();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> record = UnitToBytes(*part);
        bytes = record.size();
        benchmark::DoNotOptimize(record.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PictureSave)->Unit(benchmark::kMillisecond);

void BM_PictureRead(benchmark::State& state)
{
    // The record is made once, before the timing, and the temporary part is gone by the time the
    // loop starts.
    const std::vector<uint8_t> record = UnitToBytes(*MakePicture());
    for (auto _ : state) {
        // BytesToUnit takes the position by reference, so each pass needs a fresh one that starts
        // at the head of the record.
        size_t position = 0;
        std::unique_ptr<CUnit> part = BytesToUnit(record, position);
        benchmark::DoNotOptimize(part.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_PictureRead)->Unit(benchmark::kMillisecond);

void BM_PictureBuildCopy(benchmark::State& state)
{
    auto part = MakePicture();
    DownloadBuild build;
    // The flag marks the build before any copy is made, and the same build object serves all the
    // passes.
    build.flags.bDownloadBuild = true;
    // Measured once from a plain save outside the loop, so that working out the size costs no
    // timed work.
    const size_t bytes = UnitToBytes(*part).size() + 4;
    for (auto _ : state) {
        std::unique_ptr<CUnit> copy = CloneUnit(*part, &build);
        benchmark::DoNotOptimize(copy.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes * 2)); // written and read
}
BENCHMARK(BM_PictureBuildCopy)->Unit(benchmark::kMillisecond);

void BM_PictureImageEntry(benchmark::State& state)
{
    auto part = MakePicture();
    panel::PanelSettings settings;
    // The settings are completed first because PanelFormat is made from them below.
    settings.SetCoordBits(16);
    settings.SetColorBits(static_cast<int>(state.range(0)));
    settings.SetScreenSize(kWidth, kHeight);
    DownloadBuild build;
    DownloadContext ctx{PanelFormat(settings), build};
    // The context is pointed at the pool owned by build, the same one that the loop clears.
    ctx.images = &build.images;
    for (auto _ : state) {
        // Empties the pool so that each pass adds its entry to an empty one, not beside the entry
        // of the pass before. The clearing is part of the measured time.
        build.images.Clear();
        benchmark::DoNotOptimize(part->AddImageEntry(ctx));
    }
}
// The argument is the colour depth handed to SetColorBits: first 24, the depth of the picture
// itself, then 16.
BENCHMARK(BM_PictureImageEntry)->Arg(24)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the application object, which reads the variable when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
