// The command-line host, run as a user runs it.
#include "tests/support/zqhost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zq::test::RunZqhost;
using zq::test::ZqhostRun;

TEST(Zqhost, ShowsTheFourEquationsOfTheWorkStream) {
  ZqhostRun run = RunZqhost("show WORKSTREAM");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* line : {"ZQ_Eqn1  g+1  W - IN_WS.W", "ZQ_Eqn2  g+2  OUT_WS.W - W",
                           "ZQ_Eqn3  g+3  SPEED - IN_WS.SPEED", "ZQ_Eqn4  g+4  OUT_WS.SPEED - SPEED"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_NE(run.out.find("SPEED := 3600"), std::string::npos);
}

TEST(Zqhost, OptionsChangeTheContext) {
  ZqhostRun run = RunZqhost("show WORKSTREAM --connect IN_WS --set SPEED=1500 --trace");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("W.SPEC := free"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("SPEED := 3600  (b 0, a 100)  outranked"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("AddOp(20 EOpSubtract) @0"), std::string::npos);
}

TEST(Zqhost, UnknownTypesAndOptionsAreClearErrors) {
  for (const char* arguments : {"show NOSUCHTYPE", "show WORKSTREAM --connect NOPORT",
                                "show WORKSTREAM --set W", "show WORKSTREAM --bogus", "frobnicate"}) {
    ZqhostRun run = RunZqhost(arguments);
    EXPECT_NE(run.status, 0) << arguments;
    EXPECT_FALSE(run.out.empty()) << arguments;
  }
}

TEST(Zqhost, ListsTheExportedTypes) {
  ZqhostRun run = RunZqhost("list");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("WORKSTREAM"), std::string::npos);
  EXPECT_NE(run.out.find("HEATSTREAM"), std::string::npos);
}

}  // namespace
