#include "runtime/RunActCode.h"

#include <string>

#include "common/Register.h"
#include "platform/Bytes.h"
#include "platform/Library.h"
#include "runtime/RunContext.h"
#include "runtime/RunData.h"

namespace {

using UserFunction = void(CRegister&, CRegister&, CRegister&);

} // namespace

// The number alone: the record carries no operand for it.
void CRunActCode::Load(RunLoad& load)
{
    CRunUnit::Load(load);
    m_dwValue = load.in.u32();                                            // function number
}

int CRunActCode::Execute(RunContext* ctx, platform::gui::Canvas*, CRunValue*)
{
    if (!ctx || !ctx->screenLibrary || !ctx->data)
        return 1;
    const std::string name = "_f" + std::to_string(m_dwValue) + "@12";
    if (auto* function = ctx->screenLibrary->Function<UserFunction>(name))
        function(ctx->data->Psb(), ctx->data->Psw(), ctx->data->Pfw());
    return 1;
}
