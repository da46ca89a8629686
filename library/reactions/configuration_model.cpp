/*
 * Declares the variables, defaults and equations of the configuration-level reaction model. The
 * base sizes molar weights, capacities and heat-of-reaction terms by the components and by the
 * configuration's reactions and phases. The full model adds activities and a heat-of-reaction
 * calculator array that has one element when CALCHEATOFREACTION reads "Yes" and none otherwise,
 * sized by the internal set whose range InternalSets fixes. Statements copy most settings from the
 * linked configuration. Equations multiply the class activities into each reaction's total and,
 * under the "Simple" option, hand this model's molar weights and temperature to the calculator.
 */
#include "library/reactions/configuration_model.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"
#include "library/reactions/reaction_access.h"

using zq::Node;
using zq::ProductListText;
using zq::SigmaText;
using zq::reactions::Find;

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNBASECFGMODEL, Model, KVXRXNBASECFGMODEL)

void ZQ_KVXRXNBASECFGMODEL::Members(zq::Registrar& r) {
  r.add(IRXNCFG, "IRXNCFG");
  r.add(MWS, "MWS");
  r.add(BEDVOIDAGE, "BEDVOIDAGE");
  r.add(CATDENSITY, "CATDENSITY");
  r.add(DHRXNREF, "DHRXNREF", "Heat of reaction at specified reference conditions");
  r.add(DHRXNCORR, "DHRXNCORR", "Heat of reaction correction(0 if no heat of reaction specified)");
  r.add(DHRXNCORRPHASE, "DHRXNCORRPHASE", "Heat of reaction correction in each phase");
  r.add(PROPOPTION, "PROPOPTION");
  r.add(CPMC, "CPMC", "component mass capacity");
  r.add(T, "T");
  r.add(COMPPRIMARYPHASE, "COMPPRIMARYPHASE");
  r.add(HREACTION, "HREACTION", "Calculated heat of reaction for simple properties");
}

// The per-reaction arrays follow the configuration; without one they stay undimensioned.
void ZQ_KVXRXNBASECFGMODEL::Dims(zq::Dimensions& d) {
  auto& comps = *ComponentList();
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  d.over(MWS, comps);
  if (cfg != nullptr) {
    d.over(DHRXNREF, cfg->RXNSET);
    d.over(DHRXNCORR, cfg->RXNSET);
    d.over(DHRXNCORRPHASE, cfg->ACTIVEPHASE, cfg->RXNSET);
  }
  d.over(CPMC, comps);
  d.over(COMPPRIMARYPHASE, comps);
  if (cfg != nullptr) d.over(HREACTION, cfg->RXNSET);
}

void ZQ_KVXRXNBASECFGMODEL::Statements(zq::Statements& s) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  // Used in place of the configuration's sets when there is none, so the loops below still have a
  // set to iterate.
  const ZQ_StrSetValue none(nullptr);
  const ZQ_SetValue& reactions = cfg != nullptr ? cfg->RXNSET.v() : none;
  const ZQ_SetValue& phases = cfg != nullptr ? cfg->ACTIVEPHASE.v() : none;
  // Each reaction's reference heat gets an upper bound of 10000, and the corrections start at 0,
  // both per reaction and per active phase and reaction.
  for (ZQ_StringSetIter r(reactions); r.Next();) s.upper(1, DHRXNREF.find(r.v()), 10000.0);
  for (ZQ_StringSetIter r(reactions); r.Next();) s.value(2, DHRXNCORR.find(r.v()), 0.0);
  for (ZQ_StringSetIter ph(phases); ph.Next();)
    for (ZQ_StringSetIter r(reactions); r.Next();) s.value(3, DHRXNCORRPHASE.find(ph.v(), r.v()), 0.0);
  // Statement 4 gives a fixed "Rigorous" value; statement 5 then names the configuration's own
  // option as the source, passing null when there is no configuration.
  s.value(4, PROPOPTION, "Rigorous");
  s.value(5, PROPOPTION, cfg != nullptr ? &cfg->PROPOPTION : nullptr);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNCFGMODEL, Model, KVXRXNCFGMODEL)

