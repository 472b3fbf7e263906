// A dialog's number as typed, kept within int; text that is no number gives 0.
#pragma once

#include <algorithm>
#include <climits>
#include <optional>

inline int DialogInt(std::optional<long long> value)
{
    return static_cast<int>(std::clamp<long long>(value.value_or(0), INT_MIN, INT_MAX));
}
