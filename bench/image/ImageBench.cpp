// Builds the download image of a generated project of 200 screens with 200
// parts each (every screen also shows a linked number, so the image carries
// a font) and reports the time of one build.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <memory>

#include "editor/image/DownloadImage.h"
#include "editor/image/DownloadTree.h"
#include "editor/model/DownloadContext.h"
#include "editor/model/UnitRegistry.h"
#include "editor/parts/UnitText.h"
#include "editor/project/ProjectFile.h"
#include "platform/Bytes.h"

namespace {

constexpr int kBenchPart = 9801;
constexpr int kBenchVar = 9802;

// A part with next to no content of its own. The type argument lets BenchVar reuse the class under
// its own registered type.
class BenchPart : public CUnit {
public:
    explicit BenchPart(int type = kBenchPart) : CUnit(type) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "BenchPart"; }
    void Draw(platform::gui::Canvas&, int) override {}
    // The part's own two bytes go out ahead of the base class's data.
    void WriteDownload(platform::ByteWriter& out, DownloadContext& ctx) override
    {
        out.u8(0x40);
        out.u8(0);
        CUnit::WriteDownload(out, ctx);
    }
};

// Stands as the target of the text part's link; it reports that it has no value.
class BenchVar : public BenchPart {
public:
    BenchVar() : BenchPart(kBenchVar) {}
    Value GetVarValue() override { return Value::None(ValueKind::NoValue); }
};

// Builds the project in memory. Each screen gets parts - 1 plain parts and one number text, whose
// linked variable is attached to the text and not counted as a part.
ProjectData MakeProject(int screens, int parts)
{
    ProjectData d;
    d.roots = ProjectRoots::CreateEmpty(PicDefaults{800, 600, 0xFFFFFF});
    d.panel.SetCoordBits(16);
    d.panel.SetColorBits(16);
    d.panel.SetScreenSize(800, 600);
    d.settings.panelFolder = "\\Panel\\None";
    for (int s = 1; s <= screens; ++s) {
        auto pic = std::make_unique<CPic>(PicDefaults{800, 600, 0xFFFFFF});
        pic->m_nId = s;
        // Stops one short to leave room for the text part: with parts = 200 the loop adds 199. The
        // sum is on the left so that parts = 0 or 1 simply adds none.
        for (int p = 0; p + 1 < parts; ++p) {
            auto part = std::make_unique<BenchPart>();
            part->m_rect = {p % 800, p % 600, 20, 10};
            pic->m_units.push_back(std::move(part));
        }
        auto text = std::make_unique<CUnitText>();
        text->m_nMode = CUnitText::kModeNumber;
        text->m_logFont = platform::gui::LogFont::Make("DejaVu Sans", 16);
        // Ownership moves into the text, and the returned plain pointer is what the link record
        // needs, so the attachment has to come before the link.
        CUnit* var = text->AppendAttached(std::make_unique<BenchVar>());
        text->m_linkValue = LinkRecord{nullptr, false, -1, nullptr, var};
        // Moving the unique_ptr does not move the text object itself, so the pointer kept in its
        // link stays good.
        pic->m_units.push_back(std::move(text));
        d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf("s", std::move(pic)));
    }
    return d;
}

void BM_AssembleDownloadImage(benchmark::State& state)
{
    // A static initialiser runs once, so the types are registered a single time however often the
    // library calls this function.
    static bool registered = [] {
        UnitRegistry::Global().Register<BenchPart>(kBenchPart);
        UnitRegistry::Global().Register<BenchVar>(kBenchVar);
        RegisterTextParts(UnitRegistry::Global());
        return true;
    }();
    (void)registered;
    // Built before the timed loop; every pass assembles the image from this same project.
    ProjectData project = MakeProject(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ProjectFileEnv env;
    env.programDir = "/nonexistent-program-folder";
    env.languageFolder = "en";
    DownloadImageRequest request; // the run-data image
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> image = AssembleDownloadImage(project, env, request);
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    DownloadTreeInfo info;
    // A further build outside the timed loop, made only to fill info. Its image is dropped, and
    // the cost of gathering the info stays out of the measured time.
    AssembleDownloadImage(project, env, request, &info);
    state.counters["screens"] = static_cast<double>(info.screenIds.size());
    state.counters["image_bytes"] = static_cast<double>(bytes);
    // Screens times parts, 200 * 200 = 40000. This includes the text parts but not their attached
    // variables.
    state.counters["parts"] = static_cast<double>(state.range(0) * state.range(1));
}
// The count is fixed at three passes, so the library does not pick its own number for this slow
// build.
BENCHMARK(BM_AssembleDownloadImage)->Args({200, 200})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this must be
    // set first. The offscreen plugin lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts in Qt need a live application object, so it stays in scope until the benchmarks have
    // run.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
