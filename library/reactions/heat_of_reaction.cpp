/*
 * Computes the heat of each reaction in the configuration's RXNSET from two stoichiometric
 * mixtures, one of reactants and one of products, each with mole fractions ν/Σν. The enthalpy of
 * each mixture comes either from a vapor or liquid property procedure at TREF_DH and PREF_DH
 * (PROPOPTION "Rigorous") or from a sensible-heat sum over CPMC, MWC and T. The two enthalpies
 * combine into DHPROP. The reference heat, the correction and HREACTION then depend on PROPOPTION
 * and DHOPT, and the correction is placed in the reaction's phase. The Sigma functions give the
 * same sums numerically.
 */
#include "library/reactions/heat_of_reaction.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/model/set_functions.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/reactions/reaction_access.h"

using zq::Node;
using zq::ProductListText;
using zq::row;
using zq::SigmaText;
using zq::reactions::Coefficient;
using zq::reactions::Find;
using zq::reactions::Reaction;

ZQ_GENERATED_TYPE_BASICS(ZQ_CALCDHRXN, Model, CALCDHRXN)

void ZQ_CALCDHRXN::Members(zq::Registrar& r) {
  r.add(C_TO_K, "C_TO_K");
  r.add(DHRXNCORR, "DHRXNCORR");
  r.add(DHRXNCORRPHASE, "DHRXNCORRPHASE");
  r.add(DHRXNREF, "DHRXNREF");
  r.add(HREACTION, "HREACTION");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(IRXN, "IRXN");
  r.add(DHPROP, "DHPROP");
  r.add(HREAC, "HREAC", "Enthalpy of mixture containing reactants at stoichiometric composition");
  r.add(HPROD, "HPROD", "Enthalpy of mixture containing products at stoichiometric composition");
  r.add(ZREAC, "ZREAC", "Mole fractions in mixture containing reactants at stoichiometric composition");
  r.add(ZPROD, "ZPROD", "Mole fractions in mixture containing products at stoichiometric composition");
  r.add(SUMREAC, "SUMREAC", "Sum of reactant stoichiometric coefficients");
  r.add(SUMPROD, "SUMPROD", "Sum of product stoichiometric coefficients");
  r.add(INERTS, "INERTS", "component id of inerts");
  r.add(PROPOPTION, "PROPOPTION");
  r.add(CPMC, "CPMC", "component mass capacity");
  r.add(MWC, "MWC", "Component molar weights");
  r.add(T, "T");
  r.add(COMPPRIMARYPHASE, "COMPPRIMARYPHASE");
}

// The per-reaction arrays follow the configuration; without one they stay undimensioned.
void ZQ_CALCDHRXN::Dims(zq::Dimensions& d) {
  auto& comps = *ComponentList();
  // Without a configuration, the arrays indexed by reaction get no index set, while the component
  // arrays always get one.
  if (ZQ_KVXRXNCFG* cfg = IRXNCFG.get()) {
    ZQ_STRINGSET& reactions = cfg->RXNSET;
    d.over(DHPROP, reactions);
    d.over(HREAC, reactions);
    d.over(HPROD, reactions);
    d.over(ZREAC, reactions, comps);
    d.over(ZPROD, reactions, comps);
    d.over(SUMREAC, reactions);
    d.over(SUMPROD, reactions);
    d.over(INERTS, reactions);
  }
  d.over(CPMC, comps);
  d.over(MWC, comps);
  d.over(COMPPRIMARYPHASE, comps);
}

// Kelvin = Celsius + C_TO_K.
void ZQ_CALCDHRXN::GlobalDefaults(zq::Statements& s) { s.value(1, C_TO_K.get(), 273.15); }

void ZQ_CALCDHRXN::Statements(zq::Statements& s) {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  const ZQ_StrSetValue none(nullptr);
  const ZQ_SetValue& reactions = cfg != nullptr ? cfg->RXNSET.v() : none;
  const ZQ_SetValue& comps = (*ComponentList()).v();
  for (ZQ_StringSetIter r(reactions); r.Next();) s.upper(2, DHPROP.find(r.v()), 10000);
  for (ZQ_StringSetIter r(reactions); r.Next();)
    for (ZQ_StringSetIter c(comps); c.Next();) s.value(3, ZREAC.find(r.v(), c.v()), 0);
  for (ZQ_StringSetIter r(reactions); r.Next();)
    for (ZQ_StringSetIter c(comps); c.Next();) s.value(4, ZPROD.find(r.v(), c.v()), 0);
  s.value(5, PROPOPTION, "Rigorous");
  // INERTS are the components that are on neither side. For example, components {A,B,C,N} with
  // reactants {A} and products {B,C} give {N}. A reaction that cannot be found gets no INERTS
  // value.
  for (ZQ_StringSetIter r(reactions); r.Next();) {
    ZQ_KVXRXNPARAMUNION* p = Reaction(cfg, r.v());
    if (p == nullptr) continue;
    ZQ_SetValue inerts(comps);
    inerts -= p->PRODUCTS.v();
    inerts -= p->REACTANTS.v();
    s.value(6, INERTS.find(r.v()), inerts);
  }
}

