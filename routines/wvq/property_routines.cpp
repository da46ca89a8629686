// The volumetric, molar-mass and transport routines: one property of one phase of the ideal mixture at
// (T, P, x), or one value per component or pair. Asked for derivatives (kind 4) they write the derivative
// of every output element by every input item in argument order (T, P, then each fraction; items the
// property does not depend on, such as a polymer description, get 0).
#include <cmath>

#include "routines/derivative_store.h"
#include "routines/routine_io.h"
#include "routines/wvq/mixture_properties.h"
#include "routines/wvq/phase_state.h"

namespace {

using routines::Arguments;
using routines::Call14;
using wvq::Gradient;
using wvq::Phase;
using wvq::PhaseState;
using wvq::StateForm;
using wvq::StatePropertyRoutine;

template <Phase P>
double MolarDensityOf(const PhaseState& s, Gradient* g) {
  return wvq::MolarDensity(P, s.tK, s.pBar, s.x, s.n, g);
}
template <Phase P>
double MassDensityOf(const PhaseState& s, Gradient* g) {
  return wvq::MassDensity(P, s.tK, s.pBar, s.x, s.n, g);
}
template <Phase P>
double ViscosityOf(const PhaseState& s, Gradient* g) {
  return wvq::Viscosity(P, s.tK, s.x, s.n, g);
}
template <Phase P>
double ConductivityOf(const PhaseState& s, Gradient* g) {
  return wvq::Conductivity(P, s.tK, s.x, s.n, g);
}
double SurfaceTensionOf(const PhaseState& s, Gradient* g) { return wvq::SurfaceTension(s.tK, s.x, s.n, g); }

// Diffusivities of the state: one per component (output [D] over the components of [X]), or one per pair
// (output [D] of n x n elements, the first index running fastest).
void Diffusivities(const Call14& call, Phase phase, bool pairs) {
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  PhaseState s;
  if (!s.Read(in, StateForm::Mixture)) return;
  const int r = out.NextSize(), c = pairs ? out.NextSize() : 1;
  if (r != s.n || (pairs && c != s.n)) return;
  routines::Derivatives d(call);
  if (!d.Expect(*call.kind, r * c, s.items)) return;
  double* values = out.At(0);
  for (int e = 0; e < r * c; ++e) {
    Gradient g;
    values[e] = pairs ? wvq::BinaryDiffusivity(phase, e % r + 1, e / r + 1, s.tK, s.pBar, s.x, s.n, &g)
                      : wvq::Diffusivity(phase, e + 1, s.tK, s.pBar, s.x, s.n, &g);
    if (!std::isfinite(values[e])) return;
    wvq::WriteGradient(d, e, g);
  }
  *call.status = 0;
}

}  // namespace

// Molar densities, kmol/m3
ROUTINE_DEFINE14(WJ55IF_gpidlmx, StatePropertyRoutine, MolarDensityOf<Phase::Liquid>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpidvmx, StatePropertyRoutine, MolarDensityOf<Phase::Vapour>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpidlmw, StatePropertyRoutine, MolarDensityOf<Phase::Water>, StateForm::TP)
ROUTINE_DEFINE14(WJ55IF_gpipden, StatePropertyRoutine, MolarDensityOf<Phase::Liquid>, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpipdenv, StatePropertyRoutine, MolarDensityOf<Phase::Vapour>, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpismx, StatePropertyRoutine, MolarDensityOf<Phase::Solid>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpismxci, StatePropertyRoutine, MolarDensityOf<Phase::Solid>, StateForm::Mixture)
// Mass densities, kg/m3
ROUTINE_DEFINE14(WJ55IF_gpidldx, StatePropertyRoutine, MassDensityOf<Phase::Liquid>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpidvdx, StatePropertyRoutine, MassDensityOf<Phase::Vapour>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpisdx, StatePropertyRoutine, MassDensityOf<Phase::Solid>, StateForm::Mixture)
// Thermal conductivities, W/m/K (the polymer liquid's routine is named in upper case)
ROUTINE_DEFINE14(WJ55IF_gpidlkx, StatePropertyRoutine, ConductivityOf<Phase::Liquid>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_GPIPLKX, StatePropertyRoutine, ConductivityOf<Phase::Liquid>, StateForm::Polymer)
ROUTINE_DEFINE14(WJ55IF_gpidvkx, StatePropertyRoutine, ConductivityOf<Phase::Vapour>, StateForm::Mixture)
// Viscosities, cP
ROUTINE_DEFINE14(WJ55IF_gpidlvx, StatePropertyRoutine, ViscosityOf<Phase::Liquid>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpidvvx, StatePropertyRoutine, ViscosityOf<Phase::Vapour>, StateForm::Mixture)
ROUTINE_DEFINE14(WJ55IF_gpipvisc, StatePropertyRoutine, ViscosityOf<Phase::Liquid>, StateForm::Polymer)
// Surface tension, N/m
ROUTINE_DEFINE14(WJ55IF_gpidltx, StatePropertyRoutine, SurfaceTensionOf, StateForm::Mixture)
// Diffusivities, m2/s
ROUTINE_DEFINE14(WJ55IF_gpidldc, Diffusivities, Phase::Liquid, false)
ROUTINE_DEFINE14(WJ55IF_gpidvdc, Diffusivities, Phase::Vapour, false)
ROUTINE_DEFINE14(WJ55IF_gpDiffus_bin_liq, Diffusivities, Phase::Liquid, true)
ROUTINE_DEFINE14(WJ55IF_gpDiffus_bin_vap, Diffusivities, Phase::Vapour, true)

