// The whole life of one energy stream (factory to JacPattern) against the host calls it makes: the ratio
// of the two lifetimes to one recorded host call shows what the skeleton and the walker cost.
#include <benchmark/benchmark.h>

#include "host/framework/flowsheet.h"
#include "host/framework/journal.h"
#include "library/ports/work_heat_streams.h"

extern "C" ZQ_WORKSTREAM* WORKSTREAMFactory();
extern "C" ZQ_HEATSTREAM* HEATSTREAMFactory();

namespace {

template <class T, T* (*Factory)()>
void Life(benchmark::State& state) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
  zq::host::Driver driver;
  for (auto _ : state) {
    zq::host::TheJournal().Clear();
    T* stream = Factory();
    benchmark::DoNotOptimize(driver.Run(*stream));
    stream->Release();
  }
  state.counters["host calls"] = static_cast<double>(zq::host::TheJournal().Entries().size());
}

void WorkStreamLife(benchmark::State& state) { Life<ZQ_WORKSTREAM, WORKSTREAMFactory>(state); }
void HeatStreamLife(benchmark::State& state) { Life<ZQ_HEATSTREAM, HEATSTREAMFactory>(state); }

// The lower bound a model's walk is measured against: one recorded variable term.
void RecordedHostCall(benchmark::State& state) {
  zq::host::Flowsheet::Current().SetComponents("Default", {"A", "B", "C"});
  ZQ_WORKSTREAM* stream = WORKSTREAMFactory();
  constexpr long kBatch = 4096;  // terms between resets, so the journal stays small
  zq::host::PatternBuffer buffer(kBatch + 1);
  auto& extensions = static_cast<ZQ_ModelExtensions&>(*stream);
  int* rows = buffer.Rows();
  int* cols = buffer.Cols();
  int n = 0;
  stream->AddEquation("bench", n, 1);
  long written = 0;
  for (auto _ : state) {
    if (++written == kBatch) {
      state.PauseTiming();
      zq::host::TheJournal().Clear();
      extensions.ResetExpressions();
      stream->AddEquation("bench", n, 1);
      rows = buffer.Rows();
      cols = buffer.Cols();
      written = 0;
      state.ResumeTiming();
    }
    extensions.AddTerm(stream->W, rows, cols, 0);
  }
  stream->Release();
}

}  // namespace

BENCHMARK(WorkStreamLife);
BENCHMARK(HeatStreamLife);
BENCHMARK(RecordedHostCall);
