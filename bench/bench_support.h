// What the benchmarks share: the component lists they grow, the growth exponent they report, the lower
// bound of a model's equation walks (the same host calls replayed without the model's program), a loop
// timed against its bound in the same run, and the memory a piece of work holds or peaks at.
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

using Clock = std::chrono::steady_clock;

// Seconds an iteration of the benchmark's loop took since `start`.
double SecondsPerIteration(const benchmark::State& state, Clock::time_point start);

// Keeps `seconds` for the benchmark `name` at the size state.range(0) and `variant`, and reports
// "exponent", the growth against the next smaller size of the same name and variant:
// log(t_n / t_m) / log(n / m).
void ReportExponent(benchmark::State& state, const std::string& name, double seconds, int variant = 0);

double Seconds(Clock::duration d);

// Runs `op` and then `bound` `batch` times each per iteration of the benchmark's loop, so that load on
// the machine slows both alike, and reports the time of one `op` as the iteration's (register the
// benchmark with UseManualTime), "ratio", the summed time of `op` against `units` times the summed time
// of `bound`, and "bound ns", one bound.
template <class Op, class Bound>
void MeasureInterleaved(benchmark::State& state, int batch, double units, Op&& op, Bound&& bound) {
  double opSeconds = 0.0, boundSeconds = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < batch; ++i) op();
    const auto middle = Clock::now();
    for (int i = 0; i < batch; ++i) bound();
    const double seconds = Seconds(middle - start);
    opSeconds += seconds;
    boundSeconds += Seconds(Clock::now() - middle);
    state.SetIterationTime(seconds / batch);
  }
  if (boundSeconds <= 0.0) return;
  state.counters["ratio"] = opSeconds / (units * boundSeconds);
  state.counters["bound ns"] = 1e9 * units * boundSeconds / (static_cast<double>(state.iterations()) * batch);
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
