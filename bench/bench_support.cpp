#include "bench/bench_support.h"

#include <chrono>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/journal.h"

namespace zq::bench {

double SecondsPerIteration(const benchmark::State& state, Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
}

void UseComponents(int n) {
  zq::host::TheJournal().Enable(false);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("C" + std::to_string(i + 1));
  zq::host::Flowsheet::Current().Reset();
  zq::host::Flowsheet::Current().SetComponents("Default", names);
}

void ReportExponent(benchmark::State& state, const std::string& name, double seconds, int variant) {
  static std::map<std::tuple<std::string, int, int>, double> all;
  const int n = static_cast<int>(state.range(0));
  all[{name, variant, n}] = seconds;
  std::pair<int, double> last{0, 0.0};
  for (auto it = all.lower_bound({name, variant, 0}); it != all.end(); ++it) {
    const auto& [itName, itVariant, size] = it->first;
    if (itName != name || itVariant != variant || size >= n) break;
    last = {size, it->second};
  }
  if (last.first > 0)
    state.counters["exponent"] = std::log(seconds / last.second) / std::log(double(n) / last.first);
}

namespace {

void Replay(ZQ_ModelType& model, const std::vector<zq::host::Declared>& declared,
            const std::vector<zq::host::Emitted>& emitted, zq::host::PatternBuffer& buffer) {
  auto& ext = dynamic_cast<ZQ_ModelExtensions&>(model);
  model.ZQ_ModelType::SetUpEquations();  // the host's own start of a declaration
  for (const zq::host::Declared& d : declared) {
    if (d.kind == zq::host::Declared::Conditional) {
      model.AddConditional();
      continue;
    }
    model.SetGroupLimits(d.group);
    for (const ZQ_Containable* v : d.nonZeros)
      if (auto* term = dynamic_cast<ZQ_VarParam*>(const_cast<ZQ_Containable*>(v))) model.AddNonZero(*term);
  }
  ext.ResetExpressions();
  int* rows = buffer.Rows();
  int* cols = buffer.Cols();
  int count = 0;
  for (const zq::host::Emitted& e : emitted) {
    if (e.kind != zq::host::Emitted::Equation || e.procedure != nullptr) continue;
    model.AddEquation(e.name.c_str(), count, e.group);
    for (const zq::host::Token& t : e.tokens) {
      switch (t.kind) {
        case zq::host::Token::Op:
          ext.AddOp(static_cast<EOp>(t.code), count - 1);
          break;
        case zq::host::Token::Number:
          ext.AddTerm(t.number, count - 1);
          break;
        case zq::host::Token::Integer:
          ext.AddTerm(t.integer, count - 1);
          break;
        case zq::host::Token::Variable:
          if (auto* term = dynamic_cast<ZQ_VarParam*>(const_cast<ZQ_VarParamProp*>(t.variable)))
            ext.AddTerm(*term, rows, cols, count - 1);
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace

double BareWalkSeconds(ZQ_ModelType& model, zq::host::PatternBuffer& buffer, int rounds) {
  const std::vector<zq::host::Declared> declared = model.Declarations();
  const std::vector<zq::host::Emitted> emitted = model.Emissions();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) Replay(model, declared, emitted, buffer);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void MeasureWalks(benchmark::State& state, ZQ_ModelType& model, zq::host::PatternBuffer& buffer) {
  const auto start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.SetUpEquations());
    int* rows = buffer.Rows();
    int* cols = buffer.Cols();
    benchmark::DoNotOptimize(model.JacPattern(rows, cols, nullptr));
  }
  const double walk = SecondsPerIteration(state, start);
  state.counters["equations"] = static_cast<double>(model.Emissions().size());
  state.counters["ratio"] = walk / BareWalkSeconds(model, buffer);
}

}  // namespace zq::bench
