/*
 * Sets up the power-law rate of one reaction from its entry in the reaction parameter union. Dims
 * sizes the forward and reverse per-component terms from that entry's component sets, and
 * InternalSets gives the equilibrium calculator its element when the reverse constant comes from
 * equilibrium. Statements gives the terms, driving forces, scale and rate their starting values,
 * and Equations writes the matching residuals. Reach resolves the parameters and linked variables
 * for each call, with Assigning() for the value passes and Walking(w) for the equations. The
 * shared rate-law helpers do the common work, and the Prod methods evaluate the products on
 * current values.
 */
#include "library/reactions/power_law_rate.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/rate_law_program.h"

using namespace zq::reactions;

ZQ_GENERATED_TYPE_BASICS(ZQ_POWERLAWRXNRATE, Model, POWERLAWRXNRATE)

void ZQ_POWERLAWRXNRATE::Members(zq::Registrar& r) {
  RegisterRateLawLinks(r, *this);
  r.internalSet(ZQ_EQUILCALC_SET1, "ZQ_EQUILCALC_SET1");
  r.add(EQUILCALC, "EQUILCALC");
  r.add(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution for a component");
  r.add(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution for a component");
  r.add(ACTIVECOMPS, "ACTIVECOMPS");
  r.add(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r.add(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
}

void ZQ_POWERLAWRXNRATE::Dims(zq::Dimensions& d) {
  Reach<ZQ_POWERLAWRXNRATE> r(*this, Assigning());
  d.over(EQUILCALC, ZQ_EQUILCALC_SET1);
  if (r.rp != nullptr) {
    // Without parameters the two term arrays stay unsized, while CONCUSER is still sized by this
    // model's own ACTIVECOMPS.
    d.over(COMPDRVFORCETERM, r.rp->ACTIVECOMPS);
    d.over(COMPDRVFORCETERMREV, r.rp->ACTIVECOMPSREV);
  }
  d.over(CONCUSER, ACTIVECOMPS);
}

// Each Prod method passes n straight to a shared helper, and the last two give the same results as
// the forward and reverse factor methods before them.
double ZQ_POWERLAWRXNRATE::Prod104220576(int n) { return ForwardPressureScale(*this, n); }
double ZQ_POWERLAWRXNRATE::Prod104221896(int n) { return ForwardFactors(*this, n); }
double ZQ_POWERLAWRXNRATE::Prod104237736(int n) { return ReverseFactors(*this, n); }
double ZQ_POWERLAWRXNRATE::Prod117878304(int n) { return ForwardFactors(*this, n); }
double ZQ_POWERLAWRXNRATE::Prod117881984(int n) { return ReverseFactors(*this, n); }

void ZQ_POWERLAWRXNRATE::GlobalDefaults(zq::Statements& s) { RateLawConstants<int>(s, *this); }

void ZQ_POWERLAWRXNRATE::InternalSets(zq::InternalSets& s) {
  s.condition(5, ZQ_EQUILCALC_SET1, ReverseFromEquilibrium(Reach(*this, Assigning()).rp, Assigning()));
}

void ZQ_POWERLAWRXNRATE::Statements(zq::Statements& s) {
  Reach<ZQ_POWERLAWRXNRATE> r(*this, Assigning());
  s.value(6, DFC, 1.0);
  s.value(7, DFCREV, 0.0);
  EquilibriumCalculatorStatement(s, 8, *this);
  if (r.rp == nullptr) return;  // everything below reads the reaction's parameters
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  for (ZQ_StringSetIter c(p.ACTIVECOMPS.v()); c.Next();) s.lower(9, COMPDRVFORCETERM.find(c.v()), 0);
  for (ZQ_StringSetIter c(p.ACTIVECOMPSREV.v()); c.Next();) s.lower(10, COMPDRVFORCETERMREV.find(c.v()), 0);
  // ACTIVECOMPS is the forward set with the reverse set added, so CONCUSER covers every component
  // either direction uses.
  ZQ_StrSetValue active(p.ACTIVECOMPS.v());
  active += p.ACTIVECOMPSREV.v();
  s.value(11, ACTIVECOMPS, active);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(12, CONCUSER.find(c.v()), 0);
  s.spec(13, DRVSCALE, SpecFixed);
  s.value(14, DRVSCALE, 1.0);
  RateConstantStatements(s, 15, r);
  ConcentrationStatements(s, 18, *this, r.rp);
  PowerStatements(
      s, 19, *this, p.ACTIVECOMPS.v(), [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); },
      [&](ZQ_StringSetIter& c) { return p.EXPONENT.find(c.v()); });
  // DRVSCALE, fixed at 1 above, gets the forward pressure scale when PartialPressureNsqm holds,
  // and 1 otherwise.
  if (PartialPressureNsqm(p, Assigning()))
    s.value(20, DRVSCALE, Prod104220576(-1));
  else
    s.value(21, DRVSCALE, 1.0);
  DrivingForceStatement(s, 22, *this, r.DFT, DFC, [&] { return Prod104221896(-1); });
  // A reversible reaction gets a reverse constant from the POWERLAW(1) parameters, plus its own
  // reverse power terms and driving force; otherwise the reverse force and KREV are zero.
  if (TextIs(p.REVERSIBLE.v(), "Yes")) {
    ReverseConstantStatements(s, 23, *this, r, p.POWERLAW.find(1));
    PowerStatements(
        s, 29, *this, p.ACTIVECOMPSREV.v(),
        [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERMREV.find(c.v()); },
        [&](ZQ_StringSetIter& c) { return p.EXPONENTREV.find(c.v()); });
    DrivingForceStatement(s, 30, *this, r.DFTR, DFCREV, [&] { return Prod104237736(-1); });
  } else {
    s.value(31, DFC, 1.0);
    s.value(32, r.DFTR, 0.0);
    s.value(33, r.KREV, 0.0);
  }
  // Only the Reac-Vol and Cat-Wt bases give RATE a starting value here; any other basis leaves it
  // without a statement.
  if (TextIs(p.RBASIS.v(), "Reac-Vol")) {
    s.value(34, r.RATE, [&](zq::Get& get) {
      return get(r.H2S) * p.RATEUNITCONV.v() * (DRVSCALE.v() * zq::CurrentValue(NetDrivingForce(r), get));
    });
  } else if (TextIs(p.RBASIS.v(), "Cat-Wt")) {
    s.value(35, r.RATE, [&](zq::Get& get) {
      // The 1e-5 keeps the quotient finite at zero holdup: with HOLDUP at 0, the factor is 1e5.
      return 1 / (get(r.HOLDUP) + 1e-5) * get(r.H2S) *
             (p.RATEUNITCONV.v() * DRVSCALE.v() * zq::CurrentValue(NetForceOnCatalystBed(r), get));
    });
  }
}

void ZQ_POWERLAWRXNRATE::Equations(zq::EqnWalk& w) {
  Reach<ZQ_POWERLAWRXNRATE> r(*this, Walking(w));
  RateConstantEquation(w, 1, r);
  ConcentrationEquations(w, 2, "ZQ_Eqn6", *this, r.rp);
  // The rate-constant and concentration equations come before this check and receive r.rp
  // themselves.
  if (r.rp == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  const WJValue& forward = w.read(p.ACTIVECOMPS);
  // The forward factors carry a residual scale: the concentration unit on a pressure basis, else 100.
  const bool pressure = TextIs(w.read(p.CBASIS), "Partial pressure") || TextIs(w.read(p.CBASIS), "Fugacity");
  PowerEquations(
      w, 3, *this, r, forward, [&](ZQ_StringSetIter& c) { return p.EXPONENT.find(c.v()); },
      [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); },
      [&](ZQ_REALVARIABLE* base, ZQ_REALVARIABLE* exponent, ZQ_REALVARIABLE* term) {
        // Max keeps the base at 1e-35 or above, so Pow stays defined for a fractional exponent.
        // For example, a base of 0 with exponent 0.5 becomes 1e-35 and gives about 3.2e-18.
        auto power = Pow(Max(zq::Node(base), 1e-35), zq::Node(exponent));
        if (pressure)
          w.eq(3, "ZQ_Eqn7", -(0.001 * (p.CONCUNITCONV1 * (zq::Node(term) - power))));
        else
          w.eq(3, "ZQ_Eqn8", -(100 * (zq::Node(term) - power)));
      },
      {"ZQ_Eqn9", zq::site::ZQ_POWERLAWRXNRATE_ZQ_Eqn9});
  DrivingForceEquation(w, 4, "DFTerm", *this, r.DFT, DFC, forward,
                       [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); });
  ReverseEquations(w, 5, *this, r, p.POWERLAW.find(1),
                   {.dfcOne = "ZQ_Eqn14",
                    .dfcrevOne = "ZQ_Eqn15",
                    .equilibrium = "ZQ_Eqn16",
                    .ratio = "ZQ_Eqn17",
                    .procedure = {"ZQ_Eqn18", zq::site::ZQ_POWERLAWRXNRATE_ZQ_Eqn18},
                    .notDfc = "ZQ_Eqn20",
                    .notDfcrev = nullptr,
                    .notForce = "ZQ_Eqn21",
                    .notKrev = "ZQ_Eqn22"});
  if (TextIs(w.read(p.RBASIS), "Reac-Vol")) {
    w.eq(6, "ReactionRate",
         zq::Node(r.RATE) - (zq::Node(r.H2S) * p.RATEUNITCONV) * (DRVSCALE * NetDrivingForce(r)));
  } else if (TextIs(w.read(p.RBASIS), "Cat-Wt")) {
    // This residual multiplies RATE by HOLDUP instead of dividing by it, so it needs no guard when
    // holdup is zero.
    w.eq(6, "ReactionRate",
         zq::Node(r.RATE) * zq::Node(r.HOLDUP) -
             (zq::Node(r.H2S) * p.RATEUNITCONV) * ((DRVSCALE * CatalystShare(r)) * NetForceOnCatalyst(r)));
  }
}

ZQ_EXPORT_TYPE(POWERLAWRXNRATE)

ZQ_INSTANTIATE_ROW(ZQ_POWERLAWRXNRATE, ZQ_ARRAY_I)
