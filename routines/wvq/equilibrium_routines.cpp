// The phase-equilibrium routines of the ideal mixture: K values, fugacity and activity coefficients,
// polymer log ratios, vapour pressures and the polymer form of the equilibrium residual y = EFF K x. Asked
// for derivatives (kind 4) they write the derivative of every output element by every input item in
// argument order.
#include <cmath>
#include <cstring>
#include <string>

#include "routines/routine_io.h"
#include "routines/wvq/arguments.h"
#include "routines/wvq/derivative_rows.h"
#include "routines/wvq/equilibrium_residuals.h"
#include "routines/wvq/phase_equilibrium.h"
#include "routines/wvq/phase_state.h"

namespace {

using wvq::Phase;
using wvq::PhaseState;
using wvq::StateForm;

// An array input after the state: its size and its first value; false when it is not one of finite values.
bool ReadArray(wvq::Arguments& in, PhaseState& s, int* n, const double** values) {
  *n = in.NextSize();
  *values = in.At(s.next++);
  if (*n < 0 || !wvq::AllFinite(*values, *n)) return false;
  s.items += *n;
  return true;
}

// K values of every component at the state: Raoult's Psat / P (vapour-liquid), or the distribution
// between two liquids. Inputs T, P, [X] (polymer forms: then ZMOMC, [SFLOWC], SMOMC) and a second
// composition [Y] or [X2], neither of which the ideal K values depend on; output [K].
enum class KKind { VapourLiquid, LiquidLiquid };
void KValues(KKind which, StateForm form, double* inputCells, int* inputSizes, double* outputCells,
             int* outputSizes, int* inputOffsets, int* outputOffsets, int* status, double* derivatives,
             int* rows, int* columns, int* kind) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  int n2 = 0;
  const double* second = nullptr;
  if (!s.Read(in, form) || !ReadArray(in, s, &n2, &second)) return;
  const int m = out.NextSize();
  if (m != s.n) return;
  wvq::DerivativeRows d(kind, derivatives, rows, columns, m, s.items);
  if (!d.Fits()) return;
  for (int k = 0; k < m; ++k) {
    double slope = 0.0;
    const double value = which == KKind::VapourLiquid ? wvq::RaoultK(k + 1, s.tK, s.pBar, &slope)
                                                      : wvq::LiquidLiquidK(k + 1, s.tK, &slope);
    if (!std::isfinite(value)) return;
    out.At(0)[k] = value;
    d.Set(k, 0, value * slope);
    if (which == KKind::VapourLiquid) d.Set(k, 1, -value / s.pBar);
  }
  *status = 0;
}

// The water K values of a free-water flash: K2W = Psat_w / P of the free-water liquid, and K1W of the
// organic liquid, which holds water only up to its solubility: K1W = K2W / solubility. Inputs T, P, [X1]
// (polymer forms: then ZMOMC, [SFLOWC], SMOMC), [Y]; outputs K1W, K2W.
void WaterKValues(StateForm form, double* inputCells, int* inputSizes, double* outputCells, int* outputSizes,
                  int* inputOffsets, int* outputOffsets, int* status) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  int ny = 0;
  const double* y = nullptr;
  if (!s.Read(in, form) || !ReadArray(in, s, &ny, &y)) return;
  const double k2w = wvq::VapourPressure(wvq::Water(), s.tK, nullptr) / s.pBar;
  *out.At(0) = k2w / wvq::WaterSolubility(s.tK, nullptr);
  *out.At(1) = k2w;
  *status = 0;
}

// The distribution of water between a free-water liquid and a hydrocarbon liquid, KLW = x2w / x1w, the
// inverse of the water solubility. Inputs T, P, [X1] (polymer forms: then ZMOMC, [SFLOWC], SMOMC); output
// KLW.
void WaterDistribution(StateForm form, double* inputCells, int* inputSizes, double* outputCells,
                       int* outputSizes, int* inputOffsets, int* outputOffsets, int* status) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  if (!s.Read(in, form)) return;
  *out.At(0) = 1.0 / wvq::WaterSolubility(s.tK, nullptr);
  *status = 0;
}

