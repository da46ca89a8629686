/*
 * Builds the reaction model of one reactor point in two layers. The base sizes its phase,
 * component and reaction arrays from the linked reaction configuration and gives them starting
 * values and bounds; without a configuration it loops over a fallback set. The full model points
 * its converters, class dispatchers and reaction dispatchers at the same configuration and tells
 * each one its index and concentration type. It then writes equations for phase molar weights,
 * component net rates and heat-of-reaction corrections. These equations use the
 * configuration-level model that ICFG selects, and the Sigma methods evaluate the same sums on
 * current values.
 */
#include "library/reactions/point_model.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"
#include "library/reactions/reaction_access.h"

using zq::EqualsZero;
using zq::Node;
using zq::SigmaText;
using zq::reactions::Find;

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNBASEMODEL, Model, KVXRXNBASEMODEL)

void ZQ_KVXRXNBASEMODEL::Members(zq::Registrar& r) {
  r.add(IRXNCFG, "IRXNCFG");
  r.add(ICFG, "ICFG", "KVX internal parameter; do not modify.");
  r.add(T, "T", "Temperature");
  r.add(P, "P", "Pressure");
  r.add(Z, "Z", "Mole fraction");
  r.add(RHO, "RHO", "Mixed molar density");
  r.add(MW, "MW", "Total molar weight");
  r.add(HOLDUP, "HOLDUP", "Holdup for each phase");
  r.add(CATEFF, "CATEFF", "Catalyst efficiency for each phase");
  r.add(K, "K", "Rate constant");
  r.add(KREV, "KREV", "Reverse reaction rate constant");
  r.add(KEQ, "KEQ", "Equilibrium constant");
  r.add(LNKEQ, "LNKEQ", "Natural log of equilibrium constant");
  r.add(DRVFORCETERM, "DRVFORCETERM");
  r.add(DRVFORCETERMREV, "DRVFORCETERMREV");
  r.add(RATE, "RATE", "Reaction rate");
  r.add(COMPRATE, "COMPRATE", "Species net generation rate");
  r.add(QRXNCORR, "QRXNCORR", "Heat of reaction correction to duty");
  r.add(QRXNCORRPHASE, "QRXNCORRPHASE", "Heat of reaction correction to duty in a given phase");
  r.add(QREACTION, "QREACTION", "Heat of reaction calculated for simple properties only");
}

// Every set comes from the configuration; without one the arrays stay undimensioned.
void ZQ_KVXRXNBASEMODEL::Dims(zq::Dimensions& d) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  if (cfg == nullptr) return;
  auto& comps = *ComponentList();
  d.over(Z, cfg->ACTIVEPHASE, comps);
  d.over(RHO, cfg->ACTIVEPHASE);
  d.over(MW, cfg->ACTIVEPHASE);
  d.over(HOLDUP, cfg->ACTIVEPHASE);
  d.over(CATEFF, cfg->ACTIVEPHASE);
  d.over(K, cfg->RXNSET);
  d.over(KREV, cfg->RXNSET);
  d.over(KEQ, cfg->RXNSET);
  d.over(LNKEQ, cfg->RXNSET);
  d.over(DRVFORCETERM, cfg->RXNSET);
  d.over(DRVFORCETERMREV, cfg->RXNSET);
  d.over(RATE, cfg->RXNSET);
  d.over(COMPRATE, cfg->ACTIVEPHASE, comps);
  d.over(QRXNCORRPHASE, cfg->ACTIVEPHASE);
}

