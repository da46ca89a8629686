/*
 * Implements the shared benchmark helpers. Clock reads the calling thread's CPU time.
 * ReportExponent keeps every reported time in a process-wide map, so a smaller size must run
 * before a larger one to yield an exponent. MeasureWalks takes what the model's last walks left
 * with the host, resolves it once with Resolve and times Replay of those calls against the real
 * walk; Replay consumes the resolved entries in the same order Resolve made them. PeakBytes
 * measures in a forked child and reads the result back through a pipe.
 */
#include "bench/bench_support.h"

#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "host/framework/journal.h"

namespace zq::bench {

Clock::time_point Clock::now() noexcept {
  timespec t{};
  // Thread CPU time excludes time spent waiting for a core; for example, 2 s and 5 ns becomes
  // 2000000005 ticks.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return time_point(duration(static_cast<rep>(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Averages over every iteration since `start`, including work the loop does while its own timing
// is paused, because this clock ignores PauseTiming.
double SecondsPerIteration(const benchmark::State& state, Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();
}

void UseComponents(int n) {
  zq::host::TheJournal().Enable(false);
  std::vector<std::string> names;
  for (int i = 0; i < n; ++i) names.push_back("C" + std::to_string(i + 1));
  // Reset comes before SetComponents so the new list replaces the old one rather than adding to
  // it; n = 3 gives C1, C2, C3.
  zq::host::Flowsheet::Current().Reset();
  zq::host::Flowsheet::Current().SetComponents("Default", names);
}

void ReportExponent(benchmark::State& state, const std::string& name, double seconds, int variant) {
  static std::map<std::tuple<std::string, int, int>, double> all;
  const int n = static_cast<int>(state.range(0));
  all[{name, variant, n}] = seconds;
  std::pair<int, double> last{0, 0.0};
  // Walks sizes upward from 0 and stops at the first size not below n, so `last` ends on the next
  // smaller size. Example: 5 took 0.01 s and 20 takes 0.16 s, so log(16) / log(4) = 2.
  for (auto it = all.lower_bound({name, variant, 0}); it != all.end(); ++it) {
    const auto& [itName, itVariant, size] = it->first;
    if (itName != name || itVariant != variant || size >= n) break;
    last = {size, it->second};
  }
  // The smallest size has no predecessor and reports no exponent.
  if (last.first > 0)
    state.counters["exponent"] = std::log(seconds / last.second) / std::log(double(n) / last.first);
}

namespace {

// The terms of what a model left with the host, as the host receives them, resolved once before any
// timing: the bound times the host's calls, not the casts that recover a term from its record.
struct Resolved {
  std::vector<ZQ_VarParam*> nonZeros;  // per declared non-zero, in order; null where not a variable
  std::vector<ZQ_VarParam*> terms;     // per variable token of the explicit equations, in order
};

Resolved Resolve(const std::vector<zq::host::Declared>& declared,
                 const std::vector<zq::host::Emitted>& emitted) {
  Resolved out;
  for (const zq::host::Declared& d : declared)
    for (const ZQ_Containable* v : d.nonZeros)
      out.nonZeros.push_back(dynamic_cast<ZQ_VarParam*>(const_cast<ZQ_Containable*>(v)));
  for (const zq::host::Emitted& e : emitted) {
    // Same filter as Replay: only explicit equations are replayed, so the two term lists stay in
    // step.
    if (e.kind != zq::host::Emitted::Equation || e.procedure != nullptr) continue;
    for (const zq::host::Token& t : e.tokens)
      if (t.kind == zq::host::Token::Variable)
        out.terms.push_back(dynamic_cast<ZQ_VarParam*>(const_cast<ZQ_VarParamProp*>(t.variable)));
  }
  return out;
}

void Replay(ZQ_ModelType& model, const std::vector<zq::host::Declared>& declared,
            const std::vector<zq::host::Emitted>& emitted, const Resolved& resolved,
            zq::host::PatternBuffer& buffer) {
  auto& ext = dynamic_cast<ZQ_ModelExtensions&>(model);
  // The qualified call bypasses the model's override and runs only the host's base declaration
  // start.
  model.ZQ_ModelType::SetUpEquations();  // the host's own start of a declaration
  std::size_t at = 0;
  for (const zq::host::Declared& d : declared) {
    if (d.kind == zq::host::Declared::Conditional) {
      model.AddConditional();
      continue;
    }
    model.SetGroupLimits(d.group);
    for (std::size_t k = 0; k < d.nonZeros.size(); ++k)
      if (ZQ_VarParam* term = resolved.nonZeros[at++]) model.AddNonZero(*term);
  }
  ext.ResetExpressions();
  // Rows and columns are fetched afresh on each replay, so the pattern buffer starts over.
  int* rows = buffer.Rows();
  int* cols = buffer.Cols();
  int count = 0;
  at = 0;
  for (const zq::host::Emitted& e : emitted) {
    if (e.kind != zq::host::Emitted::Equation || e.procedure != nullptr) continue;
    model.AddEquation(e.name.c_str(), count, e.group);
    for (const zq::host::Token& t : e.tokens) {
      switch (t.kind) {
        case zq::host::Token::Op:
          // Tokens attach to index count - 1, with count as AddEquation leaves it.
          ext.AddOp(static_cast<EOp>(t.code), count - 1);
          break;
        case zq::host::Token::Number:
          ext.AddTerm(t.number, count - 1);
          break;
        case zq::host::Token::Integer:
          ext.AddTerm(t.integer, count - 1);
          break;
        case zq::host::Token::Variable:
          if (ZQ_VarParam* term = resolved.terms[at++]) ext.AddTerm(*term, rows, cols, count - 1);
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace

void MeasureWalks(benchmark::State& state, ZQ_ModelType& model, zq::host::PatternBuffer& buffer) {
  // Copied before timing, so the replay reads a fixed record while the timed walks run.
  const std::vector<zq::host::Declared> declared = model.Declarations();
  const std::vector<zq::host::Emitted> emitted = model.Emissions();
  const Resolved resolved = Resolve(declared, emitted);
  MeasureInterleaved(
      state, 1, 1.0,
      [&] {
        benchmark::DoNotOptimize(model.SetUpEquations());
        int* rows = buffer.Rows();
        int* cols = buffer.Cols();
        benchmark::DoNotOptimize(model.JacPattern(rows, cols, nullptr));
      },
      [&] { Replay(model, declared, emitted, resolved, buffer); });
  state.counters["equations"] = static_cast<double>(emitted.size());
}

double HeldBytes() {
  const struct mallinfo2 info = mallinfo2();
  // In glibc, uordblks counts allocated arena bytes and hblkhd counts blocks allocated by mmap.
  return static_cast<double>(info.uordblks + info.hblkhd);
}

namespace {

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); negative when it cannot be read.
double StatusBytes(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1.0;
  char line[256];
  double bytes = -1.0;
  const std::size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status) != nullptr)
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      bytes = 1024.0 * std::strtod(line + length + 1, nullptr);
      break;
    }
  std::fclose(status);
  return bytes;
}

}  // namespace

double PeakBytes(const std::function<void()>& work) {
  int channel[2];
  if (pipe(channel) != 0) return -1.0;
  const pid_t child = fork();
  if (child < 0) {
    close(channel[0]);
    close(channel[1]);
    return -1.0;
  }
  // Both the result and a failure travel back as one double through the pipe.
  if (child == 0) {
    // The child inherits this process's peak and its freed blocks: it hands those back and starts its own
    // peak from what it holds resident then.
    malloc_trim(0);
    double grown = -1.0;
    if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
      // On Linux, writing "5" to clear_refs resets VmHWM to the current resident size.
      const bool reset = std::fputs("5", clear) >= 0;
      if (std::fclose(clear) == 0 && reset) {
        const double before = StatusBytes("VmRSS");
        work();
        const double peak = StatusBytes("VmHWM");
        if (before >= 0 && peak >= 0) grown = peak - before;
      }
    }
    const bool sent = write(channel[1], &grown, sizeof grown) == static_cast<ssize_t>(sizeof grown);
    // _exit skips the exit handlers and buffers the child inherited from this process.
    _exit(sent ? 0 : 1);
  }
  // Closing the write end lets a child that dies before writing leave read at end of file instead
  // of blocking.
  close(channel[1]);
  double grown = -1.0;
  if (read(channel[0], &grown, sizeof grown) != static_cast<ssize_t>(sizeof grown)) grown = -1.0;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child that failed to send, or did not exit normally, yields -1.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? grown : -1.0;
}

}  // namespace zq::bench
