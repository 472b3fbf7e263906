/*
 * Runs the statements that act on the panel: buzzer, clock words and password levels. The two
 * password statements work together through PSB bits 60 to 68: one sets or clears them from the
 * entered number, the other reads them to decide whether a class is satisfied. Statements that
 * need the panel data do without it when it is absent and let the list run on.
 */
#include "runtime/RunActSystem.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"
#include "runtime/RunField.h"

namespace {

constexpr int kClockWord = 30;    // PSW30 to PSW36
constexpr int kClockFields = 7;
constexpr int kLevelBit = 60;     // PSB60 to PSB68
constexpr int kPasswordWord = 60; // PFW dwords at 60, 62 ... 76
constexpr int kLevels = 9;

} // namespace

// ---- CRunActBeep -----------------------------------------------------------------------

void CRunActBeep::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byKind = load.in.u8();                                              // beep kind
    LoadValue(load);                                                      // switch [op]
}

int CRunActBeep::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (result)
        result->Empty();
    if (!ctx || !FieldBool(ctx, m_value, m_dwValue))
        return 1;
    if (m_byKind == kBeepOne) {
        ctx->beepEvent.Set();
    } else if (m_byKind == kBeepContinue) {
        // The length is stored before the event is set, so it is in place once the event is seen.
        ctx->beepMs = kBeepContinuous;
        ctx->beepEvent.Set();
    }
    return 1;
}

// ---- CRunActRtc ------------------------------------------------------------------------

void CRunActRtc::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_byField = load.in.u8();                                             // clock field
    LoadValue(load);                                                      // value [op]
}

int CRunActRtc::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    // The field is an offset from word 30, so 0 to 6 reach words 30 to 36; a 7 would write past
    // the clock. The fault leaves before the result is emptied.
    if (m_byField >= kClockFields)
        return StopOnFault(ctx);
    if (ctx && ctx->data)
        ctx->data->Psw().SetWord(kClockWord + m_byField, FieldWord(ctx, m_value, m_dwValue));
    if (result)
        result->Empty();
    return 1;
}

// ---- CRunActOpenpassword ---------------------------------------------------------------

int CRunActOpenpassword::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!ctx || !ctx->data)
        return 1;
    const DWORD entered = FieldDWord(ctx, m_value, m_dwValue);
    bool any = false;
    // The loop has no early exit, because every level's bit must be rewritten: an entry that
    // matches nothing, 0 included, clears all nine. For k = 8 the dword at word 76 decides bit 68.
    for (int k = kLevels - 1; k >= 0; --k) {
        const bool match = entered != 0 && entered == ctx->data->Pfw().GetDWord(kPasswordWord + 2 * k);
        ctx->data->Psb().SetBit(kLevelBit + k, match ? 1 : 0);
        any = any || match;
    }
    if (result)
        result->SetBool(any);
    return 1;
}

// ---- CRunActPassword -------------------------------------------------------------------

void CRunActPassword::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_dwValue = load.in.u8();                                             // password class
}

int CRunActPassword::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!result)
        return 1;
    // Class 0 is satisfied even without panel data.
    bool ok = m_dwValue == 0;
    // A higher level also satisfies the lower classes: class 3 looks at bits 62 to 68, class 9 at
    // bit 68 alone.
    if (!ok && m_dwValue <= static_cast<uint32_t>(kLevels) && ctx && ctx->data)
        for (int bit = kLevelBit - 1 + static_cast<int>(m_dwValue); bit < kLevelBit + kLevels; ++bit)
            ok = ok || ctx->data->Psb().GetBit(bit) != 0;
    result->SetBool(ok);
    return 1;
}