void ZQ_KVXRXNBASEMODEL::Statements(zq::Statements& s) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  const ZQ_StrSetValue none(nullptr);
  const ZQ_SetValue& phases = cfg != nullptr ? cfg->ACTIVEPHASE.v() : none;
  const ZQ_SetValue& reactions = cfg != nullptr ? cfg->RXNSET.v() : none;
  const ZQ_SetValue& comps = (*ComponentList()).v();
  auto each = [&](const ZQ_SetValue& set, auto&& statement) {
    for (ZQ_StringSetIter i(set); i.Next();) statement(i.v());
  };
  each(phases, [&](const char* ph) {
    // Each phase starts with an even composition: with 4 components, every Z(ph, c) is 0.25.
    each(comps, [&](const char* c) { s.value(1, Z.find(ph, c), 1.0 / SizeOfSet(comps)); });
  });
  each(phases, [&](const char* ph) { s.value(2, HOLDUP.find(ph), 0.0); });
  each(phases, [&](const char* ph) { s.upper(3, HOLDUP.find(ph), 1.01); });
  each(phases, [&](const char* ph) { s.spec(4, CATEFF.find(ph), SpecFixed); });
  each(phases, [&](const char* ph) { s.value(5, CATEFF.find(ph), 1.0); });
  each(reactions, [&](const char* r) { s.value(6, KREV.find(r), 0.0); });
  each(reactions, [&](const char* r) { s.lower(7, KEQ.find(r), 0); });
  each(reactions, [&](const char* r) { s.upper(8, KEQ.find(r), 1e15); });
  each(reactions, [&](const char* r) { s.lower(9, LNKEQ.find(r), -35.0); });
  each(reactions, [&](const char* r) { s.upper(10, LNKEQ.find(r), 35.0); });
  each(reactions, [&](const char* r) { s.value(11, DRVFORCETERMREV.find(r), 0.0); });
  each(reactions, [&](const char* r) { s.value(12, RATE.find(r), 0.0); });
  each(phases,
       [&](const char* ph) { each(comps, [&](const char* c) { s.value(13, COMPRATE.find(ph, c), 0.0); }); });
  s.value(14, QRXNCORR, 0.0);
  each(phases, [&](const char* ph) { s.value(15, QRXNCORRPHASE.find(ph), 0.0); });
  s.value(16, QREACTION, 1.5);
  s.spec(17, QREACTION, SpecFixed);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXRXNMODEL, Model, KVXRXNMODEL)

void ZQ_KVXRXNMODEL::Members(zq::Registrar& r) {
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(RXNSTATUS, "RXNSTATUS");
  r.add(DRVFORCE, "DRVFORCE");
  r.add(IDRVFORCE, "IDRVFORCE");
  r.add(CLSDIST, "CLSDIST");
  r.add(RXNDIST, "RXNDIST");
}

void ZQ_KVXRXNMODEL::Dims(zq::Dimensions& d) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  if (cfg == nullptr) return;
  d.over(RXNSTATUS, cfg->RXNSET);
  d.over(DRVFORCE, cfg->CONCTYPESET);
  d.over(CLSDIST, cfg->CLSSET);
  d.over(RXNDIST, cfg->RXNSET);
}

// Every caller in this model checks the result for null before using it.
ZQ_KVXRXNCFGMODEL* ZQ_KVXRXNMODEL::ConfigurationModel(int icfg) { return Find(IRXNCFGMODEL.get(), icfg); }

// The submodels learn the configuration, their class or reaction and their concentration type; a
// dispatcher is found by the reaction name that RXNLIST gives, so a name outside RXNSET reaches none.
void ZQ_KVXRXNMODEL::Statements(zq::Statements& s) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  if (cfg == nullptr) return;
  // Each concentration type's converter takes its basis from column 2 and its phase from column 1
  // of ACTIVECONCTYPE; a type without a converter is skipped.
  for (ZQ_IntegerSetIter i(cfg->CONCTYPESET.v()); i.Next();) {
    ZQ_MF2CONC* converter = DRVFORCE.find(i.v());
    if (converter == nullptr) continue;
    s.value(1, converter->CBASIS, cfg->ACTIVECONCTYPE.find(i.v(), 2));
    s.value(2, converter->PHASE, cfg->ACTIVECONCTYPE.find(i.v(), 1));
  }
  // IDRVFORCE, every class dispatcher and every reaction dispatcher get the configuration's name,
  // so all of them read the configuration this model uses.
  s.structureName(3, IDRVFORCE.IRXNCFG, cfg);
  for (ZQ_IntegerSetIter c(cfg->CLSSET.v()); c.Next();)
    if (ZQ_KVXCLSDISTUNION* cls = CLSDIST.find(c.v())) s.structureName(4, cls->IRXNCFG, cfg);
  for (ZQ_StringSetIter r(cfg->RXNSET.v()); r.Next();)
    if (ZQ_KVXRXNDISTUNION* dispatcher = RXNDIST.find(r.v())) s.structureName(5, dispatcher->IRXNCFG, cfg);
  for (ZQ_IntegerSetIter c(cfg->CLSSET.v()); c.Next();) {
    ZQ_KVXCLSDISTUNION* cls = CLSDIST.find(c.v());
    if (cls == nullptr) continue;
    // A class dispatcher learns its own index c and the concentration type that CLSCONCTYPE lists
    // for that class.
    s.value(6, cls->ICLS, c.v());
    s.value(7, cls->ICLSCONCTYPE, cfg->CLSCONCTYPE.find(c.v()));
  }
  // RXNLIST names reactions by position, and a missing entry or a null name is skipped. For a name
  // n, RXNCLS(n, 1) gives the class and RXNCLS(n, 2) the subclass.
  for (ZQ_IntegerSetIter i(cfg->RXNLISTSET.v()); i.Next();) {
    ZQ_STRINGPARAMETER* listed = cfg->RXNLIST.find(i.v());
    const char* n = listed != nullptr ? listed->v() : nullptr;
    ZQ_KVXRXNDISTUNION* dispatcher = n != nullptr ? RXNDIST.find(n) : nullptr;
    if (dispatcher == nullptr) continue;
    s.value(8, dispatcher->IRXN, n);
    s.value(9, dispatcher->ICLS, cfg->RXNCLS.find(n, 1));
    s.value(10, dispatcher->ISUBCLS, cfg->RXNCLS.find(n, 2));
    s.value(11, dispatcher->IRXNCONCTYPE, cfg->RXNCONCTYPE.find(n));
  }
}

