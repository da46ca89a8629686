// The local property models (see README.md): the parameter-update routines fit a coefficient set to the
// state they are given and return its number; the local-model routines evaluate a property of one phase
// from such a set, with its derivatives by every input item.
#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "routines/derivative_store.h"
#include "routines/host_access_client.h"
#include "routines/routine_io.h"
#include "routines/wvq/ideal_mixture.h"
#include "routines/wvq/mixture_properties.h"
#include "routines/wvq/phase_equilibrium.h"

namespace {

using routines::Arguments;
using routines::Call14;
using wvq::kCelsius;

// A property as a first-order expansion about the state of its fit: value + dT (T - T0) + dP (P - P0) +
// sum dx_i (x_i - x0_i).
struct Linear {
  double value = 0.0, dT = 0.0, dP = 0.0;
  std::vector<double> dx;
};

// One phase of a fit: its composition, and the properties the local models read of it.
struct PhaseFit {
  bool present = false;
  std::vector<double> x0;
  Linear h, s;                    // molar enthalpy (GJ/kmol), molar entropy (kJ/kmol/K)
  double rho = 0.0;               // liquid mass density (kg/m3) or vapour molar density (kmol/m3) at the fit
  double rhoT = 0.0;              // ... its slope in T
  double rhoP = 0.0;              // ... its slope in P (vapour)
  std::vector<double> lnK, lnKT;  // vapour over this liquid, per component; slope in T
};

// Slots of the phases of a set.
enum Slot { kLiquid1, kLiquid2, kVapour, kWater, kSlots };

struct CoefficientSet {
  std::string routine;  // the parameter-update routine that fitted it
  int n = 0;
  double t0 = 0.0, p0 = 0.0;
  PhaseFit phase[kSlots];
  // The liquid-liquid K values (liquid 2 over liquid 1, per component) and the water distribution KLW (free
  // water over hydrocarbon liquid), each at T0 with d ln K / dT.
  std::vector<double> kll, kllT;
  double klw = 0.0, klwT = 0.0;
};

constexpr std::size_t kMostSets = 100000;

std::mutex g_lock;
std::vector<CoefficientSet> g_sets;  // set k has the number k + 1

void FitPhase(Slot slot, double t0, double p0, const double* x, int n, PhaseFit* out) {
  out->present = true;
  const double tK = t0 + kCelsius;
  const bool isWater = slot == kWater;
  out->x0.assign(x, x + (isWater ? 1 : n));
  const int m = isWater ? 1 : n;
  const wvq::Phase phase =
      slot == kVapour ? wvq::Phase::Vapour : (isWater ? wvq::Phase::Water : wvq::Phase::Liquid);
  for (auto [property, target] :
       {std::pair{wvq::Property::Enthalpy, &out->h}, {wvq::Property::Entropy, &out->s}}) {
    wvq::Gradient g;
    const double scale = property == wvq::Property::Enthalpy ? wvq::kGiga : 1.0;
    target->value = wvq::PhaseProperty(property, phase, tK, p0, out->x0.data(), m, &g) * scale;
    target->dT = g.dT * scale;
    target->dP = g.dP * scale;
    target->dx = g.dx;
    for (double& d : target->dx) d *= scale;
  }
  // The density of the mixture at the fit, as the property routines give it: the vapour's molar density,
  // the liquid's and free water's mass density. A composition of no volume has none: it keeps 0.
  wvq::Gradient g;
  const double rho = slot == kVapour ? wvq::MolarDensity(phase, tK, p0, out->x0.data(), m, &g)
                                     : wvq::MassDensity(phase, tK, p0, out->x0.data(), m, &g);
  const bool finite = std::isfinite(rho) && std::isfinite(g.dT) && std::isfinite(g.dP);
  out->rho = finite ? rho : 0.0;
  out->rhoT = finite ? g.dT : 0.0;
  out->rhoP = finite ? g.dP : 0.0;
  // K values of the vapour over this phase (Raoult): ln Psat(T) - ln P.
  out->lnK.assign(static_cast<std::size_t>(m), 0.0);
  out->lnKT.assign(static_cast<std::size_t>(m), 0.0);
  for (int k = 0; k < m; ++k) {
    const wvq::Component c = isWater ? wvq::Water() : wvq::ComponentAt(k + 1);
    out->lnK[k] = c.LnPsat(tK) - std::log(p0);
    wvq::VapourPressure(c, tK, &out->lnKT[k]);
  }
}

// Which input holds the composition of each slot, per parameter-update routine (-1: none).
struct UpdateRoutine {
  const char* name;
  int x[kVapour + 1];  // liquid 1, liquid 2, vapour
  int outputs;         // DSID, and the two locks where there are three
};
constexpr UpdateRoutine kUpdates[] = {
    {"WJ55IF_gpl2pf", {2, -1, 3}, 1},   {"WJ55IF_gpl3pf", {2, 3, 4}, 3},   {"WJ55IF_gpl3pfkc", {2, 3, 4}, 3},
    {"WJ55IF_gpl2pw", {2, -1, 3}, 1},   {"WJ55IF_gpllwe", {2, -1, -1}, 1}, {"WJ55IF_gpllle", {2, 3, -1}, 3},
    {"WJ55IF_gplllekc", {2, 3, -1}, 3}, {"WJ55IF_gplvpr", {-1, -1, 2}, 1}, {"WJ55IF_gpllpr", {2, -1, -1}, 1},
    {"WJ55IF_gplwpr", {-1, -1, -1}, 1}, {"WJ55IF_gplvsp", {-1, -1, 2}, 1}, {"WJ55IF_gpllsp", {2, -1, -1}, 1},
    {"WJ55IF_gplwsp", {-1, -1, -1}, 1},
};

// The set a number names, or null.
CoefficientSet* SetOf(double dsid) {
  if (!std::isfinite(dsid)) return nullptr;
  const double k = std::nearbyint(dsid);
  if (k < 1.0 || k > static_cast<double>(g_sets.size())) return nullptr;
  return &g_sets[static_cast<std::size_t>(k) - 1];
}

// Fits the set at the state of the inputs; every composition has n components.
bool Fit(const UpdateRoutine& r, const Arguments& in, int n, CoefficientSet* set) {
  const double t0 = in.Real(0), p0 = in.Real(1);
  if (!(t0 + kCelsius > 0.0) || !(p0 > 0.0)) return false;
  if (n < 0) return false;
  CoefficientSet fitted;
  fitted.routine = r.name;
  fitted.n = n;
  fitted.t0 = t0;
  fitted.p0 = p0;
  for (int slot = kLiquid1; slot <= kVapour; ++slot) {
    if (r.x[slot] < 0) continue;
    const double* x = in.At(r.x[slot]);
    for (int k = 0; k < n; ++k)
      if (!std::isfinite(x[k])) return false;
    FitPhase(static_cast<Slot>(slot), t0, p0, x, n, &fitted.phase[slot]);
  }
  const double pure = 1.0;
  FitPhase(kWater, t0, p0, &pure, 1, &fitted.phase[kWater]);
  // The K values between the liquids are the ideal mixture's at T0, which depend on T alone; a set has
  // liquid-liquid ones only where it fits two liquids.
  const double tK = t0 + kCelsius;
  if (fitted.phase[kLiquid1].present && fitted.phase[kLiquid2].present) {
    fitted.kll.assign(static_cast<std::size_t>(n), 0.0);
    fitted.kllT.assign(static_cast<std::size_t>(n), 0.0);
    for (int k = 0; k < n; ++k) fitted.kll[k] = wvq::LiquidLiquidK(k + 1, tK, &fitted.kllT[k]);
  }
  fitted.klw = wvq::LiquidWaterK(tK, &fitted.klwT);
  *set = std::move(fitted);
  return true;
}

const UpdateRoutine& UpdateNamed(const char* name) {
  for (const UpdateRoutine& r : kUpdates)
    if (std::string(r.name) == name) return r;
  return kUpdates[0];  // every exported name below is in the table
}

// A parameter update. Its output cell holds the number in force (the current DSID, or the previous
// result). A number that names a set this routine fitted for as many components is kept by residual
// calls, and refitted at the given state by pre-calls and post-calls; any other number gets a new set.
// The locks are always 0, which leaves the equilibrium relations as they are. No input is changed.
void Update(const Call14& call, const char* name) {
  const UpdateRoutine& r = UpdateNamed(name);
  *call.status = 1;
  Arguments in = call.In(), out = call.Out();
  // Every composition has the length of the first array given.
  const int n = std::any_of(std::begin(r.x), std::end(r.x), [](int i) { return i >= 0; }) ? in.NextSize() : 0;
  std::lock_guard<std::mutex> lock(g_lock);
  CoefficientSet* set = SetOf(*out.At(0));
  if (set != nullptr && (set->routine != r.name || set->n != n)) set = nullptr;
  if (set == nullptr) {
    if (g_sets.size() >= kMostSets) return;
    CoefficientSet fitted;
    if (!Fit(r, in, n, &fitted)) return;
    g_sets.push_back(std::move(fitted));
    *out.At(0) = static_cast<double>(g_sets.size());
  } else if (*call.kind == routines::kPre || *call.kind == routines::kPost) {
    if (!Fit(r, in, n, set)) return;
  }
  for (int k = 1; k < r.outputs; ++k) out.At(0)[k] = 0.0;
  *call.status = 0;
}

}  // namespace