// Fugacity coefficients of every component of a phase. Inputs T, P, [X] (polymer forms: then ZMOMC,
// [SFLOWC], SMOMC); output [PHI], one per component.
void Fugacities(Phase phase, StateForm form, double* inputCells, int* inputSizes, double* outputCells,
                int* outputSizes, int* inputOffsets, int* outputOffsets, int* status, double* derivatives,
                int* rows, int* columns, int* kind) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  if (!s.Read(in, form)) return;
  const int m = out.NextSize();
  if (m != s.n) return;
  wvq::DerivativeRows d(kind, derivatives, rows, columns, m, s.items);
  if (!d.Fits()) return;
  for (int k = 0; k < m; ++k) {
    double slope = 0.0;
    const double phi = wvq::FugacityCoefficient(phase, k + 1, s.tK, s.pBar, &slope);
    if (!std::isfinite(phi)) return;
    out.At(0)[k] = phi;
    d.Set(k, 0, phi * slope);
    if (phase != Phase::Vapour) d.Set(k, 1, -phi / s.pBar);
  }
  *status = 0;
}

// Activity coefficients of the ideal liquid: 1 for every component, in the symmetric and in the
// unsymmetric convention alike (an ideal solute is ideal at infinite dilution too). Inputs T, P, [X]
// (unsymmetric form: then [CLASS], a text per component naming its convention); output [GAMMA].
void ActivityCoefficients(bool unsymmetric, double* inputCells, int* inputSizes, double* outputCells,
                          int* outputSizes, int* inputOffsets, int* outputOffsets, int* status) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  if (!s.Read(in, StateForm::Mixture)) return;
  if (unsymmetric && in.NextSize() < 0) return;
  const int m = out.NextSize();
  if (m != s.n) return;
  for (int k = 0; k < m; ++k) out.At(0)[k] = 1.0;
  *status = 0;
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
void LogRatios(double* inputCells, int* inputSizes, double* outputCells, int* outputSizes, int* inputOffsets,
               int* outputOffsets, int* status) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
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
  *status = 0;
}

// Vapour pressure of a liquid at T (C) with fractions [X], bar: the Raoult bubble pressure sum of x_k Psat_k,
// the same with a free-water phase beside it (plus Psat of water), or that of the free water alone.
enum class Pressure { Mixture, WithWater, Water };
void VapourPressure(Pressure which, double* inputCells, int* inputSizes, double* outputCells,
                    int* outputSizes, int* inputOffsets, int* outputOffsets, int* status) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double tK = in.Real(0) + wvq::kCelsius;
  const int n = in.NextSize();
  const double* x = in.At(1);
  if (!(tK > 0.0) || n < 0 || !wvq::AllFinite(x, n)) return;
  double p = which == Pressure::Mixture ? 0.0 : wvq::VapourPressure(wvq::Water(), tK, nullptr);
  for (int k = 0; which != Pressure::Water && k < n; ++k)
    p += x[k] * wvq::VapourPressure(wvq::ComponentAt(k + 1), tK, nullptr);
  if (!std::isfinite(p)) return;
  *out.At(0) = p;
  *status = 0;
}

}  // namespace

// Vapour-liquid and liquid-liquid K values
#define WVQ_K(Routine, Which, Form)                                                                        \
  WVQ_EXPORT void Routine(WVQ_FORM14) {                                                                    \
    KValues(KKind::Which, StateForm::Form, inputCells, inputSizes, outputCells, outputSizes, inputOffsets, \
            outputOffsets, status, derivatives, rows, columns, kind);                                      \
  }
WVQ_K(WJ55IF_gpid0kx, VapourLiquid, Mixture)
WVQ_K(WJ55IF_gpipkvl, VapourLiquid, Polymer)
WVQ_K(WJ55IF_gpidkll, LiquidLiquid, Mixture)
WVQ_K(WJ55IF_gpipkll, LiquidLiquid, Polymer)
#undef WVQ_K

