// The linear conversions: 0x32 u8 input kind, u32 input high [op], u32
// input low [op], u32 X [op] (the value), u8 output kind, u32 output high
// [op], u32 output low [op]; 0x4F the same, then u32 ratio in percent [op].
#pragma once

#include "runtime/RunAct.h"
#include "runtime/RunField.h"

class CRunActConvert : public CRunAct {
public:
    void Load(RunLoad& load) override;
    // 0 X, 1 input low, 2 input high (typed by the input kind), 3 output low,
    // 4 output high (typed by the output kind); another empties the value.
    bool GetProperty(int attribute, CRunValue* out) override;
    // X clamped into the input range and mapped onto the output range; a
    // span below 1e-6 stops the list with the result flag.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    uint8_t m_byInKind = 0;
    RunField m_inHigh;
    RunField m_inLow;
    uint8_t m_byOutKind = 0;
    RunField m_outHigh;
    RunField m_outLow;

protected:
    struct Numbers {
        double inHigh, inLow, x, outHigh, outLow;
    };
    Numbers Read(RunContext* ctx) const;
    // The result of the conversion (empty where no number holds it), or a
    // stop when the (narrowed) input span is below 1e-6.
    int Answer(RunContext* ctx, const statement_math::Result& r, double span, CRunValue& result);
};

class CRunActConvertEx : public CRunActConvert {
public:
    void Load(RunLoad& load) override;
    // As the plain conversion, and 5 the ratio as a long.
    bool GetProperty(int attribute, CRunValue* out) override;
    // X not clamped; the input range narrowed by the ratio at each end.
    int Execute(RunContext* ctx, platform::gui::Canvas* dc, CRunValue* result) override;

    RunField m_ratio;
};
