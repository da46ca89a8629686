// The water set and the non-water set over the component lists a flowsheet may have.
#include "library/properties/water_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace {

using zq::props::NonWaterSet;
using zq::props::WaterSet;

// Copies the set's strings by index from 0 to SetSize() - 1, keeping their order; an empty set
// gives an empty vector.
std::vector<std::string> Members(const WJValue& set) {
  std::vector<std::string> members;
  for (int i = 0; i < set.SetSize(); ++i) members.emplace_back(set.String(i));
  return members;
}

// Appends the names in the order given, so the tests can check that both splits keep the component
// order.
ZQ_StrSetValue Set(const std::vector<std::string>& members) {
  ZQ_StrSetValue set(nullptr);
  for (const std::string& m : members) set += m.c_str();
  return set;
}

// The water id passed to both splits, and the water and non-water members expected in order.
struct Case {
  const char* what;
  std::vector<std::string> components;
  const char* waterId;
  std::vector<std::string> water;
  std::vector<std::string> others;
};
void PrintTo(const Case& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "components", c.components, "waterId", c.waterId, "water",
                        c.water, "others", c.others);
}

class WaterSets : public ::testing::TestWithParam<Case> {};

TEST_P(WaterSets, SplitTheComponentsInTheirOrder) {
  const Case& c = GetParam();
  const ZQ_StrSetValue components = Set(c.components);
  // Both splits are called on the same unchanged set with the same id.
  EXPECT_EQ(Members(WaterSet(components, c.waterId)), c.water);
  EXPECT_EQ(Members(NonWaterSet(components, c.waterId)), c.others);
  // The component set itself is left as it was.
  EXPECT_EQ(Members(components), c.components);
}

// Wherever water stands, the others keep their order. A match ignoring case returns the id's own
// spelling, "h2o". An absent water, or a null id, leaves the water set empty and every component
// among the others.
INSTANTIATE_TEST_SUITE_P(
    Lists, WaterSets,
    ::testing::Values(Case{"WaterFirst", {"Water", "A", "B"}, "Water", {"Water"}, {"A", "B"}},
                      Case{"WaterInTheMiddle", {"A", "Water", "B"}, "Water", {"Water"}, {"A", "B"}},
                      Case{"WaterLast", {"A", "B", "Water"}, "Water", {"Water"}, {"A", "B"}},
                      Case{"OnlyWater", {"Water"}, "Water", {"Water"}, {}},
                      // Names are compared without regard to case, as the host compares set members.
                      Case{"OtherCase", {"A", "H2O", "B"}, "h2o", {"h2o"}, {"A", "B"}},
                      Case{"WaterNotAComponent", {"A", "B", "C"}, "Water", {}, {"A", "B", "C"}},
                      Case{"NoComponents", {}, "Water", {}, {}},
                      Case{"UnresolvedWaterId", {"A", "Water"}, nullptr, {}, {"A", "Water"}}),
    zq::test::NameBy(&Case::what));

}  // namespace
