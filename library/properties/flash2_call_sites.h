// Call-site keys of the flash, bubble-point and dew-point submodels (provisional until the library-wide
// table lands).
#pragma once

namespace zq::site {
#define ZQ_CALL_SITE(Type, Label, Key) inline constexpr int Type##_##Label = Key;
#include "library/properties/flash2_call_sites.def"
#undef ZQ_CALL_SITE
}  // namespace zq::site
