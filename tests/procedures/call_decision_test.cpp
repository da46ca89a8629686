// When a procedure calls its routine: a table of call sequences and the routine calls they cause.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "host/routines/routine_table.h"
#include "library/frame/allocation.h"
#include "tests/procedures/probe.h"
#include "tests/procedures/test_procedures.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"

namespace {

using zq::test::ProbeScope;
using zq::test::RoutineCall;
using zq::test::TheProbe;

// Derivatives calls the frame directly with the derivative kind, bypassing the host's residual and
// Jacobian requests.
enum class Op { Residuals, Jacobian, Pre, Post, Derivatives };
// A Load fault makes the routine fail to load, and a Status fault makes the probe set a nonzero
// status; either one must make the step return a negative result.
enum class Fault { None, Load, Status };

struct Step {
  Op op;
  double x = 1.0;  // the first input
  Fault fault = Fault::None;
};
void PrintTo(const Step& s, std::ostream* os) {
  // The tables are indexed by the enum values, so their order must match the order of the enums.
  static const char* const kOps[] = {"Residuals", "Jacobian", "Pre", "Post", "Derivatives"};
  static const char* const kFaults[] = {"None", "Load", "Status"};
  *os << kOps[static_cast<int>(s.op)] << '(' << s.x << (s.fault == Fault::None ? "" : ", fault ")
      << (s.fault == Fault::None ? "" : kFaults[static_cast<int>(s.fault)]) << ')';
}

struct DecisionCase {
  const char* name;
  const char* procedure;
  std::vector<Step> steps;
  // The kinds in the table below are 0 for a residual call, 1 for a pre-call, 2 for a post-call
  // and 4 for a derivative call.
  std::vector<int> kinds;  // of the routine calls made, in order
};
void PrintTo(const DecisionCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "procedure", c.procedure, "steps", c.steps, "kinds", c.kinds);
}

// The same object is held as the host procedure and as the frame, so a step can use either
// interface.
struct Subject {
  ZQ_ProcedureType* host;
  zq::ProcedureFrame* frame;
};

template <class P>
Subject Make(ZQ_VarParam& a, ZQ_VarParam& b, ZQ_VarParam& out) {
  P* p = zq::New<P>(false, 0, nullptr);
  zq::test::Fill(*p, [&] {
    // Two-input classes take a and b before the output; TNOINPUT takes the output alone.
    if constexpr (P::InputArgs() == 2) {
      p->Argument(a);
      p->Argument(b);
    }
    p->Argument(out);
  });
  return {p, p};
}

// Any name not listed falls back to TSUM.
Subject Make(const std::string& name, ZQ_VarParam& a, ZQ_VarParam& b, ZQ_VarParam& out) {
  if (name == "TSUMDERIV") return Make<ZQProc_TSUMDERIV>(a, b, out);
  if (name == "TALWAYS") return Make<ZQProc_TALWAYS>(a, b, out);
  if (name == "TPREPOST") return Make<ZQProc_TPREPOST>(a, b, out);
  if (name == "TNOINPUT") return Make<ZQProc_TNOINPUT>(a, b, out);
  return Make<ZQProc_TSUM>(a, b, out);
}

