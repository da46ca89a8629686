// The point-array reaction-rate front over 1, 10 and 100 points with five power-law reactions: its life
// from the factory to JacPattern, every per-point model, dispatcher and rate law included.
//
// Each size is timed over lives after a first one. Each size reports "growth", its time against the time of
// one point, "per_point", that growth over the number of points (a front whose work grows linearly in its
// points keeps it at or below 1), "per_point_step", its time per point against that of the next smaller size,
// and "peak MB", the most memory one life adds to the process, measured in a child process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "library/reactions/rate_fronts.h"
#include "tools/input/reaction_file.h"

extern "C" ZQ_KVXRXNCFG* KVXRXNCFGFactory();
extern "C" ZQ_KVXPLUGRXNRATE* KVXPLUGRXNRATEFactory();

namespace {

using zq::bench::Clock;

// Five power-law reactions over six components, with one or two components in each driving force.
constexpr const char* kKinetics =
    "components A B C D E F\n"
    "reaction R1 PowerLaw\n  stoich A -1 B -1 C 1\n  exponent A 1 B 1\n"
    "reaction R2 PowerLaw\n  stoich C -1 D 1\n  exponent C 1\n"
    "reaction R3 PowerLaw\n  stoich D -1 E 2\n  exponent D 1.5\n"
    "reaction R4 PowerLaw\n  stoich B -1 E -1 F 1\n  exponent B 1 E 1\n"
    "reaction R5 PowerLaw\n  stoich F -1 A 1\n  exponent F 1\n";

// The configuration every run names, built once.
ZQ_KVXRXNCFG* Kinetics() {
  static ZQ_KVXRXNCFG* cfg = [] {
    zq::host::TheJournal().Enable(false);
    zq::zqhost::ReactionFile file;
    std::istringstream in(kKinetics);
    std::string error;
    ZQ_KVXRXNCFG* made = nullptr;
    if (zq::zqhost::ParseReactionFile(in, "bench.rxn", &file, &error)) {
      zq::host::Flowsheet::Current().SetComponents("Default", file.components);
      made = KVXRXNCFGFactory();
      if (!zq::zqhost::FillStructure(*made, zq::zqhost::ConfigurationSettings(file), "bench.rxn",
                                     "configuration", &error))
        made = nullptr;
      else
        zq::host::Flowsheet::Current().AddStructure("Kinetics", made);
    }
    return made;
  }();
  return cfg;
}

std::map<int, double>& Seconds() {
  static std::map<int, double> seconds;
  return seconds;
}

// One life of a front over `points` points; false when it did not build.
bool Life(int points) {
  ZQ_KVXPLUGRXNRATE* front = KVXPLUGRXNRATEFactory();
  front->IRXNCFG.SetUserValue(WJValue("Kinetics"));
  front->NPOINTS.SetUserValue(WJValue(points));
  zq::host::Driver driver;
  const zq::host::DriveResult result = driver.Run(*front);
  benchmark::DoNotOptimize(result.jacPattern);
  front->Release();
  return result.error.empty() && result.jacPattern >= 0;
}

void PointArrayLife(benchmark::State& state) {
  const int points = static_cast<int>(state.range(0));
  if (Kinetics() == nullptr) {
    state.SkipWithError("the reaction configuration could not be built");
    return;
  }
  // One life untimed first, as a host has built models before: the first life of a size grows the heap
  // (and after the memory measurement of the size before, copies the pages a child process shared), which
  // the lives after it reuse.
  if (!Life(points)) {
    state.SkipWithError("the front did not build");
    return;
  }
  const auto start = Clock::now();
  for (auto _ : state)
    if (!Life(points)) state.SkipWithError("the front did not build");
  const double seconds = zq::bench::SecondsPerIteration(state, start);
  Seconds()[points] = seconds;
  if (auto one = Seconds().find(1); one != Seconds().end() && one->second > 0) {
    state.counters["growth"] = seconds / one->second;
    state.counters["per_point"] = seconds / one->second / points;
  }
  // Linear growth keeps the time per point flat from one size to the next.
  if (auto smaller = Seconds().lower_bound(points); smaller != Seconds().begin()) {
    --smaller;
    state.counters["per_point_step"] = (seconds / points) / (smaller->second / smaller->first);
  }
  const double peak = zq::bench::PeakBytes([&] { Life(points); });
  if (peak >= 0) state.counters["peak MB"] = peak / 1e6;
}

BENCHMARK(PointArrayLife)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The cost per point of a front over 100 points against that over 10, both timed in the same loop in turn
// (first one size, then the other, swapping each iteration), so that load on the machine and what one
// life leaves in the caches touch both alike: "per_point_ratio" from the median lives, "per_point_min"
// from the fastest. A front whose work and memory per point stay flat keeps both near 1; a working set
// that leaves the caches as the points grow raises them.
void PointArrayStep(benchmark::State& state) {
  constexpr int kSmall = 10, kLarge = 100, kSmallPerLarge = 3;
  if (Kinetics() == nullptr || !Life(kSmall) || !Life(kLarge)) {
    state.SkipWithError("the front did not build");
    return;
  }
  std::vector<double> small, large;
  const auto timed = [&](int points, std::vector<double>& into) {
    const auto start = Clock::now();
    if (!Life(points)) state.SkipWithError("the front did not build");
    into.push_back(zq::bench::Seconds(Clock::now() - start));
  };
  bool largeFirst = false;
  for (auto _ : state) {
    if ((largeFirst = !largeFirst)) timed(kLarge, large);
    for (int i = 0; i < kSmallPerLarge; ++i) timed(kSmall, small);
    if (!largeFirst) timed(kLarge, large);
    state.SetIterationTime(large.back());
  }
  const auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double perPoint = double(kSmall) / kLarge;
  state.counters["per_point_ratio"] = median(large) / median(small) * perPoint;
  state.counters["per_point_min"] = *std::min_element(large.begin(), large.end()) /
                                    *std::min_element(small.begin(), small.end()) * perPoint;
}

BENCHMARK(PointArrayStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// A reaction file of one reaction over n components, read and given to a fresh configuration: the reader,
// the configuration's settings and the host finding each setting's element are linear in the file, so
// "exponent" (the growth against the next smaller size) stays near 1.
void ReactionFileOverComponents(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::string text = "components", stoich, exponent;
  for (int i = 0; i < n; ++i) {
    const std::string c = " C" + std::to_string(i);
    text += c;
    stoich += c + (i % 2 == 0 ? " -1" : " 1");
    exponent += c + " 1";
  }
  text += "\nreaction R1 PowerLaw\n  stoich" + stoich + "\n  exponent" + exponent + "\n";
  zq::host::TheJournal().Enable(false);
  const auto start = Clock::now();
  for (auto _ : state) {
    zq::zqhost::ReactionFile file;
    std::istringstream in(text);
    std::string error;
    if (!zq::zqhost::ParseReactionFile(in, "bench.rxn", &file, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    zq::host::Flowsheet::Current().SetComponents("Default", file.components);
    ZQ_KVXRXNCFG* cfg = KVXRXNCFGFactory();
    const bool filled = zq::zqhost::FillStructure(*cfg, zq::zqhost::ConfigurationSettings(file), "bench.rxn",
                                                  "configuration", &error);
    cfg->Release();
    if (!filled) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  zq::bench::ReportExponent(state, "ReactionFile", zq::bench::SecondsPerIteration(state, start));
}

BENCHMARK(ReactionFileOverComponents)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
