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
  for (const char* arguments : shows) zq::test::ExpectShownWithFiniteResiduals(arguments);
  const zq::test::ZqhostRun inside = zq::test::RunZqhost("show PROPS_LLE_EXT --components A,B --eval");
  EXPECT_NE(inside.out.find("X2 -> "), std::string::npos) << inside.out;
}

}  // namespace