class CallDecision : public zq::test::HostTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(CallDecision, RoutineCalls) {
  const DecisionCase& c = GetParam();
  ProbeScope scope;
  bool failStatus = false;
  TheProbe().behaviour = [&](RoutineCall& call) {
    // A NaN input gives a finite output, so that only the packing rule decides.
    const double x = call.kind == CallPre || call.kind == CallPost ? 0.0 : 1.0;
    // The output is in + 2*In(1), or 0 for pre-calls and post-calls, whose factor is 0; TNOINPUT
    // has no inputs to read.
    if (std::string(c.procedure) != "TNOINPUT") {
      const double in = std::isnan(call.In(0)) ? 0.0 : call.In(0);
      call.Out(0) = x * (in + 2.0 * call.In(1));
    }
    // The values 1 and 2 are the output's derivatives by the first and second input of in +
    // 2*In(1).
    if (call.derivatives != nullptr && call.kind == CallDerivatives) {
      call.derivatives[0] = 1.0;
      call.derivatives[1] = 2.0;
    }
    // failStatus is read when the routine runs, so each step's setting reaches only the calls that
    // step makes.
    if (failStatus) *call.status = 1;
  };
  ZQ_REALVARIABLE a, b, out;
  Subject s = Make(c.procedure, a, b, out);
  // For two inputs and one output, the largest request, a Jacobian, needs 1*(2+1) = 3 entries.
  double values[8];
  for (const Step& step : c.steps) {
    // Only the first input changes from step to step; b keeps its starting value.
    a.SetCurrentValue(step.x);
    zq::host::routines::FailLoading(step.fault == Fault::Load);
    failStatus = step.fault == Fault::Status;
    int count = 0, r = 0;
    switch (step.op) {
      case Op::Residuals:
        r = s.host->Residuals(values, count);
        break;
      case Op::Jacobian:
        r = s.host->Jacobian(values, count);
        break;
      case Op::Pre:
        r = s.host->Precall(true);
        break;
      case Op::Post:
        r = s.host->Postcall(true);
        break;
      case Op::Derivatives:
        r = s.frame->CallFn(CallDerivatives, true);
        break;
    }
    if (step.fault == Fault::None)
      EXPECT_GE(r, 0);
    else
      EXPECT_LT(r, 0);
  }
  // Load failure is switched off again so that later tests load routines normally.
  zq::host::routines::FailLoading(false);
  EXPECT_EQ(TheProbe().kinds, c.kinds);
  s.host->Release();
}

const double kNaN = std::nan("");

// JacobianAfterResidualsRan makes six calls: the first Jacobian makes an entry call plus one per
// input (3), the residuals at 2.0 make one more, and the Jacobian at 2.0 then needs only its 2
// difference calls. In FailedLoadThenSameInputs, the failed loads reach no routine, so only the
// first and last steps call.
INSTANTIATE_TEST_SUITE_P(
    Procedures, CallDecision,
    testing::Values(
        DecisionCase{"SameInputsAndKind", "TSUM", {{Op::Residuals}, {Op::Residuals}}, {0}},
        DecisionCase{"ChangedInput", "TSUM", {{Op::Residuals, 1.0}, {Op::Residuals, 2.0}}, {0, 0}},
        DecisionCase{"OtherKind", "TSUM", {{Op::Residuals}, {Op::Derivatives}, {Op::Residuals}}, {0, 4, 0}},
        DecisionCase{"NoInputs", "TNOINPUT", {{Op::Residuals}, {Op::Residuals}}, {0, 0}},
        DecisionCase{"NaNInput", "TSUM", {{Op::Residuals, kNaN}, {Op::Residuals, kNaN}}, {0, 0}},
        DecisionCase{"PlusZeroThenMinusZero", "TSUM", {{Op::Residuals, 0.0}, {Op::Residuals, -0.0}}, {0}},
        DecisionCase{"AlwaysCall", "TALWAYS", {{Op::Residuals}, {Op::Residuals}}, {0, 0}},
        DecisionCase{"FailedStatusThenSameInputs",
                     "TSUM",
                     {{Op::Residuals, 1.0}, {Op::Residuals, 2.0, Fault::Status}, {Op::Residuals, 2.0}},
                     {0, 0, 0}},
        DecisionCase{"FailedLoadThenSameInputs",
                     "TSUM",
                     {{Op::Residuals, 1.0},
                      {Op::Residuals, 2.0, Fault::Load},
                      {Op::Residuals, 2.0, Fault::Load},
                      {Op::Residuals, 2.0}},
                     {0, 0}},
        DecisionCase{"PrecallTwice", "TPREPOST", {{Op::Pre}, {Op::Pre}}, {1}},
        DecisionCase{"PostcallBeforeAnyCall", "TPREPOST", {{Op::Post}}, {}},
        DecisionCase{"PostcallAfterResiduals", "TPREPOST", {{Op::Residuals}, {Op::Post}, {Op::Post}}, {0, 2}},
        // Forward differences: the entry call, then one call per solver input, all as residual calls.
        DecisionCase{"JacobianTwice", "TSUM", {{Op::Jacobian}, {Op::Jacobian}}, {0, 0, 0}},
        DecisionCase{"ResidualsThenJacobian", "TSUM", {{Op::Residuals}, {Op::Jacobian}}, {0, 0, 0}},
        DecisionCase{"JacobianAfterResidualsRan",
                     "TSUM",
                     {{Op::Jacobian}, {Op::Residuals, 2.0}, {Op::Jacobian, 2.0}},
                     {0, 0, 0, 0, 0, 0}},
        // Routine derivatives: one call for derivatives serves both.
        DecisionCase{"DerivativesOnce", "TSUMDERIV", {{Op::Residuals}, {Op::Jacobian}, {Op::Jacobian}}, {4}},
        DecisionCase{
            "DerivativesAfterChange", "TSUMDERIV", {{Op::Residuals, 1.0}, {Op::Jacobian, 2.0}}, {4, 4}},
        DecisionCase{"DerivativesAfterAFailedCall",
                     "TSUMDERIV",
                     {{Op::Residuals, 1.0, Fault::Status}, {Op::Jacobian, 1.0}},
                     {4, 4}}),
    zq::test::CaseName());