void ZQ_KVXRXNMODEL::Equations(zq::EqnWalk& w) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  // ICFG is read through the walk, so the configuration model depends on its current value. A
  // missing configuration or configuration model fails the walk before any equation is written.
  ZQ_KVXRXNCFGMODEL* M = ConfigurationModel(w.read(ICFG));
  if (cfg == nullptr || M == nullptr) return w.fail();
  const WJValue comps = w.read(*ComponentList());
  // common starts as the configuration model's component list and is combined with this model's
  // list by *=. The molar-weight sum runs over common, while the Z sum runs over all of this
  // model's components.
  WJValue common = w.read(*M->ComponentList());
  common *= comps;
  const ZQ_SetValue& phases = w.read(cfg->ACTIVEPHASE);

  // The molar weight of each phase.
  w.forEachText(phases, [&](ZQ_StringSetIter& ph) {
    // Written as MW times the sum of Z minus the sum of MWS times Z, so no division by the sum of
    // Z is needed. For example, Z of 0.5 and 0.5 with MWS of 18 and 44 gives MW = 31.
    w.eq(1, "ZQ_Eqn1", Node(MW.find(ph.v())) * SigmaText(comps, [&](ZQ_StringSetIter& c) {
                         return Node(Z.find(ph.v(), c.v()));
                       }) - SigmaText(common, [&](ZQ_StringSetIter& c) {
                         return Node(M->MWS.find(c.v())) * Node(Z.find(ph.v(), c.v()));
                       }));
  });

  // The net rate of each component in each phase, component by component.
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    w.forEachText(phases, [&](ZQ_StringSetIter& ph) {
      ZQ_CSTOICHPARAM* stoichiometry = cfg->CSTOICH.find(ph.v(), c.v());
      // Any phase-component pair without a stoichiometry entry fails the walk.
      if (stoichiometry == nullptr) return w.fail();
      // COMPRATE(ph, c) is HOMFRACREAC times HOLDUP(ph) times the sum of TOTALACT times RATE times
      // COEF over the reactions active for that pair. With holdup 0.5 and one reaction of activity
      // 1, rate 2 and coefficient -1, this gives -1 times HOMFRACREAC.
      w.eq(2, "ZQ_Eqn2",
           Node(COMPRATE.find(ph.v(), c.v())) -
               M->HOMFRACREAC * Node(HOLDUP.find(ph.v())) *
                   SigmaText(w.read(stoichiometry->ACTIVERXN), [&](ZQ_StringSetIter& r) {
                     return Node(M->TOTALACT.find(r.v())) * Node(RATE.find(r.v())) *
                            Node(stoichiometry->COEF.find(r.v()));
                   }));
    });
  });

  // The heat-of-reaction corrections, zero unless the heats of reaction are calculated.
  if (TextIs(w.read(M->CALCHEATOFREACTION), "Yes")) {
    const ZQ_SetValue& reactions = w.read(cfg->RXNSET);
    w.forEachText(phases, [&](ZQ_StringSetIter& ph) {
      // Sums over every reaction in RXNSET, not only those active in the phase, weighting each by
      // the phase holdup.
      w.eq(3, "ZQ_Eqn3", Node(QRXNCORRPHASE.find(ph.v())) - SigmaText(reactions, [&](ZQ_StringSetIter& r) {
                           return Node(M->DHRXNCORRPHASE.find(ph.v(), r.v())) * Node(RATE.find(r.v())) *
                                  Node(HOLDUP.find(ph.v()));
                         }));
    });
    w.eq(3, "ZQ_Eqn4", QRXNCORR - SigmaText(phases, [&](ZQ_StringSetIter& ph) {
                         return Node(QRXNCORRPHASE.find(ph.v()));
                       }));
  } else {
    w.forEachText(phases, [&](ZQ_StringSetIter& ph) {
      w.eq(3, "ZQ_Eqn5", EqualsZero(Node(QRXNCORRPHASE.find(ph.v()))));
    });
    w.eq(3, "ZQ_Eqn6", EqualsZero(QRXNCORR));
  }
}

