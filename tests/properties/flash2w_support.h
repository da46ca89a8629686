// What the tests of the free-water flash submodels share: component lists with the water in each place.
#pragma once
#include <string>
#include <vector>

#include "library/properties/flash2w.h"
#include "tests/properties/flash2_support.h"

namespace zq::test::flash {

// Components, with two polymer segments on the list.
inline void UseComponents(const std::vector<std::string>& components) {
  auto& flowsheet = zq::host::Flowsheet::Current();
  flowsheet.SetComponents("Default", components);
  flowsheet.DefaultList().OptionArray()("SEGMENTS").Set(ZQ_StrSetValue("S1\"S2\""));
}

}  // namespace zq::test::flash
