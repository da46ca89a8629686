// Phase-factor complementarity, powers, copies, noise, whole parts and the run-mode queries (see README.md).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "routines/derivative_store.h"
#include "routines/host_access_client.h"
#include "routines/routine_io.h"
#include "routines/tarvelo/splitmix64.h"

namespace {

using routines::Arguments;
using tarvelo::SplitMix64;

constexpr double kOneOverRoot2 = 0.70710678118654752;
constexpr double kTiny = 1e-35;  // the smallest base a power is taken of

}  // namespace

// 1 + f + s - sqrt(f^2 + s^2): 1 exactly where f = 0 <= s or s = 0 <= f.
ROUTINE_EXPORT void WJ55IF_spphasef(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double f = in.Real(0), s = in.Real(1), r = std::hypot(f, s);
  if (!std::isfinite(r)) return;
  // Grouped so that f + s - r cancels to 0 exactly where the pair is complementary.
  *out.At(0) = 1.0 + (f + s - r);
  routines::Derivatives d(derivatives, *rows, *columns);
  d.Set(0, 0, r > 0.0 ? 1.0 - f / r : 1.0 - kOneOverRoot2);
  d.Set(0, 1, r > 0.0 ? 1.0 - s / r : 1.0 - kOneOverRoot2);
  *status = 0;
}

// m^e with m = (c + sqrt(c^2 + eps^2)) / 2, a smooth max(c, 0) that stays above eps / 2 (at least 1e-35).
ROUTINE_EXPORT void XJV13_spPow(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double c = in.Real(0), e = in.Real(1), eps = std::fabs(in.Real(2));
  const double q = std::hypot(c, eps);
  double m = 0.5 * (c + q), dmdc = q > 0.0 ? 0.5 * (1.0 + c / q) : 0.0, dmde = q > 0.0 ? 0.5 * eps / q : 0.0;
  if (!(m > kTiny)) {
    m = kTiny;
    dmdc = dmde = 0.0;
  }
  const double value = std::pow(m, e);
  if (!std::isfinite(value)) return;
  *out.At(0) = value;
  routines::Derivatives d(derivatives, *derivativeCount, derivativeRows, derivativeColumns, 1, 3);
  d.Set(0, 0, e * value / m * dmdc);
  d.Set(0, 1, value * std::log(m));
  d.Set(0, 2, e * value / m * dmde);
  *status = 0;
}

ROUTINE_EXPORT void WJ55IF_spcopy1(ROUTINE_FORM14) {
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  *out.At(0) = in.Real(0);
  *status = 0;
}

// Pairs the cells by position: the first min(n, m) outlet cells take the inlet's, the others 0.
ROUTINE_EXPORT void WJ55IF_spcopyz(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize(), m = out.NextSize();
  if (n < 0 || m < 0) return;
  for (int k = 0; k < m; ++k) out.At(0)[k] = k < n ? in.At(0)[k] : 0.0;
  *status = 0;
}

namespace {

double Unit(std::uint64_t x) { return (static_cast<double>(x >> 11) + 0.5) * 0x1.0p-53; }  // in (0, 1)

// The library's noise stream: draw k at time t is made from the keys (seed ^ bits(t)) + 2k and + 2k + 1.
constexpr std::uint64_t kNoiseSeed = 0x5EEDF00Dull;
std::uint64_t g_draws = 0;
std::mutex g_noise;

}  // namespace

// A standard normal sample (Box-Muller).
ROUTINE_EXPORT void WJ55IF_spgauss(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double t = in.Real(0);
  if (!std::isfinite(t)) return;
  std::uint64_t bits;
  std::memcpy(&bits, &t, sizeof bits);
  std::uint64_t draw;
  {
    std::lock_guard<std::mutex> lock(g_noise);
    draw = g_draws++;
  }
  const std::uint64_t key = (kNoiseSeed ^ bits) + 2 * draw;
  const double u1 = Unit(SplitMix64(key)), u2 = Unit(SplitMix64(key + 1));
  *out.At(0) = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
  *status = 0;
}

// The greatest whole number not above the input.
ROUTINE_EXPORT void WJ55IF_spint(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double x = in.Real(0);
  if (!std::isfinite(x)) return;
  *out.At(0) = std::floor(x);
  *status = 0;
}

namespace {

void RunMode(const routines::Call14& call, int which) {
  *call.status = 1;
  auto* runMode = routines::HostRunMode();
  double value = 0.0;
  if (runMode == nullptr || runMode(which, &value) != ZQHostOk) return;
  *call.Out().At(0) = value;
  *call.status = 0;
}

}  // namespace

// The host's solution mode: 1 steady state, 2 dynamic, 3 initialisation.
ROUTINE_DEFINE14(WJ55IF_spsolmod, RunMode, 0)
// The host's property mode: 0 rigorous, 1 local properties.
ROUTINE_DEFINE14(WJ55IF_sprmod, RunMode, 1)
