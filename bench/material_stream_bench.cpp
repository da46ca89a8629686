// The material stream with 5, 20, 50 and 100 components, its inlet open (a feed that flashes) or
// connected (a stream between two units).
//
// Life: the factory to JacPattern; reports "exponent", the growth of its time in the number of components
// against the previous size (log(t_n / t_m) / log(n / m)).
// Walk: SetUpEquations and JacPattern of a built stream; reports "ratio", its time against the same
// host calls replayed, timed alternately with it in the same run from what the walk left with the host (its
// declared instances and its explicit trees; procedure equations are not replayed, so the bound is a low
// one).
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "library/streams/material_stream.h"

extern "C" ZQ_MATERIALSTREAM* MATERIALSTREAMFactory();

namespace {

using zq::bench::Clock;
using zq::bench::MeasureWalks;
using zq::bench::ReportExponent;
using zq::bench::SecondsPerIteration;
using zq::bench::UseComponents;

ZQ_MATERIALSTREAM* Make(bool connected) {
  ZQ_MATERIALSTREAM* s = MATERIALSTREAMFactory();
  s->IN_F.PortConnected.SetUserValue(WJValue(connected));
  return s;
}

void Life(benchmark::State& state) {
  UseComponents(static_cast<int>(state.range(0)));
  const auto start = Clock::now();
  for (auto _ : state) {
    ZQ_MATERIALSTREAM* s = Make(state.range(1) != 0);
    zq::host::Driver driver;
    benchmark::DoNotOptimize(driver.Run(*s).jacPattern);
    s->Release();
  }
  ReportExponent(state, "Life", SecondsPerIteration(state, start), static_cast<int>(state.range(1)));
}

void Walk(benchmark::State& state) {
  UseComponents(static_cast<int>(state.range(0)));
  ZQ_MATERIALSTREAM* s = Make(state.range(1) != 0);
  zq::host::Driver driver;
  driver.Run(*s);
  zq::host::PatternBuffer buffer(1 << 16);
  MeasureWalks(state, *s, buffer);
  s->Release();
}

}  // namespace

BENCHMARK(Life)->ArgsProduct({{5, 20, 50, 100}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(Walk)->ArgsProduct({{5, 20, 50, 100}, {0, 1}})->UseManualTime()->Unit(benchmark::kMicrosecond);