// Surface tension of a liquid [X] against a vapour [Y] at T and P, N/m: the liquid's, reduced by the ratio
// of the phases' mass densities as (1 - rho_V / rho_L)^4 (0 once the vapour is as dense as the liquid).
ROUTINE_EXPORT void WJ55IF_gpiltxy(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  if (!s.Read(in, StateForm::Mixture)) return;
  const int m = in.NextSize();
  const double* y = in.At(s.next);
  if (m < 0) return;
  const double liquid = wvq::MassDensity(Phase::Liquid, s.tK, s.pBar, s.x, s.n, nullptr);
  const double vapour = wvq::MassDensity(Phase::Vapour, s.tK, s.pBar, y, m, nullptr);
  const double ratio = vapour / liquid;
  const double sigma =
      wvq::SurfaceTension(s.tK, s.x, s.n, nullptr) * (ratio < 1.0 ? std::pow(1.0 - ratio, 4) : 0.0);
  if (!std::isfinite(sigma)) return;
  *out.At(0) = sigma;
  *status = 0;
}

// Molar mass of a mixture from its fractions [X], kg/kmol.
ROUTINE_EXPORT void WJ55IF_gpi0wx(ROUTINE_FORM14) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize();
  if (n < 0) return;
  const double value = wvq::MixtureMolarMass(in.At(0), n, nullptr);
  if (!std::isfinite(value)) return;
  *out.At(0) = value;
  *status = 0;
}

namespace {

// Molar masses of the list, kg/kmol: no input, one value per output element.
void MolarMasses(const Call14& call, double (*molarMass)(int)) {
  *call.status = 1;
  Arguments out = call.Out();
  const int n = out.NextSize();
  if (n < 0) return;
  for (int k = 0; k < n; ++k) out.At(0)[k] = molarMass(k + 1);
  *call.status = 0;
}

}  // namespace

// Of every component, and of every polymer segment.
ROUTINE_DEFINE14(WJ55IF_gpizw0, MolarMasses, wvq::MolarMass)
ROUTINE_DEFINE14(WJ55IF_gpizsp, MolarMasses, wvq::SegmentMolarMass)

// Mass density of a non-conventional solid, kg/m3, from its mass fractions [ZM]; T, P and the four
// attribute arrays of two dimensions are read past. Values only: the class takes forward differences, so
// the derivative count is 0 and no index arrays come.
ROUTINE_EXPORT void XJV13_gpdens_mass_ncsolid(ROUTINE_FORM16) {
  *status = 1;
  Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize();
  if (!std::isfinite(in.Real(0)) || !std::isfinite(in.Real(1)) || n < 0) return;
  const double* zm = in.At(2);
  if (!wvq::AllFinite(zm, n)) return;
  *out.At(0) = wvq::NonConventionalSolidDensity(zm, n);
  *status = 0;
}