namespace {
// Gives the configuration's named set, or a static fallback set built from nullptr when there is
// no configuration, so the Sigma methods need no null check of their own.
const ZQ_SetValue& SetOf(ZQ_KVXRXNBASECFG* cfg, ZQ_STRINGSET ZQ_KVXRXNBASECFG::*set) {
  static const ZQ_StrSetValue none(nullptr);
  return cfg != nullptr ? (cfg->*set).v() : none;
}
}  // namespace

// The current-value counterpart of the QRXNCORR total over the active phases.
double ZQ_KVXRXNMODEL::Sigma117922304() {
  return zq::setfn::Sigma(
      SetOf(IRXNCFG.get(), &ZQ_KVXRXNBASECFG::ACTIVEPHASE),
      [&](ZQ_StringSetIter& ph, zq::Get& get) { return get(QRXNCORRPHASE.find(ph.v())); });
}

// The sum-of-Z side of the molar-weight equation, over all of this model's components.
double ZQ_KVXRXNMODEL::Sigma118087160(ZQ_StringSetIter& ph) {
  return zq::setfn::Sigma((*ComponentList()).v(),
                          [&](ZQ_StringSetIter& c, zq::Get& get) { return get(Z.find(ph.v(), c.v())); });
}

// Returns 0 without a configuration model; otherwise it forms the same combined component set as
// the equation and sums MWS times Z over it.
double ZQ_KVXRXNMODEL::Sigma118087520(ZQ_StringSetIter& ph) {
  ZQ_KVXRXNCFGMODEL* M = ConfigurationModel(ICFG.v());
  if (M == nullptr) return 0.0;
  WJValue common = (*M->ComponentList()).v();
  common *= (*ComponentList()).v();
  return zq::setfn::Sigma(common, [&](ZQ_StringSetIter& c, zq::Get& get) {
    return get(M->MWS.find(c.v())) * get(Z.find(ph.v(), c.v()));
  });
}

// Returns 0 when the configuration model or the stoichiometry entry is missing, where the equation
// walk fails instead. The sum leaves out the HOMFRACREAC and HOLDUP factors that the equation
// applies.
double ZQ_KVXRXNMODEL::Sigma118088040(ZQ_StringSetIter& c, ZQ_StringSetIter& ph) {
  ZQ_KVXRXNBASECFG* cfg = IRXNCFG.get();
  ZQ_KVXRXNCFGMODEL* M = ConfigurationModel(ICFG.v());
  ZQ_CSTOICHPARAM* stoichiometry = cfg != nullptr ? cfg->CSTOICH.find(ph.v(), c.v()) : nullptr;
  if (M == nullptr || stoichiometry == nullptr) return 0.0;
  return zq::setfn::Sigma(stoichiometry->ACTIVERXN.v(), [&](ZQ_StringSetIter& r, zq::Get& get) {
    return get(M->TOTALACT.find(r.v())) * get(RATE.find(r.v())) * get(stoichiometry->COEF.find(r.v()));
  });
}

// Returns 0 without a configuration model, and sums over SetOf's fallback when there is no
// configuration.
double ZQ_KVXRXNMODEL::Sigma118089920(ZQ_StringSetIter& ph) {
  ZQ_KVXRXNCFGMODEL* M = ConfigurationModel(ICFG.v());
  if (M == nullptr) return 0.0;
  return zq::setfn::Sigma(
      SetOf(IRXNCFG.get(), &ZQ_KVXRXNBASECFG::RXNSET), [&](ZQ_StringSetIter& r, zq::Get& get) {
        return get(M->DHRXNCORRPHASE.find(ph.v(), r.v())) * get(RATE.find(r.v())) * get(HOLDUP.find(ph.v()));
      });
}

ZQ_EXPORT_TYPE(KVXRXNBASEMODEL)
ZQ_EXPORT_TYPE(KVXRXNMODEL)

ZQ_INSTANTIATE_ROW(ZQ_KVXRXNBASEMODEL, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_KVXRXNMODEL, ZQ_ARRAY_I)
