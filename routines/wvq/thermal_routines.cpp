// The thermal-property routines: one property of one phase of the ideal mixture at (T, P, x). Asked for
// derivatives (kind 4) they also write the derivative of the value by every input item, in the order of
// the items (T, P, then each fraction; further items get 0).
#include <cmath>
#include <vector>

#include "routines/derivative_store.h"
#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"
#include "routines/wvq/phase_state.h"

namespace {

using routines::Arguments;
using routines::Call14;
using wvq::Gradient;
using wvq::kCelsius;
using wvq::kGiga;
using wvq::Phase;
using wvq::PhaseState;
using wvq::Property;
using wvq::StateForm;
using wvq::StatePropertyRoutine;

// The property of the phase at the state. Enthalpies and Gibbs energies are handed over in GJ/kmol,
// entropies and heat capacities in kJ/kmol/K. The free-water phase is pure water, of no fraction input.
template <Property P, Phase Ph>
double ThermalOf(const PhaseState& s, Gradient* g) {
  constexpr double scale = P == Property::Enthalpy || P == Property::Gibbs ? kGiga : 1.0;
  const double water = 1.0;
  const bool pure = Ph == Phase::Water;
  const double value = wvq::PhaseProperty(P, Ph, s.tK, s.pBar, pure ? &water : s.x, pure ? 1 : s.n, g);
  if (pure) g->dx.clear();
  g->dT *= scale;
  g->dP *= scale;
  for (double& d : g->dx) d *= scale;
  return value * scale;
}

// The equilibrium mixture (no phase named): the phases of a T-P flash, weighted by the vapour fraction.
void EquilibriumMixture(const Call14& call, Property property) {
  *call.status = 1;
  Arguments in = call.In();
  const int n = in.NextSize();
  std::vector<double> z;
  if (n < 0 || !wvq::Normalise(in.At(2), n, &z)) return;
  wvq::Phases p;
  if (!wvq::FlashTP(in.Real(0) + kCelsius, in.Real(1), z, &p)) return;
  *call.Out().At(0) = property == Property::Enthalpy ? (p.beta * p.hv + (1 - p.beta) * p.hl) * kGiga
                                                     : p.beta * p.sv + (1 - p.beta) * p.sl;
  *call.status = 0;
}

}  // namespace

#define WVQ_THERMAL(Routine, P, Ph, Form) \
  ROUTINE_DEFINE14(Routine, StatePropertyRoutine, ThermalOf<Property::P, Phase::Ph>, StateForm::Form)
WVQ_THERMAL(WJ55IF_gpidlhx, Enthalpy, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvhx, Enthalpy, Vapour, Mixture)
WVQ_THERMAL(WJ55IF_gpidlhw, Enthalpy, Water, TP)
WVQ_THERMAL(WJ55IF_gpipenth, Enthalpy, Liquid, Polymer)
WVQ_THERMAL(WJ55IF_gpipenthv, Enthalpy, Vapour, Polymer)
WVQ_THERMAL(WJ55IF_gpisex, Enthalpy, Solid, Mixture)
WVQ_THERMAL(WJ55IF_gpisexci, Enthalpy, Solid, Mixture)
WVQ_THERMAL(WJ55IF_gpidlsx, Entropy, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvsx, Entropy, Vapour, Mixture)
WVQ_THERMAL(WJ55IF_gpidlsw, Entropy, Water, TP)
WVQ_THERMAL(WJ55IF_gpipent, Entropy, Liquid, Polymer)
WVQ_THERMAL(WJ55IF_gpissx, Entropy, Solid, Mixture)
WVQ_THERMAL(WJ55IF_gpidlgx, Gibbs, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvgx, Gibbs, Vapour, Mixture)
WVQ_THERMAL(WJ55IF_gpisgx, Gibbs, Solid, Mixture)
WVQ_THERMAL(WJ55IF_gpidlcp, Cp, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvcp, Cp, Vapour, Mixture)
WVQ_THERMAL(WJ55IF_gpipcp, Cp, Liquid, Polymer)
WVQ_THERMAL(WJ55IF_gpidlcv, Cv, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvcv, Cv, Vapour, Mixture)
#undef WVQ_THERMAL

ROUTINE_DEFINE14(WJ55IF_gpi2ex, EquilibriumMixture, Property::Enthalpy)
ROUTINE_DEFINE14(WJ55IF_gpi2sx, EquilibriumMixture, Property::Entropy)

// Ideal-gas molar Gibbs energy of every component at T and the reference pressure: inputs T, [X] (only
// its size is used), output [G] over the same components.
ROUTINE_EXPORT void WJ55IF_gpizgx_idlgas(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double tK = in.Real(0) + kCelsius;
  const int n = in.NextSize();
  if (!(tK > 0.0) || n < 0 || out.NextSize() != n) return;
  double* g = out.At(0);
  for (int k = 0; k < n; ++k) {
    const wvq::Component c = wvq::ComponentAt(k + 1);
    g[k] = (c.Hig(tK) - tK * c.Sig(tK, wvq::kP0)) * kGiga;
  }
  *status = 0;
}

// Mass enthalpy of a non-conventional solid, MJ/kg: cp (T - 25 C) with cp = sum of zm_k (0.9 + 0.1 k)
// kJ/kg/K (1 when the fractions add up to nothing). Inputs T, P, [ZM] and four attribute arrays of two
// dimensions each, read past. Derivatives, when asked for, one row over the input items: dH/dT first, 0
// elsewhere.
ROUTINE_EXPORT void XJV13_gpenth_mass_ncsolid(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const double t = in.Real(0);
  const int n = in.NextSize();
  if (!std::isfinite(t) || n < 0) return;
  const double* zm = in.At(2);
  double cp = 0.0, sum = 0.0;
  for (int k = 0; k < n; ++k) {
    cp += zm[k] * (0.9 + 0.1 * (k + 1));
    sum += zm[k];
  }
  if (!(sum > 0.0)) cp = 1.0;
  int items = 2 + n;
  for (int a = 0; a < 4; ++a) {
    const int first = in.NextSize();
    items += first * in.NextSize();
  }
  routines::Derivatives d(derivatives, *derivativeCount, derivativeRows, derivativeColumns, 1, items);
  if (!d.Expect(*kind, 1, items)) return;
  *out.At(0) = cp * (t - 25.0) * 1e-3;
  d.Set(0, 0, cp * 1e-3);
  *status = 0;
}
