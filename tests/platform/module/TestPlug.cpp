// A small run-time library for the loader tests: one decorated standard-call
// entry point and one plain one.
#include "platform/Library.h"

VELT_STDCALL(int, AddTwo, 8, (int a, int b))
{
    return a + b;
}

VELT_EXPORT int PlainAnswer()
{
    return 42;
}
