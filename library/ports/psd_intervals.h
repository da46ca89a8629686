// Counts of size-distribution entries (intervals plus one boundary, substreams times intervals). Options
// and parameters may hold any int, so the count is formed in 64 bits and clamped to the int range, where
// plain int arithmetic would overflow.
#pragma once
#include <cstdint>
#include <limits>

namespace zq {

inline int ClampedCount(std::int64_t count) {
  constexpr std::int64_t kMin = std::numeric_limits<int>::min();
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  return static_cast<int>(count < kMin ? kMin : count > kMax ? kMax : count);
}

}  // namespace zq
