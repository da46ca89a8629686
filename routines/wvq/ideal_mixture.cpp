/*
 * Models an ideal mixture whose components are generated from their index alone, and solves its
 * two-phase flashes. K values are handled as ln K = ln Psat(T) - ln P. FlashTP fixes the vapour
 * fraction from the Rachford-Rice sum; FlashPV and FlashTV root-find T or ln P on a balance at a
 * given fraction. FlashPH and FlashTH wrap FlashTP and FlashTV in an outer root search on the
 * mixture enthalpy. Every successful flash ends with Split and then PhaseData, which fill the
 * compositions and then each phase's enthalpy and entropy.
 */
#include "routines/wvq/ideal_mixture.h"

#include <algorithm>
#include <cmath>

namespace wvq {

namespace {

// The fractional part lies in [0, 1) even for negative v, since floor rounds down.
double Fraction(double v) { return v - std::floor(v); }

// Two low-discrepancy sequences: neighbouring positions get well-separated data.
double U(int k) { return Fraction(0.5 + 0.6180339887498949 * k); }
double V(int k) { return Fraction(0.5 + 0.4142135623730950 * k); }

Component Make(double tb, double dHvap, double c, double cpA, double cpB) {
  Component m{};
  m.tb = tb;
  m.dHvap = dHvap;
  m.c = c;
  // The slope of ln(Psat) at the boiling point follows Clausius-Clapeyron; Psat(tb) is one atmosphere.
  m.b = dHvap / kR * (tb + c) * (tb + c) / (tb * tb);
  m.a = std::log(kP0) + m.b / (tb + c);
  m.cpA = cpA;
  m.cpB = cpB;
  return m;
}

// A root of a monotone f between lo and hi, where f(lo) and f(hi) differ in sign: regula falsi with the
// Illinois modification, bisecting whenever a value is not finite.
template <class F>
bool Root(F f, double lo, double hi, double* root) {
  // An exact zero at either end is returned at once; a NaN at an end, or ends of the same sign,
  // fails.
  double flo = f(lo), fhi = f(hi);
  if (flo == 0.0) return *root = lo, true;
  if (fhi == 0.0) return *root = hi, true;
  if (std::isnan(flo) || std::isnan(fhi) || (flo < 0) == (fhi < 0)) return false;
  int side = 0;
  for (int i = 0; i < 300; ++i) {
    double m = 0.5 * (lo + hi);
    // A false-position point is used when both end values are finite; otherwise the midpoint is
    // kept.
    if (std::isfinite(flo) && std::isfinite(fhi)) m = (lo * fhi - hi * flo) / (fhi - flo);
    // A point that rounds onto or outside the bracket is replaced by bisection.
    if (!(m > lo && m < hi)) m = 0.5 * (lo + hi);
    const double fm = f(m);
    // Stops at an exact zero or once the bracket is within about 1e-14 relative; the 1e-300 lets a
    // bracket around 0 meet the test.
    if (fm == 0.0 || hi - lo <= 1e-14 * (std::fabs(lo) + std::fabs(hi)) + 1e-300) {
      *root = m;
      return true;
    }
    if ((fm < 0) == (flo < 0)) {
      lo = m;
      flo = fm;
      // Illinois step: when the same end moves twice running, the other end's stale value is
      // halved, so the next point moves toward it.
      if (side == -1) fhi *= 0.5;
      side = -1;
    } else {
      hi = m;
      fhi = fm;
      if (side == 1) flo *= 0.5;
      side = 1;
    }
    // A NaN at an interior point ends the search as a failure.
    if (std::isnan(fm)) return false;
  }
  *root = 0.5 * (lo + hi);
  return true;
}

// ln K of components 1..n at T and ln P.
std::vector<double> LnK(double tK, double lnP, int n) {
  std::vector<double> lnK(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) lnK[static_cast<std::size_t>(k)] = ComponentAt(k + 1).LnPsat(tK) - lnP;
  return lnK;
}

// Rachford-Rice: sum of z (K - 1) / (1 + beta (K - 1)), falling in beta.
double RR(const std::vector<double>& z, const std::vector<double>& lnK, double beta) {
  // With z = (0.5, 0.5) and K = (2, 0.5), beta = 0 gives 0.5 - 0.25 = 0.25 > 0, and the root is
  // beta = 0.5.
  double f = 0.0;
  for (std::size_t k = 0; k < z.size(); ++k) {
    const double km1 = std::exp(lnK[k]) - 1.0;
    f += z[k] * km1 / (1.0 + beta * km1);
  }
  return f;
}

// Fractions proportional to z exp(sign lnK), without overflow.
std::vector<double> Incipient(const std::vector<double>& z, const std::vector<double>& lnK, double sign) {
  // The largest sign·lnK among present components is subtracted, so every exponent is at most 0
  // and exp cannot overflow; components with z = 0 stay 0.
  double top = -HUGE_VAL;
  for (std::size_t k = 0; k < z.size(); ++k)
    if (z[k] > 0) top = std::max(top, sign * lnK[k]);
  std::vector<double> w(z.size(), 0.0);
  double sum = 0.0;
  for (std::size_t k = 0; k < z.size(); ++k) {
    if (z[k] > 0) w[k] = z[k] * std::exp(sign * lnK[k] - top);
    sum += w[k];
  }
  for (double& v : w) v /= sum;
  return w;
}

void Split(const std::vector<double>& z, const std::vector<double>& lnK, double beta, Phases* out) {
  out->beta = beta;
  // At beta 0 the liquid is the feed and y the incipient vapour, proportional to z K; at beta 1
  // the mirror case, with x proportional to z / K.
  if (beta <= 0.0) {
    out->x = z;
    out->y = Incipient(z, lnK, 1.0);
  } else if (beta >= 1.0) {
    out->y = z;
    out->x = Incipient(z, lnK, -1.0);
  } else {
    out->x.assign(z.size(), 0.0);
    out->y.assign(z.size(), 0.0);
    double sx = 0.0, sy = 0.0;
    for (std::size_t k = 0; k < z.size(); ++k) {
      const double kv = std::exp(lnK[k]);
      out->x[k] = z[k] / (1.0 + beta * (kv - 1.0));
      out->y[k] = kv * out->x[k];
      sx += out->x[k];
      sy += out->y[k];
    }
    // Renormalising lets an approximate beta still give fractions that sum to 1.
    for (double& v : out->x) v /= sx;
    for (double& v : out->y) v /= sy;
  }
}

// Sizes by x, so it must follow Split.
void PhaseData(double tK, double pBar, Phases* out) {
  const int n = static_cast<int>(out->x.size());
  out->hv = PhaseProperty(Property::Enthalpy, Phase::Vapour, tK, pBar, out->y.data(), n, nullptr);
  out->hl = PhaseProperty(Property::Enthalpy, Phase::Liquid, tK, pBar, out->x.data(), n, nullptr);
  out->sv = PhaseProperty(Property::Entropy, Phase::Vapour, tK, pBar, out->y.data(), n, nullptr);
  out->sl = PhaseProperty(Property::Entropy, Phase::Liquid, tK, pBar, out->x.data(), n, nullptr);
}

// Enthalpy per mole of feed, the value FlashPH and FlashTH match against h.
double Mixture(const Phases& p) { return p.beta * p.hv + (1.0 - p.beta) * p.hl; }

// The split at a given vapour fraction: the balance that T or P has to satisfy, rising in K.
double Balance(const std::vector<double>& z, const std::vector<double>& lnK, double beta) {
  // Bubble side: zero when sum z K = 1, with the largest ln K factored out.
  if (beta <= 0.0) {  // ln(sum z K)
    double top = -HUGE_VAL;
    for (std::size_t k = 0; k < z.size(); ++k)
      if (z[k] > 0) top = std::max(top, lnK[k]);
    double s = 0.0;
    for (std::size_t k = 0; k < z.size(); ++k)
      if (z[k] > 0) s += z[k] * std::exp(lnK[k] - top);
    return top + std::log(s);
  }
  // Dew side: zero when sum z / K = 1, negated so that it also rises with K.
  if (beta >= 1.0) {  // -ln(sum z / K)
    double top = -HUGE_VAL;
    for (std::size_t k = 0; k < z.size(); ++k)
      if (z[k] > 0) top = std::max(top, -lnK[k]);
    double s = 0.0;
    for (std::size_t k = 0; k < z.size(); ++k)
      if (z[k] > 0) s += z[k] * std::exp(-lnK[k] - top);
    return -(top + std::log(s));
  }
  return RR(z, lnK, beta);
}

}  // namespace

// The integral of cpA + cpB T from kT0.
double Component::Hig(double tK) const { return cpA * (tK - kT0) + 0.5 * cpB * (tK * tK - kT0 * kT0); }

// The integral of (cpA + cpB T) / T from kT0, less R ln(P / kP0).
double Component::Sig(double tK, double pBar) const {
  return cpA * std::log(tK / kT0) + cpB * (tK - kT0) - kR * std::log(pBar / kP0);
}

// For k = 1, u = 0.118 and v = 0.914, so tb = 279.5 and c = -19.14; the heat of vaporization is
// always 88 per kelvin of tb.
Component ComponentAt(int k) {
  const double u = U(k), v = V(k);
  const double tb = 250.0 + 250.0 * u;
  return Make(tb, 88.0 * tb, -(10.0 + 10.0 * v), 20.0 + 40.0 * v, 0.05 + 0.05 * u);
}

Component Water() { return Make(373.15, 40650.0, -46.13, 30.0, 0.01); }

// At least 1 K, and high enough that T + c >= 1 for every component 1..n.
double LowestTemperature(int n) {
  double t = 1.0;
  for (int k = 1; k <= n; ++k) t = std::max(t, -ComponentAt(k).c + 1.0);
  return t;
}

// Negatives are clipped to 0 before scaling to a sum of 1: (2, -1, 2) becomes (0.5, 0, 0.5). Any
// non-finite entry fails, an all-zero feed fails, and an empty feed succeeds empty.
bool Normalise(const double* z, int n, std::vector<double>* out) {
  out->assign(static_cast<std::size_t>(n), 0.0);
  double s = 0.0;
  for (int k = 0; k < n; ++k) {
    if (!std::isfinite(z[k])) return false;
    (*out)[static_cast<std::size_t>(k)] = std::max(0.0, z[k]);
    s += (*out)[static_cast<std::size_t>(k)];
  }
  if (n == 0) return true;
  if (!(s > 0.0)) return false;
  for (double& v : *out) v /= s;
  return true;
}

bool FlashTP(double tK, double pBar, const std::vector<double>& z, Phases* out) {
  const int n = static_cast<int>(z.size());
  if (!(pBar > 0.0) || !(tK >= LowestTemperature(n)) || !(tK <= kHighestTemperature)) return false;
  const std::vector<double> lnK = LnK(tK, std::log(pBar), n);
  double beta = 0.0;
  // All liquid if sum z K <= 1, all vapour if sum z / K <= 1; otherwise the Rachford-Rice root in
  // (0, 1).
  if (n == 0 || Balance(z, lnK, 0.0) <= 0.0) {
    beta = 0.0;
  } else if (Balance(z, lnK, 1.0) >= 0.0) {
    beta = 1.0;
  } else if (!Root([&](double b) { return RR(z, lnK, b); }, 0.0, 1.0, &beta)) {
    return false;
  }
  Split(z, lnK, beta, out);
  PhaseData(tK, pBar, out);
  return true;
}

bool FlashPV(double pBar, double beta, const std::vector<double>& z, double* tK, Phases* out) {
  const int n = static_cast<int>(z.size());
  if (n == 0 || !(pBar > 0.0) || !(beta >= 0.0 && beta <= 1.0)) return false;
  const double lnP = std::log(pBar);
  // Every trial T recomputes all K values.
  auto f = [&](double t) { return Balance(z, LnK(t, lnP, n), beta); };
  if (!Root(f, LowestTemperature(n), kHighestTemperature, tK)) return false;
  Split(z, LnK(*tK, lnP, n), beta, out);
  PhaseData(*tK, pBar, out);
  return true;
}

bool FlashTV(double tK, double beta, const std::vector<double>& z, double* pBar, Phases* out) {
  const int n = static_cast<int>(z.size());
  if (n == 0 || !(beta >= 0.0 && beta <= 1.0) || !(tK >= LowestTemperature(n)) ||
      !(tK <= kHighestTemperature))
    return false;
  // The balance falls with ln P; solved for -ln P so that it rises.
  auto f = [&](double mlnP) { return Balance(z, LnK(tK, -mlnP, n), beta); };
  double mlnP = 0.0;
  // ln P is bracketed between ln 1e-12 and ln 1e12 bar.
  if (!Root(f, -std::log(1e12), -std::log(1e-12), &mlnP)) return false;
  *pBar = std::exp(-mlnP);
  Split(z, LnK(tK, -mlnP, n), beta, out);
  PhaseData(tK, *pBar, out);
  return true;
}

bool FlashPH(double pBar, double h, const std::vector<double>& z, double* tK, Phases* out) {
  const int n = static_cast<int>(z.size());
  if (n == 0) return false;
  Phases at;
  // A failed inner flash gives NaN, which makes Root fail.
  auto f = [&](double t) { return FlashTP(t, pBar, z, &at) ? Mixture(at) - h : std::nan(""); };
  if (!Root(f, LowestTemperature(n), kHighestTemperature, tK)) return false;
  // The flash is repeated at the root, so out holds that state rather than the last trial's.
  return FlashTP(*tK, pBar, z, out);
}

bool FlashTH(double tK, double h, const std::vector<double>& z, double* pBar, Phases* out) {
  if (z.empty()) return false;
  // Between the dew and the bubble point the vapour fraction fixes P and the mixture enthalpy.
  Phases at;
  double p = 0.0;
  auto f = [&](double beta) { return FlashTV(tK, beta, z, &p, &at) ? Mixture(at) - h : std::nan(""); };
  double beta = 0.0;
  if (!Root(f, 0.0, 1.0, &beta)) return false;
  // Repeated at the root for the same reason as in FlashPH.
  return FlashTV(tK, beta, z, pBar, out);
}

double PhaseProperty(Property property, Phase phase, double tK, double pBar, const double* x, int n,
                     Gradient* gradient) {
  // Cv of a vapour is Cp - R; a condensed phase is taken as incompressible (Cv = Cp).
  if (property == Property::Cp || property == Property::Cv) {
    const double shift = property == Property::Cv && phase == Phase::Vapour ? kR : 0.0;
    double value = 0.0;
    // dT sums x_k cpB, dx_k is component k's value, and dP stays 0.
    if (gradient != nullptr) *gradient = Gradient{0.0, 0.0, std::vector<double>(static_cast<std::size_t>(n))};
    for (int k = 0; k < n; ++k) {
      // A water phase uses the water component for every index k.
      const Component c = phase == Phase::Water ? Water() : ComponentAt(k + 1);
      value += x[k] * (c.Cp(tK) - shift);
      if (gradient != nullptr) {
        gradient->dT += x[k] * c.cpB;
        gradient->dx[static_cast<std::size_t>(k)] = c.Cp(tK) - shift;
      }
    }
    return value;
  }
  // Enthalpy h and entropy s with their gradients; the Gibbs energy is h - T s.
  double h = 0.0, s = 0.0, hT = 0.0, sT = 0.0, sP = 0.0;
  std::vector<double> hx(static_cast<std::size_t>(n)), sx(static_cast<std::size_t>(n));
  // The mixing entropy -R sum x ln x applies to liquid and vapour only; water and solid phases get
  // none.
  const bool mixing = phase == Phase::Liquid || phase == Phase::Vapour;
  for (int k = 0; k < n; ++k) {
    const Component c = phase == Phase::Water ? Water() : ComponentAt(k + 1);
    double hk = 0.0, sk = 0.0;
    switch (phase) {
      case Phase::Vapour:
        hk = c.Hig(tK);
        sk = c.Sig(tK, pBar);
        sP += -kR / pBar * x[k];
        break;
      case Phase::Liquid:
      case Phase::Water:
        hk = c.HL(tK);
        sk = c.SL(tK);
        break;
      case Phase::Solid:
        hk = c.HS(tK);
        sk = c.SS(tK);
        break;
    }
    double dsk = sk;
    if (mixing && x[k] > 0.0) {
      s -= kR * x[k] * std::log(x[k]);
      // The derivative of -R x_k ln x_k is -R (ln x_k + 1); zero fractions skip both terms.
      dsk -= kR * (std::log(x[k]) + 1.0);
    }
    h += x[k] * hk;
    s += x[k] * sk;
    // dh/dT = sum x Cp and ds/dT = sum x Cp / T.
    hT += x[k] * c.Cp(tK);
    sT += x[k] * c.Cp(tK) / tK;
    hx[static_cast<std::size_t>(k)] = hk;
    sx[static_cast<std::size_t>(k)] = dsk;
  }
  if (gradient != nullptr) *gradient = Gradient{0.0, 0.0, std::vector<double>(static_cast<std::size_t>(n))};
  switch (property) {
    case Property::Enthalpy:
      if (gradient != nullptr) {
        gradient->dT = hT;
        gradient->dx = hx;
      }
      return h;
    case Property::Entropy:
      if (gradient != nullptr) {
        gradient->dT = sT;
        gradient->dP = sP;
        gradient->dx = sx;
      }
      return s;
    default:
      if (gradient != nullptr) {
        // G = h - T s, so dG/dT = dh/dT - s - T ds/dT = -s.
        gradient->dT = -s;
        gradient->dP = -tK * sP;
        for (int k = 0; k < n; ++k)
          gradient->dx[static_cast<std::size_t>(k)] =
              hx[static_cast<std::size_t>(k)] - tK * sx[static_cast<std::size_t>(k)];
      }
      return h - tK * s;
  }
}

}  // namespace wvq
