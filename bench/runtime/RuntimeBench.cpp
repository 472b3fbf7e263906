// The element operations of the register areas and the getters of the run
// value: every statement of the runtime goes through them. Calls go through
// the virtual table, as a user function's and a statement's do.
#include "common/Register.h"
#include "common/RunValue.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPsbBits = 8192;
constexpr int kPswWords = 4096;

// An area the compiler cannot see through: PSB for width 1, else PSW.
CRegister& Area(int width)
{
    auto* area = new CRegister(width);
    area->Create(width == 1 ? kPsbBits : kPswWords);
    benchmark::DoNotOptimize(area);
    return *area;
}

// Indices step through the area and wrap inside it, so that every access is
// a hit: bit numbers on PSB, word numbers (dwords within reach) on PSW.
int IndexMask(int width)
{
    return width == 1 ? kPsbBits - 1 : kPswWords / 2 - 1;
}

// One getter of the area of width state.range(0).
template <auto Get> void BM_RegisterGet(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    CRegister& area = Area(width);
    const int mask = IndexMask(width);
    int i = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        sum += (area.*Get)(i);
        i = (i + 7) & mask;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
    delete &area;
}
BENCHMARK_TEMPLATE(BM_RegisterGet, &CRegister::GetBit)->Name("BM_RegisterGetBit")->Arg(1);
BENCHMARK_TEMPLATE(BM_RegisterGet, &CRegister::GetWord)->Name("BM_RegisterGetWord")->Arg(16);
BENCHMARK_TEMPLATE(BM_RegisterGet, &CRegister::GetDWord)->Name("BM_RegisterGetDWord")->Arg(16);

// One setter of the area of width state.range(0).
template <class T, BOOL (CRegister::*Set)(int, T)> void BM_RegisterSet(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    CRegister& area = Area(width);
    const int mask = IndexMask(width);
    int i = 0;
    for (auto _ : state) {
        (area.*Set)(i, static_cast<T>(i));
        i = (i + 7) & mask;
    }
    state.SetItemsProcessed(state.iterations());
    delete &area;
}
BENCHMARK_TEMPLATE(BM_RegisterSet, int, &CRegister::SetBit)->Name("BM_RegisterSetBit")->Arg(1);
BENCHMARK_TEMPLATE(BM_RegisterSet, WORD, &CRegister::SetWord)->Name("BM_RegisterSetWord")->Arg(16);
BENCHMARK_TEMPLATE(BM_RegisterSet, DWORD, &CRegister::SetDWord)->Name("BM_RegisterSetDWord")->Arg(16);

// The macros of user code: a word through the int subscript, a dword through
// the double one, a bit through the one-shot bit object (one allocation each).
void BM_RegisterUserMacros(benchmark::State& state)
{
    CRegister& psw = Area(16);
    const int mask = IndexMask(16);
    int i = 0;
    for (auto _ : state) {
        psw[i + 1] = psw[i];
        psw[i / 2.0] += 1;
        psw(i * 16 + 3) = 1;
        i = (i + 3) & mask;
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
