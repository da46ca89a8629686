// The splitmix64 finaliser: a well-mixed 64-bit hash of a 64-bit key, behind the library's noise and
// pseudo-random signals.
#pragma once
#include <cstdint>

namespace tarvelo {

inline std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace tarvelo
