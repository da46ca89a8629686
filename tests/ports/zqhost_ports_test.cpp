// The command-line host on port types, which it creates through the library's table of port types.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string out;
};

Outcome Zqhost(const std::string& arguments) {
  // The programs lie beside the library directory.
  const char* dir = std::getenv("ZQ_LIBRARY_DIR");
  std::string command = std::string(dir != nullptr ? dir : ".") + "/../bin/zqhost " + arguments + " 2>&1";
  Outcome run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ZqhostPorts, ShowsWhatAPortTypeDeclaresAndAssigns) {
  Outcome run = Zqhost("show qxport --components A,B");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* text : {"Port QXPORT V8.8  (port type)", "ZQ_PSD_NC_SET2",
                           "  15  NINTERVALSNC := 10  (b 0, a 100)", "  5  F.LOWER := -1e8  (b 0, a 99)",
                           "  1  Z(B) := 0.5  (b 0, a 94)", "SetUpEquations 0, JacPattern 0"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
}

TEST(ZqhostPorts, ListsEveryPortType) {
  Outcome run = Zqhost("list --ports");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* port : {"MAINPORT", "MATERIALPORTRPREV", "MOLEFRACTIONPORT_SI", "SOLIDPORT", "WORKPORT"})
    EXPECT_NE(run.out.find(port), std::string::npos) << port;
  EXPECT_EQ(run.out.find("WORKSTREAM"), std::string::npos);
}

}  // namespace
