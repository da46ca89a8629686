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
  for (const char* arguments : shows) {
    SCOPED_TRACE(arguments);
    const zq::test::ZqhostRun run = zq::test::RunZqhost(arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Procedure equations on the current values"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Residuals 0, Jacobian 0"), std::string::npos);
    for (const char* bad : {"nan", "inf", "Residuals -", "Jacobian -", "unresolved"})
      EXPECT_EQ(run.out.find(bad), std::string::npos) << bad << "\n" << run.out;
  }
}

}  // namespace
