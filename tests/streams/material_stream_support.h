// Shared by the material and polymer stream tests: a stream driven through the host's build with user
// values given first, and the statements it made in the last assignment round.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/streams/material_stream.h"
#include "tests/support/harness.h"

extern "C" ZQ_MATERIALSTREAM* MATERIALSTREAMFactory();

namespace zq::test::stream {

using Setup = std::function<void(ZQ_MATERIALSTREAM&)>;

// A user's value on a property of the stream (a path such as "IN_F.PortConnected" or "VFR.SPEC"), or on a
// flowsheet global by its name.
void User(ZQ_ModelType& stream, const std::string& path, const WJValue& value);
inline void Text(ZQ_ModelType& s, const std::string& path, const char* text) { User(s, path, WJValue(text)); }
inline void Flag(ZQ_ModelType& s, const std::string& path, bool flag) { User(s, path, WJValue(flag)); }
// Reverse flow: GLOBALRFLOW and PDRIVEN true.
void ReverseFlow(ZQ_MATERIALSTREAM& s);

struct Statement {
  int n;
  std::string target;
  std::string value;
  bool accepted;
};

// Runs the host's build on `stream` after `setup`; the stream's own statements (b = 0) of the last round.
std::vector<Statement> DriveModel(ZQ_ModelType& stream, const std::function<void()>& setup,
                                  zq::host::DriveResult* result);
template <class Stream>
std::vector<Statement> Drive(Stream& stream,
                             const std::type_identity_t<std::function<void(Stream&)>>& setup = {},
                             zq::host::DriveResult* result = nullptr) {
  return DriveModel(
      stream,
      [&] {
        if (setup) setup(stream);
      },
      result);
}
std::vector<int> Numbers(const std::vector<Statement>& statements);
bool Has(const std::vector<int>& numbers, int n);
std::vector<int> Range(int first, int last);  // first to last

// One assignment round of a sized stream: the initialisations of its internal sets, (statement, pass) in
// order.
std::vector<std::pair<int, int>> InternalSetPasses(ZQ_ModelType& stream);
// One round of a sized stream whose base fails with `result`: what the round returned, the statements it
// made and how many sets ran their second pass.
struct FailingBaseRound {
  long result;
  std::vector<int> statements;
  int secondPasses;
};
FailingBaseRound RoundAfterFailingBase(const std::function<long()>& round, long result);
template <class Stream>
FailingBaseRound RoundAfterFailingBase(Stream& stream, long result) {
  // The third argument is unread.
  return RoundAfterFailingBase([&] { return stream.ExecuteAssignments0(zq::host::Driver::kA, 0, 1); },
                               result);
}
// The stream's submodel sets (ZQ_<name>_SET1) that hold members: their sizes by name.
std::map<std::string, int> HeldSubmodelSets(const ZQ_ModelType& stream);

// The position of a name among the names a model registered (the size when absent).
std::size_t Position(const std::vector<std::string>& names, const std::string& name);
// Only IN_F (an input) and OUT_P (an output) have a direction, and each is given the stream's host port
// type right after it is registered (the journal from `mark` holds the stream's construction).
void ExpectOnlyThePortsDirected(ZQ_ModelType& stream, ZQ_PortType& in, ZQ_PortType& out, std::size_t mark);
std::string Rendered(const std::vector<Statement>& statements);  // "n target := value\n" each

}  // namespace zq::test::stream
