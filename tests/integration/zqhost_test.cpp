// The command-line host, run as a user runs it.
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
  FILE* pipe = popen(command.c_str(), "r");
  Outcome run{-1, ""};
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(Zqhost, ShowsTheFourEquationsOfTheWorkStream) {
  Outcome run = Zqhost("show WORKSTREAM");
  EXPECT_EQ(run.status, 0) << run.out;
  for (const char* line : {"ZQ_Eqn1  g+1  W - IN_WS.W", "ZQ_Eqn2  g+2  OUT_WS.W - W",
                           "ZQ_Eqn3  g+3  SPEED - IN_WS.SPEED", "ZQ_Eqn4  g+4  OUT_WS.SPEED - SPEED"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  EXPECT_NE(run.out.find("SPEED := 3600"), std::string::npos);
}

TEST(Zqhost, OptionsChangeTheContext) {
  Outcome run = Zqhost("show WORKSTREAM --connect IN_WS --set SPEED=1500 --trace");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("W.SPEC := free"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("SPEED := 3600  (b 0, a 100)  outranked"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("AddOp(20 EOpSubtract) @0"), std::string::npos);
}

TEST(Zqhost, UnknownTypesAndOptionsAreClearErrors) {
  for (const char* arguments : {"show NOSUCHTYPE", "show WORKSTREAM --connect NOPORT",
                                "show WORKSTREAM --set W", "show WORKSTREAM --bogus", "frobnicate"}) {
    Outcome run = Zqhost(arguments);
    EXPECT_NE(run.status, 0) << arguments;
    EXPECT_FALSE(run.out.empty()) << arguments;
  }
}

TEST(Zqhost, ListsTheExportedTypes) {
  Outcome run = Zqhost("list");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("WORKSTREAM"), std::string::npos);
  EXPECT_NE(run.out.find("HEATSTREAM"), std::string::npos);
}

}  // namespace
