// The command-line host on port types, which it creates through the library's table of port types.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/zqhost.h"

namespace {

using zq::test::RunZqhost;
using zq::test::ZqhostRun;

TEST(ZqhostPorts, ShowsWhatAPortTypeDeclaresAndAssigns) {
  // The command names the port type in lower case and passes two components, A and B; a zero
  // status is required, and on failure the whole output is printed.
  ZqhostRun run = RunZqhost("show qxport --components A,B");
  EXPECT_EQ(run.status, 0) << run.out;
  // Each fragment only has to appear somewhere in the output, so line order and the text around it
  // are free to change.
  for (const char* text : {"Port QXPORT V8.8  (port type)", "ZQ_PSD_NC_SET2",
                           "  15  NINTERVALSNC := 10  (b 0, a 100)", "  5  F.LOWER := -1e8  (b 0, a 99)",
                           "  1  Z(B) := 0.5  (b 0, a 94)", "SetUpEquations 0, JacPattern 0"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
}

TEST(ZqhostPorts, ListsEveryPortType) {
  ZqhostRun run = RunZqhost("list --ports");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* port : {"MAINPORT", "MATERIALPORTRPREV", "MOLEFRACTIONPORT_SI", "SOLIDPORT", "WORKPORT"})
    EXPECT_NE(run.out.find(port), std::string::npos) << port;
  // WORKSTREAM shares its start with WORKPORT but must stay out of a listing that is asked for
  // port types only.
  EXPECT_EQ(run.out.find("WORKSTREAM"), std::string::npos);
}

}  // namespace
