// The phase-equilibrium routines of the ideal mixture: K values, fugacity and activity coefficients,
// polymer log ratios, vapour pressures and the polymer form of the equilibrium residual y = EFF K x. Asked
// for derivatives (kind 4) they write the derivative of every output element by every input item in
// argument order.
#include <cmath>
#include <cstring>
#include <string>

#include "routines/derivative_store.h"
#include "routines/routine_io.h"
#include "routines/wvq/equilibrium_residuals.h"
#include "routines/wvq/phase_equilibrium.h"
#include "routines/wvq/phase_state.h"

namespace {

using routines::Arguments;
using routines::Call14;
using wvq::Phase;
using wvq::PhaseState;
using wvq::StateForm;

// A coefficient of every component at the state, with d ln / dT; where it depends on P, d ln / dP = -1 / P.
struct Coefficient {
  double (*value)(int k, const PhaseState& s, double* dLnDT);
  bool falls;        // with P, as 1 / P
  bool secondArray;  // a second composition follows the state, which the coefficient does not depend on
};

double VapourLiquidK(int k, const PhaseState& s, double* dLnDT) {
  return wvq::RaoultK(k, s.tK, s.pBar, dLnDT);
}
double LiquidLiquidK(int k, const PhaseState& s, double* dLnDT) { return wvq::LiquidLiquidK(k, s.tK, dLnDT); }
template <Phase P>
double Fugacity(int k, const PhaseState& s, double* dLnDT) {
  return wvq::FugacityCoefficient(P, k, s.tK, s.pBar, dLnDT);
}

// K values: Raoult's Psat / P (vapour-liquid), or the distribution between two liquids; the second
// composition is [Y] or [X2]. Fugacity coefficients of a phase.
constexpr Coefficient kVapourLiquidK{VapourLiquidK, true, true}, kLiquidLiquidK{LiquidLiquidK, false, true};
template <Phase P>
constexpr Coefficient kFugacity{Fugacity<P>, P != Phase::Vapour, false};

// Inputs T, P, [X] (polymer forms: then ZMOMC, [SFLOWC], SMOMC), and the second composition where the
// coefficient has one; output one coefficient per component of [X].
void PerComponent(const Call14& call, const Coefficient& coefficient, StateForm form) {
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  PhaseState s;
  if (!s.Read(in, form) || (coefficient.secondArray && !s.ReadArray(in))) return;
  const int m = out.NextSize();
  if (m != s.n) return;
  routines::Derivatives d(call);
  if (!d.Expect(*call.kind, m, s.items)) return;
  for (int k = 0; k < m; ++k) {
    double slope = 0.0;
    const double value = coefficient.value(k + 1, s, &slope);
    if (!std::isfinite(value)) return;
    out.At(0)[k] = value;
    d.Set(k, 0, value * slope);
    if (coefficient.falls) d.Set(k, 1, -value / s.pBar);
  }
  *call.status = 0;
}

// The water K values of a free-water flash: K2W = Psat_w / P of the free-water liquid, and K1W of the
// organic liquid, which holds water only up to its solubility: K1W = K2W / solubility. Inputs T, P, [X1]
// (polymer forms: then ZMOMC, [SFLOWC], SMOMC), [Y]; outputs K1W, K2W.
void WaterKValues(const Call14& call, StateForm form) {
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  PhaseState s;
  if (!s.Read(in, form) || !s.ReadArray(in)) return;
  const double k2w = wvq::VapourPressure(wvq::Water(), s.tK, nullptr) / s.pBar;
  *out.At(0) = k2w / wvq::WaterSolubility(s.tK, nullptr);
  *out.At(1) = k2w;
  *call.status = 0;
}

// The distribution of water between a free-water liquid and a hydrocarbon liquid, KLW = x2w / x1w, the
// inverse of the water solubility. Inputs T, P, [X1] (polymer forms: then ZMOMC, [SFLOWC], SMOMC); output
// KLW.
void WaterDistribution(const Call14& call, StateForm form) {
  *call.status = 1;
  Arguments in = call.In();
  PhaseState s;
  if (!s.Read(in, form)) return;
  *call.Out().At(0) = wvq::LiquidWaterK(s.tK, nullptr);
  *call.status = 0;
}

// Activity coefficients of the ideal liquid: 1 for every component, in the symmetric and in the
// unsymmetric convention alike (an ideal solute is ideal at infinite dilution too). Inputs T, P, [X]
// (unsymmetric form: then [CLASS], a text per component naming its convention); output [GAMMA].
void ActivityCoefficients(const Call14& call, bool unsymmetric) {
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  PhaseState s;
  if (!s.Read(in, StateForm::Mixture)) return;
  if (unsymmetric && in.NextSize() < 0) return;
  const int m = out.NextSize();
  if (m != s.n) return;
  for (int k = 0; k < m; ++k) out.At(0)[k] = 1.0;
  *call.status = 0;
}

// The canonical spelling of a convention class ("SOLVENT", "SOLUTE"), or "" for a text that names none.
const char* Convention(const std::string& text) {
  if (routines::Same(text, "Solvent")) return "SOLVENT";
  if (routines::Same(text, "Solute")) return "SOLUTE";
  return "";
}

// Polymer log ratios of a phase: ln(SMOMC / ZMOMC), the number-average chain length in segments, and
// ln(sum of SFLOWC / SMOMC), which is 0 when the segment flows agree with the segment moment. The vapour
// carries no polymer of its own: its routine reports the same ratios of the description it is given.
// Inputs T, P, [X], ZMOMC, [SFLOWC], SMOMC; outputs the two logarithms.
void LogRatios(const Call14& call) {
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  PhaseState s;
  if (!s.Read(in, StateForm::Mixture)) return;
  const double zmom = in.Real(3), smom = in.Real(5);
  const int ns = in.NextSize();
  if (ns < 0) return;
  double flows = 0.0;
  for (int k = 0; k < ns; ++k) flows += in.At(4)[k];
  if (!(zmom > 0.0) || !(smom > 0.0) || !(flows > 0.0) || !std::isfinite(flows)) return;
  *out.At(0) = std::log(smom / zmom);
  *out.At(1) = std::log(flows / smom);
  *call.status = 0;
}

// Vapour pressure of a liquid at T (C) with fractions [X], bar: the Raoult bubble pressure sum of x_k Psat_k,
// the same with a free-water phase beside it (plus Psat of water), or that of the free water alone.
enum class Pressure { Mixture, WithWater, Water };
void VapourPressure(const Call14& call, Pressure which) {
  *call.status = 1;
  Arguments in = call.In();
  const double tK = in.Real(0) + wvq::kCelsius;
  const int n = in.NextSize();
  const double* x = in.At(1);
  if (!(tK > 0.0) || n < 0 || !wvq::AllFinite(x, n)) return;
  double p = which == Pressure::Mixture ? 0.0 : wvq::VapourPressure(wvq::Water(), tK, nullptr);
  for (int k = 0; which != Pressure::Water && k < n; ++k)
    p += x[k] * wvq::VapourPressure(wvq::ComponentAt(k + 1), tK, nullptr);
  if (!std::isfinite(p)) return;
  *call.Out().At(0) = p;
  *call.status = 0;
}

}  // namespace