void ZQ_KVXRXNCFGMODEL::Members(zq::Registrar& r) {
  r.add(RXNACT, "RXNACT");
  r.add(TOTALACT, "TOTALACT");
  r.add(HOMFRACREAC, "HOMFRACREAC", "Fraction varied by Homotopy when initializing reactions");
  r.add(RXNSTATUS, "RXNSTATUS");
  r.add(CALCHEATOFREACTION, "CALCHEATOFREACTION");
  r.internalSet(ZQ_CALCDHRXN_SET1, "ZQ_CALCDHRXN_SET1");
  r.add(CALCDHRXN, "CALCDHRXN");
  r.add(POWMETHOD, "POWMETHOD");
  r.add(EPSPOW, "EPSPOW");
}

void ZQ_KVXRXNCFGMODEL::Dims(zq::Dimensions& d) {
  if (ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get()) {
    d.over(RXNACT, cfg->RXNACTDEF);
    d.over(TOTALACT, cfg->RXNSET);
    d.over(RXNSTATUS, cfg->RXNSET);
  }
  // CALCDHRXN is sized by the internal set, so when CALCHEATOFREACTION is not "Yes" the array has
  // no elements.
  d.over(CALCDHRXN, ZQ_CALCDHRXN_SET1);
}

int ZQ_KVXRXNCFGMODEL::CalculatorCount() { return TextIs(CALCHEATOFREACTION.v(), "Yes") ? 1 : 0; }

void ZQ_KVXRXNCFGMODEL::InternalSets(zq::InternalSets& s) {
  // The range is 1 to k, with k taken from CalculatorCount: "Yes" gives {1}, and any other text
  // gives an empty set.
  s.range(1, ZQ_CALCDHRXN_SET1, CalculatorCount());
}

void ZQ_KVXRXNCFGMODEL::Statements(zq::Statements& s) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  const ZQ_StrSetValue none(nullptr);
  const ZQ_SetValue& classes = cfg != nullptr ? cfg->RXNACTDEF.v() : none;
  auto configured = [&](auto member) { return cfg != nullptr ? &(cfg->*member) : nullptr; };
  // The calculator's elements, 1 to k with k read anew for each statement.
  auto calculators = [&](auto&& statement) {
    for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, CalculatorCount())); i.Next();)
      if (ZQ_CALCDHRXN* calculator = CALCDHRXN.find(i.v())) statement(*calculator);
  };
  // Each class activity is fixed, and its value is taken from the configuration's RXNACT entry for
  // the same class.
  for (ZQ_StringSetIter a(classes); a.Next();) s.spec(2, RXNACT.find(a.v()), SpecFixed);
  for (ZQ_StringSetIter a(classes); a.Next();)
    s.value(3, RXNACT.find(a.v()), Find(configured(&ZQ_KVXRXNBASECFG::RXNACT), a.v()));
  for (ZQ_StringSetIter a(classes); a.Next();)
    s.value(4, RXNACT.find(a.v()), Find(configured(&ZQ_KVXRXNBASECFG::RXNACT), a.v()));
  s.value(5, HOMFRACREAC, 1);
  s.spec(6, HOMFRACREAC, SpecFixed);
  s.value(7, CALCHEATOFREACTION, configured(&ZQ_KVXRXNBASECFG::CALCHEATOFREACTION));
  // The calculator serves the configuration this model names.
  calculators([&](ZQ_CALCDHRXN& calculator) { s.structureName(8, calculator.IRXNCFG, IRXNCFG.get()); });
  calculators([&](ZQ_CALCDHRXN& calculator) {
    s.value(9, calculator.PROPOPTION, configured(&ZQ_KVXRXNBASECFG::PROPOPTION));
  });
  // Only under the "Simple" option does each calculator receive this model's per-component primary
  // phase and mass capacity.
  if (cfg != nullptr && TextIs(cfg->PROPOPTION.v(), "Simple")) {
    for (ZQ_StringSetIter c((*ComponentList()).v()); c.Next();) {
      calculators([&](ZQ_CALCDHRXN& calculator) {
        s.value(10, calculator.COMPPRIMARYPHASE.find(c.v()), COMPPRIMARYPHASE.find(c.v()));
      });
      calculators(
          [&](ZQ_CALCDHRXN& calculator) { s.value(11, calculator.CPMC.find(c.v()), CPMC.find(c.v())); });
    }
  }
  s.value(12, POWMETHOD, configured(&ZQ_KVXRXNBASECFG::POWMETHOD));
  // EPSPOW gets 0.0001 first and then the configuration's value as its source, in the same order
  // as PROPOPTION in the base.
  s.value(13, EPSPOW, 0.0001);
  s.value(14, EPSPOW, configured(&ZQ_KVXRXNBASECFG::EPSPOW));
}

