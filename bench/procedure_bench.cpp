// One flash of ten components, measured against its lower bounds: Residuals at an unchanged point and at a
// changed one against one direct call of the same routine on the same packed buffer, and a forward-difference
// Jacobian against one routine call per solver input plus one. Each reports its ratio to that bound, timed
// alternately with it in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.h"
#include "host/framework/journal.h"
#include "host/framework/variable.h"
#include "host/routines/routine_table.h"
#include "library/procedures/flash/flash_procedures.h"

namespace {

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

// One direct call of the flash routine on a copy of the procedure's packed buffer: the bound.
struct DirectCall {
  DLLFunction routine{};
  std::vector<double> cells;
  int sizes[4] = {kComponents, kComponents, kComponents, 0};
  std::vector<int> offsets;
  int status = 1, routineInt = 0, realCount = 0, rows = 23, columns = 12, kind = CallResiduals;

  explicit DirectCall(Flash& flash)
      : cells(flash.procedure.m_argBuffer, flash.procedure.m_argBuffer + flash.procedure.BufferCells()),
        offsets(flash.procedure.GetOffsets(0), flash.procedure.GetOffsets(0) + 8) {
    if (!zq::host::routines::Resolve("wvq", "WJ55IF_gpi2fe", 2, &routine)) routine.form14 = nullptr;
  }
  void operator()() {
    routine.form14(cells.data(), sizes, cells.data(), sizes + 1, offsets.data(), offsets.data() + 3, &status,
                   &routineInt, nullptr, &realCount, nullptr, &rows, &columns, &kind);
    benchmark::DoNotOptimize(cells.data());
  }
};

// Runs `op` for the benchmark, alternating with `units` direct calls, and reports its ratio to them.
template <class Op>
void Measure(benchmark::State& state, Flash& flash, int units, Op&& op) {
  DirectCall direct(flash);
  if (direct.routine.form14 == nullptr) {
    state.SkipWithError("the flash routine could not be resolved");
    return;
  }
  constexpr int kBatch = 16;
  zq::bench::MeasureInterleaved(state, kBatch, 1.0, op, [&] {
    for (int i = 0; i < units; ++i) direct();
  });
}

void ResidualsUnchanged(benchmark::State& state) {
  Flash flash;
  Measure(state, flash, 1, [&] {
    int count = 0;
    benchmark::DoNotOptimize(flash.procedure.Residuals(flash.values.data(), count));
  });
}

void ResidualsChanged(benchmark::State& state) {
  Flash flash;
  bool up = false;
  Measure(state, flash, 1, [&] {
    flash.t.SetCurrentValue((up = !up) ? 60.001 : 60.0);
    int count = 0;
    benchmark::DoNotOptimize(flash.procedure.Residuals(flash.values.data(), count));
  });
}

// Every input is a solver variable: the entry call and one call per input, 2 + 10 + 1.
void ForwardDifferenceJacobian(benchmark::State& state) {
  Flash flash;
  bool up = false;
  Measure(state, flash, 2 + kComponents + 1, [&] {
    flash.t.SetCurrentValue((up = !up) ? 60.001 : 60.0);
    int count = 0;
    benchmark::DoNotOptimize(flash.procedure.Jacobian(flash.values.data(), count));
  });
}

// The benchmark's clock counts the procedure's passes only, while each iteration also makes the direct
// calls: left to that clock, a pass far cheaper than its calls would run for minutes. Fixed counts keep
// each case near half a second.
BENCHMARK(ResidualsUnchanged)->UseManualTime()->Iterations(20000);
BENCHMARK(ResidualsChanged)->UseManualTime()->Iterations(3000);
BENCHMARK(ForwardDifferenceJacobian)->UseManualTime()->Iterations(250);

}  // namespace
