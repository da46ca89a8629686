// The material stream with 5, 20, 50 and 100 components, its inlet open (a feed that flashes) or
// connected (a stream between two units).
//
// Life: the factory to JacPattern; reports "exponent", the growth of its time in the number of components
// against the previous size (log(t_n / t_m) / log(n / m)).
// Walk: SetUpEquations and JacPattern of a built stream; reports "ratio", its time against Bare, the same
// host calls replayed from what the walk left with the host (its declared instances and its explicit
// trees; procedure equations are not replayed, so the bound is a low one).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "library/streams/material_stream.h"

extern "C" ZQ_MATERIALSTREAM* MATERIALSTREAMFactory();

namespace {

using Clock = std::chrono::steady_clock;

void UseComponents(int n) {
  zq::host::TheJournal().Enable(false);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("C" + std::to_string(i + 1));
  zq::host::Flowsheet::Current().Reset();
  zq::host::Flowsheet::Current().SetComponents("Default", names);
}

ZQ_MATERIALSTREAM* Make(bool connected) {
  ZQ_MATERIALSTREAM* s = MATERIALSTREAMFactory();
  s->IN_F.PortConnected.SetUserValue(WJValue(connected));
  return s;
}

// Seconds per iteration of each benchmark, size and connection.
std::map<std::tuple<std::string, int, int>, double>& Seconds() {
  static std::map<std::tuple<std::string, int, int>, double> seconds;
  return seconds;
}

double Record(benchmark::State& state, const std::string& name, Clock::time_point start) {
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
  Seconds()[{name, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))}] = seconds;
  return seconds;
}

void Life(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool connected = state.range(1) != 0;
  UseComponents(n);
  const auto start = Clock::now();
  for (auto _ : state) {
    ZQ_MATERIALSTREAM* s = Make(connected);
    zq::host::Driver driver;
    benchmark::DoNotOptimize(driver.Run(*s).jacPattern);
    s->Release();
  }
  const double seconds = Record(state, "Life", start);
  // The previous size measured with the same connection.
  std::pair<int, double> last{0, 0.0};
  for (const auto& [key, t] : Seconds())
    if (std::get<0>(key) == "Life" && std::get<2>(key) == state.range(1) && std::get<1>(key) < n)
      last = {std::get<1>(key), t};
  if (last.first > 0)
    state.counters["exponent"] = std::log(seconds / last.second) / std::log(double(n) / last.first);
}

// Replays what the walks left with the host: SetGroupLimits and AddNonZero per declared instance,
// AddConditional per branch, AddEquation and the tree's operators and terms per explicit equation.
void Replay(ZQ_MATERIALSTREAM& s, const std::vector<zq::host::Declared>& declared,
            const std::vector<zq::host::Emitted>& emitted, zq::host::PatternBuffer& buffer) {
  auto& ext = static_cast<ZQ_ModelExtensions&>(s);
  s.ZQ_ModelType::SetUpEquations();  // the host's own start of a declaration
  for (const zq::host::Declared& d : declared) {
    if (d.kind == zq::host::Declared::Conditional) {
      s.AddConditional();
      continue;
    }
    s.SetGroupLimits(d.group);
    for (const ZQ_Containable* v : d.nonZeros)
      if (auto* term = dynamic_cast<ZQ_VarParam*>(const_cast<ZQ_Containable*>(v))) s.AddNonZero(*term);
  }
  ext.ResetExpressions();
  int* rows = buffer.Rows();
  int* cols = buffer.Cols();
  int count = 0;
  for (const zq::host::Emitted& e : emitted) {
    if (e.kind != zq::host::Emitted::Equation || e.procedure != nullptr) continue;
    s.AddEquation(e.name.c_str(), count, e.group);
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

void Walk(benchmark::State& state) {
  UseComponents(static_cast<int>(state.range(0)));
  ZQ_MATERIALSTREAM* s = Make(state.range(1) != 0);
  zq::host::Driver driver;
  driver.Run(*s);
  zq::host::PatternBuffer buffer(1 << 16);
  const auto start = Clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(s->SetUpEquations());
    int* rows = buffer.Rows();
    int* cols = buffer.Cols();
    benchmark::DoNotOptimize(s->JacPattern(rows, cols, nullptr));
  }
  const double walk = Record(state, "Walk", start);
  // The bound, measured here on the same stream so that both see the same host.
  const std::vector<zq::host::Declared> declared = s->Declarations();
  const std::vector<zq::host::Emitted> emitted = s->Emissions();
  constexpr int kRounds = 20;
  const auto bareStart = Clock::now();
  for (int i = 0; i < kRounds; ++i) Replay(*s, declared, emitted, buffer);
  const double bare = std::chrono::duration<double>(Clock::now() - bareStart).count() / kRounds;
  state.counters["ratio"] = walk / bare;
  state.counters["equations"] = static_cast<double>(emitted.size());
  s->Release();
}

}  // namespace

BENCHMARK(Life)->ArgsProduct({{5, 20, 50, 100}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(Walk)->ArgsProduct({{5, 20, 50, 100}, {0, 1}})->Unit(benchmark::kMicrosecond);
