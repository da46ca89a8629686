// Set changes of the stand-in host at 10 000 and 100 000 members: a set bound to an array of variables
// moving by half its members (half the elements kept, half made, half deleted), the same for a text set,
// an integer range literal, and a union and a difference of two large sets. Each reports its ratio to
// sorting as many integers (an n log n bound); a ratio that stays put from 10 000 to 100 000 shows the
// change grows no faster than that.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "host/framework/journal.h"
#include "host/host.h"

namespace {

// Runs `op` for the benchmark and reports its time against sorting `n` shuffled integers, the two timed
// in turn in the same loop.
template <class Op>
void Measure(benchmark::State& state, Op&& op) {
  const int n = static_cast<int>(state.range(0));
  std::vector<int> shuffled(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) shuffled[static_cast<std::size_t>(i)] = i;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  std::vector<int> work;
  zq::host::TheJournal().Enable(false);
  zq::bench::MeasureInterleaved(
      state, 1, 1.0, op,
      [&] {
        std::sort(work.begin(), work.end());
        benchmark::DoNotOptimize(work.data());
      },
      [&] { work = shuffled; });
  zq::host::TheJournal().Enable(true);
}

template <class Base>
struct Variables : Base {
  ZQ_Type* NewElement() override { return new ZQ_REALVARIABLE(true); }
};

ZQ_StrSetValue Names(int first, int last) {
  std::string literal;
  for (int i = first; i <= last; ++i) literal += "C" + std::to_string(i) + "\"";
  return ZQ_StrSetValue(literal.c_str());
}

void IntegerSetChange(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ZQ_INTEGERSET set;
  Variables<ZQ_BASE_I> array;
  array.SetDim(set);
  const ZQ_IntSetValue low(1, n), high(n / 2 + 1, n + n / 2);
  set.Initialise(low);  // the elements exist before the first change
  bool up = false;
  Measure(state, [&] { set.Initialise((up = !up) ? high : low); });
}

void TextSetChange(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ZQ_STRINGSET set;
  Variables<ZQ_BASE_S> array;
  array.SetDim(set);
  const ZQ_StrSetValue low = Names(1, n), high = Names(n / 2 + 1, n + n / 2);
  set.Initialise(low);
  bool up = false;
  Measure(state, [&] { set.Initialise((up = !up) ? high : low); });
}

void IntegerRangeLiteral(benchmark::State& state) {
  const std::string literal = "1\":" + std::to_string(state.range(0)) + "\"";
  Measure(state, [&] { benchmark::DoNotOptimize(ZQ_IntSetValue(literal.c_str()).SetSize()); });
}

void UnionAndDifference(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const ZQ_StrSetValue low = Names(1, n), high = Names(n / 2 + 1, n + n / 2);
  Measure(state, [&] {
    WJValue set = low;
    set += high;
    set -= low;
    benchmark::DoNotOptimize(set.SetSize());
  });
}

BENCHMARK(IntegerSetChange)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TextSetChange)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerRangeLiteral)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UnionAndDifference)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
