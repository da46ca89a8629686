// The external controller "rvqtel": n proportional-integral loops (see README.md).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "routines/host_access_client.h"
#include "routines/routine_io.h"

namespace {

using routines::Arguments;
using routines::Same;

// Argument positions.
enum { kTag, kLoops, kMeasured, kManipulated, kModes, kActions, kNotes, kPV, kSP, kTuning, kReset, kStep };
constexpr int kTuningPerLoop = 3;  // gain, integral time, bias

struct Loop {
  bool automatic, direct;
  double pv, sp, gain, integralTime, bias;
  double Error() const { return direct ? pv - sp : sp - pv; }
};

}  // namespace

ROUTINE_EXPORT void rvqtel(ROUTINE_FORM14) {
  *status = 1;
  // The C convention: offsets count from 0, text arrays come as tables of block addresses.
  Arguments in(inputCells, inputSizes, inputOffsets, routines::kCConvention),
      out(outputCells, outputSizes, outputOffsets, routines::kCConvention);
  // The extents of the nine array inputs, then the output's.
  auto extent = [&](int position) { return inputSizes[position - kLoops]; };
  const int n = outputSizes[0];
  if (n < 0 || extent(kModes) != n || extent(kActions) != n || extent(kPV) != n || extent(kSP) != n ||
      extent(kTuning) != kTuningPerLoop * n)
    return;
  auto* state = routines::HostControllerState();
  if (state == nullptr) return;
  const std::string tag = in.Text(kTag);
  if (tag.empty()) return;

  std::vector<Loop> loops(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const std::string mode = in.TextElement(kModes, k), action = in.TextElement(kActions, k);
    Loop& l = loops[static_cast<std::size_t>(k)];
    l.automatic = Same(mode, "Auto");
    l.direct = Same(action, "Direct");
    if ((!l.automatic && !Same(mode, "Manual")) || (!l.direct && !Same(action, "Reverse"))) return;
    l.pv = in.At(kPV)[k];
    l.sp = in.At(kSP)[k];
    l.gain = in.At(kTuning)[kTuningPerLoop * k];
    l.integralTime = in.At(kTuning)[kTuningPerLoop * k + 1];
    l.bias = in.At(kTuning)[kTuningPerLoop * k + 2];
    if (!(l.integralTime >= 0.0)) return;
  }

  // The integrals the host keeps for this controller; a controller the host does not know starts from 0.
  std::vector<double> integral(static_cast<std::size_t>(n), 0.0);
  const int held = state(tag.c_str(), integral.data(), n, 0);
  if (held == ZQHostMismatch || held == ZQHostInvalid) return;
  if (*kind == routines::kPre && in.Integer(kReset) != 0) std::fill(integral.begin(), integral.end(), 0.0);
  if (*kind == routines::kPost) {
    const double step = in.Real(kStep);
    if (!(step >= 0.0)) return;
    for (int k = 0; k < n; ++k) {
      const Loop& l = loops[static_cast<std::size_t>(k)];
      if (l.automatic && l.integralTime > 0.0)
        integral[static_cast<std::size_t>(k)] += l.Error() * step / l.integralTime;
    }
  }
  if (*kind == routines::kPre || *kind == routines::kPost) {
    if (state(tag.c_str(), integral.data(), n, 1) != ZQHostOk) return;
  }
  // A loop in manual leaves its output cell as it was given: the output keeps its value.
  for (int k = 0; k < n; ++k) {
    const Loop& l = loops[static_cast<std::size_t>(k)];
    if (l.automatic) out.At(0)[k] = l.bias + l.gain * (l.Error() + integral[static_cast<std::size_t>(k)]);
    if (!std::isfinite(out.At(0)[k])) return;
  }
  *status = 0;
}
