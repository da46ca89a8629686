// What a procedure hands the host: residuals, Jacobian rows by forward differences or by the routine's own
// derivatives, and the inputs a routine changed, written back.
#include <cmath>
#include <cstring>
#include <string>

#include "host/routines/routine_table.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "tests/procedures/probe.h"
#include "tests/procedures/test_procedures.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using zq::test::RoutineCall;
using zq::test::SetVariable;
using zq::test::TheProbe;

constexpr double kSentinel = -12345.0;
constexpr double kLimit = 1.79769313486231e308;

class Evaluation : public zq::test::ProbeTest {};

TEST_F(Evaluation, ResidualIsTheOutputMinusTheRoutineValue) {
  TheProbe().behaviour = [](RoutineCall& c) { c.Out(0) = 3.0; };
  SetVariable(out, 10.0);
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  double values[3] = {kSentinel, kSentinel, kSentinel};
  int count = 1;
  EXPECT_GE(p.Residuals(values, count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(values[1], 7.0);
  EXPECT_EQ(values[0], kSentinel);
  EXPECT_EQ(values[2], kSentinel);
}

TEST_F(Evaluation, AFailedEvaluationWritesNothingAndStillAdvances) {
  TheProbe().behaviour = [](RoutineCall& c) { *c.status = 1; };
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  double values[1] = {kSentinel};
  int count = 0;
  EXPECT_LT(p.Residuals(values, count), 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(values[0], kSentinel);
}

// With PresetOutputs the routine finds the output variables in its output cells, so an output it leaves
// unwritten has residual 0; without, it finds what it returned last.
TEST_F(Evaluation, OutputCellsBeforeTheCall) {
  std::vector<double> seen;
  TheProbe().behaviour = [&](RoutineCall& c) {
    seen.push_back(c.Out(0));
    c.Out(0) = c.In(0);
  };
  ZQ_REALVARIABLE second;
  SetVariable(out, 4.0);
  SetVariable(second, 5.0);
  ZQProc_TPRESET preset(false, 0, nullptr);
  zq::test::Fill(preset, [&] {
    preset.Argument(a);
    preset.Argument(b);
    preset.Argument(out);
    preset.Argument(second);
  });
  SetVariable(a, 1.0);
  double values[2];
  int count = 0;
  ASSERT_GE(preset.Residuals(values, count), 0);
  EXPECT_EQ(seen, std::vector<double>{4.0});
  EXPECT_EQ(values[0], 3.0);
  EXPECT_EQ(values[1], 0.0);

  seen.clear();
  ZQProc_TSUM plain(false, 0, nullptr);
  DescribeSum(plain);
  count = 0;
  plain.Residuals(values, count);
  SetVariable(a, 2.0);
  count = 0;
  plain.Residuals(values, count);
  EXPECT_EQ(seen, (std::vector<double>{0.0, 1.0}));
}

// The forward-difference step: 1e-6, or 1e-6 |x| beyond 1, turned back at a bound, and the farther bound
// when both are closer than the step. Equal bounds leave no room: the column is 0 and nothing is called.
struct StepCase {
  const char* name;
  double x, lower, upper;
  double perturbed;  // what the routine sees; NaN: it is not called
};
void PrintTo(const StepCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "x", c.x, "lower", c.lower, "upper", c.upper, "perturbed",
                        c.perturbed);
}

class ForwardStep : public Evaluation, public testing::WithParamInterface<StepCase> {};

TEST_P(ForwardStep, PerturbsWithinTheBounds) {
  const StepCase& c = GetParam();
  std::vector<double> seen;
  TheProbe().behaviour = [&](RoutineCall& call) {
    seen.push_back(call.In(0));
    call.Out(0) = 3.0 * call.In(0) + call.In(1);
  };
  SetVariable(a, c.x, c.lower, c.upper);
  SetVariable(b, 0.0, -1e37, 1e37, /*fixed=*/true);
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  double row[2] = {kSentinel, kSentinel};
  int count = 0;
  ASSERT_GE(p.Jacobian(row, count), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(a.Real(), c.x) << "the variable is set back";
  if (std::isnan(c.perturbed)) {
    EXPECT_EQ(seen, std::vector<double>{c.x});
    EXPECT_EQ(row[1], 0.0);
  } else {
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[1], c.perturbed);
    EXPECT_NEAR(row[1], -3.0, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, ForwardStep,
    testing::Values(StepCase{"HalfGetsTheFixedStep", 0.5, -1e37, 1e37, 0.5 + 1e-6},
                    StepCase{"OneGetsTheFixedStep", 1.0, -1e37, 1e37, 1.0 + 1e-6},
                    StepCase{"LargeValueGetsARelativeStep", -250.0, -1e37, 1e37, -250.0 + 2.5e-4},
                    StepCase{"UpperBoundTurnsTheStepBack", 1.0, -1e37, 1.0 + 5e-7, 1.0 - 1e-6},
                    StepCase{"BothBoundsCloseTakesTheFartherOne", 0.0, -4e-7, 3e-7, -4e-7},
                    StepCase{"BothBoundsEquallyCloseTakesTheUpperOne", 0.0, -3e-7, 3e-7, 3e-7},
                    StepCase{"EqualBoundsLeaveNoRoom", 2.0, 2.0, 2.0, std::nan("")}),
    zq::test::CaseName());

// A change far too large for its step is cut to the limit with the sign of the quotient; with a step
// beyond 1 the quotient stands.
TEST_F(Evaluation, QuotientsTooLargeForTheirStepAreCut) {
  struct Case {
    double x, expected;
  };
  for (const Case& c : {Case{0.5, -kLimit}, Case{2e6, -1e303 / 2.0}}) {
    TheProbe().behaviour = [&](RoutineCall& call) { call.Out(0) = call.In(0) > c.x ? 1e303 : 0.0; };
    SetVariable(a, c.x);
    SetVariable(b, 0.0, -1e37, 1e37, true);
    ZQProc_TSUM p(false, 0, nullptr);
    DescribeSum(p);
    double row[2];
    int count = 0;
    ASSERT_GE(p.Jacobian(row, count), 0);
    EXPECT_EQ(row[1], c.expected) << "x = " << c.x;
  }
}

TEST_F(Evaluation, AColumnTheControllerExcludesIsZeroAndCostsNoCall) {
  zq::test::ControllerScope controller;
  controller.controller.inactive = {&a};
  TheProbe().behaviour = [](RoutineCall& c) { c.Out(0) = c.In(0) + 2.0 * c.In(1); };
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  double row[3];
  int count = 0;
  ASSERT_GE(p.Jacobian(row, count), 0);
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(row[1], 0.0);
  EXPECT_NEAR(row[2], -2.0, 1e-6);
  EXPECT_EQ(TheProbe().calls, 2);  // the entry call and b's column
}

// A column whose call fails gets 0.0, the result says so, and the next Jacobian at the same point forms
// the differences again instead of handing out the failed pass.
TEST_F(Evaluation, AFailedColumnIsNotServedLaterAsSuccess) {
  SetVariable(a, 1.0);
  TheProbe().behaviour = [](RoutineCall& c) {
    if (c.In(0) != 1.0) *c.status = 1;
    c.Out(0) = c.In(0) + 2.0 * c.In(1);
  };
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  for (int round = 0; round < 2; ++round) {
    double row[3] = {kSentinel, kSentinel, kSentinel};
    int count = 0;
    const int before = TheProbe().calls;
    EXPECT_LT(p.Jacobian(row, count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(row[0], 1.0);
    EXPECT_EQ(row[1], 0.0);
    EXPECT_NEAR(row[2], -2.0, 1e-6);
    EXPECT_GE(TheProbe().calls - before, 2) << "round " << round;
  }
}

TEST_F(Evaluation, AFailedFirstEvaluationGivesOnlyOneAndZero) {
  TheProbe().behaviour = [](RoutineCall& c) { *c.status = 1; };
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  double row[3] = {kSentinel, kSentinel, kSentinel};
  int count = 0;
  EXPECT_LT(p.Jacobian(row, count), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(row[0], 1.0);
  EXPECT_EQ(row[1], 0.0);
  EXPECT_EQ(row[2], 0.0);
}

// A variable whose value came from a default statement is perturbed through Assign and set back through
// SetCurrentValue, and keeps its value.
TEST_F(Evaluation, ADefaultAssignedInputIsPerturbedThroughAssign) {
  TheProbe().behaviour = [](RoutineCall& c) { c.Out(0) = c.In(0); };
  ZQ_Value statement(3.0, 0u, 100u, 1);
  a.Assign(&statement);
  ASSERT_TRUE(a.IsDefaultAssignment());
  SetVariable(b, 0.0, -1e37, 1e37, true);
  ZQProc_TSUM p(false, 0, nullptr);
  DescribeSum(p);
  const std::size_t mark = zq::test::JournalMark();
  double row[2];
  int count = 0;
  ASSERT_GE(p.Jacobian(row, count), 0);
  const auto assigns = zq::test::Trace(mark, {zq::host::Call::Assign});
  ASSERT_EQ(assigns.size(), 1u);
  EXPECT_EQ(a.Real(), 3.0);
  EXPECT_TRUE(a.IsDefaultAssignment());
}

// Routine derivatives, from the stand-in liquid enthalpy: one call for derivatives serves residuals and
// Jacobian, the entries are the negated derivatives, and they agree with forward differences.
ZQ_RoutineForm14 g_liquidEnthalpy = nullptr;
std::vector<int> g_kinds;
void CountedLiquidEnthalpy(double* a, int* b, double* c, int* d, int* e, int* f, int* g, int* h, double* i,
                           int* j, double* k, int* l, int* m, int* kind) {
  g_kinds.push_back(*kind);
  g_liquidEnthalpy(a, b, c, d, e, f, g, h, i, j, k, l, m, kind);
}

// The liquid enthalpy of three components at (t, p, x), its result in h.
void FillLiquidEnthalpy(ZQProc_PENTH_MOL_LIQ& proc, ZQ_REALVARIABLE& t, ZQ_REALVARIABLE& p,
                        ZQ_REALVARIABLE (&x)[3], ZQ_REALVARIABLE& h) {
  zq::test::Fill(proc, [&] {
    proc.Argument(t);
    proc.Argument(p);
    proc.Argument();
    proc.SetDimensionSize(3);
    for (auto& e : x) proc.Element(e);
    proc.Argument(h);
  });
}

TEST_F(Evaluation, RoutineDerivativesAreNegatedAndAgreeWithDifferences) {
  DLLFunction real;
  ASSERT_TRUE(zq::host::routines::Resolve("wvq", "WJ55IF_gpidlhx", 2, &real));
  g_liquidEnthalpy = real.form14;
  g_kinds.clear();
  zq::host::routines::Register("wvq", "WJ55IF_gpidlhx", &CountedLiquidEnthalpy);
  ZQ_REALVARIABLE t, p, x[3], h;
  SetVariable(t, 60.0);
  SetVariable(p, 1.5);
  const double fractions[] = {0.2, 0.3, 0.5};
  for (int i = 0; i < 3; ++i) SetVariable(x[i], fractions[i]);
  ZQ_COMPONENTLISTNAME list;
  ZQProc_PENTH_MOL_LIQ proc(false, 0, &list);
  FillLiquidEnthalpy(proc, t, p, x, h);
  double residual, row[6];
  int count = 0;
  ASSERT_GE(proc.Residuals(&residual, count), 0);
  count = 0;
  ASSERT_GE(proc.Jacobian(row, count), 0);
  EXPECT_EQ(g_kinds, std::vector<int>{CallDerivatives});
  EXPECT_EQ(list.OpenPropertiesCalls(), 0);
  EXPECT_EQ(row[0], 1.0);
  EXPECT_LT(row[1], 0.0) << "the enthalpy grows with T: its residual falls";
  ZQ_REALVARIABLE* inputs[] = {&t, &p, &x[0], &x[1], &x[2]};
  for (int c = 0; c < 5; ++c) {
    const double v = inputs[c]->Real(), step = 1e-6 * std::max(1.0, std::fabs(v));
    inputs[c]->SetCurrentValue(v + step);
    double moved;
    count = 0;
    ASSERT_GE(proc.Residuals(&moved, count), 0);
    inputs[c]->SetCurrentValue(v);
    EXPECT_NEAR(row[1 + c], (moved - residual) / step, 1e-6 * std::max(1.0, std::fabs(row[1 + c])))
        << "column " << c;
  }
  zq::host::routines::Unregister("wvq", "WJ55IF_gpidlhx");
}

// Residual calls at several points and then the Jacobian: its entries are those of the last point, as if
// it had been the only one.
TEST_F(Evaluation, TheJacobianAfterSeveralResidualCallsHasTheLastPointsDerivatives) {
  struct Site {
    ZQ_REALVARIABLE t, p, x[3], h;
    ZQ_COMPONENTLISTNAME list;
    ZQProc_PENTH_MOL_LIQ proc{false, 0, &list};
    Site() {
      SetVariable(t, 60.0);
      SetVariable(p, 1.5);
      for (auto& e : x) SetVariable(e, 1.0 / 3);
      FillLiquidEnthalpy(proc, t, p, x, h);
    }
    double Residual() {
      double r;
      int count = 0;
      EXPECT_GE(proc.Residuals(&r, count), 0);
      return r;
    }
    std::vector<double> Row() {
      std::vector<double> row(6);
      int count = 0;
      EXPECT_GE(proc.Jacobian(row.data(), count), 0);
      return row;
    }
  };
  Site walked, fresh;
  walked.Residual();
  walked.t.SetCurrentValue(140.0);
  walked.Residual();
  fresh.t.SetCurrentValue(140.0);
  fresh.Residual();
  const std::vector<double> row = walked.Row();
  EXPECT_EQ(row, fresh.Row());
  Site first;
  first.Residual();
  EXPECT_NE(row, first.Row()) << "the points differ in their derivatives";
}

// Write-back: the routine changes its input cells; solver variables of inputs it may change take the new
// values, through Assign when their value came from a default, and the controller is told of each.
TEST_F(Evaluation, RoutineChangedInputsAreWrittenBack) {
  zq::test::ControllerScope controller;
  zq::test::SolverInteger integer;
  ZQ_REALVARIABLE reals[2], notVariable, minusZero, output;
  zq::test::SolverText texts[4];
  integer.SetCurrentValue(1);
  SetVariable(reals[0], 1.0);
  SetVariable(reals[1], 1.0, -1e37, 1e37, /*fixed=*/true);
  const char* held[] = {"old", "keep", "same", "x"};
  for (int i = 0; i < 4; ++i) texts[i].SetCurrentValue(held[i]);
  SetVariable(notVariable, 1.0);
  SetVariable(minusZero, 0.0);
  ZQ_Value statement(1.0, 0u, 100u, 1);
  reals[0].Assign(&statement);
  TheProbe().behaviour = [](RoutineCall& c) {
    const int changed = 42;
    std::memcpy(&c.In(0), &changed, sizeof changed);
    (&c.In(1))[0] = 1.5;
    (&c.In(1))[1] = 2.5;
    char* blocks = reinterpret_cast<char*>(&c.In(3));
    auto put = [&](int k, const std::string& text) {
      std::memset(blocks + 40 * k, ' ', 40);
      std::memcpy(blocks + 40 * k, text.data(), text.size());
    };
    put(0, "new");
    put(1, "");      // all blanks: nothing to write
    put(2, "Same");  // differs in case only
    put(3, "x");     // equal
    c.In(4) = 9.0;
    c.In(5) = -0.0;
    c.Out(0) = 0.0;
  };
  ZQProc_TWRITEBACK p(false, 0, nullptr);
  zq::test::Fill(p, [&] {
    p.Argument(integer);
    p.Argument();
    p.SetDimensionSize(2);
    for (auto& e : reals) p.Element(e);
    p.Argument(7);
    p.Argument();
    p.SetDimensionSize(4);
    for (auto& e : texts) p.Element(e);
    p.Argument(notVariable);
    p.Argument(minusZero);
    p.Argument(output);
  });
  const std::size_t mark = zq::test::JournalMark();
  double residual;
  int count = 0;
  ASSERT_GE(p.Residuals(&residual, count), 0);
  EXPECT_EQ(integer.Integer(), 42);
  EXPECT_EQ(reals[0].Real(), 1.5);
  EXPECT_EQ(reals[1].Real(), 1.0) << "not a solver variable";
  EXPECT_EQ(zq::test::Trace(mark, {zq::host::Call::Assign}).size(), 1u)
      << "the defaulted element goes through Assign";
  const char* expected[] = {"new", "keep", "Same", "x"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(texts[i].String(), expected[i]);
  EXPECT_EQ(notVariable.Real(), 1.0) << "an input the routine may not change";
  EXPECT_FALSE(std::signbit(minusZero.Real())) << "-0 equals +0";
  std::vector<const ZQ_VarParamProp*> told;
  for (const auto& [property, flags] : controller.controller.updated) {
    told.push_back(property);
    EXPECT_EQ(flags, 0);
  }
  EXPECT_EQ(told, (std::vector<const ZQ_VarParamProp*>{&integer, &reals[0], &texts[0], &texts[2]}));
}

}  // namespace
