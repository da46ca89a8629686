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
  for (const char* arguments : shows) zq::test::ExpectShownWithFiniteResiduals(arguments);
}

}  // namespace
