// The command-line host shows the liquid-liquid splits in full, the external-state one inside a plain split
// whose liquid state its links resolve to, and evaluates every procedure equation to finite residuals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/zqhost.h"

namespace {

TEST(LleZqhost, ShowsEveryTypeWithFiniteResiduals) {
  struct Show {
    const char* arguments;
    std::vector<std::string> shown;
  };
  const Show shows[] = {
      {"show PROPS_LLE --components A,B,C --eval", {}},
      {"show PROPS_LLE --components A,B --set PROPMODE=Local --set KLLBASIS=Mass --eval", {}},
      {"show PROPS_LLE --components A,B --set POLYMERPROP=Yes --eval",
       {"32  POLYMERPROP := \"No\"  (b 0, a 100)  outranked", "33  PROPMODE := \"Rigorous\""}},
      {"show PROPS_LLE_EXT --components A,B,C --eval",
       {"17  T.LOWER := -253.15", "22  X2(C) := 0.3333333333333333"}},
      {"show PROPS_LLE_EXT --components A,B --set FLASHBASIS=SmoothEquation --set KLLSPEC=\"KLL "
       "correlation\" "
       "--eval",
       {}},
  };
  for (const Show& show : shows) zq::test::ExpectShownWithFiniteResiduals(show.arguments, show.shown);
  const zq::test::ZqhostRun inside = zq::test::RunZqhost("show PROPS_LLE_EXT --components A,B --eval");
  EXPECT_NE(inside.out.find("X2 -> "), std::string::npos) << inside.out;
}

}  // namespace
