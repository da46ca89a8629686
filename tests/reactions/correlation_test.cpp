// The four-coefficient temperature correlation: the tree each grouping hands the host, and the start
// value read from the same expression, which is the host's value of that tree to the last bit.
#include "library/model/correlation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "library/model/expression_value.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"
#include "tests/support/harness.h"

namespace {

using zq::CorrelationSum;

struct Correlation : zq::Generated<Correlation, ZQ_GENERICMODEL> {
  explicit Correlation(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return ZQ_CONTAINER_ID(Model, CORRELATION); }
  void Members(zq::Registrar& r) {
    r.add(A, "A");
    r.add(B, "B");
    r.add(C, "C");
    r.add(D, "D");
    r.add(T, "T");
  }
  void Equations(zq::EqnWalk& w) {
    w.eq(1, "Paired", zq::FourCoefficient(A, B, C, D, T));
    w.eq(2, "Running", zq::FourCoefficient<CorrelationSum::Running>(A, B, C, D, T));
  }
  ZQ_NOTYPE A{true}, B{true}, C{true}, D{true}, T{true};
};

using FourCoefficientCorrelation = zq::test::HostTest;

TEST_F(FourCoefficientCorrelation, EachGroupingIsItsOwnTreeAndValue) {
  Correlation model;
  zq::host::Driver().Run(model);
  // Values for which the two groupings of the sum round differently.
  const double a = 5.123, b = -3000.7, c = 2.2, d = 0.011, t = 350.0;
  model.A.SetCurrentValue(a);
  model.B.SetCurrentValue(b);
  model.C.SetCurrentValue(c);
  model.D.SetCurrentValue(d);
  model.T.SetCurrentValue(t);
  // Each product a statement of its own: within one expression a compiler may fuse a product and a sum
  // (clang does so where it folds constants), which the host's evaluation of a tree never does.
  const double bt = b / t, cl = c * std::log(t), dt = d * t;
  const double paired = (a + bt) + (cl + dt);
  const double running = ((a + bt) + cl) + dt;
  ASSERT_NE(paired, running);

  const auto& emitted = model.Emissions();
  ASSERT_EQ(emitted.size(), 2u);
  EXPECT_EQ(zq::host::RenderInfix(emitted[0].tokens), "A + B / T + (C * ln(T) + D * T)");
  EXPECT_EQ(zq::host::RenderInfix(emitted[1].tokens), "A + B / T + C * ln(T) + D * T");
  std::vector<zq::host::Residual> residuals;
  std::string error;
  ASSERT_TRUE(zq::host::EvaluateResiduals(emitted, &residuals, &error)) << error;
  EXPECT_EQ(residuals[0].value, paired);
  EXPECT_EQ(residuals[1].value, running);
  zq::test::ExpectWalksAgree(model);

  // The start values, from the expressions the equations write.
  zq::Get get;
  EXPECT_EQ(zq::CurrentValue(zq::FourCoefficient(model.A, model.B, model.C, model.D, model.T), get), paired);
  EXPECT_EQ(
      zq::CurrentValue(
          zq::FourCoefficient<CorrelationSum::Running>(model.A, model.B, model.C, model.D, model.T), get),
      running);
  EXPECT_FALSE(get.missing());
}

// A missing coefficient or temperature is a miss, so that a start value read from it is not assigned.
TEST_F(FourCoefficientCorrelation, AMissingTermIsAMiss) {
  Correlation model;
  ZQ_NOTYPE* missing = nullptr;
  zq::Get lacking;
  zq::CurrentValue(zq::FourCoefficient(model.A, missing, model.C, model.D, model.T), lacking);
  EXPECT_TRUE(lacking.missing());
}

}  // namespace
