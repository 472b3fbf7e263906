#include "runtime/RunActBenchmark.h"

#include "platform/Bytes.h"

void CRunActBenchmark::LoadAxis(RunLoad& load, Axis& axis)
{
    axis.type = load.in.u8();                                             // data type
    axis.max.Load(load, IsLinked(), 4);                                   // maximum [op]
    axis.min.Load(load, IsLinked(), 4);                                   // minimum [op]
    axis.segments = load.in.u8();                                         // segments
    axis.segValue.Load(load, IsLinked(), 4);                              // segment value [op]
}

void CRunActBenchmark::Load(RunLoad& load)
{
    CRunUnit::Load(load);                                                 // head only
    LoadAxis(load, m_hor);                                                // horizontal axis
    LoadAxis(load, m_ver);                                                // vertical axis
    m_control.Load(load, IsLinked(), 2);                                  // control [op]
    m_ratio.Load(load, IsLinked(), 4);                                    // ratio [op]
    m_ratioInterval.Load(load, IsLinked(), 4);                            // ratio interval [op]
}

bool CRunActBenchmark::GetProperty(int attribute, CRunValue* out)
{
    if (!out || attribute < 0 || attribute > 8)
        return false;
    if (attribute < 6) {
        const Axis& axis = attribute < 3 ? m_hor : m_ver;
        const RunField* fields[] = {&axis.max, &axis.min, &axis.segValue};
        StoreTyped(fields[attribute % 3]->m_dwValue, axis.type, *out);
        return true;
    }
    const RunField* rest[] = {&m_control, &m_ratio, &m_ratioInterval};
    out->SetLong(static_cast<int32_t>(rest[attribute - 6]->m_dwValue));
    return true;
}

int CRunActBenchmark::Execute(RunContext*, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    return 1;
}