// Water K values and the water distribution between two liquids
WVQ_EXPORT void WJ55IF_gpikvw(WVQ_FORM14) {
  WaterKValues(StateForm::Mixture, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
               outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpipkvw(WVQ_FORM14) {
  WaterKValues(StateForm::Polymer, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
               outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpiklw(WVQ_FORM14) {
  WaterDistribution(StateForm::Mixture, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
                    outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpipklw(WVQ_FORM14) {
  WaterDistribution(StateForm::Polymer, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
                    outputOffsets, status);
}

// Fugacity coefficients
#define WVQ_FUGACITY(Routine, P, Form)                                                                    \
  WVQ_EXPORT void Routine(WVQ_FORM14) {                                                                   \
    Fugacities(Phase::P, StateForm::Form, inputCells, inputSizes, outputCells, outputSizes, inputOffsets, \
               outputOffsets, status, derivatives, rows, columns, kind);                                  \
  }
WVQ_FUGACITY(WJ55IF_gpidlfu, Liquid, Mixture)
WVQ_FUGACITY(WJ55IF_gpidvfu, Vapour, Mixture)
WVQ_FUGACITY(WJ55IF_gpipful, Liquid, Polymer)
WVQ_FUGACITY(WJ55IF_gpipfuv, Vapour, Polymer)
WVQ_FUGACITY(WJ55IF_gpisfu, Solid, Mixture)
#undef WVQ_FUGACITY

// Activity coefficients
WVQ_EXPORT void WJ55IF_gpilax(WVQ_FORM14) {
  ActivityCoefficients(false, inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets,
                       status);
}
WVQ_EXPORT void WJ55IF_gpiluax(WVQ_FORM14) {
  ActivityCoefficients(true, inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets,
                       status);
}

// Initial values for an activity-coefficient calculation. Inputs [X], T, P, [GAMMA0], [CLASS]; output the
// ideal Gibbs energy of mixing over R T, sum of x_k ln x_k (positive fractions). The routine hands inputs
// back: every GAMMA0 becomes 1 (the ideal liquid's activity coefficient) and every CLASS its canonical
// spelling, or blanks for a text that names no convention.
WVQ_EXPORT void WJ55IF_gpiluaxini(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize(), ng = in.NextSize(), nc = in.NextSize();
  const double* x = in.At(0);
  if (n < 0 || ng < 0 || nc < 0 || !wvq::AllFinite(x, n)) return;
  double g = 0.0;
  for (int k = 0; k < n; ++k)
    if (x[k] > 0.0) g += x[k] * std::log(x[k]);
  for (int k = 0; k < ng; ++k) in.At(3)[k] = 1.0;
  char* classes = reinterpret_cast<char*>(in.At(4));
  for (int k = 0; k < nc; ++k) {
    char* block = classes + k * routines::kTextBlock;
    const char* canonical = Convention(routines::BlockText(block));
    std::memset(block, ' ', routines::kTextBlock);
    std::memcpy(block, canonical, std::strlen(canonical));
  }
  *out.At(0) = g;
  *status = 0;
}

// Polymer log ratios
WVQ_EXPORT void WJ55IF_gpiplrl(WVQ_FORM14) {
  LogRatios(inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpiplrv(WVQ_FORM14) {
  LogRatios(inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets, status);
}

// Vapour pressures
WVQ_EXPORT void WJ55IF_gpi0px(WVQ_FORM14) {
  VapourPressure(Pressure::Mixture, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
                 outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpi3px(WVQ_FORM14) {
  VapourPressure(Pressure::WithWater, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
                 outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpiwpx(WVQ_FORM14) {
  VapourPressure(Pressure::Water, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
                 outputOffsets, status);
}
// Vapour pressure of every component at T (C), bar: output [PSAT].
WVQ_EXPORT void WJ55IF_gpizp0(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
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
WVQ_EXPORT void WJ55IF_spykxp(WVQ_FORM14) {
  wvq::EquilibriumResiduals({.lock = true, .murphree = false, .polymer = true, .validPhases = true},
                            inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets,
                            status, routineInt, routineReals, routineRealCount, derivatives, rows, columns,
                            kind);
}
