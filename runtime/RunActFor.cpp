/*
 * Runs the first child over a range whose bounds are fixed on entry, keeping the counter in a
 * member so that GetProperty can report it during and after the loop.
 */
#include "runtime/RunActFor.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"

void CRunActFor::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // start [op]
    m_end.Load(load, IsLinked(), 4);                                      // end [op]
    m_nStep = static_cast<int32_t>(load.in.u32());                        // step
}

bool CRunActFor::GetProperty(int attribute, CRunValue* out)
{
    if (!out)
        return false;
    switch (attribute) {
    case 0: out->SetLong(static_cast<int32_t>(m_dwValue)); return true;
    case 1: out->SetLong(static_cast<int32_t>(m_end.m_dwValue)); return true;
    case 2: out->SetLong(static_cast<int32_t>(m_nCounter)); return true;
    default: return false;
    }
}

int CRunActFor::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // Read once, so a child that changes a linked bound does not affect the running loop.
    const int64_t start = FieldLong(ctx, m_value, m_dwValue);
    const int64_t end = FieldLong(ctx, m_end);
    if (result)
        result->Empty();
    if (m_children.empty())
        return 1;
    m_nCounter = start;
    if (m_nStep <= 0)
        return 1;
    // Start 0, end 10, step 4 runs at 0, 4 and 8 and leaves the counter at 12.
    for (; m_nCounter < end; m_nCounter += m_nStep) {
        // A stop leaves the counter at the pass that answered 0.
        if (m_children.front()->Execute(ctx, nullptr, nullptr) == 0)
            return 0;
    }
    return 1;
}
