#include "tests/support/zqhost.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace zq::test {

ZqhostRun RunZqhost(const std::string& arguments) {
  const char* dir = std::getenv("ZQ_LIBRARY_DIR");
  const std::string command =
      std::string(dir != nullptr ? dir : ".") + "/../bin/zqhost " + arguments + " 2>&1";
  ZqhostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace zq::test
