// Shared by the tests of the material stream's equation system: a stream set up with a cell of options,
// driven through its life, and what its two walks handed the host, named by equation and group offset.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/host.h"
#include "library/streams/material_stream.h"
#include "tests/support/harness.h"

extern "C" ZQ_MATERIALSTREAM* MATERIALSTREAMFactory();

namespace zq::test::stream {

// One cell of the stream's options; a null text leaves the stream's own default.
struct Options {
  const char* validPhases = nullptr;
  const char* flowBasis = nullptr;
  const char* compBasis = nullptr;
  const char* passThrough = nullptr;
  const char* trueComps = nullptr;
  const char* eflash = nullptr;
  const char* mixed = nullptr;
  bool inConnected = false;
  bool outConnected = false;
  bool reverse = false;  // the flowsheet supports reverse flow and the stream is pressure driven
  bool tear = false;
  bool solids = false;     // NC and CI substreams, each with one component
  bool assays = false;     // one assay and one blend beside the feed's components
  int totalFlowSpec = -1;  // -1 the default, else false or true
  bool sensor = false;     // an active sensor computing phase properties
  bool slipMatched = false;
  bool fixedTotals = false;  // the user fixes the specified totals FR, FMR, FVR and FVLSTDR
};

// The component lists the cells use: A, B, C for the stream and its ports, and the substreams' own (with
// one attribute per attribute array).
void UseLists(const std::vector<std::string>& components = {"A", "B", "C"});

// Sets the options of `o` on a fresh stream (before it is driven).
void Configure(ZQ_MATERIALSTREAM& s, const Options& o);

// What the user gives where the host takes the input: the sensor computes phase properties once it exists.
void GiveInput(ZQ_MATERIALSTREAM& s, const Options& o);

// What one run gave: the results of the two walks, and every equation JacPattern handed over, in order,
// as its name and its group less the stream's group base.
struct Outcome {
  int declared = 0;
  int built = 0;
  bool agree = false;  // the walks' groups and non-zeros matched, or both failed
  std::string why;
  std::vector<std::pair<std::string, int>> equations;
  std::vector<int> terms;               // of each equation: its variable, parameter and iterator terms
  int branches = 0;                     // the branches of the run-time IFs
  std::vector<std::string> conditions;  // the run-time IFs, by name
  std::vector<std::string> procedures;  // the names of procedure equations
};
Outcome Drive(ZQ_MATERIALSTREAM& s, const Options& o);

// Drives any stream through its life, `input` running where the host takes the user's input, and collects
// what its walks handed over.
template <class Stream, class Input>
Outcome DriveStream(Stream& s, Input&& input) {
  Outcome run;
  zq::host::Driver driver;
  zq::host::DriveResult result = driver.Run(s, input);
  run.declared = result.setUpEquations;
  run.built = result.jacPattern;
  if (run.declared < 0 || run.built < 0)
    run.agree = run.declared == run.built;
  else
    run.agree = run.declared == run.built && zq::host::WalksAgree(s, &run.why);
  for (const zq::host::Emitted& e : s.Emissions())
    if (e.kind == zq::host::Emitted::Equation) {
      run.equations.emplace_back(e.name, e.group - s.GroupBase());
      run.terms.push_back(static_cast<int>(std::count_if(e.tokens.begin(), e.tokens.end(), [](const auto& t) {
        return t.kind == zq::host::Token::Variable || t.kind == zq::host::Token::Iterator;
      })));
      if (e.procedure != nullptr) run.procedures.push_back(e.name);
    } else if (e.kind == zq::host::Emitted::Condition) {
      run.conditions.push_back(e.name);
    } else {
      ++run.branches;
    }
  return run;
}

// "ZQ_Eqn42@42 x3": consecutive equations of one name and group folded, for golden comparisons.
std::vector<std::string> Folded(const Outcome& run);

}  // namespace zq::test::stream
