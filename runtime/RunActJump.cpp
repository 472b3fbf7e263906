/*
 * Hands a jump to the run context: the pressed unit is released before the requested id is stored,
 * and 0 comes back to stop the list, while a jump with no effect returns 1.
 */
#include "runtime/RunActJump.h"

#include "common/RunValue.h"
#include "runtime/RunContext.h"
#include "runtime/RunField.h"
#include "runtime/RunScreen.h"
#include "runtime/RunTouchUnit.h"

int CRunActJump::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue* result)
{
    if (!ctx)
        return 1;
    const WORD target = FieldWord(ctx, m_value, m_dwValue);
    const CRunScreen* current = ctx->currentScreen.load();
    if (target == 0 || (current && current->GetID() == target))
        return 1;
    if (CRunTouchUnit* pressed = ctx->pressedUnit.load())
        pressed->ReleaseNow(ctx);
    ctx->requestedScreen = target;
    if (result)
        result->Empty();
    return 0;
}
