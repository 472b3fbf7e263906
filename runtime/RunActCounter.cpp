#include "runtime/RunActCounter.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"

namespace {

constexpr size_t kEditorCounterState = 3; // the editor's u16 current count and u8 status

} // namespace

void CRunActCounter::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // count signal [op]
    m_reset.Load(load, IsLinked(), 1);                                    // reset signal [op]
    m_preset.Load(load, IsLinked(), 2);                                   // preset [op]
    load.in.skip(kEditorCounterState);                                    // current count, status
}

bool CRunActCounter::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: out->SetLong(static_cast<int32_t>(m_dwValue)); return true;
    case 1: out->SetBool(m_reset.m_dwValue != 0); return true;
    case 2: out->SetLong(static_cast<int32_t>(m_preset.m_dwValue)); return true;
    case 3: out->SetLong(m_nCount); return true;
    case 4: out->SetBool(m_bStatus); return true;
    default: return false;
    }
}

int CRunActCounter::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    const BOOL count = FieldBool(ctx, m_value, m_dwValue);
    const BOOL reset = FieldBool(ctx, m_reset);
    const int32_t preset = FieldLong(ctx, m_preset);
    if (reset) {
        m_nCount = 0;
        m_bStatus = FALSE;
    } else if (count && !m_bPrevious) {
        ++m_nCount;
        if (m_nCount >= preset) {
            m_bStatus = TRUE;
            m_nCount = 0;
        }
    }
    m_bPrevious = count;
    if (result)
        result->SetBool(m_bStatus);
    return 1;
}

// ---- CRunActPulse ----------------------------------------------------------------------

void CRunActPulse::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // enable [op]
    m_trigger.Load(load, IsLinked(), 1);                                  // trigger [op]
    m_count.Load(load, IsLinked(), 2);                                    // pulse count [op]
    m_byFirst = load.in.u8();                                             // first output
}

bool CRunActPulse::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: out->SetBool(m_dwValue != 0); return true;
    case 1: out->SetBool(m_trigger.m_dwValue != 0); return true;
    case 2: out->SetLong(static_cast<int32_t>(m_count.m_dwValue)); return true;
    default: out->Empty(); return false;
    }
}

int CRunActPulse::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    const BOOL enable = FieldBool(ctx, m_value, m_dwValue);
    const BOOL trigger = FieldBool(ctx, m_trigger);
    const int32_t count = FieldLong(ctx, m_count);
    BOOL answer = FALSE;
    if (enable && !m_bPreviousEnable) {
        answer = m_byFirst != 0;
    } else if (enable && count != 0) {
        if (trigger && !m_bPreviousTrigger)
            ++m_nTriggers;
        if (m_nTriggers >= count) {
            answer = TRUE;
            m_nTriggers = 0;
        }
    }
    result->SetBool(answer);
    m_bPreviousEnable = enable;
    m_bPreviousTrigger = trigger;
    return 1;
}
