// The volumetric, molar-mass and transport routines: one property of one phase of the ideal mixture at
// (T, P, x), or one value per component or pair. Asked for derivatives (kind 4) they write the derivative
// of every output element by every input item in argument order (T, P, then each fraction; items the
// property does not depend on, such as a polymer description, get 0).
#include <cmath>

#include "routines/wvq/arguments.h"
#include "routines/wvq/derivative_rows.h"
#include "routines/wvq/mixture_properties.h"
#include "routines/wvq/phase_state.h"

namespace {

using wvq::Gradient;
using wvq::Phase;
using wvq::PhaseState;
using wvq::StateForm;

using Property = double (*)(const PhaseState&, Gradient*);

// The gradient as row `row`: T, P, then the fractions.
void WriteRow(wvq::DerivativeRows& d, int row, const Gradient& g) {
  d.Set(row, 0, g.dT);
  d.Set(row, 1, g.dP);
  for (std::size_t k = 0; k < g.dx.size(); ++k) d.Set(row, 2 + static_cast<int>(k), g.dx[k]);
}

// One scalar property of the state.
void Scalar(Property property, StateForm form, double* inputCells, int* inputSizes, double* outputCells,
            int* outputSizes, int* inputOffsets, int* outputOffsets, int* status, double* derivatives,
            int* rows, int* columns, int* kind) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  if (!s.Read(in, form)) return;
  Gradient g;
  const double value = property(s, &g);
  wvq::DerivativeRows d(kind, derivatives, rows, columns, 1, s.items);
  if (!std::isfinite(value) || !d.Fits()) return;
  *out.At(0) = value;
  WriteRow(d, 0, g);
  *status = 0;
}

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
template <Phase P, bool Pairs>
void Diffusivities(double* inputCells, int* inputSizes, double* outputCells, int* outputSizes,
                   int* inputOffsets, int* outputOffsets, int* status, double* derivatives, int* rows,
                   int* columns, int* kind) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  PhaseState s;
  if (!s.Read(in, StateForm::Mixture)) return;
  const int r = out.NextSize(), c = Pairs ? out.NextSize() : 1;
  if (r != s.n || (Pairs && c != s.n)) return;
  wvq::DerivativeRows d(kind, derivatives, rows, columns, r * c, s.items);
  if (!d.Fits()) return;
  double* values = out.At(0);
  for (int e = 0; e < r * c; ++e) {
    Gradient g;
    values[e] = Pairs ? wvq::BinaryDiffusivity(P, e % r + 1, e / r + 1, s.tK, s.pBar, s.x, s.n, &g)
                      : wvq::Diffusivity(P, e + 1, s.tK, s.pBar, s.x, s.n, &g);
    if (!std::isfinite(values[e])) return;
    WriteRow(d, e, g);
  }
  *status = 0;
}

}  // namespace

#define WVQ_SCALAR(Routine, Property, Form)                                                           \
  WVQ_EXPORT void Routine(WVQ_FORM14) {                                                               \
    Scalar(Property, StateForm::Form, inputCells, inputSizes, outputCells, outputSizes, inputOffsets, \
           outputOffsets, status, derivatives, rows, columns, kind);                                  \
  }
