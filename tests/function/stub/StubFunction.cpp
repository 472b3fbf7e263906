// A function library with the language entry alone.
#include "outside/function/FunctionApi.h"

#include "platform/Library.h"

#include <cstring>

VELT_STDCALL(int32_t, GetVeltLanguage, 4, (FunctionText * out))
{
    if (out == nullptr || out->buffer == nullptr || out->capacity < 5)
        return 0;
    std::strcpy(out->buffer, "stub");
    out->length = 4;
    return 1;
}
