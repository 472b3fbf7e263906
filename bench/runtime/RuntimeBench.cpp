// The element operations of the register areas and the getters of the run
// value: every statement of the runtime goes through them. Calls go through
// the virtual table, as a user function's and a statement's do.
#include "common/Register.h"
#include "common/RunValue.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPsbBits = 8192;
constexpr int kPswWords = 4096;
// Indices wrap inside the area, so that every access is a hit.
constexpr int kBitMask = kPsbBits - 1;
constexpr int kWordMask = kPswWords / 2 - 1;

// An area the compiler cannot see through.
CRegister& Area(int width, int count)
{
    auto* area = new CRegister(width);
    area->Create(count);
    benchmark::DoNotOptimize(area);
    return *area;
}

void BM_RegisterGetBit(benchmark::State& state)
{
    CRegister& psb = Area(1, kPsbBits);
    int i = 0, sum = 0;
    for (auto _ : state) {
        sum += psb.GetBit(i);
        i = (i + 7) & kBitMask;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    delete &psb;
}
BENCHMARK(BM_RegisterGetBit);

void BM_RegisterSetBit(benchmark::State& state)
{
    CRegister& psb = Area(1, kPsbBits);
    int i = 0;
    for (auto _ : state) {
        psb.SetBit(i, i & 1);
        i = (i + 7) & kBitMask;
    }
    state.SetItemsProcessed(state.iterations());
    delete &psb;
}
BENCHMARK(BM_RegisterSetBit);

void BM_RegisterGetWord(benchmark::State& state)
{
    CRegister& psw = Area(16, kPswWords);
    int i = 0;
    unsigned sum = 0;
    for (auto _ : state) {
        sum += psw.GetWord(i);
        i = (i + 3) & kWordMask;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    delete &psw;
}
BENCHMARK(BM_RegisterGetWord);

void BM_RegisterSetWord(benchmark::State& state)
{
    CRegister& psw = Area(16, kPswWords);
    int i = 0;
    for (auto _ : state) {
        psw.SetWord(i, static_cast<WORD>(i));
        i = (i + 3) & kWordMask;
    }
    state.SetItemsProcessed(state.iterations());
    delete &psw;
}
BENCHMARK(BM_RegisterSetWord);

void BM_RegisterGetDWord(benchmark::State& state)
{
    CRegister& psw = Area(16, kPswWords);
    int i = 0;
    DWORD sum = 0;
    for (auto _ : state) {
        sum += psw.GetDWord(i);
        i = (i + 3) & kWordMask;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    delete &psw;
}
BENCHMARK(BM_RegisterGetDWord);

void BM_RegisterSetDWord(benchmark::State& state)
{
    CRegister& psw = Area(16, kPswWords);
    int i = 0;
    for (auto _ : state) {
        psw.SetDWord(i, static_cast<DWORD>(i));
        i = (i + 3) & kWordMask;
    }
    state.SetItemsProcessed(state.iterations());
    delete &psw;
}
BENCHMARK(BM_RegisterSetDWord);

// The macros of user code: a word through the int subscript, a dword through
// the double one, a bit through the one-shot bit object (one allocation each).
void BM_RegisterUserMacros(benchmark::State& state)
{
    CRegister& psw = Area(16, kPswWords);
    int i = 0;
    for (auto _ : state) {
        psw[i + 1] = psw[i];
        psw[i / 2.0] += 1;
        psw(i * 16 + 3) = 1;
        i = (i + 3) & kWordMask;
    }
    state.SetItemsProcessed(state.iterations() * 3);
    delete &psw;
}
BENCHMARK(BM_RegisterUserMacros);

// Values of the kinds statements mostly carry, read with the getters.
void BM_RunValueGetters(benchmark::State& state)
{
    CRunValue* values = new CRunValue[6];
    values[0].SetWord(0xFFFF);
    values[1].SetLong(-70000);
    values[2].SetDWord(0x80000001);
    values[3].SetBool(1);
    values[4].SetFloat(70000.7f);
    const BYTE bytes[4] = {1, 2, 3, 4};
    values[5].SetData(4, bytes);
    benchmark::DoNotOptimize(values);
    int i = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        const CRunValue& v = values[i];
        sum += v.GetLong() + v.GetDWord() + v.GetWord() + v.GetByte() + v.GetBool();
        sum += static_cast<int64_t>(v.GetFloat());
        i = i == 5 ? 0 : i + 1;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 6);
    delete[] values;
}
BENCHMARK(BM_RunValueGetters);

// A setter and a getter, as a statement fills its result and the next reads it.
void BM_RunValueSetAndGet(benchmark::State& state)
{
    CRunValue* value = new CRunValue;
    benchmark::DoNotOptimize(value);
    int32_t i = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        value->SetLong(i++);
        sum += value->GetLong();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    delete value;
}
BENCHMARK(BM_RunValueSetAndGet);

} // namespace
