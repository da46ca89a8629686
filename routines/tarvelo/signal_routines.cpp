// Log-mean temperature difference and the signal-conditioning routines (see README.md).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "routines/derivative_store.h"
#include "routines/routine_io.h"
#include "routines/tarvelo/splitmix64.h"

namespace {

using routines::Arguments;
using routines::Same;

// (a - b) / ln(a / b) and its derivatives by a and b; near a = b its series, which has the same limit.
double LogMean(double a, double b, double* da, double* db) {
  const double u = (a - b) / (a + b), m = 0.5 * (a + b);
  if (std::fabs(u) < 1e-4) {
    const double dudA = 2.0 * b / ((a + b) * (a + b)), dudB = -2.0 * a / ((a + b) * (a + b));
    *da = 0.5 * (1.0 - u * u / 3.0) - m * 2.0 * u / 3.0 * dudA;
    *db = 0.5 * (1.0 - u * u / 3.0) - m * 2.0 * u / 3.0 * dudB;
    return m * (1.0 - u * u / 3.0);
  }
  const double l = std::log(a / b);
  *da = (l - (a - b) / a) / (l * l);
  *db = (-l + (a - b) / b) / (l * l);
  return (a - b) / l;
}

}  // namespace

// Inputs: hot inlet, hot outlet, cold inlet, cold outlet temperatures, then "Countercurrent" (also a blank
// text) or "Cocurrent".
ROUTINE_EXPORT void WJ55IF_splmtd(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double hotIn = in.Real(0), hotOut = in.Real(1), coldIn = in.Real(2), coldOut = in.Real(3);
  const std::string direction = in.Text(4);
  const bool counter = direction.empty() || Same(direction, "Countercurrent");
  if (!counter && !Same(direction, "Cocurrent")) return;
  // The differences at the two ends of the exchanger.
  const double a = counter ? hotIn - coldOut : hotIn - coldIn,
               b = counter ? hotOut - coldIn : hotOut - coldOut;
  if (!(a > 0.0) || !(b > 0.0) || !std::isfinite(a + b)) return;
  double da, db;
  *out.At(0) = LogMean(a, b, &da, &db);
  routines::Derivatives d(derivatives, *rows, *columns);
  d.Set(0, 0, da);
  d.Set(0, 1, db);
  d.Set(0, 2, counter ? -db : -da);
  d.Set(0, 3, counter ? -da : -db);
  d.Set(0, 4, 0.0);
  *status = 0;
}

// Inputs: signal u, centre c, half-width w >= 0, gain g, bias b: b + g * (u - c -+ w) outside the band.
ROUTINE_EXPORT void WJ55IF_spdband(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double e = in.Real(0) - in.Real(1), w = in.Real(2), g = in.Real(3), b = in.Real(4);
  if (!(w >= 0.0)) return;
  const double outside = e > w ? e - w : (e < -w ? e + w : 0.0);
  *out.At(0) = b + g * outside;
  *status = 0;
}

// Inputs: signal u, lower and upper limit: u held within them.
ROUTINE_EXPORT void WJ55IF_splim(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double u = in.Real(0), lo = in.Real(1), hi = in.Real(2);
  if (!(lo <= hi) || !std::isfinite(u)) return;
  *out.At(0) = std::clamp(u, lo, hi);
  routines::Derivatives d(derivatives, *rows, *columns);
  d.Set(0, 0, u > lo && u < hi ? 1.0 : 0.0);
  d.Set(0, 1, u <= lo ? 1.0 : 0.0);
  d.Set(0, 2, u >= hi && u > lo ? 1.0 : 0.0);
  *status = 0;
}

// A manual station. Inputs: mode "Auto" or "Manual", action "Reverse" or "Direct", process value, set
// point, gain, bias, output limits (low, high), manual output, measurement range (low, high), tag. Outputs:
// the output, the error in percent of the range (set point - process value, negated when direct acting),
// and 1 in automatic, 0 in manual.
ROUTINE_EXPORT void WJ55IF_spmanw(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const std::string mode = in.Text(0), action = in.Text(1);
  const bool automatic = Same(mode, "Auto");
  const bool direct = Same(action, "Direct");
  if ((!automatic && !Same(mode, "Manual")) || (!direct && !Same(action, "Reverse"))) return;
  const double pv = in.Real(2), sp = in.Real(3), gain = in.Real(4), bias = in.Real(5);
  const double opLow = in.Real(6), opHigh = in.Real(7), manual = in.Real(8), pvLow = in.Real(9),
               pvHigh = in.Real(10);
  if (!(pvHigh > pvLow) || !(opLow <= opHigh)) return;
  const double error = (direct ? pv - sp : sp - pv) / (pvHigh - pvLow) * 100.0;
  const double op = std::clamp(automatic ? bias + gain * error : manual, opLow, opHigh);
  if (!std::isfinite(op) || !std::isfinite(error)) return;
  out.At(0)[0] = op;
  out.At(0)[1] = error;
  out.At(0)[2] = automatic ? 1.0 : 0.0;
  *status = 0;
}

// A pseudo-random binary signal. Inputs: tag, time t, amplitude a, bias b, switching interval dt > 0, seed
// s: b + a or b - a by one bit of the hash of (s, floor(t / dt)), so the signal holds within an interval.
ROUTINE_EXPORT void WJ55IF_spprbs(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double t = in.Real(1), a = in.Real(2), b = in.Real(3), dt = in.Real(4), seed = in.Real(5);
  if (!(dt > 0.0) || !std::isfinite(t / dt) || std::fabs(t / dt) > 9e15 || !std::isfinite(seed)) return;
  const auto interval = static_cast<std::int64_t>(std::floor(t / dt));
  std::uint64_t seedBits;
  std::memcpy(&seedBits, &seed, sizeof seedBits);
  const bool high =
      (tarvelo::SplitMix64(seedBits ^ tarvelo::SplitMix64(static_cast<std::uint64_t>(interval))) & 1u) != 0;
  *out.At(0) = high ? b + a : b - a;
  *status = 0;
}
