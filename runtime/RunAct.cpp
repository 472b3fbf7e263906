#include "runtime/RunAct.h"

#include <stdexcept>

#include "common/RunValue.h"
#include "platform/Bytes.h"

CRunAct::CRunAct(int valueWidth) : m_nValueWidth(valueWidth)
{
    if (valueWidth != 1 && valueWidth != 2 && valueWidth != 4)
        throw std::invalid_argument("a statement value is 1, 2 or 4 bytes wide");
}

bool CRunAct::GetProperty(int attribute, CRunValue* out)
{
    if (attribute > 0 || !out)
        return false;
    out->SetLong(static_cast<int32_t>(m_dwValue));
    return true;
}

void CRunAct::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    LoadValue(load);
}

void CRunAct::LoadValue(RunLoad& load)
{
    switch (m_nValueWidth) {
    case 1: m_dwValue = load.in.u8(); break;
    case 2: m_dwValue = load.in.u16(); break;
    default: m_dwValue = load.in.u32(); break;
    }
    if (IsLinked())
        m_value.Load(load);                                       // value operand
}
