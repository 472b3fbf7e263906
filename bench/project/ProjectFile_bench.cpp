// Writing and reading a generated project of 200 screens with 200 parts each,
// in MB/s of project file.
#include <benchmark/benchmark.h>

#include "editor/model/FixupList.h"
#include "editor/model/Unit.h"
#include "editor/model/UnitRegistry.h"
#include "editor/project/ProjectFile.h"
#include "platform/Bytes.h"

namespace {

constexpr int kBenchPartType = 9201;

// A part with a small block of its own, like a simple shape.
class BenchPart : public CUnit {
public:
    BenchPart() : CUnit(kBenchPartType) {}
    int GetPortCount() const override { return kBasePortCount; }
    void GetPortInfo(std::vector<PortInfo>& out) const override { AppendBasePortInfo(out); }
    std::string GetName() const override { return "BenchPart"; }
    void Draw(platform::gui::Canvas&, int) override {}
    // The own block follows the base data: a 16-bit word, then colour and style. Load reads in the
    // same order, so the two must change together.
    void Save(SaveContext& ctx) const override
    {
        CUnit::Save(ctx);
        ctx.out.u16(1);
        ctx.out.u32(colour);
        ctx.out.u32(style);
    }
    // The 10 is the own block of Save, 2 + 4 + 4 bytes. A field added there must be added here
    // too.
    int GetSaveSize(const SaveScope& scope) const override { return CUnit::GetSaveSize(scope) + 10; }
    void Load(platform::ByteReader& in, LoadContext& ctx) override
    {
        CUnit::Load(in, ctx);
        // The value is not used, but the word has to be stepped over so that colour is read from
        // the right place.
        in.u16();
        colour = in.u32();
        style = in.u32();
    }
    uint32_t colour = 0;
    uint32_t style = 0;
};

// One environment, made on the first call, so that writing and reading work with the same folders.
const ProjectFileEnv& Env()
{
    static const ProjectFileEnv env{"/nonexistent/velt-bench-program", "en"};
    return env;
}

ProjectData MakeProject(int screens, int parts)
{
    // Reading the file back needs the type registered to create its parts. The call stands here
    // because Project runs this function just once.
    UnitRegistry::Global().Register<BenchPart>(kBenchPartType);
    ProjectData d;
    d.roots = ProjectRoots::CreateEmpty(PicDefaults{800, 480, 0xFFFFFF});
    d.settings.panelFolder = "\\Panel\\QD10\\QD10-70";
    // Sized from the register settings, with every word zero, so the values and the declared size
    // agree.
    d.settings.pfwInitialValues.assign(d.settings.registerSizes.pfwWords, 0);
    for (int s = 0; s < screens; ++s) {
        auto pic = std::make_unique<CPic>(PicDefaults{800, 480, 0xFFFFFF});
        // The loop counts from 0 but screen ids from 1, matching the names Screen1, Screen2 and so
        // on.
        pic->m_nId = s + 1;
        for (int p = 0; p < parts; ++p) {
            auto part = std::make_unique<BenchPart>();
            part->m_rect = {p % 800, p % 480, 40, 20};
            // Gives the parts of a screen different colours, from 0 for the first to 199 * 77 =
            // 15323 for the last.
            part->colour = static_cast<uint32_t>(p * 77);
            part->m_strName = "Part";
            pic->m_units.push_back(std::move(part));
        }
        d.roots.screen->m_children.push_back(CTreeNode::MakeLeaf("Screen" + std::to_string(s + 1), std::move(pic)));
    }
    return d;
}

// Builds the 200 * 200 = 40000 parts on the first call and shares them unchanged between both
// benchmarks.
const ProjectData& Project()
{
    static const ProjectData project = MakeProject(200, 200);
    return project;
}

void BM_WriteProject(benchmark::State& state)
{
    // Fetched ahead of the loop, so a first call that has to build the project is not timed.
    const ProjectData& project = Project();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> file = WriteProjectBytes(project, Env());
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteProject)->Unit(benchmark::kMillisecond);

void BM_ReadProject(benchmark::State& state)
{
    // The call to Project also makes sure that BenchPart is registered before the first read, even
    // when only this benchmark is run.
    const std::vector<uint8_t> file = WriteProjectBytes(Project(), Env());
    for (auto _ : state) {
        // The project is destroyed at the end of each pass, so the time covers freeing its parts
        // as well as reading them.
        ProjectData read = ReadProjectBytes(file, Env());
        benchmark::DoNotOptimize(read.roots.screen.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadProject)->Unit(benchmark::kMillisecond);

} // namespace
