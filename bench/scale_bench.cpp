// Many material streams of 20 components in one flowsheet, each taken through its life while the ones
// before it stay: 10, 100 and 500 of them. Reports the time of one stream's life ("per instance ms") and
// the memory each holds once built ("per instance MB"); both stay flat in the count when nothing the host
// keeps grows with the flowsheet.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "library/streams/material_stream.h"

extern "C" ZQ_MATERIALSTREAM* MATERIALSTREAMFactory();

namespace {

using zq::bench::Clock;
constexpr int kComponents = 20;

void MaterialStreams(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  zq::bench::UseComponents(kComponents);
  std::vector<ZQ_MATERIALSTREAM*> streams;
  streams.reserve(static_cast<std::size_t>(count));
  // Builds `count` streams, each through its life, and keeps them; what failed, or "".
  const auto buildAll = [&]() -> std::string {
    for (int i = 0; i < count; ++i) {
      ZQ_MATERIALSTREAM* s = MATERIALSTREAMFactory();
      if (s == nullptr) return "the host refused a stream (ZQ_MEMORY_LIMIT)";
      streams.push_back(s);
      zq::host::Driver driver;
      const zq::host::DriveResult result = driver.Run(*s);
      if (result.jacPattern < 0 || !result.error.empty())
        return "a stream's life failed: " + (result.error.empty() ? result.failedWalks : result.error);
    }
    return "";
  };
  const auto releaseAll = [&] {
    for (ZQ_MATERIALSTREAM* s : streams) s->Release();
    streams.clear();
  };
  // One flowsheet built and released first, untimed: a host that has run holds its heap, so the timed
  // ones measure the lives and not the first touch of memory the process never had (which a single
  // iteration at a large count would count alone).
  if (const std::string failure = buildAll(); !failure.empty()) {
    releaseAll();
    state.SkipWithError(failure.c_str());
    return;
  }
  releaseAll();
  double seconds = 0.0, bytes = 0.0;
  for (auto _ : state) {
    const double heldBefore = zq::bench::HeldBytes();
    const auto start = Clock::now();
    const std::string failure = buildAll();
    seconds += zq::bench::Seconds(Clock::now() - start);
    bytes += zq::bench::HeldBytes() - heldBefore;
    state.PauseTiming();
    releaseAll();
    state.ResumeTiming();
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
  }
  if (state.error_occurred()) return;
  const double lives = static_cast<double>(state.iterations()) * count;
  state.counters["per instance ms"] = 1e3 * seconds / lives;
  state.counters["per instance MB"] = bytes / lives / 1e6;
}

}  // namespace

BENCHMARK(MaterialStreams)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
