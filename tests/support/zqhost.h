// The command-line host, run as a user runs it.
#pragma once
#include <string>

namespace zq::test {

struct ZqhostRun {
  int status = -1;  // the exit status; -1 when it could not be run or did not exit
  std::string out;  // standard output and standard error together
};

// Runs the zqhost program, which lies beside the library directory, with `arguments`.
ZqhostRun RunZqhost(const std::string& arguments);

}  // namespace zq::test
