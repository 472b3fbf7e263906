/*
 * Reads a one-byte function id into the value and, when executed, returns 1 without touching the
 * result.
 */
#include "runtime/RunActSpecial.h"

#include "platform/Bytes.h"

void CRunActSpecial::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_dwValue = load.in.u8();                                             // function id, no operand
}

int CRunActSpecial::Execute(RunContext*, platform::gui::Canvas*, CRunValue*)
{
    return 1;
}
