// The polymer stream with 5, 20 and 50 components and 1, 3 and 10 segments and catalyst sites (as many of
// each), a feed that carries the polymer over ten distribution points.
//
// Life: the factory to JacPattern; reports "exponent", the growth of its time in the number of components
// against the previous size with as many segments and sites.
// Walk: SetUpEquations and JacPattern of a built stream; reports "ratio", its time against the bare replay
// of the host calls the walk left, timed alternately with it in the same run (procedure equations are not
// replayed, so the bound is a low one).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "library/streams/polymer_stream.h"

extern "C" ZQ_POLYMERSTREAM* POLYMERSTREAMFactory();

namespace {

using zq::bench::Clock;
using zq::bench::MeasureWalks;
using zq::bench::ReportExponent;
using zq::bench::SecondsPerIteration;
using zq::bench::UseComponents;

// The first component is the polymer, of segments S1 to Sn with n catalyst sites and the attributes its
// equations need whole and by site.
void UsePolymer(int components, int n) {
  UseComponents(components);
  ZQ_ComponentListOptionArray& options = zq::host::Flowsheet::Current().DefaultList().OptionArray();
  std::string segments;
  for (int i = 1; i <= n; ++i) segments += "S" + std::to_string(i) + "\"";
  options("Polymer").Set(ZQ_StrSetValue("C1\""));
  options("Segments").Set(ZQ_StrSetValue(segments.c_str()));
  options("SITES").SetInteger(n);
  options("POLY-ATT").Set(ZQ_StrSetValue("ZMOM\"SFLOW\"SMOM\"SZMOM\"SSMOM\"SSFLOW\""));
}

// A feed that carries the polymer, over ten distribution points.
ZQ_POLYMERSTREAM* Make() {
  ZQ_POLYMERSTREAM* s = POLYMERSTREAMFactory();
  s->POLYMER_IN_STREAM.SetUserValue(WJValue("Yes"));
  s->RSET.SetUserValue(ZQ_IntSetValue(1, 10));
  return s;
}

void Life(benchmark::State& state) {
  const int n = static_cast<int>(state.range(1));
  UsePolymer(static_cast<int>(state.range(0)), n);
  const auto start = Clock::now();
  for (auto _ : state) {
    ZQ_POLYMERSTREAM* s = Make();
    zq::host::Driver driver;
    benchmark::DoNotOptimize(driver.Run(*s).jacPattern);
    s->Release();
  }
  ReportExponent(state, "Life", SecondsPerIteration(state, start), n);
}

void Walk(benchmark::State& state) {
  UsePolymer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  ZQ_POLYMERSTREAM* s = Make();
  zq::host::Driver driver;
  if (driver.Run(*s).jacPattern < 0) state.SkipWithError("the stream's walks failed");
  zq::host::PatternBuffer buffer(1 << 18);
  MeasureWalks(state, *s, buffer);
  s->Release();
}

}  // namespace

BENCHMARK(Life)->ArgsProduct({{5, 20, 50}, {1, 3, 10}})->Unit(benchmark::kMillisecond);
BENCHMARK(Walk)->ArgsProduct({{5, 20, 50}, {1, 3, 10}})->UseManualTime()->Unit(benchmark::kMicrosecond);
