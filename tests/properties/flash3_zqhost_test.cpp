// The command-line host shows the three-phase flashes in full, the external one inside a plain flash that
// offers its links, and evaluates every procedure equation of theirs on the stand-in mixture to finite
// residuals.
#include <gtest/gtest.h>

#include "tests/support/zqhost.h"

namespace {

TEST(Flash3Zqhost, ShowsEveryTypeWithFiniteResiduals) {
  const char* const shows[] = {
      "show PROPS_FLASH3 --components A,B,C --eval",
      "show PROPS_FLASH3 --components A,B --set FLASHBASIS=ProcedurePV --set KEYCOMPS=B --eval",
      "show PROPS_FLASH3_ENTR --components A,B,C --set PROPMODE=Local --eval",
      "show PROPS_FLASH3_ENTR --components A,B --set FLASHBASIS=Procedure --eval",
      "show PROPS_FLASH3_EXT --components A,B,C --eval",
      "show PROPS_FLASH3_EXT --components A,B --set FLASHBASIS=ProcedurePH --eval",
  };
  for (const char* arguments : shows) zq::test::ExpectShownWithFiniteResiduals(arguments);
}

}  // namespace
