// The command-line host, run as a user runs it.
#pragma once
#include <string>
#include <vector>

namespace zq::test {

struct ZqhostRun {
  int status = -1;  // the exit status; -1 when it could not be run or did not exit
  std::string out;  // standard output and standard error together
};

// Runs the zqhost program, which lies beside the library directory, with `arguments`.
ZqhostRun RunZqhost(const std::string& arguments);

// zqhost shows what the arguments name and evaluates every procedure equation in it to a finite residual,
// every call's Residuals and Jacobian succeeding, its links resolved; each of `shown` is printed.
void ExpectShownWithFiniteResiduals(const std::string& arguments, const std::vector<std::string>& shown = {});

}  // namespace zq::test
