#include "editor/model/SharedFunctionLibrary.h"

#include <memory>

#include "platform/Paths.h"

#include "editor/model/Unit.h"

namespace {

// How the function library walks the editor's units (FindUnit, GetSubUnit).
const CUnit* AsUnit(const FunctionUnit* unit)
{
    return reinterpret_cast<const CUnit*>(unit);
}
FunctionUnit* AsFunctionUnit(CUnit* unit)
{
    return reinterpret_cast<FunctionUnit*>(unit);
}
int32_t MemberCount(const FunctionUnit* unit)
{
    return static_cast<int32_t>(AsUnit(unit)->m_memberList.size());
}
FunctionUnit* MemberAt(const FunctionUnit* unit, int32_t index)
{
    return index < 0 ? nullptr : AsFunctionUnit(CUnit::UnitAt(AsUnit(unit)->m_memberList, index));
}
int32_t AttachCount(const FunctionUnit* unit)
{
    return static_cast<int32_t>(AsUnit(unit)->m_attachList.size());
}
FunctionUnit* AttachAt(const FunctionUnit* unit, int32_t index)
{
    return index < 0 ? nullptr : AsFunctionUnit(CUnit::UnitAt(AsUnit(unit)->m_attachList, index));
}
constexpr FunctionUnitAccess kUnitAccess = {&MemberCount, &MemberAt, &AttachCount, &AttachAt};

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
    // Plug-ins that load the library while the editor holds it share this
    // registration, so that their FindUnit walks the editor's units.
    Handle()->SetUnitAccess(&kUnitAccess);
}

bool EnsureSharedFunctionLibrary()
{
    if (SharedFunctionLibrary().Has(function_api::kGetVeltLanguage))
        return true;
    ReloadSharedFunctionLibrary();
    return SharedFunctionLibrary().Has(function_api::kGetVeltLanguage);
}
