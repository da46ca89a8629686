/*
 * Builds the GLHHW rate law of one reaction, mostly by passing a Reach<ZQ_GLHHWRXNRATE> to shared
 * rate-law helpers. On top of those helpers it adds forward and reverse driving-force terms and an
 * adsorption term taken from the class's distribution model. Statements and Equations take the
 * same steps in the same order: rate constant, concentrations, forward powers and driving force,
 * the reverse part, and the adsorbed rate. EQUILCALC is indexed by an internal integer set, whose
 * condition comes from ReverseFromEquilibrium on the reaction parameters.
 */
#include "library/reactions/glhhw_rate.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/rate_law_program.h"

using namespace zq;
using namespace zq::reactions;

ZQ_GENERATED_TYPE_BASICS(ZQ_GLHHWRXNRATE, Model, GLHHWRXNRATE)

void ZQ_GLHHWRXNRATE::Members(zq::Registrar& r) {
  RegisterRateLawLinks(r, *this);
  r.add(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution of a component");
  r.add(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution of a component");
  r.add(ACTIVECOMPS, "ACTIVECOMPS");
  r.add(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r.add(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
  // The internal set is registered before EQUILCALC, which Dims indexes by it.
  r.internalSet(ZQ_EQUILCALC_SET1, "ZQ_EQUILCALC_SET1");
  r.add(EQUILCALC, "EQUILCALC");
}

void ZQ_GLHHWRXNRATE::Dims(zq::Dimensions& d) {
  Reach<ZQ_GLHHWRXNRATE> r(*this, Assigning());
  if (r.rp != nullptr) {
    // Without reaction parameters, the two driving-force arrays get no index set.
    d.over(COMPDRVFORCETERM, r.rp->ACTIVECOMPS);
    d.over(COMPDRVFORCETERMREV, r.rp->ACTIVECOMPSREV);
  }
  d.over(CONCUSER, ACTIVECOMPS);
  d.over(EQUILCALC, ZQ_EQUILCALC_SET1);
}

// With no walk, the current values of ICLS and ISUBCLS are used; with a walk, they are read
// through it. The result is null when either index, the class entry or the GLHHW entry is missing.
ZQ_GLHHWCLSDIST* ZQ_GLHHWRXNRATE::Distribution(const zq::EqnWalk* w) {
  ZQ_INTEGERPARAMETER* icls = ICLS.get();
  ZQ_INTEGERPARAMETER* isubcls = ISUBCLS.get();
  if (icls == nullptr || isubcls == nullptr) return nullptr;
  ZQ_KVXCLSDISTUNION* cls = Find(CLSDIST.get(), w != nullptr ? w->read(*icls) : icls->v());
  return cls != nullptr ? cls->GLHHW.find(w != nullptr ? w->read(*isubcls) : isubcls->v()) : nullptr;
}

double ZQ_GLHHWRXNRATE::Prod107652200(int n) { return ForwardFactors(*this, n); }
double ZQ_GLHHWRXNRATE::Prod107668720(int n) { return ReverseFactors(*this, n); }
// Prod107720200 is the forward pressure scale that statement 20 uses for DRVSCALE.
double ZQ_GLHHWRXNRATE::Prod107720200(int n) { return ForwardPressureScale(*this, n); }
double ZQ_GLHHWRXNRATE::Prod117900992(int n) { return ForwardFactors(*this, n); }
double ZQ_GLHHWRXNRATE::Prod117903840(int n) { return ReverseFactors(*this, n); }

void ZQ_GLHHWRXNRATE::GlobalDefaults(zq::Statements& s) { RateLawConstants<double>(s, *this); }

void ZQ_GLHHWRXNRATE::InternalSets(zq::InternalSets& s) {
  s.condition(5, ZQ_EQUILCALC_SET1, ReverseFromEquilibrium(Reach(*this, Assigning()).rp, Assigning()));
}

void ZQ_GLHHWRXNRATE::Statements(zq::Statements& s) {
  Reach<ZQ_GLHHWRXNRATE> r(*this, Assigning());
  s.value(6, DFC, 1.0);
  s.value(7, DFCREV, 0.0);
  if (r.rp != nullptr) {
    ZQ_KVXRXNPARAMUNION& p = *r.rp;
    for (ZQ_StringSetIter c(p.ACTIVECOMPS.v()); c.Next();) s.lower(8, COMPDRVFORCETERM.find(c.v()), 0);
    for (ZQ_StringSetIter c(p.ACTIVECOMPSREV.v()); c.Next();) s.lower(9, COMPDRVFORCETERMREV.find(c.v()), 0);
    // ACTIVECOMPS combines the forward and reverse active components, so CONCUSER, which is
    // indexed by it, covers both sides. Statement 11 therefore has to follow statement 10.
    ZQ_StrSetValue active(p.ACTIVECOMPS.v());
    active += p.ACTIVECOMPSREV.v();
    s.value(10, ACTIVECOMPS, active);
  }
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(11, CONCUSER.find(c.v()), 0);
  s.spec(12, DRVSCALE, SpecFixed);
  s.value(13, DRVSCALE, 1.0);
  EquilibriumCalculatorStatement(s, 14, *this);
  if (r.rp == nullptr) return;  // everything below reads the reaction's parameters
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  RateConstantStatements(s, 15, r);
  ConcentrationStatements(s, 18, *this, r.rp);
  PowerStatements(
      s, 19, *this, p.ACTIVECOMPS.v(), [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); },
      [&](ZQ_StringSetIter& c) { return p.EXPONENT.find(c.v()); });
  // DRVSCALE keeps the 1.0 from statement 13 unless PartialPressureNsqm holds, in which case it
  // starts at the forward pressure scale.
  if (PartialPressureNsqm(p, Assigning())) s.value(20, DRVSCALE, Prod107720200(-1));
  DrivingForceStatement(s, 21, *this, r.DFT, DFC, [&] { return Prod107652200(-1); });
  // A reaction that is not reversible gets DFC 1 and zero for its reverse driving force and
  // reverse rate constant, instead of reverse statements.
  if (TextIs(p.REVERSIBLE.v(), "Yes")) {
    ReverseConstantStatements(s, 22, *this, r, p.GLHHW.find(1));
    PowerStatements(
        s, 28, *this, p.ACTIVECOMPSREV.v(),
        [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERMREV.find(c.v()); },
        [&](ZQ_StringSetIter& c) { return p.EXPONENTREV.find(c.v()); });
    DrivingForceStatement(s, 29, *this, r.DFTR, DFCREV, [&] { return Prod107668720(-1); });
  } else {
    s.value(30, DFC, 1.0);
    s.value(31, r.DFTR, 0.0);
    s.value(32, r.KREV, 0.0);
  }
  ZQ_GLHHWCLSDIST* distribution = Distribution(nullptr);
  // With no distribution found, the adsorbed-rate statements receive null expression and scale
  // pointers together with 1e-5.
  AdsorbedRateStatements(s, 33, *this, r, distribution != nullptr ? &distribution->ADSEXPRESS : nullptr,
                         distribution != nullptr ? &distribution->ADSSCALE : nullptr, 1e-5);
}

void ZQ_GLHHWRXNRATE::Equations(zq::EqnWalk& w) {
  Reach<ZQ_GLHHWRXNRATE> r(*this, Walking(w));
  // The rate-constant and concentration equations are written before the reaction check, so they
  // get the reach even when r.rp is null.
  RateConstantEquation(w, 1, r);
  ConcentrationEquations(w, 2, "ConcU", *this, r.rp);
  if (r.rp == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  const WJValue& forward = w.read(p.ACTIVECOMPS);
  PowerEquations(
      w, 3, *this, r, forward, [&](ZQ_StringSetIter& c) { return p.EXPONENT.find(c.v()); },
      [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); }, RatioPower(w, 3, "ZQ_Eqn7"),
      {"ZQ_Eqn8", zq::site::ZQ_GLHHWRXNRATE_ZQ_Eqn8});
  DrivingForceEquation(w, 4, "DFTerm", *this, r.DFT, DFC, forward,
                       [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); });
  // The reverse helper writes its equations under these names.
  ReverseEquations(w, 5, *this, r, p.GLHHW.find(1),
                   {.dfcOne = "ZQ_Eqn13",
                    .dfcrevOne = "ZQ_Eqn14",
                    .equilibrium = "ZQ_Eqn15",
                    .ratio = "ZQ_Eqn16",
                    .procedure = {"ZQ_Eqn17", zq::site::ZQ_GLHHWRXNRATE_ZQ_Eqn17},
                    .notDfc = "ZQ_Eqn19",
                    .notDfcrev = nullptr,
                    .notForce = "ZQ_Eqn20",
                    .notKrev = "ZQ_Eqn21"});
  ZQ_GLHHWCLSDIST* distribution = Distribution(&w);
  AdsorbedRateEquation(w, 6, *this, r, distribution != nullptr ? &distribution->ADSEXPRESS : nullptr,
                       distribution != nullptr ? &distribution->ADSSCALE : nullptr);
}

ZQ_EXPORT_TYPE(GLHHWRXNRATE)

ZQ_INSTANTIATE_ROW(ZQ_GLHHWRXNRATE, ZQ_ARRAY_I)
