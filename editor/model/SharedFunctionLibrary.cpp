#include "editor/model/SharedFunctionLibrary.h"

#include <memory>

#include "platform/Paths.h"

namespace {

std::unique_ptr<function_api::FunctionLibrary>& Handle()
{
    static std::unique_ptr<function_api::FunctionLibrary> handle;
    return handle;
}

} // namespace

function_api::FunctionLibrary& SharedFunctionLibrary()
{
    if (!Handle())
        ReloadSharedFunctionLibrary();
    return *Handle();
}

void ReloadSharedFunctionLibrary()
{
    // Release the old handle first, so that the load below binds anew.
    Handle().reset();
    Handle() = std::make_unique<function_api::FunctionLibrary>(platform::GetProgramDir());
}

bool EnsureSharedFunctionLibrary()
{
    if (SharedFunctionLibrary().Has(function_api::kGetVeltLanguage))
        return true;
    ReloadSharedFunctionLibrary();
    return SharedFunctionLibrary().Has(function_api::kGetVeltLanguage);
}
