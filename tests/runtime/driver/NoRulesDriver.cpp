// A driver library without _InitComRules@4: the runtime must not use it.
#include "common/DriverEntries.h"
#include "platform/Library.h"

VELT_STDCALL(int, CommDevice, 28,
             (CRunSerialPort*, int, RequestRecord*, void*, CRunValue*, CRunValue*, void*))
{
    return kDriverDone;
}

VELT_STDCALL(int, SetReadResut, 20, (RequestRecord*, CRunValue*, CRunReadBlock*, int, void*))
{
    return 0;
}
