// The random source of the chart parts' editor previews (trend map, time
// chart, XY trend, XY poly map): each new part draws its sample values from
// it. Tests seed it to place the samples where they expect them.
#pragma once

#include <cstdint>

namespace preview_random {

// A value from 0 to bound - 1 (0 when bound is not positive).
int Next(int bound);
// Starts the source again from `seed`.
void Seed(uint32_t seed);

} // namespace preview_random
