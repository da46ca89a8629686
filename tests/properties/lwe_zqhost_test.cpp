// The command-line host shows the liquid-free-water splits in full, the external-state one inside a plain
// split whose liquid state its links resolve to, and evaluates every procedure equation to finite residuals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/zqhost.h"

namespace {

TEST(LweZqhost, ShowsEveryTypeWithFiniteResiduals) {
  struct Show {
    const char* arguments;
    std::vector<std::string> shown;
  };
  const Show shows[] = {
      {"show PROPS_LWE --components A,B,Water --eval",
       {"20  MWL2 := 18.01528", "21  EFF.SPEC := fixed", "22  EFF := 1"}},
      {"show PROPS_LWE --components Water,A --set PROPMODE=Local --eval", {}},
      {"show PROPS_LWE --components A,Water --set POLYMERPROP=Yes --set FLASHBASIS=SmoothEquation --eval",
       {"24  PROPMODE := \"Rigorous\""}},
      {"show PROPS_LWE_EXT --components A,B,Water --eval", {}},
      {"show PROPS_LWE_EXT --components A,Water --set PROPMODE=Local --eval", {}},
  };
  for (const Show& show : shows) zq::test::ExpectShownWithFiniteResiduals(show.arguments, show.shown);
  const zq::test::ZqhostRun inside = zq::test::RunZqhost("show PROPS_LWE_EXT --components A,Water --eval");
  EXPECT_NE(inside.out.find("X2 -> X2 of Model PROPS_LWE"), std::string::npos) << inside.out;
  EXPECT_NE(inside.out.find("FW_constraint"), std::string::npos) << inside.out;
}

}  // namespace
