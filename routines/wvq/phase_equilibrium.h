// Phase equilibrium of the ideal mixture of ideal_mixture.h: vapour pressures, K values and fugacity
// coefficients with their derivatives, and the equilibrium relations y = EFF K x (vaporization efficiency)
// and y = yin + EFF (K x - yin) (Murphree efficiency) as residuals. Units: K, bar.
#pragma once
#include "routines/wvq/ideal_mixture.h"

namespace wvq {

// Vapour pressure of component k (1-based) or of water, bar, and d ln Psat / dT.
double VapourPressure(const Component& c, double tK, double* dLnDT);

// Raoult K value of component k: Psat_k(T) / P, with d ln K / dT (d ln K / dP is -1 / P).
double RaoultK(int k, double tK, double pBar, double* dLnDT);

// Liquid-liquid distribution coefficient x2 / x1 of component k: exp(delta_k T0 / T), delta_k in [-1, 1)
// telling which liquid the component prefers; with d ln K / dT.
double LiquidLiquidK(int k, double tK, double* dLnDT);

// Mole fraction of water that saturates a hydrocarbon liquid: 0.02 exp(0.03 (T - T0)), with d ln / dT.
double WaterSolubility(double tK, double* dLnDT);

// Distribution of water between a free-water liquid and a hydrocarbon liquid, x2w / x1w: the inverse of the
// solubility, 50 exp(-0.03 (T - T0)); with d ln K / dT.
double LiquidWaterK(double tK, double* dLnDT);

// Fugacity coefficient of component k in a phase, with d ln phi / dT (d ln phi / dP is -1 / P for the
// condensed phases, 0 for the vapour). Vapour: 1 (ideal gas); liquid: Psat_k / P (an ideal solution
// obeying Raoult's law, so that K = phi_L / phi_V); solid: the liquid's times the fusion factor
// exp(-dHfus/R (1/T - 1/Tm)) of the ideal mixture's solid (dHfus = 0.3 dHvap, Tm = 0.6 Tb).
double FugacityCoefficient(Phase phase, int k, double tK, double pBar, double* dLnDT);

// The equilibrium relation of one component as a residual, r = y - EFF (1 + lock) K x, or with a Murphree
// efficiency r = y - yin - EFF ((1 + lock) K x - yin), and its derivatives by the inputs.
struct Equilibrium {
  double y, x, eff, lock = 0.0, yin = 0.0;
  bool murphree = false;
};
struct EquilibriumSlopes {
  double y, x, eff, lock, yin, t, p;
};
double EquilibriumResidual(const Equilibrium& e, int k, double tK, double pBar, EquilibriumSlopes* slopes);

}  // namespace wvq