// Molar densities, kmol/m3
WVQ_SCALAR(WJ55IF_gpidlmx, MolarDensityOf<Phase::Liquid>, Mixture)
WVQ_SCALAR(WJ55IF_gpidvmx, MolarDensityOf<Phase::Vapour>, Mixture)
WVQ_SCALAR(WJ55IF_gpidlmw, MolarDensityOf<Phase::Water>, TP)
WVQ_SCALAR(WJ55IF_gpipden, MolarDensityOf<Phase::Liquid>, Polymer)
WVQ_SCALAR(WJ55IF_gpipdenv, MolarDensityOf<Phase::Vapour>, Polymer)
WVQ_SCALAR(WJ55IF_gpismx, MolarDensityOf<Phase::Solid>, Mixture)
WVQ_SCALAR(WJ55IF_gpismxci, MolarDensityOf<Phase::Solid>, Mixture)
// Mass densities, kg/m3
WVQ_SCALAR(WJ55IF_gpidldx, MassDensityOf<Phase::Liquid>, Mixture)
WVQ_SCALAR(WJ55IF_gpidvdx, MassDensityOf<Phase::Vapour>, Mixture)
WVQ_SCALAR(WJ55IF_gpisdx, MassDensityOf<Phase::Solid>, Mixture)
// Thermal conductivities, W/m/K (the polymer liquid's routine is named in upper case)
WVQ_SCALAR(WJ55IF_gpidlkx, ConductivityOf<Phase::Liquid>, Mixture)
WVQ_SCALAR(WJ55IF_GPIPLKX, ConductivityOf<Phase::Liquid>, Polymer)
WVQ_SCALAR(WJ55IF_gpidvkx, ConductivityOf<Phase::Vapour>, Mixture)
// Viscosities, cP
WVQ_SCALAR(WJ55IF_gpidlvx, ViscosityOf<Phase::Liquid>, Mixture)
WVQ_SCALAR(WJ55IF_gpidvvx, ViscosityOf<Phase::Vapour>, Mixture)
WVQ_SCALAR(WJ55IF_gpipvisc, ViscosityOf<Phase::Liquid>, Polymer)
// Surface tension, N/m
WVQ_SCALAR(WJ55IF_gpidltx, SurfaceTensionOf, Mixture)
#undef WVQ_SCALAR

#define WVQ_DIFFUSIVITIES(Routine, P, Pairs)                                                               \
  WVQ_EXPORT void Routine(WVQ_FORM14) {                                                                    \
    Diffusivities<P, Pairs>(inputCells, inputSizes, outputCells, outputSizes, inputOffsets, outputOffsets, \
                            status, derivatives, rows, columns, kind);                                     \
  }
WVQ_DIFFUSIVITIES(WJ55IF_gpidldc, Phase::Liquid, false)
WVQ_DIFFUSIVITIES(WJ55IF_gpidvdc, Phase::Vapour, false)
WVQ_DIFFUSIVITIES(WJ55IF_gpDiffus_bin_liq, Phase::Liquid, true)
WVQ_DIFFUSIVITIES(WJ55IF_gpDiffus_bin_vap, Phase::Vapour, true)
#undef WVQ_DIFFUSIVITIES

// Surface tension of a liquid [X] against a vapour [Y] at T and P, N/m: the liquid's, reduced by the ratio
// of the phases' mass densities as (1 - rho_V / rho_L)^4 (0 once the vapour is as dense as the liquid).
WVQ_EXPORT void WJ55IF_gpiltxy(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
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
WVQ_EXPORT void WJ55IF_gpi0wx(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize();
  if (n < 0) return;
  const double value = wvq::MixtureMolarMass(in.At(0), n, nullptr);
  if (!std::isfinite(value)) return;
  *out.At(0) = value;
  *status = 0;
}

// Molar mass of every component of the list, and of every polymer segment, kg/kmol: no input, one value per
// output element.
WVQ_EXPORT void WJ55IF_gpizw0(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments out(outputCells, outputSizes, outputOffsets);
  const int n = out.NextSize();
  if (n < 0) return;
  for (int k = 0; k < n; ++k) out.At(0)[k] = wvq::MolarMass(k + 1);
  *status = 0;
}
WVQ_EXPORT void WJ55IF_gpizsp(WVQ_FORM14) {
  *status = 1;
  wvq::Arguments out(outputCells, outputSizes, outputOffsets);
  const int n = out.NextSize();
  if (n < 0) return;
  for (int s = 0; s < n; ++s) out.At(0)[s] = wvq::SegmentMolarMass(s + 1);
  *status = 0;
}

// Mass density of a non-conventional solid, kg/m3, from its mass fractions [ZM]; T, P and the four
// attribute arrays of two dimensions are read past. Values only: the class takes forward differences, so
// the derivative count is 0 and no index arrays come.
WVQ_EXPORT void XJV13_gpdens_mass_ncsolid(WVQ_FORM16) {
  *status = 1;
  wvq::Arguments in(inputCells, inputSizes, inputOffsets), out(outputCells, outputSizes, outputOffsets);
  const int n = in.NextSize();
  if (!std::isfinite(in.Real(0)) || !std::isfinite(in.Real(1)) || n < 0) return;
  const double* zm = in.At(2);
  if (!wvq::AllFinite(zm, n)) return;
  *out.At(0) = wvq::NonConventionalSolidDensity(zm, n);
  *status = 0;
}