#define ZQPROPMOD_UPDATE(Routine) ROUTINE_DEFINE14(Routine, Update, #Routine)
ZQPROPMOD_UPDATE(WJ55IF_gpl2pf)
ZQPROPMOD_UPDATE(WJ55IF_gpl3pf)
ZQPROPMOD_UPDATE(WJ55IF_gpl3pfkc)
ZQPROPMOD_UPDATE(WJ55IF_gpl2pw)
ZQPROPMOD_UPDATE(WJ55IF_gpllwe)
ZQPROPMOD_UPDATE(WJ55IF_gpllle)
ZQPROPMOD_UPDATE(WJ55IF_gplllekc)
ZQPROPMOD_UPDATE(WJ55IF_gplvpr)
ZQPROPMOD_UPDATE(WJ55IF_gpllpr)
ZQPROPMOD_UPDATE(WJ55IF_gplwpr)
ZQPROPMOD_UPDATE(WJ55IF_gplvsp)
ZQPROPMOD_UPDATE(WJ55IF_gpllsp)
ZQPROPMOD_UPDATE(WJ55IF_gplwsp)
#undef ZQPROPMOD_UPDATE

namespace {

// What one local-model call sees: its inputs, the set its DSID names, its one output row of derivatives.
struct Local {
  std::lock_guard<std::mutex> lock{g_lock};  // the sets stay where they are while the call reads them
  Arguments in;
  double* out;
  routines::Derivatives d;
  const CoefficientSet* set = nullptr;

