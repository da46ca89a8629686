#include "tests/procedures_utility/fixture.h"

#include "host/routines/host_access.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "tests/procedures/call_bench.h"

namespace zq::test {

void UtilityTest::SetUp() {
  HostTest::SetUp();
  zq::host::access::Reset();
}

void UtilityTest::TearDown() {
  zq::host::access::Reset();
  HostTest::TearDown();
}

double UtilityTest::FitCoefficientSet() {
  // T, P, X1, X2, Y, LF1, LF2, K1, K2, the phase properties, damping; DSID, LOCK1, LOCK2
  Bench<ZQProc_PFLASH3_PAR> bench(
      "r:55 r:1.2 R3:0.6,0.3,0.1 R3:0.1,0.3,0.6 R3:0.3,0.4,0.3 r:0.3 r:0.2 R3:2,1,0.5 R3:1,1,1 r*11:1 i:0 "
      "o:0 o:0 o:0");
  bench.Build();
  std::vector<double> residuals;
  if (bench.Residuals(&residuals) < 0) return 0.0;
  return bench.Outputs()[0]->Real() - residuals[0];
}

}  // namespace zq::test
