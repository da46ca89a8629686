// What the benchmarks share: the clock they time with, the component lists they grow, the growth exponent
// they report, the lower bound of a model's equation walks (the same host calls replayed without the model's
// program), a loop timed against its bound in the same run, and the memory a piece of work holds or peaks at.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "host/framework/flowsheet.h"
#include "host/host.h"

namespace zq::bench {

// The default component list of a fresh flowsheet holds C1 to Cn; the journal records nothing.
void UseComponents(int n);

// The CPU time of the calling thread. Seven other processes may share the machine: wall time then counts
// the time the thread waited for a core, which moves a ratio from run to run; the thread's own time does
// not. (A benchmark's loop still ends by Google Benchmark's own clock.)
struct Clock {
  using duration = std::chrono::nanoseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<Clock>;
  static constexpr bool is_steady = true;
  static time_point now() noexcept;
};

// Seconds an iteration of the benchmark's loop took since `start`.
double SecondsPerIteration(const benchmark::State& state, Clock::time_point start);

// Keeps `seconds` for the benchmark `name` at the size state.range(0) and `variant`, and reports
// "exponent", the growth against the next smaller size of the same name and variant:
// log(t_n / t_m) / log(n / m).
void ReportExponent(benchmark::State& state, const std::string& name, double seconds, int variant = 0);

double Seconds(Clock::duration d);

// Each batch of the measured work and of its bound runs in a function of its own, never inlined, so that a
// profile tells the two apart: under callgrind, the inclusive instructions of OpBatch against those of
// BoundBatch are the ratio in instructions (each batch runs once per iteration).
template <class Op>
[[gnu::noinline]] void OpBatch(int batch, Op& op) {
  for (int i = 0; i < batch; ++i) op();
}
template <class Bound>
[[gnu::noinline]] void BoundBatch(int batch, Bound& bound) {
  for (int i = 0; i < batch; ++i) bound();
}

// Runs `op` and `bound` `batch` times each per iteration of the benchmark's loop, in turn first, so that
// load on the machine and what one leaves in the caches for the other touch both alike, and reports the
// time of one `op` as the iteration's (register the benchmark with UseManualTime), "ratio", the summed
// time of `op` against `units` times the summed time of `bound`, and "bound ns", one bound. `prepare`
// runs untimed before each batch of `bound` (the input a bound consumes, made afresh). Returns the
// seconds of one `op`.
template <class Op, class Bound, class Prepare>
double MeasureInterleaved(benchmark::State& state, int batch, double units, Op&& op, Bound&& bound,
                          Prepare&& prepare) {
  double opSeconds = 0.0, boundSeconds = 0.0;
  bool boundFirst = false;
  const auto timeBound = [&] {
    prepare();
    const auto start = Clock::now();
    BoundBatch(batch, bound);
    boundSeconds += Seconds(Clock::now() - start);
  };
  for (auto _ : state) {
    if ((boundFirst = !boundFirst)) timeBound();
    const auto start = Clock::now();
    OpBatch(batch, op);
    const double seconds = Seconds(Clock::now() - start);
    if (!boundFirst) timeBound();
    opSeconds += seconds;
    state.SetIterationTime(seconds / batch);
  }
  const double calls = static_cast<double>(state.iterations()) * batch;
  if (boundSeconds > 0.0) {
    state.counters["ratio"] = opSeconds / (units * boundSeconds);
    state.counters["bound ns"] = 1e9 * units * boundSeconds / calls;
  }
  return calls > 0 ? opSeconds / calls : 0.0;
}
template <class Op, class Bound>
double MeasureInterleaved(benchmark::State& state, int batch, double units, Op&& op, Bound&& bound) {
  return MeasureInterleaved(state, batch, units, op, bound, [] {});
}

// Times SetUpEquations and JacPattern of a built model in the benchmark's loop, interleaved with the
// replay of what the model's last walks left with the host (SetGroupLimits and AddNonZero per declared
// instance, AddConditional per branch, AddEquation and the tree's operators and terms per explicit
// equation; procedure equations are not replayed, so the bound is a low one), on the same model so that
// both see the same host. Reports "equations", the explicit equations one walk hands over, and "ratio".
void MeasureWalks(benchmark::State& state, ZQ_ModelType& model, zq::host::PatternBuffer& buffer);

// Bytes the process's allocator hands out at the moment (every block of the library and the host).
double HeldBytes();

// The most resident memory `work` adds to the process, run once in a child process so that what this
// process freed before does not hide it; negative when it cannot be measured.
double PeakBytes(const std::function<void()>& work);

}  // namespace zq::bench
