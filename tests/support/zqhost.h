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
// The same with an environment variable set for the run.
ZqhostRun RunZqhost(const std::string& arguments, const std::string& variable, const std::string& value);

// What a healthy run of zqhost never prints, each found as the marker it found: a non-finite number ("nan",
// "inf" as a word of its own), an error, a link left unresolved, walks that disagree, a procedure call whose
// Residuals or Jacobian failed. Empty for healthy output.
std::vector<std::string> UnhealthyMarkers(const std::string& out);

// zqhost shows what the arguments name: it exits with 0, prints each of `shown` and nothing unhealthy.
void ExpectShown(const std::string& arguments, const std::vector<std::string>& shown = {});

// The same, with every procedure equation evaluated on the current values and every call's Residuals and
// Jacobian succeeding.
void ExpectShownWithFiniteResiduals(const std::string& arguments, const std::vector<std::string>& shown = {});

// A row of a table of shows: the arguments, and what the output holds.
struct ShowCase {
  std::string arguments;
  std::vector<std::string> shown;
};
void PrintTo(const ShowCase& c, std::ostream* os);

}  // namespace zq::test
