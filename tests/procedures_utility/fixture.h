// The fixture of the utility and local-model procedure tests: a fresh host (see tests/support) with no host
// parameters or controller states.
#pragma once
#include <string>
#include <vector>

#include "tests/procedures/call_bench.h"
#include "tests/support/harness.h"

namespace zq::test {

class UtilityTest : public HostTest {
 public:
  // A coefficient set of liquid 1, liquid 2, vapour and free water for the components A, B, C, fitted at
  // 55 C and 1.2 bar; its number.
  static double FitCoefficientSet();
  // The coefficient set a parameter update of class P fits at a site whose first output is DSID: its
  // number, or 0 when the call fails.
  template <class P>
  static double Fit(const std::string& site) {
    Bench<P> bench(site);
    bench.Build();
    std::vector<double> residuals;
    if (bench.Residuals(&residuals) < 0) return 0.0;
    return bench.Outputs()[0]->Real() - residuals[0];
  }

 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace zq::test
