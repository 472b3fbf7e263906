// A screen whose list holds 10 000 simple statements, run through
// CRunScreen::Run with no drawing: writes of a constant word into PSW, and
// writes whose data pulls an addition of two constants. Reports statements
// per second ("statements/s"); the goal is at least ten million.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/records/AddressBlock.h"
#include "common/records/RecordCodes.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunScreen.h"
#include "runtime/RunUnit.h"
#include "runtime/RunUnitFactory.h"
#include "tests/runtime/RunPanelOfForm.h"
#include "tests/runtime/RunRecordBuilder.h"

namespace {

constexpr int kStatements = 10000;

// A write of a word into PSW `word`; linked, its data pulls an addition.
Bytes WordWrite(uint32_t word, bool pullsAddition)
{
    std::vector<Bytes> pulled;
    if (pullsAddition)
        pulled.push_back(RunRecord(records::OpcodeByte(records::StatementOpcode::General))
                             .U8(0).U8(0).U32(word).U8(0).U32(1));
    RunRecord r(records::DownloadCode::WritePanel, pullsAddition, pulled);
    r.U8(3).U8(1).U32(word);
    if (pullsAddition)
        r.Unbound();
    r.U32(records::kNoField);
    if (pullsAddition)
        r.Unbound();
    r.U16(1).U16(2);
    if (pullsAddition)
        r.UnitRef(1);
    return r.Raw({0x34, 0x12});
}

void RunList(benchmark::State& state, bool pullsAddition)
{
    CRunData data;
    std::string why;
    if (!data.SetPanel(PanelOfForm(records::RecordForm::Of(16, 16)), {1024, 768}, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    data.Psb().Create(512);
    data.Psw().Create(2048);
    data.Pfw().Create(64);
    RunUnitRegistry registry;
    RegisterRunUnitClasses(registry);
    CRunScreen screen(1, 320, 240);
    for (int i = 0; i < kStatements; ++i) {
        const Bytes record = WordWrite(static_cast<uint32_t>(i % 1000), pullsAddition);
        platform::ByteReader in(record);
        screen.m_parts.push_back(LoadTopLevelUnit(in, registry, data));
    }
    RunContext ctx;
    ctx.data = &data;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.Run(&ctx, nullptr));
    state.counters["statements/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStatements, benchmark::Counter::kIsRate);
}

void BM_ConstantWordWrites(benchmark::State& state)
{
    RunList(state, false);
}
BENCHMARK(BM_ConstantWordWrites)->Unit(benchmark::kMicrosecond);

void BM_WritesPullingAnAddition(benchmark::State& state)
{
    RunList(state, true);
}
BENCHMARK(BM_WritesPullingAnAddition)->Unit(benchmark::kMicrosecond);

} // namespace
