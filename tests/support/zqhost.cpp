#include "tests/support/zqhost.h"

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

}  // namespace zq::test