  Local(const Call14& call, int dsidInput) : in(call.In()), out(call.Out().At(0)), d(call) {
    set = SetOf(in.Real(dsidInput));
  }
  // The phase of the set a liquid number names (1 or 2), or null.
  const PhaseFit* Liquid(int number) const {
    if (set == nullptr || (number != 1 && number != 2)) return nullptr;
    const PhaseFit& p = set->phase[number == 1 ? kLiquid1 : kLiquid2];
    return p.present ? &p : nullptr;
  }
  const PhaseFit* Phase(Slot slot) const {
    return set != nullptr && set->phase[slot].present ? &set->phase[slot] : nullptr;
  }
};

// f at (t, p, x): writes the value and, from input item `first` on, dT (and dP) and dx.
bool Expand(Local& c, const CoefficientSet& set, const PhaseFit& phase, const Linear& f, double t,
            const double* p, const double* x, int n, int first, double* value) {
  if (x != nullptr && n != static_cast<int>(phase.x0.size())) return false;
  double v = f.value + f.dT * (t - set.t0) + (p != nullptr ? f.dP * (*p - set.p0) : 0.0);
  for (int k = 0; x != nullptr && k < n; ++k) v += f.dx[k] * (x[k] - phase.x0[k]);
  if (!std::isfinite(v)) return false;
  *value = v;
  int item = first;
  c.d.Set(0, item++, f.dT);
  if (p != nullptr) c.d.Set(0, item++, f.dP);
  for (int k = 0; x != nullptr && k < n; ++k) c.d.Set(0, item++, f.dx[k]);
  return true;
}

// K of the vapour over a phase for component k at (t, p): exp(lnK0 + a (T - T0)) P0 / P.
double K(const CoefficientSet& set, const PhaseFit& phase, int k, double t, double p, double* dT,
         double* dP) {
  const double value = std::exp(phase.lnK[k] + phase.lnKT[k] * (t - set.t0)) * set.p0 / p;
  *dT = value * phase.lnKT[k];
  *dP = -value / p;
  return value;
}

enum class Property { Enthalpy, Entropy };

// Enthalpy or entropy of a phase: inputs T, [P], [x], DSID, [liquid number].
void PhaseLocal(const Call14& call, Property property, Slot slot, bool hasP, bool hasX,
                bool hasLiquidNumber) {
  *call.status = 1;
  const int xAt = hasP ? 2 : 1, dsidAt = xAt + (hasX ? 1 : 0);
  Local c(call, dsidAt);
  const PhaseFit* phase = hasLiquidNumber ? c.Liquid(c.in.Integer(dsidAt + 1)) : c.Phase(slot);
  if (phase == nullptr) return;
  const double p = hasP ? c.in.Real(1) : c.set->p0;
  const int n = hasX ? c.in.NextSize() : 0;
  const Linear& f = property == Property::Enthalpy ? phase->h : phase->s;
  if (!Expand(c, *c.set, *phase, f, c.in.Real(0), hasP ? &p : nullptr, hasX ? c.in.At(xAt) : nullptr, n, 0,
              c.out))
    return;
  // Input items: the composition counts one per element.
  const int dsidItem = (hasP ? 2 : 1) + n;
  c.d.Set(0, dsidItem, 0.0);
  if (hasLiquidNumber) c.d.Set(0, dsidItem + 1, 0.0);
  *call.status = 0;
}

}  // namespace

