// Volumetric and transport properties of the ideal mixture of ideal_mixture.h: molar masses, molar and mass
// densities, viscosities, thermal conductivities, surface tensions and diffusivities of a phase at (T, P, x),
// each with its gradient by T, P and every fraction. Fractions are taken as given (not normalised), so that
// every property is a smooth function of every input. Units: K, bar, kg/kmol, kmol/m3, kg/m3, cP, W/m/K, N/m,
// m2/s.
#pragma once
#include "routines/wvq/ideal_mixture.h"

namespace wvq {

inline constexpr double kWaterMolarMass = 18.015;  // kg/kmol

// Molar mass of component k (1-based): a quarter of its normal boiling point, heavier components boiling
// higher.
double MolarMass(int k);
// Molar mass of polymer segment s (1-based): s + 1 methylene groups.
double SegmentMolarMass(int s);
// Molar mass of a mixture, sum of x_k M_k.
double MixtureMolarMass(const double* x, int n, Gradient* g);

// Molar density of a phase, kmol/m3. Liquid: 1 / sum of x_k v_k(T, P), v_k expanding with T and shrinking
// with P; solid: 1 / sum of x_k 0.9 v_k(T0) (1 + 3e-4 (T - T0)); vapour: the ideal gas P / (R T); water: pure
// water (no fractions).
double MolarDensity(Phase phase, double tK, double pBar, const double* x, int n, Gradient* g);
// Mass density of a phase, kg/m3: the molar density times the mixture's molar mass.
double MassDensity(Phase phase, double tK, double pBar, const double* x, int n, Gradient* g);

// Viscosity, cP. Liquid: ln mu = sum of x_k ln mu_k, ln mu_k = ln 0.3 + 1.5 Tb_k (1/T - 1/Tb_k); vapour: sum
// of x_k c_k sqrt(T).
double Viscosity(Phase phase, double tK, const double* x, int n, Gradient* g);
// Thermal conductivity, W/m/K. Liquid: sum of x_k a_k (1 - 0.002 (T - T0)); vapour: sum of x_k b_k T^0.8.
double Conductivity(Phase phase, double tK, const double* x, int n, Gradient* g);
// Surface tension of a liquid, N/m: sum of x_k s_k (1 - T / Tc_k)^1.2 with Tc_k = 1.6 Tb_k (0 above Tc_k).
double SurfaceTension(double tK, const double* x, int n, Gradient* g);

// Diffusivity of component i (1-based) in a phase, m2/s. Liquid (Stokes-Einstein): 1e-9 d_i (T / T0) / mu_L
// with mu_L the liquid viscosity in cP; vapour: 1e-5 d_i (T / T0)^1.75 / P.
double Diffusivity(Phase phase, int i, double tK, double pBar, const double* x, int n, Gradient* g);
// Diffusivity of the pair (i, j), the same with d_i replaced by sqrt(d_i d_j) (liquid) or (d_i + d_j) / 2
// (vapour).
double BinaryDiffusivity(Phase phase, int i, int j, double tK, double pBar, const double* x, int n,
                         Gradient* g);

// Mass density of a non-conventional solid from its component mass fractions, kg/m3: the mass-weighted
// harmonic mean of 1200 + 100 k, or 1500 when the fractions add up to nothing.
double NonConventionalSolidDensity(const double* zm, int n);

}  // namespace wvq
