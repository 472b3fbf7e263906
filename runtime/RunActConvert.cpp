#include "runtime/RunActConvert.h"

#include "common/StatementMath.h"
#include "platform/Bytes.h"

namespace sm = statement_math;

namespace {

constexpr double kSmallestSpan = 1e-6;

} // namespace

void CRunActConvert::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byInKind = load.in.u8();                                            // input kind
    m_inHigh.Load(load, IsLinked(), 4);                                   // input high [op]
    m_inLow.Load(load, IsLinked(), 4);                                    // input low [op]
    LoadValue(load);                                                      // X [op]
    m_byOutKind = load.in.u8();                                           // output kind
    m_outHigh.Load(load, IsLinked(), 4);                                  // output high [op]
    m_outLow.Load(load, IsLinked(), 4);                                   // output low [op]
}

bool CRunActConvert::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: StoreTyped(m_dwValue, m_byInKind, *out); return true;
    case 1: StoreTyped(m_inLow.m_dwValue, m_byInKind, *out); return true;
    case 2: StoreTyped(m_inHigh.m_dwValue, m_byInKind, *out); return true;
    case 3: StoreTyped(m_outLow.m_dwValue, m_byOutKind, *out); return true;
    case 4: StoreTyped(m_outHigh.m_dwValue, m_byOutKind, *out); return true;
    default: out->Empty(); return false;
    }
}

CRunActConvert::Numbers CRunActConvert::Read(RunContext* ctx) const
{
    return {FieldNumber(ctx, m_inHigh, m_byInKind), FieldNumber(ctx, m_inLow, m_byInKind),
            sm::TypedNumber(FieldMath(ctx, m_value, m_dwValue), m_byInKind, true),
            FieldNumber(ctx, m_outHigh, m_byOutKind), FieldNumber(ctx, m_outLow, m_byOutKind, true)};
}

int CRunActConvert::Answer(RunContext* ctx, const sm::Result& r, double span, CRunValue& result)
{
    if (span < kSmallestSpan)
        return StopOnFault(ctx);
    StoreResult(r, result);
    return 1;
}

int CRunActConvert::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    const Numbers n = Read(ctx);
    return Answer(ctx, sm::Convert(n.inHigh, n.inLow, n.x, n.outHigh, n.outLow, m_byOutKind), n.inHigh - n.inLow,
                  *result);
}

// ---- CRunActConvertEx ------------------------------------------------------------------

void CRunActConvertEx::Load(RunLoad& load)
{
    CRunActConvert::Load(load);
    m_ratio.Load(load, IsLinked(), 4);                                    // ratio [op]
}

bool CRunActConvertEx::GetProperty(int attribute, CRunValue* out)
{
    if (attribute == 5 && out) {
        out->SetLong(static_cast<int32_t>(m_ratio.m_dwValue));
        return true;
    }
    return CRunActConvert::GetProperty(attribute, out);
}

int CRunActConvertEx::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    const Numbers n = Read(ctx);
    const double ratio = FieldLong(ctx, m_ratio);
    const double e = (n.inHigh - n.inLow) * (ratio - 100.0) * 0.01;
    return Answer(ctx, sm::ConvertRatio(n.inHigh, n.inLow, n.x, n.outHigh, n.outLow, ratio, m_byOutKind),
                  (n.inHigh - e) - (n.inLow + e), *result);
}
