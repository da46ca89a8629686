// Run-time conditions and lists on small test-only types: the golden call sequence of one IF
// (if c > 0.5 then X = Y else X = 0), nesting, and a list over an empty set.
#include <gtest/gtest.h>

#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

using zq::host::Call;
using zq::test::JacPattern;
using zq::test::JournalMark;
using zq::test::Trace;

// A model with one run-time IF and nothing else. Both branches write into group 1 at the same
// position, so whichever branch the condition picks, the type holds exactly one equation.
struct IfExample : zq::Generated<IfExample, ZQ_GENERICMODEL> {
  explicit IfExample(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, IFEXAMPLE); }
  // The names registered here are the ones the journal prints, as in "AddNonZero X" and
  // "AddTerm(variable) c".
  void Members(zq::Registrar& r) {
    r.add(c, "c");
    r.add(X, "X");
    r.add(Y, "Y");
  }
  // The condition comes first, then the branch taken when it holds, then the other branch.
  // SetUpEquations declares the nonzeros of both branches. JacPattern hands over the first branch,
  // then the condition, then the second branch. The golden test below pins this order.
  void Equations(zq::EqnWalk& w) {
    w.runtimeIf(
        "ZQ_If1", zq::Greater(c, 0.5), [&] { w.eq(1, "ZQ_Eqn1", X - Y); },
        [&] { w.eq(1, "ZQ_Eqn2", zq::EqualsZero(X)); });
  }
  ZQ_NOTYPE c{true}, X{true}, Y{true};
};

// Three equations per branch, an IF nested in the second branch, and a list over a set.
struct Nested : zq::Generated<Nested, ZQ_GENERICMODEL> {
  explicit Nested(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, NESTED); }
  void Members(zq::Registrar& r) {
    r.add(c, "c");
    r.add(d, "d");
    r.add(X, "X");
    r.add(Y, "Y");
    r.add(Z, "Z");
  }
  // Both branches of an IF start at the position the IF starts at, so they reuse the same slots.
  // ZQ_Eqn1 takes @0. Each branch of ZQ_If1 covers @1..@3, and the nested ZQ_If2 covers @2..@3.
  // ZQ_Eqn10 follows at @4, giving five equations in all.
  void Equations(zq::EqnWalk& w) {
    w.eq(1, "ZQ_Eqn1", X - 1.0);
    w.runtimeIf(
        "ZQ_If1", zq::Greater(c, 0),
        [&] {
          w.eq(2, "ZQ_Eqn2", Y - 2.0);
          w.eq(2, "ZQ_Eqn3", Z - 3.0);
          w.eq(2, "ZQ_Eqn4", X - Y + Z);
        },
        [&] {
          w.eq(2, "ZQ_Eqn5", Y - 5.0);
          // The nested IF starts after ZQ_Eqn5 has taken @1. Its condition is therefore reported
          // at position 2 and depth 2.
          w.runtimeIf(
              "ZQ_If2", zq::Less(d, 0),
              [&] {
                w.eq(2, "ZQ_Eqn6", Z - 6.0);
                w.eq(2, "ZQ_Eqn7", Z - Y);
              },
              [&] {
                w.eq(2, "ZQ_Eqn8", Z - 8.0);
                w.eq(2, "ZQ_Eqn9", Z + Y);
              });
        });
    // Each member of the set adds an iterator term and Y to the sum. With the default empty set,
    // the sum holds no terms.
    w.eq(3, "ZQ_Eqn10", X - zq::Sigma(members, [&](ZQ_IntegerSetIter& i) { return i * Y; }));
  }
  ZQ_NOTYPE c{true}, d{true}, X{true}, Y{true}, Z{true};
  // The range 1..0 has no members, so the list in ZQ_Eqn10 is empty. The test of ListMembers
  // replaces it with 1..2.
  ZQ_IntSetValue members{1, 0};
};

using RuntimeIf = zq::test::HostTest;

TEST_F(RuntimeIf, GoldenSequenceOfOneConditionWithTwoBranches) {
  IfExample model;
  // Starting the group counter at 20 turns the equations' group 1 into group 21 in both traces.
  ZQ_ModelType::m_stLastGroup = 20;
  std::size_t mark = JournalMark();
  EXPECT_EQ(model.SetUpEquations(), 1) << "the IF counts once";
  // Each branch sets its own group limits and declares its own nonzeros: X and Y for the first, X
  // alone for the second. Each branch then closes with AddConditional. The local count comes once,
  // at the end.
  EXPECT_EQ(Trace(mark), (std::vector<std::string>{"SetGroupLimits(21)", "AddNonZero X", "AddNonZero Y",
                                                   "AddConditional", "SetGroupLimits(21)", "AddNonZero X",
                                                   "AddConditional", "SetLocalEqnCount(1)"}));
  mark = JournalMark();
  EXPECT_EQ(JacPattern(model), 1);
  // Order of the trace: the first branch's equation, AddConditional, and the condition bracketed
  // by AddCondExpress(position 0, name, depth 1) and EndCondExpress(0). Then come the second
  // branch's equation and a closing AddConditional.
  EXPECT_EQ(Trace(mark), (std::vector<std::string>{
                             "ResetExpressions",
                             "AddEquation \"ZQ_Eqn1\" @0 group 21",
                             "AddOp(20 EOpSubtract) @0",
                             "AddTerm(variable) X @0",
                             "AddTerm(variable) Y @0",
                             "AddConditional",
                             "AddCondExpress(0, \"ZQ_If1\", 1)",
                             "AddOp(9 EOpGreater) @0",
                             "AddTerm(variable) c @0",
                             "AddTerm(number) 0.5 @0",
                             "EndCondExpress(0)",
                             "AddEquation \"ZQ_Eqn2\" @0 group 21",
                             "AddOp(1 EOpEqualsZero) @0",
                             "AddTerm(variable) X @0",
                             "AddConditional",
                         }));
}