// A real array input: the routine runs again when any one element's value changed (a NaN always counts as
// a change, +0 against -0 does not), wherever the element stands in the array, and then sees every value.
struct ArrayCase {
  const char* name;
  // at runs from 0 to 6.
  int at;  // the element that changes; 7 elements in all
  double from, to;
  bool called;
};
void PrintTo(const ArrayCase& c, std::ostream* os) {
  zq::test::PrintFields(os, "name", c.name, "at", c.at, "from", c.from, "to", c.to, "called", c.called);
}

class ArrayDecision : public zq::test::HostTest, public testing::WithParamInterface<ArrayCase> {};

TEST_P(ArrayDecision, RoutineRunsWhenAnElementChanged) {
  const ArrayCase& c = GetParam();
  ProbeScope scope;
  std::vector<double> seen;
  TheProbe().behaviour = [&](RoutineCall& call) {
    // Copies the whole first input array as the routine received it.
    seen.assign(&call.In(0), &call.In(0) + call.inputSizes[0]);
    call.Out(0) = 0.0;
  };
  ZQ_REALVARIABLE elements[7], out;
  std::vector<double> values{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
  // Only the chosen position starts at from; the other elements keep 1 to 7.
  values[static_cast<std::size_t>(c.at)] = c.from;
  for (std::size_t k = 0; k < values.size(); ++k) elements[k].SetCurrentValue(values[k]);
  auto* p = zq::New<ZQProc_TARRAY>(false, 0, nullptr);
  zq::test::Fill(*p, [&] {
    p->Argument();
    p->SetDimensionSize(7);
    for (auto& e : elements) p->Element(e);
    p->Argument(out);
  });
  double residual[1];
  int count = 0;
  // The first request always calls the routine; the test concerns only the second request.
  ASSERT_GE(p->Residuals(residual, count), 0);
  elements[c.at].SetCurrentValue(c.to);
  values[static_cast<std::size_t>(c.at)] = c.to;
  seen.clear();
  count = 0;
  ASSERT_GE(p->Residuals(residual, count), 0);
  // A second call happens only where the change counts; NaN always counts, and the sign of a zero
  // does not.
  EXPECT_EQ(TheProbe().calls, c.called ? 2 : 1);
  if (c.called) {
    ASSERT_EQ(seen.size(), values.size());
    for (std::size_t k = 0; k < values.size(); ++k)
      EXPECT_TRUE(std::bit_cast<std::uint64_t>(seen[k]) == std::bit_cast<std::uint64_t>(values[k])) << k;
  }
  p->Release();
}

// The cases place the change at the first, fourth, fifth and last elements, so that every position
// in the array is shown to be compared.
INSTANTIATE_TEST_SUITE_P(Procedures, ArrayDecision,
                         testing::Values(ArrayCase{"Unchanged", 0, 1.0, 1.0, false},
                                         ArrayCase{"FirstChanged", 0, 1.0, 1.5, true},
                                         ArrayCase{"FourthChanged", 3, 4.0, 4.5, true},
                                         ArrayCase{"FifthChanged", 4, 5.0, 5.5, true},
                                         ArrayCase{"LastChanged", 6, 7.0, 7.5, true},
                                         ArrayCase{"NaNStays", 2, kNaN, kNaN, true},
                                         ArrayCase{"NaNInTheLastStays", 6, kNaN, kNaN, true},
                                         ArrayCase{"PlusZeroThenMinusZero", 1, 0.0, -0.0, false},
                                         ArrayCase{"MinusZeroThenPlusZero", 5, -0.0, 0.0, false}),
                         zq::test::CaseName());

}  // namespace
