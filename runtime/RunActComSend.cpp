#include "runtime/RunActComSend.h"

#include "platform/Bytes.h"

void CRunActComSend::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // head, port [op]
    const uint8_t count = load.in.u8();                                   // byte count
    m_bytes = load.in.bytes(count);                                       // the bytes
    if (IsLinked())
        m_content.Load(load);                                             // content operand
}

int CRunActComSend::Execute(RunContext*, platform::gui::Canvas*, CRunValue*)
{
    return 1;
}
