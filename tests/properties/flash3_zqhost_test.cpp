// The command-line host shows the three-phase flashes in full, the external one inside a plain flash that
// offers its links, and evaluates every procedure equation of theirs on the stand-in mixture to finite
// residuals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/zqhost.h"

namespace {

TEST(Flash3Zqhost, ShowsEveryTypeWithFiniteResiduals) {
  struct Show {
    const char* arguments;
    std::vector<std::string> shown;
  };
  const Show shows[] = {
      {"show PROPS_FLASH3 --components A,B,C --eval", {"Phase_fractions  g+1  1.0 - (VF + LF1 + LF2)"}},
      {"show PROPS_FLASH3 --components A,B --set FLASHBASIS=ProcedurePV --set KEYCOMPS=B --eval",
       {"19  KEYCOMPSA(B) := \"B\"", "Proc_flashPVKC[1]  g+3  T = WJ55IF_gpi3pvkc@wvq(P, VF, Z(A), Z(B))"}},
      {"show PROPS_FLASH3_ENTR --components A,B,C --set PROPMODE=Local --eval",
       {"Entr_constraint  g+3  S - (VF * SV + LF1 * SL1 + LF2 * SL2)",
        "Enth_constraint  g+4  H - (VF * HV + LF1 * HL1 + LF2 * HL2)"}},
      {"show PROPS_FLASH3_ENTR --components A,B --set FLASHBASIS=Procedure --eval", {}},
      {"show PROPS_FLASH3_EXT --components A,B,C --eval", {}},
      {"show PROPS_FLASH3_EXT --components A,B --set FLASHBASIS=ProcedurePH --eval",
       {"PROPS_FLASH3_EXT: Equilibrium8  g+3  -1.0 + ZFACTOR"}},
  };
  for (const Show& show : shows) zq::test::ExpectShownWithFiniteResiduals(show.arguments, show.shown);
}

}  // namespace
