// The entry point of Addrpane.so that the editor looks up by name after a
// project is read.
#include <cstdint>

#include "platform/Library.h"

// "_GetIsNeedVirStaNum@8": whether a virtual station number is needed for
// the PLC port and the download port with these virtual stations: 1 when
// either of them is set, else 0.
VELT_STDCALL(int32_t, GetIsNeedVirStaNum, 8, (int32_t plcVirtualStation, int32_t downloadVirtualStation))
{
    return plcVirtualStation != 0 || downloadVirtualStation != 0 ? 1 : 0;
}
