// A PFW range whose values count up from `start`, one per register.
#pragma once

#include <cstdint>

#include "editor/project/PfwRangeList.h"

inline PfwRange CountingRange(uint32_t first, uint32_t last, uint16_t start)
{
    PfwRange r{first, last, {}};
    for (uint32_t i = first; i <= last; ++i)
        r.values.push_back(static_cast<uint16_t>(start + (i - first)));
    return r;
}
