// The thermal-property routines: one property of one phase of the ideal mixture at (T, P, x). Asked for
// derivatives (kind 4) they also write the derivative of the value by every input item, in the order of
// the items (T, P, then each fraction; further items get 0).
#include <cmath>
#include <vector>

#include "routines/wvq/arguments.h"
#include "routines/wvq/ideal_mixture.h"

namespace {

using wvq::kCelsius;
using wvq::kGiga;
using wvq::Phase;
using wvq::Property;

constexpr int kDerivatives = 4;

// What the inputs are: T, P and [X] (with the polymer attributes after them, read past), or T and P alone
// for the free-water phase.
enum class Inputs { Mixture, Polymer, WaterOnly };

// Enthalpies and Gibbs energies are handed over in GJ/kmol, entropies and heat capacities in kJ/kmol/K.
double Scale(Property p) { return p == Property::Enthalpy || p == Property::Gibbs ? kGiga : 1.0; }

void Thermal(Property property, Phase phase, Inputs inputs, double* inputCells, int* inputSizes,
             double* outputCells, int* outputSizes, int* inputOffsets, int* outputOffsets, int* status,
             double* derivatives, int* rows, int* columns, int* kind) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets);
  wvq::Arguments out(outputCells, outputSizes, outputOffsets);
  const double tK = in.Real(0) + kCelsius, pBar = in.Real(1);
  if (!(tK > 0.0) || !(pBar > 0.0)) return;
  std::vector<double> water{1.0};
  const int n = inputs == Inputs::WaterOnly ? 1 : in.NextSize();
  const double* x = inputs == Inputs::WaterOnly ? water.data() : in.At(2);
  if (n < 0) return;
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(x[k])) return;
  wvq::Gradient g;
  const double value = wvq::PhaseProperty(property, phase, tK, pBar, x, n, &g);
  if (!std::isfinite(value)) return;
  *out.At(0) = value * Scale(property);
  if (*kind == kDerivatives && derivatives != nullptr && *rows == 1) {
    const int items = inputs == Inputs::WaterOnly ? 2 : 2 + n;
    if (*columns < items) return;
    for (int c = 0; c < *columns; ++c) derivatives[c] = 0.0;
    derivatives[0] = g.dT * Scale(property);
    derivatives[1] = g.dP * Scale(property);
    for (int k = 0; inputs != Inputs::WaterOnly && k < n; ++k)
      derivatives[2 + k] = g.dx[static_cast<std::size_t>(k)] * Scale(property);
  }
  *status = 0;
}

// The equilibrium mixture (no phase named): the phases of a T-P flash, weighted by the vapour fraction.
void Equilibrium(Property property, double* inputCells, int* inputSizes, double* outputCells,
                 int* outputSizes, int* inputOffsets, int* outputOffsets, int* status) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets);
  wvq::Arguments out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize();
  std::vector<double> z;
  if (n < 0 || !wvq::Normalise(in.At(2), n, &z)) return;
  wvq::Phases p;
  if (!wvq::FlashTP(in.Real(0) + kCelsius, in.Real(1), z, &p)) return;
  *out.At(0) = property == Property::Enthalpy ? (p.beta * p.hv + (1 - p.beta) * p.hl) * kGiga
                                              : p.beta * p.sv + (1 - p.beta) * p.sl;
  *status = 0;
}

}  // namespace

#define WVQ_THERMAL(Routine, P, Ph, In)                                                           \
  WVQ_EXPORT void Routine(WVQ_FORM14) {                                                           \
    Thermal(Property::P, Phase::Ph, Inputs::In, inputCells, inputSizes, outputCells, outputSizes, \
            inputOffsets, outputOffsets, status, derivatives, rows, columns, kind);               \
  }
WVQ_THERMAL(WJ55IF_gpidlhx, Enthalpy, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvhx, Enthalpy, Vapour, Mixture)
WVQ_THERMAL(WJ55IF_gpidlhw, Enthalpy, Water, WaterOnly)
WVQ_THERMAL(WJ55IF_gpipenth, Enthalpy, Liquid, Polymer)
WVQ_THERMAL(WJ55IF_gpipenthv, Enthalpy, Vapour, Polymer)
WVQ_THERMAL(WJ55IF_gpisex, Enthalpy, Solid, Mixture)
WVQ_THERMAL(WJ55IF_gpisexci, Enthalpy, Solid, Mixture)
WVQ_THERMAL(WJ55IF_gpidlsx, Entropy, Liquid, Mixture)
WVQ_THERMAL(WJ55IF_gpidvsx, Entropy, Vapour, Mixture)
WVQ_THERMAL(WJ55IF_gpidlsw, Entropy, Water, WaterOnly)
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

WVQ_EXPORT void WJ55IF_gpi2ex(WVQ_FORM14) {
  Equilibrium(Property::Enthalpy, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
              outputOffsets, status);
}
WVQ_EXPORT void WJ55IF_gpi2sx(WVQ_FORM14) {
  Equilibrium(Property::Entropy, inputCells, inputSizes, outputCells, outputSizes, inputOffsets,
              outputOffsets, status);
}

// Ideal-gas molar Gibbs energy of every component at T and the reference pressure: inputs T, [X] (only
// its size is used), output [G] over the same components.
WVQ_EXPORT void WJ55IF_gpizgx_idlgas(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets);
  wvq::Arguments out(outputCells, outputSizes, outputOffsets);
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
// dimensions each, read past. Derivatives, when asked for, by the row and column of each entry: dH/dT in
// column 1, 0 elsewhere.
WVQ_EXPORT void XJV13_gpenth_mass_ncsolid(WVQ_FORM16) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets);
  wvq::Arguments out(outputCells, outputSizes, outputOffsets);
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
  *out.At(0) = cp * (t - 25.0) * 1e-3;
  if (*kind == kDerivatives && derivatives != nullptr && derivativeColumns != nullptr)
    for (int k = 0; k < *derivativeCount; ++k) derivatives[k] = derivativeColumns[k] == 1 ? cp * 1e-3 : 0.0;
  *status = 0;
}