// After Run, only the branch the condition selects yields a residual. With X = 3 and Y = 1, c = 1
// exceeds 0.5 and gives X - Y = 2.
TEST_F(RuntimeIf, TheEvaluatorTakesTheBranchTheConditionSelects) {
  IfExample model;
  zq::host::Driver().Run(model);
  model.X.SetCurrentValue(3.0);
  model.Y.SetCurrentValue(1.0);
  std::vector<zq::host::Residual> residuals;
  std::string error;
  model.c.SetCurrentValue(1.0);
  ASSERT_TRUE(zq::host::EvaluateResiduals(model.Emissions(), &residuals, &error)) << error;
  ASSERT_EQ(residuals.size(), 1u);
  EXPECT_EQ(residuals[0].name, "ZQ_Eqn1");
  EXPECT_EQ(residuals[0].value, 2.0);
  // Zero is not greater than 0.5, so the second branch is taken. EqualsZero(X) leaves X itself as
  // the residual, 3.
  model.c.SetCurrentValue(0.0);
  ASSERT_TRUE(zq::host::EvaluateResiduals(model.Emissions(), &residuals, &error)) << error;
  EXPECT_EQ(residuals[0].name, "ZQ_Eqn2");
  EXPECT_EQ(residuals[0].value, 3.0);
}

TEST_F(RuntimeIf, NestedBranchesShareTheirPositionsAndDepths) {
  Nested model;
  // The count is 5 and not 9, because the second branch and the nested IF reuse the positions of
  // the first branch.
  EXPECT_EQ(model.SetUpEquations(), 5) << "1 + three per branch + the list equation";
  std::size_t mark = JournalMark();
  EXPECT_EQ(JacPattern(model), 5);
  // Only the structural calls are kept. Both branches of ZQ_If1 span @1..@3 at depth 1, and ZQ_If2
  // spans @2..@3 at depth 2. The two AddConditional calls in a row close the nested IF and then
  // the outer one, before ZQ_Eqn10 at @4.
  EXPECT_EQ(
      Trace(mark, {Call::AddEquation, Call::AddConditional, Call::AddCondExpress, Call::EndCondExpress}),
      (std::vector<std::string>{
          "AddEquation \"ZQ_Eqn1\" @0 group 1",
          "AddEquation \"ZQ_Eqn2\" @1 group 2",
          "AddEquation \"ZQ_Eqn3\" @2 group 2",
          "AddEquation \"ZQ_Eqn4\" @3 group 2",
          "AddConditional",
          "AddCondExpress(1, \"ZQ_If1\", 1)",
          "EndCondExpress(3)",
          "AddEquation \"ZQ_Eqn5\" @1 group 2",
          "AddEquation \"ZQ_Eqn6\" @2 group 2",
          "AddEquation \"ZQ_Eqn7\" @3 group 2",
          "AddConditional",
          "AddCondExpress(2, \"ZQ_If2\", 2)",
          "EndCondExpress(3)",
          "AddEquation \"ZQ_Eqn8\" @2 group 2",
          "AddEquation \"ZQ_Eqn9\" @3 group 2",
          "AddConditional",
          "AddConditional",
          "AddEquation \"ZQ_Eqn10\" @4 group 3",
      }));
  zq::test::ExpectWalksAgree(model);
}

TEST_F(RuntimeIf, AListOverAnEmptySetIsTheOperatorFollowedByItsEnd) {
  Nested model;
  model.SetUpEquations();
  std::size_t mark = JournalMark();
  JacPattern(model);
  std::vector<std::string> last = Trace(mark);
  // The last five calls belong to ZQ_Eqn10. EOpSigma is followed directly by EOpEndList, with no
  // member terms between them.
  std::vector<std::string> tail(last.end() - 5, last.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"AddEquation \"ZQ_Eqn10\" @4 group 3", "AddOp(20 EOpSubtract) @4",
                                            "AddTerm(variable) X @4", "AddOp(44 EOpSigma) @4",
                                            "AddOp(0 EOpEndList) @4"}));
}

