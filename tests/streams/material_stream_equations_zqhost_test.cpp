// The command-line host shows the material stream's equations with their trees, for a feed and for a
// connected stream, and evaluates its procedure equations to finite residuals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zqhost.h"

namespace {

TEST(MaterialStreamZqhost, ShowsTheEquationsOfAFeedAndOfAConnectedStream) {
  struct Case {
    const char* arguments;
    const char* shown[3];
  };
  const Case cases[] = {
      {"show MATERIALSTREAM --components A,B,C --eval", {"ZQ_Eqn40", "ZQ_Eqn190", "ZQ_Eqn307"}},
      {"show MATERIALSTREAM --components A,B --connect IN_F --eval", {"ZQ_Eqn193", "ZQ_Eqn311", "ZQ_Eqn340"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const zq::test::ZqhostRun run = zq::test::RunZqhost(c.arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    for (const char* name : c.shown)
      EXPECT_NE(run.out.find(name), std::string::npos) << name << "\n" << run.out;
    EXPECT_NE(run.out.find("Procedure equations on the current values"), std::string::npos) << run.out;
    for (const char* bad : {"nan", "inf", "Residuals -", "Jacobian -"})
      EXPECT_EQ(run.out.find(bad), std::string::npos) << bad << "\n" << run.out;
  }
}

}  // namespace
