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
  return Fit<ZQProc_PFLASH3_PAR>(
      "r:55 r:1.2 R3:0.6,0.3,0.1 R3:0.1,0.3,0.6 R3:0.3,0.4,0.3 r:0.3 r:0.2 R3:2,1,0.5 R3:1,1,1 r*11:1 i:0 "
      "o:0 o:0 o:0");
}

}  // namespace zq::test
