// The helpers of generated code as one table per function.
#include "library/frame/helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// LogicalNot answers with an int, 0 or 1.
TEST(Helpers, LogicalNot) {
  EXPECT_EQ(LogicalNot(true), 0);
  EXPECT_EQ(LogicalNot(false), 1);
}

TEST(Helpers, TruncateToIntTowardZeroAndIntMinOutsideTheRange) {
  struct Case {
    double in;
    int out;
  };
  // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2. Values whose truncation still fits
  // an int keep it, as 2147483647.5 and -2147483648.9 do, while 3e9, -3e9, NaN and infinity all
  // give INT_MIN.
  for (Case c :
       {Case{2.9, 2}, Case{-2.9, -2}, Case{0.0, 0}, Case{2147483647.5, INT_MAX}, Case{-2147483648.9, INT_MIN},
        Case{3e9, INT_MIN}, Case{-3e9, INT_MIN}, Case{NAN, INT_MIN}, Case{INFINITY, INT_MIN}})
    EXPECT_EQ(TruncateToInt(c.in), c.out) << c.in;
}

TEST(Helpers, MaxOfTwoReturnsTheFirstWhenGreaterOrEqualElseTheSecond) {
  // -0.0 and 0.0 compare equal, so the first operand comes back, and its sign bit shows which one
  // it was.
  EXPECT_TRUE(std::signbit(MaxOfTwo(-0.0, 0.0))) << "equal numbers: the first";
  EXPECT_EQ(MaxOfTwo(-1.0, 0.0), 0.0);
  // Any comparison with NaN is false, so the second operand wins: 3.0 after a NaN, NaN after 3.0.
  EXPECT_EQ(MaxOfTwo(NAN, 3.0), 3.0);
  EXPECT_TRUE(std::isnan(MaxOfTwo(3.0, NAN)));
}

TEST(Helpers, SetSizeAndMembership) {
  EXPECT_EQ(SizeOfSet(ZQ_SetValue()), 0);
  // The members are each closed by a double quote, so this set holds No and Yes.
  ZQ_StrSetValue options(R"(No"Yes")");
  EXPECT_EQ(SizeOfSet(options), 2);
  WJValue cut = options;
  // Multiplying by a set holding only Yes leaves one member.
  cut *= ZQ_StrSetValue(R"(Yes")");
  EXPECT_EQ(SizeOfSet(cut), 1);
  // Membership ignores case: "yes" is found although the set spells it Yes. A hit is reported as
  // nonzero, not as a bool.
  EXPECT_NE(StringInSet("yes", options), 0);
  EXPECT_EQ(StringInSet("Maybe", options), 0);
}

}  // namespace
