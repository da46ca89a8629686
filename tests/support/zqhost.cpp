#include "tests/support/zqhost.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdio>
#include <cstdlib>

namespace zq::test {

ZqhostRun RunZqhost(const std::string& arguments) {
  const char* dir = std::getenv("ZQ_LIBRARY_DIR");
  std::string program = std::string(dir != nullptr ? dir : ".") + "/../bin/zqhost";
#ifdef _WIN32
  // The command processor reads a leading slash as a switch.
  for (char& c : program)
    if (c == '/') c = '\\';
  FILE* pipe = _popen((program + " " + arguments + " 2>&1").c_str(), "rb");
#else
  FILE* pipe = popen((program + " " + arguments + " 2>&1").c_str(), "r");
#endif
  ZqhostRun run;
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
#ifdef _WIN32
  run.status = _pclose(pipe);  // the program's exit code
#else
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  return run;
}

void ExpectShownWithFiniteResiduals(const std::string& arguments, const std::vector<std::string>& shown) {
  SCOPED_TRACE(arguments);
  const ZqhostRun run = RunZqhost(arguments);
  EXPECT_EQ(run.status, 0) << run.out;
  for (const std::string& text : shown)
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  EXPECT_NE(run.out.find("Procedure equations on the current values"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Residuals 0, Jacobian 0"), std::string::npos);
  for (const char* bad : {"nan", "inf", "Residuals -", "Jacobian -", "unresolved"})
    EXPECT_EQ(run.out.find(bad), std::string::npos) << bad << "\n" << run.out;
}

}  // namespace zq::test
