/*
 * Computes volumetric and transport properties of a phase by combining per-component values
 * linearly in the fractions (in their logarithms, for liquid viscosity). Each public function
 * first calls Reset, which sizes dx to n zeros. It then gathers the value and the per-fraction
 * terms in one loop and turns them into derivatives afterwards by the chain rule. Component values
 * come from ComponentAt and from S1 or S2 of the 1-based position, so loop index k always maps to
 * position k + 1. Liquid diffusivity divides by Viscosity, so it takes its T and fraction
 * derivatives from viscosity's gradient.
 */
#include "routines/wvq/mixture_properties.h"

#include <cmath>
#include <cstddef>

namespace wvq {

namespace {

// Per-component factors in [0, 1), well separated for neighbouring positions.
double Fraction(double v) { return v - std::floor(v); }
// Fractional part of 0.5 plus k times a fixed step, e.g. k = 1 gives 0.232 and k = 2 gives 0.964.
double S1(int k) { return Fraction(0.5 + 0.7320508075688772 * k); }
double S2(int k) { return Fraction(0.5 + 0.2360679774997898 * k); }

constexpr double kExpansion = 1e-3;               // 1/K, liquids
constexpr double kCompressibility = 1e-4;         // 1/bar, liquids
constexpr double kWaterDensity = 997.0;           // kg/m3 at T0
constexpr double kWaterExpansion = 2.6e-4;        // 1/K
constexpr double kWaterCompressibility = 4.6e-5;  // 1/bar
constexpr double kSolidShrink = 0.9;              // solid volume over liquid volume at T0
constexpr double kSolidExpansion = 3e-4;          // 1/K

std::size_t At(int k) { return static_cast<std::size_t>(k); }

void Reset(Gradient* g, int n) {
  // Negative n is treated as 0. Sizing dx here keeps the later writes to dx[k] for k < n in range,
  // and a null gradient is left alone.
  if (g != nullptr) *g = Gradient{0.0, 0.0, std::vector<double>(At(n > 0 ? n : 0), 0.0)};
}

// Molar volume of a pure liquid (m3/kmol) and its derivatives by T and P.
struct Volume {
  double v, dT, dP;
};
Volume LiquidVolume(double v0, double alpha, double kappa, double tK, double pBar) {
  // Both factors are 1 at T0 and P0, so v equals v0 there. The derivatives are the product rule
  // applied to v0 t p.
  const double t = 1.0 + alpha * (tK - kT0), p = 1.0 - kappa * (pBar - kP0);
  return {v0 * t * p, v0 * alpha * p, -v0 * kappa * t};
}
Volume ComponentVolume(Phase phase, int k, double tK, double pBar) {
  // Volume at T0 is molar mass over a density between 650 and 950 kg/m3 set by S1.
  const double v0 = MolarMass(k) / (650.0 + 300.0 * S1(k));
  if (phase == Phase::Solid) {
    const double s = kSolidShrink * v0;
    // The solid volume has no pressure term, so its dP is 0.
    return {s * (1.0 + kSolidExpansion * (tK - kT0)), s * kSolidExpansion, 0.0};
  }
  return LiquidVolume(v0, kExpansion, kCompressibility, tK, pBar);
}

// ln mu_k of a pure liquid and its derivative by T.
double LnLiquidViscosity(int k, double tK, double* dT) {
  // At T = Tb the bracket vanishes, so every pure liquid has ln 0.3, that is 0.3 cP, at its normal
  // boiling point.
  const double tb = ComponentAt(k).tb, b = 1.5 * tb;
  if (dT != nullptr) *dT = -b / (tK * tK);
  return std::log(0.3) + b * (1.0 / tK - 1.0 / tb);
}

double DiffusionFactor(int k) { return 0.5 + S2(k); }

// The liquid and vapour forms of a diffusivity with size factor d.
double DiffusivityOf(Phase phase, double d, double tK, double pBar, const double* x, int n, Gradient* g) {
  Reset(g, n);
  if (phase == Phase::Vapour) {
    // Value goes as T^1.75 / P, so dT is 1.75 value / T and dP is -value / P, with no fraction
    // dependence.
    const double value = 1e-5 * d * std::pow(tK / kT0, 1.75) / pBar;
    if (g != nullptr) {
      g->dT = 1.75 * value / tK;
      g->dP = -value / pBar;
    }
    return value;
  }
  Gradient mu;
  // Value goes as T / mu, and the quotient rule uses mu's gradient. dP stays 0 because liquid
  // viscosity has no pressure term.
  const double viscosity = Viscosity(Phase::Liquid, tK, x, n, &mu);
  const double value = 1e-9 * d * (tK / kT0) / viscosity;
  if (g != nullptr) {
    g->dT = value / tK - value * mu.dT / viscosity;
    for (int k = 0; k < n; ++k) g->dx[At(k)] = -value * mu.dx[At(k)] / viscosity;
  }
  return value;
}

}  // namespace

double MolarMass(int k) { return ComponentAt(k).tb / 4.0; }

double SegmentMolarMass(int s) { return 14.027 * (s + 1); }

double MixtureMolarMass(const double* x, int n, Gradient* g) {
  Reset(g, n);
  double m = 0.0;
  for (int k = 0; k < n; ++k) {
    m += x[k] * MolarMass(k + 1);
    // The mixture is linear in x, so each slope is the constant M_k.
    if (g != nullptr) g->dx[At(k)] = MolarMass(k + 1);
  }
  return m;
}

double MolarDensity(Phase phase, double tK, double pBar, const double* x, int n, Gradient* g) {
  if (phase == Phase::Vapour) {
    Reset(g, n);
    const double rho = 100.0 * pBar / (kR * tK);  // 1e5 Pa/bar over 1000 J/kJ
    if (g != nullptr) {
      // The ideal gas does not depend on composition, so dx stays all 0.
      g->dT = -rho / tK;
      g->dP = rho / pBar;
    }
    return rho;
  }
  if (phase == Phase::Water) {
    // The water phase takes no fractions: dx is empty and only the T and P derivatives are
    // written, each from rho = 1 / v as -v' / v^2.
    Reset(g, 0);
    const Volume w =
        LiquidVolume(kWaterMolarMass / kWaterDensity, kWaterExpansion, kWaterCompressibility, tK, pBar);
    if (g != nullptr) {
      g->dT = -w.dT / (w.v * w.v);
      g->dP = -w.dP / (w.v * w.v);
    }
    return 1.0 / w.v;
  }
  // Liquid and solid: volumes add.
  Reset(g, n);
  double v = 0.0, vT = 0.0, vP = 0.0;
  for (int k = 0; k < n; ++k) {
    const Volume c = ComponentVolume(phase, k + 1, tK, pBar);
    v += x[k] * c.v;
    vT += x[k] * c.dT;
    vP += x[k] * c.dP;
    // dx temporarily holds v_k. The loop below scales it by -rho^2 to give d rho / d x_k.
    if (g != nullptr) g->dx[At(k)] = c.v;
  }
  const double rho = 1.0 / v;
  if (g != nullptr) {
    g->dT = -vT * rho * rho;
    g->dP = -vP * rho * rho;
    for (double& d : g->dx) d *= -rho * rho;
  }
  return rho;
}

double MassDensity(Phase phase, double tK, double pBar, const double* x, int n, Gradient* g) {
  Gradient rho, m;
  const double molar = MolarDensity(phase, tK, pBar, x, n, &rho);
  // Water uses its fixed molar mass, leaves m unfilled and skips the fraction loop.
  const double mass = phase == Phase::Water ? kWaterMolarMass : MixtureMolarMass(x, n, &m);
  Reset(g, n);
  if (g != nullptr) {
    g->dT = mass * rho.dT;
    g->dP = mass * rho.dP;
    // Product rule for M rho: M_k rho plus M times d rho / d x_k.
    for (int k = 0; phase != Phase::Water && k < n; ++k)
      g->dx[At(k)] = m.dx[At(k)] * molar + mass * rho.dx[At(k)];
  }
  return mass * molar;
}

double Viscosity(Phase phase, double tK, const double* x, int n, Gradient* g) {
  Reset(g, n);
  if (phase == Phase::Vapour) {
    double mu = 0.0;
    for (int k = 0; k < n; ++k) {
      // Every term goes as sqrt T, so the mixture's dT is mu / (2 T).
      const double c = 6e-4 * (0.8 + 0.4 * S2(k + 1)) * std::sqrt(tK);
      mu += x[k] * c;
      if (g != nullptr) g->dx[At(k)] = c;
    }
    if (g != nullptr) g->dT = mu / (2.0 * tK);
    return mu;
  }
  double lnMu = 0.0, dT = 0.0;
  for (int k = 0; k < n; ++k) {
    double dk = 0.0;
    const double lk = LnLiquidViscosity(k + 1, tK, &dk);
    lnMu += x[k] * lk;
    dT += x[k] * dk;
    // Holds ln mu_k, which becomes mu ln mu_k = d mu / d x_k once multiplied by mu below.
    if (g != nullptr) g->dx[At(k)] = lk;
  }
  const double mu = std::exp(lnMu);
  if (g != nullptr) {
    g->dT = mu * dT;
    for (double& d : g->dx) d *= mu;
  }
  return mu;
}

double Conductivity(Phase phase, double tK, const double* x, int n, Gradient* g) {
  Reset(g, n);
  double value = 0.0, dT = 0.0;
  for (int k = 0; k < n; ++k) {
    double c = 0.0, cT = 0.0;
    if (phase == Phase::Vapour) {
      c = 1.5e-4 * (0.8 + 0.4 * S1(k + 1)) * std::pow(tK, 0.8);
      // Vapour terms go as T^0.8, so each slope is 0.8 c / T.
      cT = 0.8 * c / tK;
    } else {
      // Liquid factor a lies in (0.13, 0.18].
      const double a = 0.18 - 0.05 * S2(k + 1);
      c = a * (1.0 - 0.002 * (tK - kT0));
      cT = -0.002 * a;
    }
    value += x[k] * c;
    dT += x[k] * cT;
    if (g != nullptr) g->dx[At(k)] = c;
  }
  if (g != nullptr) g->dT = dT;
  return value;
}

double SurfaceTension(double tK, const double* x, int n, Gradient* g) {
  Reset(g, n);
  double value = 0.0, dT = 0.0;
  for (int k = 0; k < n; ++k) {
    const double tc = 1.6 * ComponentAt(k + 1).tb, s = 0.06 + 0.02 * S1(k + 1);
    const double r = 1.0 - tK / tc;
    // A component at or above Tc_k adds neither value nor slope, e.g. Tb = 300 K gives Tc = 480 K.
    const double c = r > 0.0 ? s * std::pow(r, 1.2) : 0.0;
    value += x[k] * c;
    if (r > 0.0) dT += x[k] * (-1.2 * s * std::pow(r, 0.2) / tc);
    if (g != nullptr) g->dx[At(k)] = c;
  }
  if (g != nullptr) g->dT = dT;
  return value;
}

double Diffusivity(Phase phase, int i, double tK, double pBar, const double* x, int n, Gradient* g) {
  return DiffusivityOf(phase, DiffusionFactor(i), tK, pBar, x, n, g);
}

double BinaryDiffusivity(Phase phase, int i, int j, double tK, double pBar, const double* x, int n,
                         Gradient* g) {
  const double di = DiffusionFactor(i), dj = DiffusionFactor(j);
  // Vapour pairs take the arithmetic mean and liquid pairs the geometric mean; for i = j both give
  // d_i.
  const double d = phase == Phase::Vapour ? 0.5 * (di + dj) : std::sqrt(di * dj);
  return DiffusivityOf(phase, d, tK, pBar, x, n, g);
}

double NonConventionalSolidDensity(const double* zm, int n) {
  double mass = 0.0, volume = 0.0;
  for (int k = 0; k < n; ++k) {
    mass += zm[k];
    // Each component's density is 1200 + 100 times its position, and density is mass over summed
    // volumes. For example, zm = {0.5, 0.5} gives 1 / (0.5/1300 + 0.5/1400), about 1348.
    volume += zm[k] / (1200.0 + 100.0 * (k + 1));
  }
  // Any non-positive total mass or volume falls back to 1500.
  return mass > 0.0 && volume > 0.0 ? mass / volume : 1500.0;
}

}  // namespace wvq
