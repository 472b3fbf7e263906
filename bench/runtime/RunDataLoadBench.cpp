// CRunData::Load of a large payload built with the record builder: 200
// screens of 200 units (100 parts, each a unit with one operand naming its
// child) with read blocks on both ports, windows, a font of 96 glyphs and 50
// pictures. Reports the payload's bytes per second and the time of one load.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/records/RecordCodes.h"
#include "platform/Paths.h"
#include "runtime/RunData.h"
#include "runtime/RunOperand.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"
#include "RunDataLoadLoop.h"
#include "tests/runtime/RunPanelOfForm.h"
#include "tests/runtime/RunPayload.h"
#include "tests/runtime/RunRecordBuilder.h"

namespace {

constexpr uint8_t kBenchUnitType = 0x70;
const records::RecordForm kForm = records::RecordForm::Of(16, 8);

// The head, then one operand.
class OperandUnit : public CRunUnit {
public:
    bool GetProperty(int, CRunValue*) override { return false; }
    int Execute(RunContext*, platform::gui::Canvas*, CRunValue*) override { return 1; }
    void Load(RunLoad& load) override
    {
        CRunUnit::Load(load);
        m_operand.Load(load);
    }
    CRunOperand m_operand;
};

Bytes BuildBenchPayload()
{
    RunPayload p;
    p.pfwWords = 4096;
    p.Block32(sysparam::kPsbSize, 4096);
    p.Block32(sysparam::kPswSize, 4096);
    const Bytes part = RunRecord(kBenchUnitType, true, {RunRecord(records::DownloadCode::Nop)}).UnitRef(1);
    std::vector<std::pair<uint16_t, Bytes>> parts(100, {2, part});
    std::vector<PollEntry> polls;
    for (uint16_t i = 0; i < 8; ++i)
        polls.push_back({0, 1, 1, static_cast<uint16_t>(i * 64), 0, 32});
    for (uint16_t id = 1; id <= 200; ++id)
        p.screens.push_back({id, ScreenRecord(kForm, 1, parts, polls, polls)});
    PayloadFont font{16, 1, {}};
    for (int i = 0; i < 96; ++i)
        font.glyphs.push_back({8, Bytes(16, static_cast<uint8_t>(i)), {}});
    p.fonts.push_back(font);
    for (int i = 0; i < 50; ++i)
        p.images.push_back(ImageRecord(kForm, 64, 32, Bytes(64 * 32, static_cast<uint8_t>(i))));
    p.initial.push_back({1000, 1999, std::vector<uint16_t>(1000, 7)});
    return p.Build();
}

void BM_RunDataLoad(benchmark::State& state)
{
    const Bytes payload = BuildBenchPayload();
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    registry.Register<OperandUnit>(kBenchUnitType);
    const RunPanelIni panel = PanelOfForm(kForm);
    TimeRunDataLoads(state, payload, registry, [&](CRunData& data, std::string& why) {
        data.SetPanel(panel, {1024, 768}, why);
        return true;
    });
}
BENCHMARK(BM_RunDataLoad)->Unit(benchmark::kMillisecond);

} // namespace
