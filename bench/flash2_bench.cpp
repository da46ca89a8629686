// The two-phase flash with 5, 20 and 80 components: its life from the factory to JacPattern, and one
// Residuals pass over all its procedure equations at unchanged and at changed inputs.
//
// Life reports "exponent", the growth of its time in the number of components against the previous size
// (log(t_n / t_m) / log(n / m)). The passes report "ratio", their time against the sum of the routine calls
// a changed pass makes, each timed inside the routine library's own entry (the lower bound: the routines
// themselves), in the same run. The routines are timed in a changed pass of their own, made in turn with
// the timed pass, so that the clock reads around each routine call are not charged to the pass. An
// unchanged pass calls no routine, so its ratio is the frame's own cost in units of a changed pass's
// routine calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "host/framework/procedure.h"
#include "host/routines/routine_table.h"
#include "library/properties/flash2.h"

extern "C" ZQ_PROPS_FLASH2* PROPS_FLASH2Factory();

namespace {

using zq::bench::Clock;
using zq::bench::ReportExponent;
using zq::bench::UseComponents;

void Life(benchmark::State& state) {
  UseComponents(static_cast<int>(state.range(0)));
  const auto start = Clock::now();
  for (auto _ : state) {
    ZQ_PROPS_FLASH2* flash = PROPS_FLASH2Factory();
    zq::host::Driver driver;
    benchmark::DoNotOptimize(driver.Run(*flash).jacPattern);
    flash->Release();
  }
  ReportExponent(state, "Life", zq::bench::SecondsPerIteration(state, start));
}

// ---- the lower bound: the routine calls of a changed pass, each timed at the routine's own entry ----------

constexpr int kSlots = 32;
struct Slot {
  std::string library, routine;
  ZQ_RoutineForm14 real = nullptr;
  double seconds = 0.0;
};
std::array<Slot, kSlots> g_slots;
bool g_timing = false;  // whether the forwards time the routines, or only call them

template <int I>
void Timed(double* a, int* b, double* c, int* d, int* e, int* f, int* g, int* h, double* i, int* j, double* k,
           int* l, int* m, int* n) {
  if (!g_timing) return g_slots[I].real(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
  const auto start = Clock::now();
  g_slots[I].real(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
  g_slots[I].seconds += std::chrono::duration<double>(Clock::now() - start).count();
}
template <std::size_t... I>
constexpr std::array<ZQ_RoutineForm14, kSlots> TimedForms(std::index_sequence<I...>) {
  return {&Timed<static_cast<int>(I)>...};
}
constexpr std::array<ZQ_RoutineForm14, kSlots> kTimed = TimedForms(std::make_index_sequence<kSlots>{});

// A driven flash and its procedure calls.
struct Driven {
  ZQ_PROPS_FLASH2* flash = PROPS_FLASH2Factory();
  std::vector<double> values;
  bool up = false;

  Driven() {
    zq::host::Driver driver;
    driver.Run(*flash);
    int outputs = 0;
    for (const auto& call : flash->ProcedureCalls())
      outputs += static_cast<int>(call.span.end - call.span.first);
    values.resize(static_cast<std::size_t>(outputs));
    Pass();
  }
  ~Driven() { flash->Release(); }

  // Moves an input of every call: T, the phase fractions and the first component's fractions.
  void Change() {
    up = !up;
    const double d = up ? 1e-3 : 0.0;
    flash->T.SetCurrentValue(25.0 + d);
    flash->LF.SetCurrentValue(0.5 - d);
    flash->VF.SetCurrentValue(0.5 + d);
    flash->X("C1").SetCurrentValue(0.1 + d);
    flash->Y("C1").SetCurrentValue(0.1 - d);
  }
  int Pass() {
    int count = 0, worst = 0;
    for (const auto& call : flash->ProcedureCalls())
      if (call.procedure != nullptr) worst = std::min(worst, call.procedure->Residuals(values.data(), count));
    return worst;
  }
};

// The flash's routines replaced by forwards to them while it lives, so that a pass made with Timing() on
// reports the time its routine calls took.
class TimedRoutines {
 public:
  explicit TimedRoutines(Driven& driven) : m_driven(driven) {
    for (const auto& call : driven.flash->ProcedureCalls()) {
      ZQ_ProcedureType* p = call.procedure;
      if (p == nullptr) continue;
      bool known = false;
      for (int s = 0; s < m_used; ++s) known = known || (g_slots[s].routine == p->ProcedureName());
      if (known || m_used == kSlots) continue;
      Slot& slot = g_slots[m_used];
      slot = Slot{p->DLLName(), p->ProcedureName(), nullptr, 0.0};
      DLLFunction real;
      if (!zq::host::routines::Resolve(p->DLLName(), p->ProcedureName(), 2, &real) || real.form14 == nullptr)
        continue;
      slot.real = real.form14;
      zq::host::routines::Register(slot.library.c_str(), slot.routine.c_str(), kTimed[m_used]);
      ++m_used;
    }
  }
  ~TimedRoutines() {
    for (int s = 0; s < m_used; ++s)
      zq::host::routines::Unregister(g_slots[s].library.c_str(), g_slots[s].routine.c_str());
    m_driven.Pass();  // the procedures resolve the libraries' own entries again
  }
  // Seconds the routines took in one pass, timed.
  double TimedPass() {
    g_timing = true;
    m_driven.Pass();
    g_timing = false;
    double sum = 0.0;
    for (int s = 0; s < m_used; ++s) sum += std::exchange(g_slots[s].seconds, 0.0);
    return sum;
  }

 private:
  Driven& m_driven;
  int m_used = 0;
};

// Each iteration times one pass, and the routine calls of a changed pass made just before or after it (in
// turn, so that the two see the same inputs equally often): the bound.
template <bool kChanged>
void ResidualsPass(benchmark::State& state) {
  UseComponents(static_cast<int>(state.range(0)));
  Driven driven;
  TimedRoutines routines(driven);
  double passSeconds = 0.0, boundSeconds = 0.0;
  bool boundFirst = false;
  for (auto _ : state) {
    boundFirst = !boundFirst;
    if (boundFirst) {
      driven.Change();
      boundSeconds += routines.TimedPass();
    }
    if (kChanged) driven.Change();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(driven.Pass());
    const double seconds = zq::bench::Seconds(Clock::now() - start);
    if (!boundFirst) {
      driven.Change();
      boundSeconds += routines.TimedPass();
    }
    passSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (boundSeconds <= 0.0) return;
  state.counters["ratio"] = passSeconds / boundSeconds;
  state.counters["bound ns"] = boundSeconds * 1e9 / static_cast<double>(state.iterations());
  ReportExponent(state, kChanged ? "Changed" : "Unchanged",
                 passSeconds / static_cast<double>(state.iterations()));
}

void ResidualsUnchanged(benchmark::State& state) { ResidualsPass<false>(state); }
void ResidualsChanged(benchmark::State& state) { ResidualsPass<true>(state); }

BENCHMARK(Life)->Arg(5)->Arg(20)->Arg(80);
BENCHMARK(ResidualsUnchanged)->Arg(5)->Arg(20)->Arg(80)->UseManualTime();
BENCHMARK(ResidualsChanged)->Arg(5)->Arg(20)->Arg(80)->UseManualTime();

}  // namespace
