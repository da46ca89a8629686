// What the benchmarks share: the component lists they grow, the growth exponent they report, and the lower
// bound of a model's equation walks (the same host calls replayed without the model's program).
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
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

// Seconds of one replay of what the model's last walks left with the host: SetGroupLimits and AddNonZero
// per declared instance, AddConditional per branch, AddEquation and the tree's operators and terms per
// explicit equation (procedure equations are not replayed, so the bound is a low one).
double BareWalkSeconds(ZQ_ModelType& model, zq::host::PatternBuffer& buffer, int rounds = 20);

// Times SetUpEquations and JacPattern of a built model in the benchmark's loop and reports "equations", the
// explicit equations one walk hands over, and "ratio", the walk's time against BareWalkSeconds, measured
// on the same model so that both see the same host.
void MeasureWalks(benchmark::State& state, ZQ_ModelType& model, zq::host::PatternBuffer& buffer);

}  // namespace zq::bench