// Vapour-liquid and liquid-liquid K values
ROUTINE_DEFINE14(WJ55IF_gpid0kx, PerComponent, kVapourLiquidK, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpipkvl, PerComponent, kVapourLiquidK, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpidkll, PerComponent, kLiquidLiquidK, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpipkll, PerComponent, kLiquidLiquidK, StateForm::Polymer)

// Water K values and the water distribution between two liquids
ROUTINE_DEFINE14(WJ55IF_gpikvw, WaterKValues, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpipkvw, WaterKValues, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpiklw, WaterDistribution, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpipklw, WaterDistribution, StateForm::Polymer)

// Fugacity coefficients
ROUTINE_DEFINE14(WJ55IF_gpidlfu, PerComponent, kFugacity<Phase::Liquid>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpidvfu, PerComponent, kFugacity<Phase::Vapour>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpipful, PerComponent, kFugacity<Phase::Liquid>, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpipfuv, PerComponent, kFugacity<Phase::Vapour>, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpisfu, PerComponent, kFugacity<Phase::Solid>, StateForm::Mixture)

// Activity coefficients
ROUTINE_DEFINE14(WJ55IF_gpilax, ActivityCoefficients, false)
ROUTINE_DEFINE14(WJ55IF_gpiluax, ActivityCoefficients, true)

// Initial values for an activity-coefficient calculation. Inputs [X], T, P, [GAMMA0], [CLASS]; output the
// ideal Gibbs energy of mixing over R T, sum of x_k ln x_k (positive fractions). The routine hands inputs
// back: every GAMMA0 becomes 1 (the ideal liquid's activity coefficient) and every CLASS its canonical
// spelling, or blanks for a text that names no convention.
ROUTINE_EXPORT void WJ55IF_gpiluaxini(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize(), ng = in.NextSize(), nc = in.NextSize();
  const double* x = in.At(0);
  if (n < 0 || ng < 0 || nc < 0 || !wvq::AllFinite(x, n)) return;
  double g = 0.0;
  for (int k = 0; k < n; ++k)
    if (x[k] > 0.0) g += x[k] * std::log(x[k]);
  for (int k = 0; k < ng; ++k) in.At(3)[k] = 1.0;
  char* classes = reinterpret_cast<char*>(in.At(4));
  for (int k = 0; k < nc; ++k) {
    char* block = classes + k * ZQ_TextBlockBytes;
    const char* canonical = Convention(routines::BlockText(block));
    std::memset(block, ' ', ZQ_TextBlockBytes);
    std::memcpy(block, canonical, std::strlen(canonical));
  }
  *out.At(0) = g;
  *status = 0;
}

// Polymer log ratios of the liquid and of the vapour
ROUTINE_DEFINE14(WJ55IF_gpiplrl, LogRatios)
ROUTINE_DEFINE14(WJ55IF_gpiplrv, LogRatios)

// Vapour pressures
ROUTINE_DEFINE14(WJ55IF_gpi0px, VapourPressure, Pressure::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpi3px, VapourPressure, Pressure::WithWater)
ROUTINE_DEFINE14(WJ55IF_gpiwpx, VapourPressure, Pressure::Water)

// Vapour pressure of every component at T (C), bar: output [PSAT].
ROUTINE_EXPORT void WJ55IF_gpizp0(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double tK = in.Real(0) + wvq::kCelsius;
  const int n = out.NextSize();
  if (!(tK > 0.0) || n < 0) return;
  for (int k = 0; k < n; ++k) {
    out.At(0)[k] = wvq::VapourPressure(wvq::ComponentAt(k + 1), tK, nullptr);
    if (!std::isfinite(out.At(0)[k])) return;
  }
  *status = 0;
}

// The residuals of y = EFF (1 + lock) K x of a phase carrying polymer: inputs [Y], [X], [EFF], the lock, T,
// P, ZMOMC, [SFLOWC], SMOMC (read past) and VALIDPHASES; output [RESID]. Values only.
ROUTINE_DEFINE14(WJ55IF_spykxp, wvq::EquilibriumResiduals,
                 {.lock = true, .murphree = false, .polymer = true, .validPhases = true})