TEST_F(RuntimeIf, ListMembersAreIteratorTermsAndNonZeros) {
  Nested model;
  // The set must be replaced before SetUpEquations so that the declaration walk sees the two
  // members.
  model.members = ZQ_IntSetValue(1, 2);
  std::size_t mark = JournalMark();
  model.SetUpEquations();
  std::vector<std::string> declared = Trace(mark, {Call::AddNonZero});
  std::vector<std::string> tail(declared.end() - 5, declared.end());
  // After X, each member declares its iterator and then Y, in member order, matching the term i *
  // Y.
  EXPECT_EQ(tail, (std::vector<std::string>{"AddNonZero X", "AddNonZero <iterator 1>", "AddNonZero Y",
                                            "AddNonZero <iterator 2>", "AddNonZero Y"}));
  zq::test::ExpectWalksAgree(model);
}

// A run-time IF per member of a loop over integers, and per member of a loop over texts an equation with
// a sum over the same texts.
struct PerMember : zq::Generated<PerMember, ZQ_GENERICMODEL> {
  explicit PerMember(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, PERMEMBER); }
  void Members(zq::Registrar& r) {
    r.add(c, "c");
    r.add(X, "X");
    r.add(Y, "Y");
  }
  // Every member of each loop gets its own position. The IF for member 1 sits at @0 and the IF for
  // member 2 at @1. The text loop then places one ZQ_Eqn3 at each of @2, @3 and @4.
  void Equations(zq::EqnWalk& w) {
    w.forEach(numbers, [&](ZQ_IntegerSetIter& i) {
      w.runtimeIf(
          "ZQ_If1", zq::Greater(c, i), [&] { w.eq(1, "ZQ_Eqn1", X - i); },
          [&] { w.eq(1, "ZQ_Eqn2", Y - i); });
    });
    w.forEachText(names, [&](ZQ_StringSetIter& n) {
      auto same = [&](ZQ_StringSetIter& m) {
        // A member of the sum weighs Y once when it matches the loop's text, ignoring case, and
        // twice otherwise. With three texts, each sum is Y + 2Y + 2Y.
        return Y * (WJValue::CompareCI(m.v(), n.v()) == 0 ? 1.0 : 2.0);
      };
      w.eq(2, "ZQ_Eqn3", X - zq::SigmaText(names, same));
    });
  }
  ZQ_NOTYPE c{true}, X{true}, Y{true};
  ZQ_IntSetValue numbers{1, 2};
  ZQ_StrSetValue names{"A\"B\"C\""};
};

TEST_F(RuntimeIf, InsideLoopsEachMemberHasItsOwnConditionAndPosition) {
  PerMember model;
  // Two IFs, one per number, plus three text equations make five.
  EXPECT_EQ(model.SetUpEquations(), 5) << "one per IF and one per text";
  std::size_t mark = JournalMark();
  EXPECT_EQ(JacPattern(model), 5);
  // Each IF brackets its condition at its own position: EndCondExpress(0) for the first member and
  // EndCondExpress(1) for the second.
  EXPECT_EQ(
      Trace(mark, {Call::AddEquation, Call::AddConditional, Call::AddCondExpress, Call::EndCondExpress}),
      (std::vector<std::string>{
          "AddEquation \"ZQ_Eqn1\" @0 group 1", "AddConditional", "AddCondExpress(0, \"ZQ_If1\", 1)",
          "EndCondExpress(0)", "AddEquation \"ZQ_Eqn2\" @0 group 1", "AddConditional",
          "AddEquation \"ZQ_Eqn1\" @1 group 1", "AddConditional", "AddCondExpress(1, \"ZQ_If1\", 1)",
          "EndCondExpress(1)", "AddEquation \"ZQ_Eqn2\" @1 group 1", "AddConditional",
          "AddEquation \"ZQ_Eqn3\" @2 group 2", "AddEquation \"ZQ_Eqn3\" @3 group 2",
          "AddEquation \"ZQ_Eqn3\" @4 group 2"}));

  zq::host::Driver().Run(model);
  model.c.SetCurrentValue(1.5);
  model.X.SetCurrentValue(20.0);
  model.Y.SetCurrentValue(4.0);
  std::vector<zq::host::Residual> residuals;
  std::string error;
  ASSERT_TRUE(zq::host::EvaluateResiduals(model.Emissions(), &residuals, &error)) << error;
  std::vector<std::pair<std::string, double>> got;
  for (const auto& r : residuals) got.emplace_back(r.name, r.value);
  // c > 1 holds, c > 2 does not; each text sums 4 + 8 + 8.
  EXPECT_EQ(got,
            (std::vector<std::pair<std::string, double>>{
                {"ZQ_Eqn1", 19.0}, {"ZQ_Eqn2", 2.0}, {"ZQ_Eqn3", 0.0}, {"ZQ_Eqn3", 0.0}, {"ZQ_Eqn3", 0.0}}));
  zq::test::ExpectWalksAgree(model);
}

}  // namespace
