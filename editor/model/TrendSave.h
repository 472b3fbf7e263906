// The save areas trend parts keep in panel memory beyond the project's own
// registers, placed while a download is built: the builder starts the PFW
// and PSW word counters at the project's sizes, every trend part that keeps
// an area takes it at the counter and moves the counter past it, and the
// run-data image carries the final PFW count.
#pragma once

#include <cstdint>
#include <functional>

class CUnit;

struct TrendSaveCounters {
    uint32_t pfwWords = 0;
    uint32_t pswWords = 0;
    // The data part on the PickSave screen paired with a trend map; none
    // when it has none (or no PickSave screen is known).
    std::function<CUnit*(const CUnit& trendMap)> findPartner;
};