void ZQ_CALCDHRXN::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  // Every equation below depends on the configuration's reaction set.
  if (cfg == nullptr) return w.fail();
  const ZQ_SetValue& comps = w.read(*ComponentList());
  const ZQ_SetValue& reactions = w.read(cfg->RXNSET);

  // The stoichiometric mixtures of each reaction.
  w.forEachText(reactions, [&](ZQ_StringSetIter& r) {
    ZQ_KVXRXNPARAMUNION* p = Reaction(cfg, r.v());
    ZQ_STRINGSET* inertSet = INERTS.find(r.v());
    if (p == nullptr || inertSet == nullptr) return w.fail();
    const ZQ_SetValue& reactants = w.read(p->REACTANTS);
    const ZQ_SetValue& products = w.read(p->PRODUCTS);
    auto nu = [&](ZQ_StringSetIter& c) { return Node(Coefficient(w, cfg, p, c.v(), r.v())); };
    auto zreac = [&](ZQ_StringSetIter& c) { return Node(ZREAC.find(r.v(), c.v())); };
    auto zprod = [&](ZQ_StringSetIter& c) { return Node(ZPROD.find(r.v(), c.v())); };
    const auto sumreac = Node(SUMREAC.find(r.v()));
    const auto sumprod = Node(SUMPROD.find(r.v()));
    w.eq(1, "ZQ_Eqn1", sumreac - SigmaText(reactants, nu));
    w.eq(1, "ZQ_Eqn2", sumprod - SigmaText(products, nu));
    // ZREAC(c) = ν(c)/SUMREAC. For example, reactants A (ν = 1) and B (ν = 3) give SUMREAC = 4, so
    // ZREAC is 0.25 and 0.75.
    w.forEachText(reactants, [&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn3", zreac(c) - nu(c) / sumreac); });
    // Together, the reactant, product-only and inert loops give ZREAC one equation for each such
    // component, and the matching loops below do the same for ZPROD. A component on both sides
    // gets ν/Σν in both mixtures.
    ZQ_SetValue productsOnly(products);
    productsOnly -= reactants;
    w.forEachText(productsOnly, [&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn4", EqualsZero(zreac(c))); });
    w.forEachText(products, [&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn5", zprod(c) - nu(c) / sumprod); });
    ZQ_SetValue reactantsOnly(reactants);
    reactantsOnly -= products;
    w.forEachText(reactantsOnly, [&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn6", EqualsZero(zprod(c))); });
    w.forEachText(w.read(*inertSet), [&](ZQ_StringSetIter& c) {
      w.eq(1, "ZQ_Eqn7", EqualsZero(zreac(c)));
      w.eq(1, "ZQ_Eqn8", EqualsZero(zprod(c)));
    });
  });

  // Their enthalpies, the heat of reaction and its correction by phase.
  const bool rigorous = TextIs(w.read(PROPOPTION), "Rigorous");
  const bool simple = TextIs(w.read(PROPOPTION), "Simple");
  auto* dhrxnref = DHRXNREF.get();
  auto* dhrxncorr = DHRXNCORR.get();
  auto* dhrxncorrphase = DHRXNCORRPHASE.get();
  auto* hreaction = HREACTION.get();
  w.forEachText(reactions, [&](ZQ_StringSetIter& r) {
    ZQ_KVXRXNPARAMUNION* p = Reaction(cfg, r.v());
    if (p == nullptr) return w.fail();
    const auto hreac = Node(HREAC.find(r.v()));
    const auto hprod = Node(HPROD.find(r.v()));
    const auto dhprop = Node(DHPROP.find(r.v()));
    const auto ref = Node(Find(dhrxnref, r.v()));
    const auto corr = Node(Find(dhrxncorr, r.v()));
    if (rigorous) {
      auto mixture = [&](int key) { return zq::ProcedureSite{key, 0, &ComponentList()}; };
      // The mixtures are evaluated as vapor only when PHASE_DH is "Vapor"; every other phase uses
      // the liquid procedure.
      if (TextIs(w.read(p->PHASE_DH), "Vapor")) {
        w.call<ZQProc_PENTH_MOL_VAP>(2, "ZQ_Eqn9", mixture(site::ZQ_CALCDHRXN_ZQ_Eqn9), p->TREF_DH,
                                     p->PREF_DH, row(ZREAC, r.v(), comps), HREAC.find(r.v()));
        w.call<ZQProc_PENTH_MOL_VAP>(2, "ZQ_Eqn10", mixture(site::ZQ_CALCDHRXN_ZQ_Eqn10), p->TREF_DH,
                                     p->PREF_DH, row(ZPROD, r.v(), comps), HPROD.find(r.v()));
      } else {
        w.call<ZQProc_PENTH_MOL_LIQ>(2, "ZQ_Eqn11", mixture(site::ZQ_CALCDHRXN_ZQ_Eqn11), p->TREF_DH,
                                     p->PREF_DH, row(ZREAC, r.v(), comps), HREAC.find(r.v()));
        w.call<ZQProc_PENTH_MOL_LIQ>(2, "ZQ_Eqn12", mixture(site::ZQ_CALCDHRXN_ZQ_Eqn12), p->TREF_DH,
                                     p->PREF_DH, row(ZPROD, r.v(), comps), HPROD.find(r.v()));
      }
    } else {
      // The sensible heat is Σ z·CPMC·MWC·(T − TREF_DH), and each enthalpy is that sum divided by
      // 1e6. For example, z = 1, CPMC = 2, MWC = 50 and T − TREF_DH = 10 give 1000, so h = 0.001.
      auto sensible = [&](ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>& z) {
        return SigmaText(comps, [&](ZQ_StringSetIter& c) {
          return Node(z.find(r.v(), c.v())) * Node(CPMC.find(c.v())) *
                 (Node(MWC.find(c.v())) * (T - p->TREF_DH));
        });
      };
      w.eq(2, "ZQ_Eqn13", 1000000 * hreac - sensible(ZREAC));
      w.eq(2, "ZQ_Eqn14", 1000000 * hprod - sensible(ZPROD));
    }
    // DHPROP is the sum hreac·SUMREAC + hprod·SUMPROD, using the coefficient sums as written.
    w.eq(2, "ZQ_Eqn15", dhprop - (hreac * Node(SUMREAC.find(r.v())) + hprod * Node(SUMPROD.find(r.v()))));
    // With "Simple", HREACTION = DHRXNREF + DHPROP and there is no correction, and HREACTION gets
    // an equation only in this branch. With "User-Specified", the correction is DHPROP − DHRXNREF
    // (ref 50 and DHPROP 60 give 10). Otherwise the reference heat is DHPROP and the correction is
    // zero.
    if (simple) {
      w.eq(2, "ZQ_Eqn16", ref - p->DHRXNREF);
      w.eq(2, "ZQ_Eqn17", Node(Find(hreaction, r.v())) - (ref + dhprop));
      w.eq(2, "ZQ_Eqn18", EqualsZero(corr));
    } else if (TextIs(w.read(p->DHOPT), "User-Specified")) {
      w.eq(2, "ZQ_Eqn19", ref - p->DHRXNREF);
      w.eq(2, "ZQ_Eqn20", corr + (ref - dhprop));
    } else {
      w.eq(2, "ZQ_Eqn21", ref - dhprop);
      w.eq(2, "ZQ_Eqn22", EqualsZero(corr));
    }
    const char* phase = w.read(p->PHASE);
    // The correction goes to the active phase whose name matches the reaction's PHASE, and every
    // other active phase gets zero.
    w.forEachText(w.read(cfg->ACTIVEPHASE), [&](ZQ_StringSetIter& ph) {
      if (TextIs(phase, ph.v()))
        w.eq(2, "ZQ_Eqn23", Node(Find(dhrxncorrphase, phase, r.v())) - corr);
      else
        w.eq(2, "ZQ_Eqn24", EqualsZero(Node(Find(dhrxncorrphase, ph.v(), r.v()))));
    });
  });
}

// The numeric form of the sensible-heat sum used in the equations, using T's current value.
double ZQ_CALCDHRXN::SensibleHeat(ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>& z, ZQ_StringSetIter& r) {
  ZQ_KVXRXNPARAMUNION* p = Reaction(IRXNCFG.get(), r.v());
  return zq::setfn::Sigma((*ComponentList()).v(), [&](ZQ_StringSetIter& c, zq::Get& get) {
    return get(z.find(r.v(), c.v())) * get(CPMC.find(c.v())) *
           (get(MWC.find(c.v())) * (T.v() - get(p != nullptr ? &p->TREF_DH : nullptr)));
  });
}

// Sums the coefficients of one side of the reaction; the products side is chosen when products is
// true, and an unknown reaction sums over the set built from nullptr.
double ZQ_CALCDHRXN::SideSum(ZQ_StringSetIter& r, bool products) {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  ZQ_KVXRXNPARAMUNION* p = Reaction(cfg, r.v());
  const ZQ_StrSetValue none(nullptr);
  const ZQ_SetValue& side = p == nullptr ? none : products ? p->PRODUCTS.v() : p->REACTANTS.v();
  return zq::setfn::Sigma(
      side, [&](ZQ_StringSetIter& c, zq::Get& get) { return get(Coefficient(cfg, p, c.v(), r.v())); });
}

// The first two give the reactant and product sensible heats. The last two give the reactant and
// product coefficient sums.
double ZQ_CALCDHRXN::Sigma116695648(ZQ_StringSetIter& r) { return SensibleHeat(ZREAC, r); }
double ZQ_CALCDHRXN::Sigma116695888(ZQ_StringSetIter& r) { return SensibleHeat(ZPROD, r); }
double ZQ_CALCDHRXN::Sigma116834248(ZQ_StringSetIter& r) { return SideSum(r, false); }
double ZQ_CALCDHRXN::Sigma116834472(ZQ_StringSetIter& r) { return SideSum(r, true); }

ZQ_EXPORT_TYPE(CALCDHRXN)

ZQ_INSTANTIATE_ROW(ZQ_CALCDHRXN, ZQ_ARRAY_I)
