/*
 * Reads past the records of statements without work on the PC, so that the loader stands at the
 * next record; executing them only returns 1.
 */
#include "runtime/RunActPassive.h"

#include "common/RunValue.h"
#include "platform/Bytes.h"

namespace {

constexpr size_t kSpellItemCount = 1; // the editor's u8 number of items

} // namespace

int CRunActLcd::Execute(RunContext*, platform::gui::Canvas*, CRunValue*)
{
    return 1;
}

void CRunActLight::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // count [op]
    // The count's constant is also the length in bytes of the list behind it: a count of 3 skips
    // three bytes.
    load.in.skip(m_dwValue);                                              // the LED numbers
}

int CRunActLight::Execute(RunContext*, platform::gui::Canvas*, CRunValue*)
{
    return 1;
}

void CRunActSpell::Load(RunLoad& load)
{
    CRunAct::Load(load);                                                  // input state [op]
    load.in.skip(kSpellItemCount);                                        // number of items
}

bool CRunActSpell::GetProperty(int, CRunValue* out)
{
    if (out)
        out->Empty();
    return true;
}

int CRunActSpell::Execute(RunContext*, platform::gui::Canvas*, CRunValue*)
{
    return 1;
}
