// The two-phase flash with 5, 20 and 80 components: its life from the factory to JacPattern, and one
// Residuals pass over all its procedure equations at unchanged and at changed inputs.
//
// Life reports "exponent", the growth of its time in the number of components against the previous size
// (log(t_n / t_m) / log(n / m)). The passes report "ratio", their time against the sum of the routine calls
// a changed pass makes (the lower bound: the routines themselves), recorded once and replayed directly on the
// procedures' buffers in turn with the timed pass, with no clock read between two calls. An unchanged pass
// calls no routine, so its ratio is the frame's own cost in units of a changed pass's routine calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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

// ---- the lower bound: the routine calls of a changed pass, replayed ---------------------------------------

// Forwards in place of the flash's routines record each call they pass on (its arguments, and the values of
// those that point at the caller's locals); the bound replays the recorded calls on the procedures' own
// buffers, timed once around them all, so that no clock read falls between two routine calls.
constexpr int kSlots = 32;
struct Slot {
  std::string library, routine;
  ZQ_RoutineForm14 real = nullptr;
};
std::array<Slot, kSlots> g_slots;

struct RecordedCall {
  ZQ_RoutineForm14 real;
  double *inputs, *outputs, *reals, *derivatives;
  int *inputSizes, *outputSizes, *inputOffsets, *outputOffsets, *routineInt, *rows, *columns;
  int status, realCount, kind;  // the caller's locals, as they were at the call
};
std::vector<RecordedCall> g_recorded;
bool g_recording = false;

template <int I>
void Forward(double* a, int* b, double* c, int* d, int* e, int* f, int* g, int* h, double* i, int* j,
             double* k, int* l, int* m, int* n) {
  if (g_recording) g_recorded.push_back({g_slots[I].real, a, c, i, k, b, d, e, f, h, l, m, *g, *j, *n});
  g_slots[I].real(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
}
template <std::size_t... I>
constexpr std::array<ZQ_RoutineForm14, kSlots> Forwards(std::index_sequence<I...>) {
  return {&Forward<static_cast<int>(I)>...};
}
constexpr std::array<ZQ_RoutineForm14, kSlots> kForwards = Forwards(std::make_index_sequence<kSlots>{});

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

// The flash's routines replaced by forwards to them while it lives, which record the calls of one changed
// pass for the bound to replay.
class RecordedRoutines {
 public:
  explicit RecordedRoutines(Driven& driven) : m_driven(driven) {
    for (const auto& call : driven.flash->ProcedureCalls()) {
      ZQ_ProcedureType* p = call.procedure;
      if (p == nullptr) continue;
      bool known = false;
      for (int s = 0; s < m_used; ++s) known = known || (g_slots[s].routine == p->ProcedureName());
      if (known || m_used == kSlots) continue;
      Slot& slot = g_slots[m_used];
      slot = Slot{p->DLLName(), p->ProcedureName(), nullptr};
      DLLFunction real;
      if (!zq::host::routines::Resolve(p->DLLName(), p->ProcedureName(), 2, &real) || real.form14 == nullptr)
        continue;
      slot.real = real.form14;
      zq::host::routines::Register(slot.library.c_str(), slot.routine.c_str(), kForwards[m_used]);
      ++m_used;
    }
    driven.Change();
    g_recorded.clear();
    g_recording = true;
    driven.Pass();
    g_recording = false;
  }
  ~RecordedRoutines() {
    for (int s = 0; s < m_used; ++s)
      zq::host::routines::Unregister(g_slots[s].library.c_str(), g_slots[s].routine.c_str());
    g_recorded.clear();
    m_driven.Pass();  // the procedures resolve the libraries' own entries again
  }
  // The routine calls of a changed pass, made again on the inputs the procedures' buffers hold; what they
  // write there is what the last pass's calls wrote, or what the next changed pass packs over.
  static void Replay() {
    for (RecordedCall& r : g_recorded) {
      int status = r.status, realCount = r.realCount, kind = r.kind;
      r.real(r.inputs, r.inputSizes, r.outputs, r.outputSizes, r.inputOffsets, r.outputOffsets, &status,
             r.routineInt, r.reals, &realCount, r.derivatives, r.rows, r.columns, &kind);
    }
  }
  static std::size_t Calls() { return g_recorded.size(); }

 private:
  Driven& m_driven;
  int m_used = 0;
};

// Each iteration times a batch of passes, and as many replays of the routine calls of a changed pass, just
// before or after them in turn: the bound.
template <bool kChanged>
void ResidualsPass(benchmark::State& state) {
  UseComponents(static_cast<int>(state.range(0)));
  Driven driven;
  RecordedRoutines routines(driven);
  if (RecordedRoutines::Calls() == 0) {
    state.SkipWithError("a changed pass called no routine");
    return;
  }
  // Passes in batches, so that the two reads of the thread's clock weigh little against them.
  constexpr int kBatch = 8;
  const double seconds = zq::bench::MeasureInterleaved(
      state, kBatch, 1.0,
      [&] {
        if (kChanged) driven.Change();
        benchmark::DoNotOptimize(driven.Pass());
      },
      [] { RecordedRoutines::Replay(); });
  state.counters["routine calls"] = static_cast<double>(RecordedRoutines::Calls());
  ReportExponent(state, kChanged ? "Changed" : "Unchanged", seconds);
}

void ResidualsUnchanged(benchmark::State& state) { ResidualsPass<false>(state); }
void ResidualsChanged(benchmark::State& state) { ResidualsPass<true>(state); }

BENCHMARK(Life)->Arg(5)->Arg(20)->Arg(80);
BENCHMARK(ResidualsUnchanged)->Arg(5)->Arg(20)->Arg(80)->UseManualTime();
BENCHMARK(ResidualsChanged)->Arg(5)->Arg(20)->Arg(80)->UseManualTime();

}  // namespace
