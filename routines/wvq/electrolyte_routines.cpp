// The electrolyte routines of the ideal mixture (see README.md): equilibrium residuals and equilibrium
// constants of a reaction from its coefficients, the pH, and the true species of an apparent composition.
// Values only: the procedures that call them difference their Jacobians.
#include <cmath>
#include <vector>

#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"
#include "routines/wvq/phase_state.h"

namespace {

using routines::Arguments;
using wvq::kCelsius;

// Temperature in K of a cell in C; false for a value at or below absolute zero or not finite.
bool Kelvin(double celsius, double* tK) {
  *tK = celsius + kCelsius;
  return std::isfinite(*tK) && *tK > 0.0;
}

// ln K of the reaction with coefficients nu over components 1 .. n: -sum nu_k mu_k / (R T), every species
// in the standard state of its pure liquid, mu_k = HL_k(T) - T SL_k(T).
double LnK(double tK, const double* nu, int n) {
  double g = 0.0;
  for (int k = 0; k < n; ++k) {
    if (nu[k] == 0.0) continue;
    const wvq::Component c = wvq::ComponentAt(k + 1);
    g += nu[k] * (c.HL(tK) - tK * c.SL(tK));
  }
  return -g / (wvq::kR * tK);
}

// A salt: the precipitated solid, which takes part in its reaction with activity 1.
bool IsSalt(const Arguments& in, int types, int count, int k) {
  return k < count && routines::Same(in.TextElement(types, k), "Salt");
}

// Inputs T, P, [X], [CTYPE] (texts, over the chemistry's list), [STOIC], then the salt phase's slack where
// `salt`; output ln Q - ln K (+ the slack), Q = prod x_k^nu_k over the species that are not salts.
void EquilibriumResidual(const routines::Call14& call, bool salt) {
  *call.status = 1;
  Arguments in = call.In();
  const int n = in.NextSize(), types = in.NextSize(), m = in.NextSize();
  double tK;
  const double* x = in.At(2);
  const double* nu = in.At(4);
  if (n < 0 || types < 0 || m != n || !Kelvin(in.Real(0), &tK) || !wvq::AllFinite(x, n) ||
      !wvq::AllFinite(nu, n))
    return;
  double residual = -LnK(tK, nu, n);
  for (int k = 0; k < n; ++k) {
    if (nu[k] == 0.0 || IsSalt(in, 3, types, k)) continue;
    if (!(x[k] > 0.0)) return;
    residual += nu[k] * std::log(x[k]);
  }
  if (salt) residual += in.Real(5);
  if (!std::isfinite(residual)) return;
  *call.Out().At(0) = residual;
  *call.status = 0;
}

// The equilibrium constant: inputs T (and P, and the start value of ln K where given) then [STOIC]; output
// K, on the mole-fraction scale at P, K (P / P0)^-sum nu, where P is given. The initialising form hands
// ln of its result back into the start value.
enum class Constant { AtT, AtTP, Initial };

void EquilibriumConstant(const routines::Call14& call, Constant form) {
  *call.status = 1;
  Arguments in = call.In();
  const int first = form == Constant::AtT ? 1 : (form == Constant::AtTP ? 2 : 3);
  const int n = in.NextSize();
  double tK;
  const double* nu = in.At(first);
  if (n < 0 || !Kelvin(in.Real(0), &tK) || !wvq::AllFinite(nu, n)) return;
  double lnK = LnK(tK, nu, n);
  if (form != Constant::AtT) {
    const double p = in.Real(1);
    if (!(p > 0.0) || !std::isfinite(p)) return;
    double change = 0.0;
    for (int k = 0; k < n; ++k) change += nu[k];
    lnK -= change * std::log(p / wvq::kP0);
  }
  const double k = std::exp(lnK);
  if (!std::isfinite(k)) return;
  *call.Out().At(0) = k;
  if (form == Constant::Initial) *in.At(2) = lnK;
  *call.status = 0;
}

// Molality of neutral water's own hydrogen ions, mol/kg.
constexpr double kNeutralMolality = 1e-7;

// Inputs T, P, [Z]; output the pH, -log10 of the hydrogen-ion molality: the first component is the
// hydrogen ion, the others the solvent (of water's molar mass), m = 1e-7 + z_1 / (0.018015 sum z_k, k > 1).
void Ph(const routines::Call14& call) {
  *call.status = 1;
  Arguments in = call.In();
  const int n = in.NextSize();
  double tK;
  const double* z = in.At(2);
  if (n < 0 || !Kelvin(in.Real(0), &tK) || !wvq::AllFinite(z, n)) return;
  double molality = kNeutralMolality;
  if (n > 0) {
    double solvent = 0.0;
    for (int k = 1; k < n; ++k) solvent += z[k];
    if (!(solvent > 0.0)) return;
    molality += z[0] / (1e-3 * 18.015 * solvent);
  }
  if (!(molality > 0.0)) return;
  *call.Out().At(0) = -std::log10(molality);
  *call.status = 0;
}

// Outputs of a true-species routine, in order: the vapour, liquid and solid compositions (or the overall
// one), then the vapour and solid fractions and the true-to-apparent ratio, where present.
enum Output { kY, kX, kS, kZ, kVF, kSF, kRatio };

// Inputs T, P, [Z]. The ideal mixture dissociates nothing: its true species are the apparent components,
// which a T-P flash of the normalised Z splits into vapour and liquid; no salt precipitates, and the ratio
// of true to apparent moles is 1. Every array output has as many elements as Z.
void TrueSpecies(const routines::Call14& call, std::vector<Output> outputs) {
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  const int n = in.NextSize();
  double tK;
  const double p = in.Real(1);
  std::vector<double> z;
  if (n < 0 || !Kelvin(in.Real(0), &tK) || !wvq::Normalise(in.At(2), n, &z)) return;
  wvq::Phases phases;  // nothing to split without components
  if (n > 0 && !wvq::FlashTP(tK, p, z, &phases)) return;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const Output o = outputs[i];
    double* cell = out.At(static_cast<int>(i));
    if (o == kY || o == kX || o == kS || o == kZ) {
      if (out.NextSize() != n) return;
      const std::vector<double> zero(static_cast<std::size_t>(n), 0.0);
      const std::vector<double>& v = o == kY ? phases.y : o == kX ? phases.x : o == kZ ? z : zero;
      for (int k = 0; k < n; ++k) cell[k] = v[static_cast<std::size_t>(k)];
    } else {
      *cell = o == kVF ? phases.beta : (o == kSF ? 0.0 : 1.0);
    }
  }
  *call.status = 0;
}

}  // namespace

// Equilibrium residuals of a reaction
ROUTINE_DEFINE14(WJ55IF_wvqEqResid, EquilibriumResidual, false)
ROUTINE_DEFINE14(WJ55IF_wvqSaltResid, EquilibriumResidual, true)

// Equilibrium constants
ROUTINE_DEFINE14(WJ55IF_gpikeq_elec, EquilibriumConstant, Constant::AtT)
ROUTINE_DEFINE14(WJ55IF_gpikrxn_elec, EquilibriumConstant, Constant::AtTP)
ROUTINE_DEFINE14(WJ55IF_gpikrxn_init, EquilibriumConstant, Constant::Initial)

// pH
ROUTINE_DEFINE14(WJ55IF_gpiph, Ph)

// True species
ROUTINE_DEFINE14(WJ55IF_gpitrvls, TrueSpecies, {kY, kX, kS, kVF, kSF, kRatio})
ROUTINE_DEFINE14(WJ55IF_gpitr2, TrueSpecies, {kY, kX, kS, kVF, kSF})
ROUTINE_DEFINE14(WJ55IF_gpitru, TrueSpecies, {kZ, kVF, kRatio})