// Enthalpies: T, X, DSID, liquid number; T, P, Y, DSID; T, DSID.
ROUTINE_DEFINE14(WJ55IF_wvqlex, PhaseLocal, Property::Enthalpy, kLiquid1, false, true, true)
ROUTINE_DEFINE14(WJ55IF_wvqvex, PhaseLocal, Property::Enthalpy, kVapour, true, true, false)
ROUTINE_DEFINE14(WJ55IF_wvqwex, PhaseLocal, Property::Enthalpy, kWater, false, false, false)
// Entropies: T, X, DSID (the set's first liquid); T, P, Y, DSID; T, DSID.
ROUTINE_DEFINE14(WJ55IF_wvqlsx, PhaseLocal, Property::Entropy, kLiquid1, false, true, false)
ROUTINE_DEFINE14(WJ55IF_wvqvsx, PhaseLocal, Property::Entropy, kVapour, true, true, false)
ROUTINE_DEFINE14(WJ55IF_wvqwsx, PhaseLocal, Property::Entropy, kWater, false, false, false)

namespace {

// Molecular weight of a composition, that of the mixture: X, DSID (a set for as many components).
void MolecularWeight(const Call14& call) {
  *call.status = 1;
  Local c(call, 1);
  const int n = c.in.NextSize();
  if (c.set == nullptr || n != c.set->n) return;
  wvq::Gradient g;
  const double mw = wvq::MixtureMolarMass(c.in.At(0), n, &g);
  if (!std::isfinite(mw)) return;
  for (int k = 0; k < n; ++k) c.d.Set(0, k, g.dx[static_cast<std::size_t>(k)]);
  c.d.Set(0, n, 0.0);
  *c.out = mw;
  *call.status = 0;
}

// A density: inputs T, [P], DSID, [liquid number].
void Density(const Call14& call, Slot slot, bool hasP, bool hasLiquidNumber) {
  *call.status = 1;
  const int dsidAt = hasP ? 2 : 1;
  Local c(call, dsidAt);
  const PhaseFit* phase = hasLiquidNumber ? c.Liquid(c.in.Integer(dsidAt + 1)) : c.Phase(slot);
  if (phase == nullptr) return;
  const double dt = c.in.Real(0) - c.set->t0, dp = hasP ? c.in.Real(1) - c.set->p0 : 0.0;
  const double rho = phase->rho + phase->rhoT * dt + phase->rhoP * dp;
  if (!std::isfinite(rho)) return;
  *c.out = rho;
  c.d.Set(0, 0, phase->rhoT);
  if (hasP) c.d.Set(0, 1, phase->rhoP);
  c.d.Set(0, dsidAt, 0.0);
  if (hasLiquidNumber) c.d.Set(0, dsidAt + 1, 0.0);
  *call.status = 0;
}

// The equilibrium residual of one component: Y - EFF (1 + LOCK) K X, or with Murphree's efficiency
// Y - YIN - EFF ((1 + LOCK) K X - YIN). Inputs: Y, X, EFF, lock, [YIN], T, P, name, DSID, liquid number.
void Equilibrium(const Call14& call, bool murphree) {
  *call.status = 1;
  const int tAt = murphree ? 5 : 4;
  Local c(call, tAt + 3);
  const PhaseFit* liquid = c.Liquid(c.in.Integer(tAt + 4));
  auto* position = routines::HostComponentPosition();
  if (liquid == nullptr || position == nullptr) return;
  const int k = position(c.in.Text(tAt + 2).c_str()) - 1;
  const double t = c.in.Real(tAt), p = c.in.Real(tAt + 1);
  if (k < 0 || k >= c.set->n || !(p > 0.0)) return;
  const double y = c.in.Real(0), x = c.in.Real(1), e = c.in.Real(2), lock = c.in.Real(3);
  const double yin = murphree ? c.in.Real(4) : 0.0;
  double kT, kP;
  const double kv = K(*c.set, *liquid, k, t, p, &kT, &kP), f = 1.0 + lock;
  const double value = murphree ? y - yin - e * (f * kv * x - yin) : y - e * f * kv * x;
  if (!std::isfinite(value)) return;
  *c.out = value;
  const double items[] = {1.0, -e * f * kv, murphree ? -(f * kv * x - yin) : -f * kv * x, -e * kv * x};
  for (int i = 0; i < 4; ++i) c.d.Set(0, i, items[i]);
  if (murphree) c.d.Set(0, 4, e - 1.0);
  c.d.Set(0, tAt, -e * f * x * kT);
  c.d.Set(0, tAt + 1, -e * f * x * kP);
  for (int i = tAt + 2; i <= tAt + 4; ++i) c.d.Set(0, i, 0.0);
  *call.status = 0;
}

// K values of every component, vapour over liquid 1 or 2: T, P, DSID, liquid number; K(1 .. n).
void KValues(const Call14& call) {
  *call.status = 1;
  Local c(call, 2);
  const PhaseFit* liquid = c.Liquid(c.in.Integer(3));
  const int n = call.Out().NextSize();
  const double t = c.in.Real(0), p = c.in.Real(1);
  if (liquid == nullptr || n != c.set->n || !(p > 0.0)) return;
  for (int k = 0; k < n; ++k) {
    double kT, kP;
    c.out[k] = K(*c.set, *liquid, k, t, p, &kT, &kP);
    if (!std::isfinite(c.out[k])) return;
    c.d.Set(k, 0, kT);
    c.d.Set(k, 1, kP);
    c.d.Set(k, 2, 0.0);
    c.d.Set(k, 3, 0.0);
  }
  *call.status = 0;
}

// K of water, vapour over free water: T, P, DSID.
void WaterKValue(const Call14& call) {
  *call.status = 1;
  Local c(call, 2);
  const PhaseFit* water = c.Phase(kWater);
  const double t = c.in.Real(0), p = c.in.Real(1);
  if (water == nullptr || !(p > 0.0)) return;
  double kT, kP;
  *c.out = K(*c.set, *water, 0, t, p, &kT, &kP);
  if (!std::isfinite(*c.out)) return;
  c.d.Set(0, 0, kT);
  c.d.Set(0, 1, kP);
  c.d.Set(0, 2, 0.0);
  *call.status = 0;
}

// A K value between the liquids at t from its value and d ln K / dT at T0: K0 exp(a (T - T0)), exactly K0
// at the fit; writes dK / dT.
double LiquidK(const CoefficientSet& set, double k0, double a, double t, double* dT) {
  const double value = k0 * std::exp(a * (t - set.t0));
  *dT = value * a;
  return value;
}

// Liquid-liquid K values, liquid 2 over liquid 1: T, DSID; K(1 .. n).
void LiquidLiquidKValues(const Call14& call) {
  *call.status = 1;
  Local c(call, 1);
  const int n = call.Out().NextSize();
  if (c.set == nullptr || static_cast<int>(c.set->kll.size()) != n) return;
  for (int k = 0; k < n; ++k) {
    double dT;
    c.out[k] = LiquidK(*c.set, c.set->kll[k], c.set->kllT[k], c.in.Real(0), &dT);
    if (!std::isfinite(c.out[k])) return;
    c.d.Set(k, 0, dT);
    c.d.Set(k, 1, 0.0);
  }
  *call.status = 0;
}

// Water between a hydrocarbon liquid and free water: T, DSID.
void WaterDistribution(const Call14& call) {
  *call.status = 1;
  Local c(call, 1);
  if (c.set == nullptr) return;
  double dT;
  const double klw = LiquidK(*c.set, c.set->klw, c.set->klwT, c.in.Real(0), &dT);
  if (!std::isfinite(klw)) return;
  *c.out = klw;
  c.d.Set(0, 0, dT);
  c.d.Set(0, 1, 0.0);
  *call.status = 0;
}

}  // namespace

ROUTINE_DEFINE14(WJ55IF_wvq0wx, MolecularWeight)
// Liquid mass density: T, DSID, liquid number; free water: T, DSID; vapour molar density: T, P, DSID.
ROUTINE_DEFINE14(WJ55IF_wvqldx, Density, kLiquid1, false, true)
ROUTINE_DEFINE14(WJ55IF_wvqwdx, Density, kWater, false, false)
ROUTINE_DEFINE14(WJ55IF_wvqvmx, Density, kVapour, true, false)
ROUTINE_DEFINE14(WJ55IF_spykxl, Equilibrium, false)
ROUTINE_DEFINE14(WJ55IF_spykx_murphreel, Equilibrium, true)
ROUTINE_DEFINE14(WJ55IF_wvq0kx, KValues)
ROUTINE_DEFINE14(WJ55IF_wvq0kw, WaterKValue)
ROUTINE_DEFINE14(WJ55IF_wvqkll, LiquidLiquidKValues)
ROUTINE_DEFINE14(WJ55IF_wvqklw, WaterDistribution)
