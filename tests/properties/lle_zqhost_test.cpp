// The command-line host shows the liquid-liquid splits in full, the external-state one inside a plain split
// whose liquid state its links resolve to, and evaluates every procedure equation to finite residuals.
#include <gtest/gtest.h>

#include "tests/support/zqhost.h"

namespace {

TEST(LleZqhost, ShowsEveryTypeWithFiniteResiduals) {
  const char* const shows[] = {
      "show PROPS_LLE --components A,B,C --eval",
      "show PROPS_LLE --components A,B --set PROPMODE=Local --set KLLBASIS=Mass --eval",
      "show PROPS_LLE --components A,B --set POLYMERPROP=Yes --eval",
      "show PROPS_LLE_EXT --components A,B,C --eval",
      "show PROPS_LLE_EXT --components A,B --set FLASHBASIS=SmoothEquation --set KLLSPEC=\"KLL correlation\" "
      "--eval",
  };
  for (const char* arguments : shows) {
    SCOPED_TRACE(arguments);
    const zq::test::ZqhostRun run = zq::test::RunZqhost(arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Procedure equations on the current values"), std::string::npos);
    EXPECT_NE(run.out.find("Residuals 0, Jacobian 0"), std::string::npos);
    for (const char* bad : {"nan", "inf", "Residuals -", "Jacobian -", "unresolved"})
      EXPECT_EQ(run.out.find(bad), std::string::npos) << bad << "\n" << run.out;
  }
  const zq::test::ZqhostRun inside = zq::test::RunZqhost("show PROPS_LLE_EXT --components A,B --eval");
  EXPECT_NE(inside.out.find("X2 -> "), std::string::npos) << inside.out;
}

}  // namespace
