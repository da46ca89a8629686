#include "tests/procedures_utility/fixture.h"

#include "host/routines/host_access.h"
#include "host/routines/routine_table.h"
#include "library/procedures/local_models/local_model_procedures.h"
#include "routines/routine_io.h"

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
  ZQ_COMPONENTLISTNAME list;
  ZQProc_PFLASH3_PAR p(false, 25, &list);
  // T, P, X1, X2, Y, LF1, LF2, K1, K2, the phase properties, damping; DSID, LOCK1, LOCK2
  Site site(
      "r:55 r:1.2 R3:0.6,0.3,0.1 R3:0.1,0.3,0.6 R3:0.3,0.4,0.3 r:0.3 r:0.2 R3:2,1,0.5 R3:1,1,1 r*11:1 i:0 "
      "o:0 o:0 o:0",
      0.0);
  Fill(p, [&] { site.Describe(p); });
  std::vector<double> residuals(3);
  int count = 0;
  if (p.Residuals(residuals.data(), count) < 0) return 0.0;
  return site.Outputs()[0]->Real() - residuals[0];
}

}  // namespace zq::test
