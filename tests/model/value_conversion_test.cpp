// The option-value conversions as one table of cases.
#include "library/model/value_conversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/support/case_name.h"

namespace {

// TextSet adds each text to a set in the order given and returns the set as a WJValue.
WJValue TextSet(std::initializer_list<const char*> members) {
  ZQ_SetValue set;
  for (const char* m : members) set += m;
  return set;
}

struct Case {
  const char* what;
  WJValue value;
  int integer;
  double real;
  std::string text;
};

// PrintTo lets gtest show a failing case by its fields. The value itself is not printed.
void PrintTo(const Case& c, std::ostream* out) {
  zq::test::PrintFields(out, "what", c.what, "integer", c.integer, "real", c.real, "text", c.text);
}

class Conversion : public ::testing::TestWithParam<Case> {};

// As the table shows, a set converts through its first member, and a real gives 0 and empty text.
// Digits beyond the int range clamp the integer to INT_MAX or INT_MIN, while the real keeps the
// full number.
TEST_P(Conversion, ToIntegerRealAndText) {
  Case c = GetParam();
  EXPECT_EQ(ValueToInteger(&c.value), c.integer) << c.what;
  EXPECT_EQ(ValueToReal(&c.value), c.real) << c.what;
  EXPECT_EQ(std::string(ValueToText(&c.value)), c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Values, Conversion,
    ::testing::Values(Case{"set, first member the text 12", TextSet({"12", "7"}), 12, 12.0, "12"},
                      Case{"set, first member abc", TextSet({"abc"}), 0, 0.0, "abc"},
                      Case{"set of integers", ZQ_IntSetValue(4, 6), 4, 4.0, "4"},
                      Case{"text", WJValue("2.5"), 2, 2.5, "2.5"}, Case{"integer", WJValue(7), 7, 7.0, "7"},
                      Case{"real", WJValue(3.75), 0, 0.0, ""}, Case{"empty set", ZQ_SetValue(), 0, 0.0, ""},
                      Case{"digits beyond the int range", WJValue("99999999999"), INT_MAX, 99999999999.0,
                           "99999999999"},
                      Case{"negative digits beyond the int range", WJValue("-99999999999"), INT_MIN,
                           -99999999999.0, "-99999999999"}),
    zq::test::NameBy(&Case::what));

// Every call returns the same buffer, so a later call overwrites the text of an earlier one.
// Callers must copy the result before calling again.
TEST(IntegerToText, WritesIntoOneStaticBuffer) {
  const char* first = IntegerToText(7);
  EXPECT_STREQ(first, "7");
  const char* second = IntegerToText(-42);
  EXPECT_EQ(first, second);
  EXPECT_STREQ(second, "-42");
}

}  // namespace
