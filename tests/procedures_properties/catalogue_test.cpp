// Every density, molar-mass, transport-property and phase-equilibrium procedure class, described from its own
// tables and evaluated against the stand-in routine it names: the routine exists at the class's level, the
// call's equations and non-zeros, the derivative hook as the routine calls show it, the residual at the
// routine's own outputs, and the Jacobian against central differences of the residuals.
#include <algorithm>
#include <cmath>
#include <string>

#include "host/routines/routine_table.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/properties/property_procedures.h"
#include "tests/procedures_properties/call_bench.h"
#include "tests/support/harness.h"

namespace {

using zq::test::Bench;

template <class P>
void CheckClass() {
  Bench<P> bench;
  bench.Build();
  P& p = bench.Procedure();
  const std::vector<ZQ_VarParam*> inputs = bench.SolverInputs();
  const std::vector<ZQ_Variable*> outputs = bench.Outputs();
  const int m = static_cast<int>(inputs.size()), n = static_cast<int>(outputs.size());

  DLLFunction routine;
  EXPECT_TRUE(zq::host::routines::Resolve(p.DLLName(), p.ProcedureName(), zq::test::LevelOf(&p), &routine))
      << p.DLLName() << " has no " << p.ProcedureName() << " in the form of the class's level";

  // One equation per output element, its output first and then every solver input.
  EXPECT_EQ(bench.CountedEquations(), n);
  EXPECT_EQ(bench.CountedNonZeros(), n * (m + 1));
  const std::vector<std::string> labels = bench.Labels();
  ASSERT_EQ(static_cast<int>(labels.size()), n);
  for (int k = 0; k < n; ++k) {
    std::vector<std::string> terms{outputs[static_cast<std::size_t>(k)]->Name()};
    for (ZQ_VarParam* e : inputs) terms.push_back(e->Name());
    EXPECT_EQ(bench.Terms(k), terms) << labels[static_cast<std::size_t>(k)];
  }

  // A residual request calls the routine in the kind the derivative hook asks for; a Jacobian at the same
  // inputs then costs nothing with routine derivatives, one call per solver input with differences (and
  // one call in all for a class without inputs, which calls on every request).
  std::vector<double> residuals, jacobian;
  int advanced = 0;
  ASSERT_GE(bench.Residuals(&residuals, &advanced), 0);
  EXPECT_EQ(advanced, n);
  EXPECT_EQ(p.LastCall(CallDerivatives), P::ReturnsDerivatives());
  const long before = bench.Calls();
  ASSERT_GE(bench.Jacobian(&jacobian, &advanced), 0);
  EXPECT_EQ(advanced, n * (m + 1));
  const long expected = P::ReturnsDerivatives() ? 0 : (P::InputArgs() == 0 ? 1 : m);
  EXPECT_EQ(bench.Calls() - before, expected);

  // At the routine's own outputs the residuals vanish.
  for (int k = 0; k < n; ++k) {
    ZQ_Variable& out = *outputs[static_cast<std::size_t>(k)];
    out.SetCurrentValue(out.Real() - residuals[static_cast<std::size_t>(k)]);
  }
  ASSERT_GE(bench.Residuals(&residuals), 0);
  for (int k = 0; k < n; ++k) {
    const double value = outputs[static_cast<std::size_t>(k)]->Real();
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_LE(std::fabs(residuals[static_cast<std::size_t>(k)]), 1e-12 * std::max(1.0, std::fabs(value)));
  }

  // Every Jacobian entry is the residual's derivative by its input.
  for (int c = 0; c < m; ++c) {
    ZQ_VarParam& x = *inputs[static_cast<std::size_t>(c)];
    const double x0 = x.Real(), h = 1e-5 * std::max(1.0, std::fabs(x0));
    std::vector<double> up, down;
    x.SetCurrentValue(x0 + h);
    ASSERT_GE(bench.Residuals(&up), 0);
    x.SetCurrentValue(x0 - h);
    ASSERT_GE(bench.Residuals(&down), 0);
    x.SetCurrentValue(x0);
    for (int k = 0; k < n; ++k) {
      const double entry = jacobian[static_cast<std::size_t>(k * (m + 1) + 1 + c)];
      const double difference =
          (up[static_cast<std::size_t>(k)] - down[static_cast<std::size_t>(k)]) / (2 * h);
      const double scale =
          std::fabs(outputs[static_cast<std::size_t>(k)]->Real()) / std::max(1.0, std::fabs(x0));
      EXPECT_NEAR(entry, difference, 1e-4 * std::max(std::fabs(entry), std::fabs(difference)) + 1e-6 * scale)
          << "d " << bench.Labels()[static_cast<std::size_t>(k)] << " / d " << x.Name();
    }
  }
  for (int k = 0; k < n; ++k) EXPECT_EQ(jacobian[static_cast<std::size_t>(k * (m + 1))], 1.0);
  EXPECT_EQ(bench.List().OpenPropertiesCalls(), 0);
}

struct Row {
  const char* name;
  void (*check)();
};
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

#define ZQ_PROCEDURE(Name, ...) Row{#Name, &CheckClass<ZQProc_##Name>},
const Row kRows[] = {
#include "library/procedures/equilibrium/equilibrium_procedures.def"
#include "library/procedures/properties/property_procedures.def"
};
#undef ZQ_PROCEDURE

class PropertyCatalogue : public zq::test::HostTest, public testing::WithParamInterface<Row> {};

TEST_P(PropertyCatalogue, DescribedAndEvaluatedAgainstItsRoutine) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Procedures, PropertyCatalogue, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
