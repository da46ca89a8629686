// One flash of ten components, measured against its lower bounds: Residuals at an unchanged point and at a
// changed one against one direct call of the same routine on the same packed buffer, and a forward-difference
// Jacobian against one routine call per solver input plus one. Each reports its ratio to that bound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_support.h"
#include "host/framework/journal.h"
#include "host/framework/variable.h"
#include "host/routines/routine_table.h"
#include "library/procedures/flash/flash_procedures.h"

namespace {

using zq::bench::Clock;
constexpr int kComponents = 10;

// A flash of T, P and ten mole fractions, described and evaluated once.
struct Flash {
  ZQ_REALVARIABLE t, p, z[kComponents], y[kComponents], x[kComponents], vf, hv, hl;
  ZQ_COMPONENTLISTNAME list;
  ZQProc_PFLASH procedure{false, 100, &list};
  std::vector<double> values = std::vector<double>(static_cast<std::size_t>(23 * 13));

  Flash() {
    zq::host::TheJournal().Enable(false);
    t.SetCurrentValue(60.0);
    p.SetCurrentValue(1.5);
    for (int i = 0; i < kComponents; ++i) z[i].SetCurrentValue(0.05 + 0.01 * i);
    for (int pass = 0; pass < 2; ++pass) {
      procedure.Argument(t);
      procedure.Argument(p);
      for (ZQ_REALVARIABLE* array : {z, y, x}) {
        procedure.Argument();
        procedure.SetDimensionSize(kComponents);
        for (int i = 0; i < kComponents; ++i) procedure.Element(array[i]);
      }
      procedure.Argument(vf);
      procedure.Argument(hv);
      procedure.Argument(hl);
      procedure.LastArgument();
    }
    int count = 0;
    procedure.Residuals(values.data(), count);
  }
};

// Seconds of one direct call of the flash routine on a copy of the procedure's packed buffer.
double DirectCallSeconds() {
  static const double seconds = [] {
    Flash flash;
    DLLFunction routine;
    if (!zq::host::routines::Resolve("wvq", "WJ55IF_gpi2fe", 2, &routine)) return 0.0;
    std::vector<double> cells(flash.procedure.m_argBuffer,
                              flash.procedure.m_argBuffer + flash.procedure.BufferCells());
    int sizes[] = {kComponents, kComponents, kComponents, 0};
    std::vector<int> offsets(flash.procedure.GetOffsets(0), flash.procedure.GetOffsets(0) + 8);
    int status = 1, routineInt = 0, realCount = 0, rows = 23, columns = 12, kind = CallResiduals;
    double best = 1e300;
    for (int round = 0; round < 5; ++round) {
      constexpr int kCalls = 2000;
      const auto start = Clock::now();
      for (int i = 0; i < kCalls; ++i) {
        routine.form14(cells.data(), sizes, cells.data(), sizes + 1, offsets.data(), offsets.data() + 3,
                       &status, &routineInt, nullptr, &realCount, nullptr, &rows, &columns, &kind);
        benchmark::DoNotOptimize(cells.data());
      }
      best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count() / kCalls);
    }
    return best;
  }();
  return seconds;
}

// Runs `op` for the benchmark and reports its time per iteration against `bound` direct calls.
template <class Op>
void Measure(benchmark::State& state, double bound, Op&& op) {
  const auto start = Clock::now();
  for (auto _ : state) op();
  const double seconds = zq::bench::SecondsPerIteration(state, start);
  state.counters["ratio"] = seconds / (bound * DirectCallSeconds());
  state.counters["bound ns"] = bound * DirectCallSeconds() * 1e9;
}

void ResidualsUnchanged(benchmark::State& state) {
  Flash flash;
  Measure(state, 1.0, [&] {
    int count = 0;
    benchmark::DoNotOptimize(flash.procedure.Residuals(flash.values.data(), count));
  });
}

void ResidualsChanged(benchmark::State& state) {
  Flash flash;
  bool up = false;
  Measure(state, 1.0, [&] {
    flash.t.SetCurrentValue((up = !up) ? 60.001 : 60.0);
    int count = 0;
    benchmark::DoNotOptimize(flash.procedure.Residuals(flash.values.data(), count));
  });
}

// Every input is a solver variable: the entry call and one call per input, 2 + 10 + 1.
void ForwardDifferenceJacobian(benchmark::State& state) {
  Flash flash;
  bool up = false;
  Measure(state, 2.0 + kComponents + 1.0, [&] {
    flash.t.SetCurrentValue((up = !up) ? 60.001 : 60.0);
    int count = 0;
    benchmark::DoNotOptimize(flash.procedure.Jacobian(flash.values.data(), count));
  });
}

BENCHMARK(ResidualsUnchanged);
BENCHMARK(ResidualsChanged);
BENCHMARK(ForwardDifferenceJacobian);

}  // namespace