// The total activity of each reaction; under the simple property option the calculator's molar weights
// and temperature are this model's.
void ZQ_KVXRXNCFGMODEL::Equations(zq::EqnWalk& w) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  // Without a configuration there are no reactions or activity lists, so the walk is failed; a
  // reaction with no ACTIVEACT entry fails it too.
  if (cfg == nullptr) return w.fail();
  w.forEachText(w.read(cfg->RXNSET), [&](ZQ_StringSetIter& r) {
    ZQ_STRINGSET* active = cfg->ACTIVEACT.find(r.v());
    if (active == nullptr) return w.fail();
    // Example: a reaction whose active classes are a and b gets TOTALACT = RXNACT(a) × RXNACT(b).
    w.eq(1, "ZQ_Eqn1",
         Node(TOTALACT.find(r.v())) -
             ProductListText(w.read(*active), [&](ZQ_StringSetIter& a) { return Node(RXNACT.find(a.v())); }));
  });
  if (!TextIs(w.read(cfg->PROPOPTION), "Simple")) return;
  // Built from CALCHEATOFREACTION read through the walk, giving the same count as InternalSets.
  // "Yes" yields {1}, so one MWC equation per component plus one temperature equation; otherwise
  // both loops declare nothing.
  const ZQ_IntSetValue calculators(1, TextIs(w.read(CALCHEATOFREACTION), "Yes") ? 1 : 0);
  w.forEachText(w.read(*ComponentList()), [&](ZQ_StringSetIter& c) {
    w.forEach(calculators, [&](ZQ_IntegerSetIter& i) {
      ZQ_CALCDHRXN* calculator = CALCDHRXN.find(i.v());
      w.eq(2, "ZQ_Eqn2",
           Node(calculator != nullptr ? calculator->MWC.find(c.v()) : nullptr) - Node(MWS.find(c.v())));
    });
  });
  w.forEach(calculators, [&](ZQ_IntegerSetIter& i) {
    ZQ_CALCDHRXN* calculator = CALCDHRXN.find(i.v());
    w.eq(2, "ZQ_Eqn3", Node(calculator != nullptr ? &calculator->T : nullptr) - T);
  });
}

double ZQ_KVXRXNCFGMODEL::Prod116841672(ZQ_StringSetIter& r, int k) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  ZQ_STRINGSET* active = Find(cfg != nullptr ? &cfg->ACTIVEACT : nullptr, r.v());
  const ZQ_StrSetValue none(nullptr);
  // k and the getter pass straight to setfn::Prod; when the reaction has no active list, an empty
  // set is used.
  return zq::setfn::Prod(active != nullptr ? active->v() : none, k,
                         [&](ZQ_StringSetIter& a, zq::Get& get) { return get(RXNACT.find(a.v())); });
}

ZQ_EXPORT_TYPE(KVXRXNBASECFGMODEL)
ZQ_EXPORT_TYPE(KVXRXNCFGMODEL)

ZQ_INSTANTIATE_ROW(ZQ_KVXRXNBASECFGMODEL, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_KVXRXNCFGMODEL, ZQ_ARRAY_I)
