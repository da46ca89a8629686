/*
 * Evaluates K values, fugacity coefficients and equilibrium residuals from Antoine vapour
 * pressures of ComponentAt. Each function returns its temperature log-slope through an optional
 * pointer. EquilibriumResidual builds on RaoultK and returns partial derivatives for a solver.
 */
#include "routines/wvq/phase_equilibrium.h"

#include <cmath>

namespace wvq {

double VapourPressure(const Component& c, double tK, double* dLnDT) {
  // The derivative of a - b / (T + c) is b / (T + c)^2.
  if (dLnDT != nullptr) *dLnDT = c.b / ((tK + c.c) * (tK + c.c));
  return std::exp(c.LnPsat(tK));
}

double RaoultK(int k, double tK, double pBar, double* dLnDT) {
  return VapourPressure(ComponentAt(k), tK, dLnDT) / pBar;
}

double LiquidLiquidK(int k, double tK, double* dLnDT) {
  // Maps Tb 250 K to -1 and 500 K to 1, e.g. Tb = 375 K gives delta 0 and K = 1.
  const double delta = 2.0 * (ComponentAt(k).tb - 250.0) / 250.0 - 1.0;
  if (dLnDT != nullptr) *dLnDT = -delta * kT0 / (tK * tK);
  return std::exp(delta * kT0 / tK);
}

double WaterSolubility(double tK, double* dLnDT) {
  if (dLnDT != nullptr) *dLnDT = 0.03;
  return 0.02 * std::exp(0.03 * (tK - kT0));
}

double LiquidWaterK(double tK, double* dLnDT) {
  const double k = 1.0 / WaterSolubility(tK, dLnDT);
  // Taking the reciprocal flips the sign of the log slope.
  if (dLnDT != nullptr) *dLnDT = -*dLnDT;
  return k;
}

double FugacityCoefficient(Phase phase, int k, double tK, double pBar, double* dLnDT) {
  if (phase == Phase::Vapour) {
    if (dLnDT != nullptr) *dLnDT = 0.0;
    return 1.0;
  }
  const Component c = ComponentAt(k);
  double slope = 0.0;
  double phi = VapourPressure(c, tK, &slope) / pBar;
  if (phase == Phase::Solid) {
    const double fusion = 0.3 * c.dHvap / kR, melting = 0.6 * c.tb;
    phi *= std::exp(-fusion * (1.0 / tK - 1.0 / melting));
    // The fusion factor's log slope adds to the liquid's.
    slope += fusion / (tK * tK);
  }
  if (dLnDT != nullptr) *dLnDT = slope;
  return phi;
}

double EquilibriumResidual(const Equilibrium& e, int k, double tK, double pBar, EquilibriumSlopes* slopes) {
  double dLnKdT = 0.0;
  const double kv = RaoultK(k, tK, pBar, &dLnKdT);
  const double scaled = (1.0 + e.lock) * kv;  // the lock scales K
  const double target = scaled * e.x - (e.murphree ? e.yin : 0.0);
  const double r = e.y - (e.murphree ? e.yin : 0.0) - e.eff * target;
  if (slopes != nullptr) {
    slopes->y = 1.0;
    slopes->x = -e.eff * scaled;
    slopes->eff = -target;
    slopes->lock = -e.eff * kv * e.x;
    // Murphree: d r / d yin is -1 + eff.
    slopes->yin = e.murphree ? e.eff - 1.0 : 0.0;
    // dK/dT is K dLnKdT. Because dK/dP is -K / P, the P slope below turns positive.
    slopes->t = -e.eff * scaled * e.x * dLnKdT;
    slopes->p = e.eff * scaled * e.x / pBar;
  }
  return r;
}

}  // namespace wvq
