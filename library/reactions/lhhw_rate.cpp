/*
 * Sets up the LHHW reaction-rate model for one reaction of a configuration. It reads the
 * reaction's parameter union and its LHHW entry through Reach, then sizes its arrays in Dims, sets
 * defaults and first values in Statements, and emits the residual equations in Equations. The
 * adsorption expression is the sum over terms of KADS times the product of the term's component
 * factors, raised to ADS_POWER and divided by ADSSCALE. The forward and reverse driving forces,
 * rate constants and final adsorbed rate come from the shared rate-law helpers, which take the
 * statement and equation numbers as their first arguments.
 */
#include "library/reactions/lhhw_rate.h"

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

ZQ_GENERATED_TYPE_BASICS(ZQ_LHHWRXNRATE, Model, LHHWRXNRATE)

void ZQ_LHHWRXNRATE::Members(zq::Registrar& r) {
  RegisterRateLawLinks(r, *this);
  r.add(ADSTERMSET, "ADSTERMSET", "Set of LHHW adsorption terms");
  r.add(ACTIVECOMPS, "ACTIVECOMPS");
  r.add(DRVSCALE, "DRVSCALE", "Scaling factor for driving force");
  r.add(ADSSCALE, "ADSSCALE", "Scaling factor for the adsorption expression");
  r.add(KADTERMSCALE, "KADTERMSCALE", "Scaling factor for kadterm");
  r.add(LNKADS, "LNKADS");
  r.add(KADS, "KADS");
  r.add(ADSEXPRESS, "ADSEXPRESS");
  r.add(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution of a component");
  r.add(COMPDRVFORCETERMREV, "COMPDRVFORCETERMREV", "Reverse driving force contribution of a component");
  r.add(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r.add(ADSCOMPDRVFORCETERM, "ADSCOMPDRVFORCETERM");
  r.internalSet(ZQ_EQUILCALC_SET1, "ZQ_EQUILCALC_SET1");
  r.add(EQUILCALC, "EQUILCALC");
}

// Only entry 1 of the LHHW array is read, and a null union gives null instead of failing.
ZQ_LHHWRXNPARAM* ZQ_LHHWRXNRATE::Lhhw(ZQ_KVXRXNPARAMUNION* rp) {
  return rp != nullptr ? rp->LHHW.find(1) : nullptr;
}

// Returns null when either the union or its LHHW entry is absent, so every caller must test the
// result.
ZQ_ADSPARAM* ZQ_LHHWRXNRATE::Term(ZQ_KVXRXNPARAMUNION* rp, int i) {
  ZQ_LHHWRXNPARAM* lhhw = Lhhw(rp);
  return lhhw != nullptr ? lhhw->ADSPARAM.find(i) : nullptr;
}

void ZQ_LHHWRXNRATE::Dims(zq::Dimensions& d) {
  Reach<ZQ_LHHWRXNRATE> r(*this, Assigning());
  d.over(KADTERMSCALE, ADSTERMSET);
  d.over(LNKADS, ADSTERMSET);
  d.over(KADS, ADSTERMSET);
  // The per-component driving-force terms need the reaction's own forward and reverse lists, so
  // without a parameter union they get no dimensions.
  if (r.rp != nullptr) {
    d.over(COMPDRVFORCETERM, r.rp->ACTIVECOMPS);
    d.over(COMPDRVFORCETERMREV, r.rp->ACTIVECOMPSREV);
  }
  // CONCUSER spans the model's merged ACTIVECOMPS, which Statements builds from the forward,
  // reverse and adsorption component lists.
  d.over(CONCUSER, ACTIVECOMPS);
  // The factors are over the configuration's components, whatever the point's own list holds.
  if (r.cfg != nullptr) d.over(ADSCOMPDRVFORCETERM, ADSTERMSET, *r.cfg->ComponentList());
  d.over(EQUILCALC, ZQ_EQUILCALC_SET1);
}

// Merges the ACTIVECOMPS of every adsorption term into the function-level static result and
// returns a reference to it. The next call therefore reuses the same object. A term with no
// ADSPARAM passes a null pointer to get.
ZQ_SetValue& ZQ_LHHWRXNRATE::UnionFn104253696() {
  static ZQ_SetValue result = EmptySet();
  ZQ_KVXRXNPARAMUNION* rp = Reach(*this, Assigning()).rp;
  return zq::setfn::Union(result, ADSTERMSET.v(), [&](ZQ_IntegerSetIter& i, zq::Get& get) {
    ZQ_ADSPARAM* term = Term(rp, i.v());
    return get(term != nullptr ? &term->ACTIVECOMPS : nullptr);
  });
}
double ZQ_LHHWRXNRATE::Prod107487696(int n) { return ForwardPressureScale(*this, n); }
double ZQ_LHHWRXNRATE::Prod107489336(int n) { return ForwardFactors(*this, n); }
double ZQ_LHHWRXNRATE::Prod107505976(int n) { return ReverseFactors(*this, n); }
// Term i's factor for the scaled adsorption sum: the product over its active components of
// BAR_TO_N_M2 raised to each component's exponent. A missing term gives 1.0.
double ZQ_LHHWRXNRATE::Prod107532496(ZQ_IntegerSetIter& i, int n) {
  ZQ_ADSPARAM* term = Term(Reach(*this, Assigning()).rp, i.v());
  if (term == nullptr) return 1.0;
  ZQ_REALPARAMETER* bar = BAR_TO_N_M2.get();
  return zq::setfn::Prod(term->ACTIVECOMPS.v(), n, [&](ZQ_StringSetIter& c, zq::Get& get) {
    return std::pow(get(bar), get(term->EXPONENT.find(c.v())));
  });
}
// Term i's product of its per-component factors ADSCOMPDRVFORCETERM. A missing term yields the
// neutral 1.0.
double ZQ_LHHWRXNRATE::Prod107536256(ZQ_IntegerSetIter& i, int n) {
  ZQ_ADSPARAM* term = Term(Reach(*this, Assigning()).rp, i.v());
  if (term == nullptr) return 1.0;
  return ProductOver(term->ACTIVECOMPS.v(), n,
                     [&](ZQ_StringSetIter& c) { return ADSCOMPDRVFORCETERM.find(i.v(), c.v()); });
}
// Has the same result as Prod107536256.
double ZQ_LHHWRXNRATE::Prod116647288(ZQ_IntegerSetIter& i, int n) { return Prod107536256(i, n); }
double ZQ_LHHWRXNRATE::Prod117890816(int n) { return ForwardFactors(*this, n); }
double ZQ_LHHWRXNRATE::Prod117894432(int n) { return ReverseFactors(*this, n); }
// Adds KADTERMSCALE times the bar-scaled product over the terms. Statement 29 raises this sum to
// ADS_POWER to get ADSSCALE.
double ZQ_LHHWRXNRATE::Sigma107532376() {
  return zq::setfn::Sigma(ADSTERMSET.v(), [&](ZQ_IntegerSetIter& i, zq::Get& get) {
    return get(KADTERMSCALE.find(i.v())) * Prod107532496(i, -1);
  });
}
// Adds KADS times each term's factor product. Statement 31 uses this sum for ADSEXPRESS.
double ZQ_LHHWRXNRATE::Sigma107536376() {
  return zq::setfn::Sigma(ADSTERMSET.v(), [&](ZQ_IntegerSetIter& i, zq::Get& get) {
    return get(KADS.find(i.v())) * Prod107536256(i, -1);
  });
}
double ZQ_LHHWRXNRATE::Sigma116647168() {
  return zq::setfn::Sigma(ADSTERMSET.v(), [&](ZQ_IntegerSetIter& i, zq::Get& get) {
    return get(KADS.find(i.v())) * Prod116647288(i, -1);
  });
}

void ZQ_LHHWRXNRATE::GlobalDefaults(zq::Statements& s) { RateLawConstants<int>(s, *this); }

void ZQ_LHHWRXNRATE::InternalSets(zq::InternalSets& s) {
  // The EQUILCALC set is conditioned on whether the reverse constant comes from equilibrium.
  s.condition(5, ZQ_EQUILCALC_SET1, ReverseFromEquilibrium(Reach(*this, Assigning()).rp, Assigning()));
}

void ZQ_LHHWRXNRATE::Statements(zq::Statements& s) {
  Reach<ZQ_LHHWRXNRATE> r(*this, Assigning());
  s.value(6, DFC, 1.0);
  s.value(7, DFCREV, 0.0);
  ZQ_LHHWRXNPARAM* lhhw = Lhhw(r.rp);
  // Terms are numbered 1 to NADSTERM, so NADSTERM = 0 leaves the set empty.
  if (lhhw != nullptr) s.value(8, ADSTERMSET, ZQ_IntSetValue(1, lhhw->NADSTERM.v()));
  if (r.rp != nullptr) {
    // The merged list is the forward components plus the reverse ones plus every adsorption
    // term's, with duplicates merged by the set.
    ZQ_StrSetValue active(r.rp->ACTIVECOMPS.v());
    active += r.rp->ACTIVECOMPSREV.v();
    active += UnionFn104253696();
    s.value(9, ACTIVECOMPS, active);
  }
  s.spec(10, DRVSCALE, SpecFixed);
  s.value(11, DRVSCALE, 1.0);
  s.spec(12, ADSSCALE, SpecFixed);
  s.value(13, ADSSCALE, 1.0);
  for (ZQ_IntegerSetIter i(ADSTERMSET.v()); i.Next();) s.spec(14, KADTERMSCALE.find(i.v()), SpecFixed);
  for (ZQ_IntegerSetIter i(ADSTERMSET.v()); i.Next();) s.value(15, KADTERMSCALE.find(i.v()), 1.0);
  if (r.rp != nullptr) {
    for (ZQ_StringSetIter c(r.rp->ACTIVECOMPS.v()); c.Next();) s.lower(16, COMPDRVFORCETERM.find(c.v()), 0);
    for (ZQ_StringSetIter c(r.rp->ACTIVECOMPSREV.v()); c.Next();)
      s.lower(17, COMPDRVFORCETERMREV.find(c.v()), 0);
  }
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(18, CONCUSER.find(c.v()), 0);
  // Every factor of every term is fixed at 1 first; statement 27 frees those of the term's components.
  static const ZQ_SetValue none = EmptySet();
  // Without a configuration the component set is empty, so the factor loops below do nothing.
  const ZQ_SetValue& components = r.cfg != nullptr ? (*r.cfg->ComponentList()).v() : none;
  auto everyFactor = [&](auto&& statement) {
    for (ZQ_IntegerSetIter i(ADSTERMSET.v()); i.Next();)
      for (ZQ_StringSetIter c(components); c.Next();) statement(ADSCOMPDRVFORCETERM.find(i.v(), c.v()));
  };
  everyFactor([&](ZQ_REALVARIABLE* f) { s.spec(19, f, SpecFixed); });
  everyFactor([&](ZQ_REALVARIABLE* f) { s.value(20, f, 1.0); });
  everyFactor([&](ZQ_REALVARIABLE* f) { s.lower(21, f, 0); });
  EquilibriumCalculatorStatement(s, 22, *this);
  // The fixed defaults above still apply when the reaction has no parameters.
  if (r.rp == nullptr) return;  // everything below reads the reaction's parameters
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  ConcentrationStatements(s, 23, *this, r.rp);
  // When this is true, KADTERMSCALE, ADSSCALE and DRVSCALE get computed scales. Otherwise ADSSCALE
  // and DRVSCALE stay at 1.
  const bool scaled = PartialPressureNsqm(p, Assigning());
  if (lhhw != nullptr) {
    for (ZQ_IntegerSetIter i(ADSTERMSET.v()); i.Next();) {
      auto a = [&](int k) { return lhhw->KADSCOEF.find(i.v(), k); };
      auto adsorption = [&](auto ta) {
        return zq::FourCoefficient<zq::CorrelationSum::Running>(a(1), a(2), a(3), a(4), ta);
      };
      // The scale is the adsorption constant at temperature C2K + 25, which uses the same offset
      // that turns T into an absolute temperature.
      if (scaled)
        s.value(24, KADTERMSCALE.find(i.v()),
                [&](zq::Get& get) { return CurrentValue(Exp(adsorption(zq::Node(r.C2K) + 25)), get); });
      s.value(25, LNKADS.find(i.v()),
              [&](zq::Get& get) { return CurrentValue(adsorption(zq::Node(r.T) + r.C2K), get); });
      // KADS takes its value from the LNKADS value that statement 25 gives just before.
      s.value(26, KADS.find(i.v()), [&](zq::Get& get) { return std::exp(get(LNKADS.find(i.v()))); });
    }
    for (ZQ_IntegerSetIter i(ADSTERMSET.v()); i.Next();) {
      ZQ_ADSPARAM* term = Term(&p, i.v());
      if (term == nullptr) continue;
      for (ZQ_StringSetIter c(term->ACTIVECOMPS.v()); c.Next();) {
        // Only the term's own components are freed. Every other factor stays fixed at 1 and so
        // drops out of the product.
        s.spec(27, ADSCOMPDRVFORCETERM.find(i.v(), c.v()), SpecFree);
        s.value(28, ADSCOMPDRVFORCETERM.find(i.v(), c.v()), [&](zq::Get& get) {
          // The 1e-35 keeps the base positive, so a zero concentration with a negative exponent
          // gives a large finite factor instead of an infinite one.
          return std::pow(get(CONCUSER.find(c.v())) + 1e-35, get(term->EXPONENT.find(c.v())));
        });
      }
    }
    // For example, with two terms whose KADTERMSCALE values are 2 and 3, unit bar products and
    // ADS_POWER 2, ADSSCALE is (2 + 3)^2 = 25.
    if (scaled && lhhw->NADSTERM.v() >= 1)
      s.value(29, ADSSCALE, std::pow(Sigma107532376(), lhhw->ADS_POWER.v()));
    else
      s.value(30, ADSSCALE, 1.0);
    // With no terms, ADSEXPRESS gets no computed start here. Equation ZQ_Eqn6 then holds it at 1.
    if (lhhw->NADSTERM.v() != 0)
      s.value(31, ADSEXPRESS, 1 / ADSSCALE.v() * std::pow(Sigma107536376(), lhhw->ADS_POWER.v()));
  }
  RateConstantStatements(s, 32, r);
  PowerStatements(
      s, 35, *this, p.ACTIVECOMPS.v(), [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); },
      [&](ZQ_StringSetIter& c) { return p.EXPONENT.find(c.v()); });
  // DRVSCALE takes the forward pressure scaling only under partial-pressure units. Otherwise it is
  // 1.
  if (scaled)
    s.value(36, DRVSCALE, Prod107487696(-1));
  else
    s.value(37, DRVSCALE, 1.0);
  DrivingForceStatement(s, 38, *this, r.DFT, DFC, [&] { return Prod107489336(-1); });
  // The reverse constant, reverse powers and reverse driving force are set only when the
  // reaction's REVERSIBLE text is exactly "Yes".
  if (TextIs(p.REVERSIBLE.v(), "Yes")) {
    ReverseConstantStatements(s, 39, *this, r, lhhw);
    PowerStatements(
        s, 45, *this, p.ACTIVECOMPSREV.v(),
        [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERMREV.find(c.v()); },
        [&](ZQ_StringSetIter& c) { return p.EXPONENTREV.find(c.v()); });
    DrivingForceStatement(s, 46, *this, r.DFTR, DFCREV, [&] { return Prod107505976(-1); });
  }
  // The trailing 0.0 is passed through to the adsorbed-rate helper together with ADSEXPRESS and
  // ADSSCALE.
  AdsorbedRateStatements(s, 47, *this, r, &ADSEXPRESS, &ADSSCALE, 0.0);
}

void ZQ_LHHWRXNRATE::Equations(zq::EqnWalk& w) {
  Reach<ZQ_LHHWRXNRATE> r(*this, Walking(w));
  ConcentrationEquations(w, 1, "ZQ_Eqn1", *this, r.rp);
  ZQ_LHHWRXNPARAM* lhhw = Lhhw(r.rp);
  // Concentration equations are emitted before this check, so a missing union or LHHW entry fails
  // only after them.
  if (r.rp == nullptr || lhhw == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  const WJValue& terms = w.read(ADSTERMSET);
  auto ta = [&] { return zq::Node(r.T) + r.C2K; };
  w.forEach(terms, [&](ZQ_IntegerSetIter& i) {
    auto a = [&](int k) { return zq::Node(lhhw->KADSCOEF.find(i.v(), k)); };
    ZQ_REALVARIABLE* lnKads = LNKADS.find(i.v());
    // Each term's ln K comes from its four KADSCOEF coefficients at the absolute temperature T +
    // C2K. Statements computes the same value with the running correlation form.
    w.eq(2, "LnKadsTerm", zq::Node(lnKads) - zq::FourCoefficient(a(1), a(2), a(3), a(4), ta()));
    w.eq(2, "KadsTerm", zq::Node(KADS.find(i.v())) - Exp(zq::Node(lnKads)));
  });
  static const ZQ_SetValue none = EmptySet();
  w.forEach(terms, [&](ZQ_IntegerSetIter& i) {
    ZQ_ADSPARAM* term = Term(&p, i.v());
    // A term listed in ADSTERMSET that has no ADSPARAM fails the whole walk.
    if (term == nullptr) return w.fail();
    PowerEquations(
        w, 3, *this, r, w.read(term->ACTIVECOMPS),
        [&](ZQ_StringSetIter& c) { return term->EXPONENT.find(c.v()); },
        [&](ZQ_StringSetIter& c) { return ADSCOMPDRVFORCETERM.find(i.v(), c.v()); },
        RatioPower(w, 3, "ZQ_Eqn4"), {"ZQ_Eqn5", zq::site::ZQ_LHHWRXNRATE_ZQ_Eqn5});
  });
  // The count is read through the walk, so a change to NADSTERM switches between the unit
  // expression and the summed one.
  if (w.read(lhhw->NADSTERM) == 0) {
    w.eq(4, "ZQ_Eqn6", -1.0 + ADSEXPRESS);
  } else {
    auto sum = Sigma(terms, [&](ZQ_IntegerSetIter& i) {
      ZQ_ADSPARAM* term = Term(&p, i.v());
      // A missing term contributes a null node times an empty product, so it adds nothing usable
      // to the sum.
      return zq::Node(term != nullptr ? KADS.find(i.v()) : nullptr) *
             ProductListText(term != nullptr ? w.read(term->ACTIVECOMPS) : none,
                             [&, at = i.v()](ZQ_StringSetIter& c) {
                               return zq::Node(ADSCOMPDRVFORCETERM.find(at, c.v()));
                             });
    });
    // This is the symbolic form of statement 31: ADSEXPRESS equals the sum to the power ADS_POWER,
    // divided by ADSSCALE.
    w.eq(4, "AdsExpressTerm", ADSEXPRESS - (1.0 / ADSSCALE) * Pow(sum, lhhw->ADS_POWER));
  }
  RateConstantEquation(w, 5, r);
  const WJValue& forward = w.read(p.ACTIVECOMPS);
  PowerEquations(
      w, 6, *this, r, forward, [&](ZQ_StringSetIter& c) { return p.EXPONENT.find(c.v()); },
      [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); }, RatioPower(w, 6, "ZQ_Eqn13"),
      {"ZQ_Eqn14", zq::site::ZQ_LHHWRXNRATE_ZQ_Eqn14});
  // The forward driving force multiplies the COMPDRVFORCETERM factors of the forward components,
  // each built by the power equations just above.
  DrivingForceEquation(w, 7, "DFTerm", *this, r.DFT, DFC, forward,
                       [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); });
  // The named equations cover the reversible and irreversible branches, including the
  // equilibrium-derived reverse constant.
  ReverseEquations(w, 8, *this, r, lhhw,
                   {.dfcOne = "ZQ_Eqn19",
                    .dfcrevOne = "ZQ_Eqn20",
                    .equilibrium = "ZQ_Eqn21",
                    .ratio = "ZQ_Eqn22",
                    .procedure = {"ZQ_Eqn23", zq::site::ZQ_LHHWRXNRATE_ZQ_Eqn23},
                    .notDfc = "ZQ_Eqn25",
                    .notDfcrev = "ZQ_Eqn26",
                    .notForce = "ZQ_Eqn27",
                    .notKrev = "ZQ_Eqn28"});
  // The rate combines the driving forces with ADSEXPRESS and ADSSCALE, so both must be set by the
  // equations above.
  AdsorbedRateEquation(w, 9, *this, r, &ADSEXPRESS, &ADSSCALE);
}

ZQ_EXPORT_TYPE(LHHWRXNRATE)

ZQ_INSTANTIATE_ROW(ZQ_LHHWRXNRATE, ZQ_ARRAY_I)
