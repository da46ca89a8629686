// The command-line host shows the flash, bubble-point and dew-point submodels in full, and evaluates every
// procedure equation of theirs on the stand-in mixture to finite residuals.
#include <gtest/gtest.h>

#include "tests/support/zqhost.h"

namespace {

TEST(Flash2Zqhost, ShowsEveryTypeWithFiniteResiduals) {
  const char* const shows[] = {
      "show PROPS_FLASH2 --components A,B,C --eval",
      "show PROPS_FLASH2 --components A,B --set FLASHBASIS=ProcedurePH --eval",
      "show PROPS_FLASH2_ENTR --components A,B,C --set PROPMODE=Local --eval",
      "show PROPS_FLASH2_EXT --components A,B,C --eval",
      "show PROPS_BUB2 --components A,B,C --eval",
      "show PROPS_DEW2 --components A,B,C --set PROPMODE=Local --eval",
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
}

}  // namespace
