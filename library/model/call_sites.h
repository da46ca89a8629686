// The call-site keys as constants, zq::site::<Type>_<Label>, generated from call_sites.def.
#pragma once
#include <cstddef>
#include <iterator>

namespace zq::site {

#define ZQ_CALL_SITE(Type, Label, Key) inline constexpr int Type##_##Label = Key;
#include "library/model/call_sites.def"
#undef ZQ_CALL_SITE

struct Row {
  const char* type;
  const char* label;
  int key;
};

// Every row, closed by an empty one (so that the table may be empty).
inline constexpr Row kRows[] = {
#define ZQ_CALL_SITE(Type, Label, Key) {#Type, #Label, Key},
#include "library/model/call_sites.def"
#undef ZQ_CALL_SITE
    {nullptr, nullptr, 0}};

// Keys are positive multiples of 8 and no two rows share one.
constexpr bool KeysValid(const Row* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (rows[i].key <= 0 || rows[i].key % 8 != 0) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (rows[j].key == rows[i].key) return false;
  }
  return true;
}

static_assert(KeysValid(kRows, std::size(kRows) - 1),
              "call-site keys are positive multiples of 8, each used once");

}  // namespace zq::site
