// The host's ranking of assignments: a user's value is never overwritten by a default, a holder's
// statement (smaller b) beats an element's own default, a derived level (larger a) beats its base.
#include <gtest/gtest.h>

#include "host/framework/variable.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

// One Assign call. b and a give the statement's rank, and value is what it assigns.
struct Step {
  unsigned b, a;
  double value;
};
// A named sequence of assignments and the real value that must hold once all of them have run.
struct RankCase {
  const char* what;
  std::vector<Step> steps;
  double expected;
};
// These PrintTo overloads let gtest show a failing parameter field by field instead of as raw
// bytes.
void PrintTo(const Step& s, std::ostream* os) {
  zq::test::PrintFields(os, "b", s.b, "a", s.a, "value", s.value);
}
void PrintTo(const RankCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "what", c.what, "steps", c.steps, "expected", c.expected);
}

// Each parameter replays its steps on a fresh variable, in the order listed.
class Ranking : public zq::test::HostTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(Ranking, TheHighestRankingStatementHoldsTheValue) {
  ZQ_REALVARIABLE x;
  for (const Step& s : GetParam().steps) {
    // Each step builds a value with its own b and a; the last argument is 1 for every step.
    ZQ_Value v(s.value, s.b, s.a, 1);
    x.Assign(&v);
  }
  EXPECT_EQ(x.Real(), GetParam().expected) << GetParam().what;
}

// The cases show how rank works. Equal (b, a) lets the later statement replace the earlier one. A
// larger a wins in either order, and a smaller b wins in either order. Each case is named after
// its what field.
INSTANTIATE_TEST_SUITE_P(
    Statements, Ranking,
    ::testing::Values(
        RankCase{"a later statement of the same level replaces", {{0, 100, 1.0}, {0, 100, 2.0}}, 2.0},
        RankCase{"a derived level beats its base", {{0, 100, 1.0}, {0, 99, 2.0}}, 1.0},
        RankCase{"the base runs first, the derived level after", {{0, 99, 2.0}, {0, 100, 1.0}}, 1.0},
        RankCase{"the holder's statement beats the element's own", {{0, 100, 1.0}, {1, 100, 2.0}}, 1.0},
        RankCase{"whatever the order", {{1, 100, 2.0}, {0, 100, 1.0}}, 1.0}),
    zq::test::NameBy(&RankCase::what));

using Assignment = zq::test::HostTest;

TEST_F(Assignment, AUserValueOutranksEveryStatement) {
  ZQ_REALVARIABLE x;
  x.SetUserValue(WJValue(7.0));
  // Even a statement with a = 1000 is outranked by the user's value: Assign reports
  // ZQ_AssignOutranked and the value stays 7.0.
  ZQ_Value v(1.0, 0, 1000, 1);
  EXPECT_EQ(x.Assign(&v), ZQ_AssignOutranked);
  EXPECT_EQ(x.Real(), 7.0);
  EXPECT_FALSE(x.IsDefaultAssignment());
}

TEST_F(Assignment, AValueWithoutProvenanceReplacesTheValueAndKeepsTheRecord) {
  ZQ_REALVARIABLE x;
  ZQ_Value statement(1.0, 0, 100, 3);
  x.Assign(&statement);
  // This value is built from a number and one word and carries no b/a rank. Assigning it changes
  // the value to 5.0, but the variable still counts as a default assignment.
  ZQ_Value working(0.0, 0x3E000000u);
  working.ResetValue(5.0);
  x.Assign(&working);
  EXPECT_EQ(x.Real(), 5.0);
  EXPECT_TRUE(x.IsDefaultAssignment());
  ZQ_Value weaker(9.0, 0, 99, 1);
  // The (0, 100) rank recorded by the first statement still stands, so a (0, 99) statement is
  // outranked.
  EXPECT_EQ(x.Assign(&weaker), ZQ_AssignOutranked) << "the statement's rank stays";
  // SetCurrentValue changes only the value and leaves the assignment record alone.
  x.SetCurrentValue(1.0);
  EXPECT_EQ(x.Real(), 1.0);
  EXPECT_TRUE(x.IsDefaultAssignment());
}

TEST_F(Assignment, AnIntegerFourOnASpecificationReadsAsFixed) {
  ZQ_REALVARIABLE x;
  EXPECT_TRUE(x.IsSolverVariable());
  // The integer 4 assigned to the SPEC member reads back as SpecFixed, and the variable then stops
  // counting as a solver variable.
  ZQ_Value four(4, 0u, 100u, 1);
  x.SPEC().Assign(&four);
  EXPECT_EQ(x.SPEC().v(), SpecFixed);
  EXPECT_FALSE(x.IsSolverVariable());
}

}  // namespace
