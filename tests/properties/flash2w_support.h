// What the tests of the free-water flash submodels share: component lists with the water in each place.
#pragma once
#include <string>
#include <vector>

#include "library/properties/flash2w.h"
#include "tests/properties/flash2_support.h"
#include "tests/properties/property_fixture.h"

namespace zq::test::flash {

using zq::test::UseComponents;

}  // namespace zq::test::flash
