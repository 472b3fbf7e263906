// Common stand-in: the device library every driver call gets the handle of.
// It offers the drivers one service, the version of the library, which the
// stand-in driver looks up through the handle it is given.
#include "platform/Library.h"

namespace {

constexpr int kCommonVersion = 1;

} // namespace

VELT_STDCALL(int, CommonVersion, 0, ())
{
    return kCommonVersion;
}
