// Turning game arithmetic into whole pixels and counters: every float-to-int
// conversion of the game truncates toward zero. Values beyond the int32 range
// stop at its ends and NaN gives 0, so no conversion is ever undefined.
#pragma once

#include <cstdint>

inline int32_t TruncateToInt(double value) {
  if (value != value) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
