// The fixture of the utility and local-model procedure tests: a fresh host (see tests/support), no host
// parameters or controller states, and helpers that describe and evaluate a procedure at a site.
#pragma once
#include <string>
#include <vector>

#include "tests/procedures/probe.h"
#include "tests/procedures_utility/site.h"
#include "tests/support/harness.h"

namespace zq::test {

class UtilityTest : public HostTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A coefficient set of liquid 1, liquid 2, vapour and free water for the components A, B, C, fitted at
  // 55 C and 1.2 bar; its number.
  static double FitCoefficientSet();
};

// The outputs' residuals and the Jacobian rows of one evaluation.
struct Evaluation {
  int residualsResult = 0, jacobianResult = 0;
  int residualCount = 0, jacobianCount = 0;
  std::vector<double> residuals, jacobian;
};

template <class P>
Evaluation Evaluate(P& p) {
  Evaluation e;
  const int rows = p.m_outputValueCount, width = p.m_solverInputCount + 1;
  e.residuals.assign(static_cast<std::size_t>(rows), 0.0);
  e.jacobian.assign(static_cast<std::size_t>(rows * width), 0.0);
  e.residualsResult = p.Residuals(e.residuals.data(), e.residualCount);
  e.jacobianResult = p.Jacobian(e.jacobian.data(), e.jacobianCount);
  return e;
}

}  // namespace zq::test
