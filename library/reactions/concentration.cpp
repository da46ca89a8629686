/*
 * Converts one phase's mole fractions Z into concentrations CONC on the basis CBASIS names, and
 * links each converter to the phase its concentration type selects. ZQ_CALCCONC walks the
 * configuration's concentration types and, for each, sets the matching ZQ_MF2CONC in DRVFORCE to
 * take its RHO, Z and MW from the phase that ACTIVECONCTYPE names. ZQ_MF2CONC then declares one
 * equation per component for its basis, first calling an activity or fugacity procedure where the
 * basis needs coefficients. Per-component molar weights come from the configuration-level model
 * that ICFG picks, through Mws.
 */
#include "library/reactions/concentration.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/model/procedure_call.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/reactions/reaction_access.h"

using zq::each;
using zq::Node;
using zq::ProductListText;
using zq::SigmaText;
using zq::reactions::Find;

ZQ_GENERATED_TYPE_BASICS(ZQ_MF2CONC, Model, MF2CONC)

void ZQ_MF2CONC::Members(zq::Registrar& r) {
  r.add(BAR_TO_N_M2, "BAR_TO_N_M2");
  r.add(KMOLE_TO_MOLE, "KMOLE_TO_MOLE");
  r.add(WATERID, "WATERID", "Water component ID");
  r.add(ICFG, "ICFG");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(P, "P");
  r.add(T, "T");
  r.add(P_REF, "P_REF");
  r.add(PHASE, "PHASE", "Phase of Conc");
  r.add(CBASIS, "CBASIS", "Concentration basis used in Conc");
  r.add(Z, "Z");
  r.add(CONC, "CONC");
  r.add(RHO, "RHO");
  r.add(MW, "MW");
  r.add(FUGA_COEFF_VAP, "FUGA_COEFF_VAP");
  r.add(FUGA_COEFF_LIQ, "FUGA_COEFF_LIQ");
  r.add(GAMMA, "GAMMA");
}

void ZQ_MF2CONC::Dims(zq::Dimensions& d) {
  auto& comps = *ComponentList();
  d.over(Z, comps);
  d.over(CONC, comps);
  d.over(FUGA_COEFF_VAP, comps);
  d.over(FUGA_COEFF_LIQ, comps);
  d.over(GAMMA, comps);
}

// These globals are shared by every converter. BAR_TO_N_M2 scales P in the partial-pressure and
// fugacity bases, KMOLE_TO_MOLE scales the molal bases, and WATERID names the solvent component
// that the molal bases look for.
void ZQ_MF2CONC::GlobalDefaults(zq::Statements& s) {
  s.value(1, BAR_TO_N_M2.get(), 100000);
  s.value(2, KMOLE_TO_MOLE.get(), 1000);
  s.value(3, WATERID.get(), "Water");
}

// P_REF divides the pressure term only in the activity bases: with coefficient 1, P = 2.0265 and z
// = 0.5, CONC = 1 × 2.0265 × 0.5 / 1.01325 = 1.0.
void ZQ_MF2CONC::Statements(zq::Statements& s) { s.value(4, P_REF, 1.01325); }

ZQ_MOLWEIGHT* ZQ_MF2CONC::Mws(const zq::EqnWalk&, int icfg, const char* component) {
  // Looks up the configuration-level model with index icfg, and returns null without reaching MWS
  // when there is none.
  ZQ_KVXRXNCFGMODEL* model = Find(IRXNCFGMODEL.get(), icfg);
  return model != nullptr ? model->MWS.find(component) : nullptr;
}

// One basis per converter: the first alternative whose basis (and, for the molal bases, the presence of
// water in the component list) matches declares one equation per component, after its procedure.
void ZQ_MF2CONC::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  const ZQ_SetValue& comps = w.read(*ComponentList());
  const char* basis = w.read(CBASIS);
  const bool vapor = TextIs(w.read(PHASE), "Vapor");
  ZQ_STRINGPARAMETER* waterId = WATERID.get();
  // With WATERID unlinked, or the water id not in the component list, waterPresent is false and
  // neither molal branch can match. No later branch tests those texts, so a molal basis then
  // declares no equations.
  const char* water = waterId != nullptr ? w.read(*waterId) : nullptr;
  const bool waterPresent = water != nullptr && StringInSet(water, comps) != 0;
  ZQ_INTEGERPARAMETER* icfgLink = ICFG.get();
  const int icfg = icfgLink != nullptr ? w.read(*icfgLink) : 0;
  auto* p = P.get();
  auto* t = T.get();
  auto conc = [&](ZQ_StringSetIter& c) { return Node(CONC.find(c.v())); };
  auto z = [&](ZQ_StringSetIter& c) { return Node(Z.find(c.v())); };
  auto mws = [&](ZQ_StringSetIter& c) { return Node(Mws(w, icfg, c.v())); };
  auto perComponent = [&](auto&& equation) { w.forEachText(comps, equation); };
  auto procedureSite = [&](int key) { return zq::ProcedureSite{key, 0, &ComponentList()}; };
  const auto bar = Node(BAR_TO_N_M2.get());
  const auto kmol = Node(KMOLE_TO_MOLE.get());
  // zWater and mwsWater are built from null when no water id was read. Only the molal branches use
  // them, and those require waterPresent, which implies a non-null water.
  const auto zWater = Node(water != nullptr ? Z.find(water) : nullptr);
  const auto mwsWater = Node(water != nullptr ? Mws(w, icfg, water) : nullptr);

  if (TextIs(basis, "Mole fraction")) {
    perComponent([&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn1", conc(c) - z(c)); });
  } else if (TextIs(basis, "Mass fraction")) {
    // Mass fraction example: z = 0.2, component weight 18 and mixture MW 30 give CONC = 0.2 × 18 /
    // 30 = 0.12.
    perComponent([&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn2", conc(c) - z(c) * mws(c) / MW); });
  } else if (TextIs(basis, "Molarity")) {
    perComponent([&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn3", conc(c) - z(c) * RHO); });
  } else if (TextIs(basis, "Molality") && waterPresent) {
    perComponent([&](ZQ_StringSetIter& c) {
      // The test zWater > 0 is made at run time, so a zero water fraction takes the molarity form
      // z × RHO instead of dividing by zero. With z = 0.01, KMOLE_TO_MOLE = 1000, water fraction
      // 0.9 and water weight 18, CONC = 10 / 16.2 ≈ 0.617.
      w.runtimeIf(
          "ZQ_If5", Greater(zWater, 0),
          [&] { w.eq(1, "ZQ_Eqn4", conc(c) - z(c) * kmol / (zWater * mwsWater)); },
          [&] { w.eq(1, "ZQ_Eqn5", conc(c) - z(c) * RHO); });
    });
  } else if (TextIs(basis, "Partial pressure")) {
    // Partial pressure example: z = 0.2 and P = 2 give 0.2 × 2 × 100000 = 40000 with the default
    // BAR_TO_N_M2.
    perComponent([&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn6", conc(c) - z(c) * Node(p) * bar); });
  } else if (TextIs(basis, "Mass concentration")) {
    perComponent([&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn7", conc(c) - z(c) * RHO * mws(c)); });
  } else if (TextIs(basis, "Mole gamma")) {
    // The liquid activity procedure fills GAMMA for every component from T, P and Z before the
    // per-component equations use it.
    w.call<ZQProc_PACT_COEFF_LIQ>(1, "ZQ_Eqn8", procedureSite(site::ZQ_MF2CONC_ZQ_Eqn8), t, p, each(Z, comps),
                                  each(GAMMA, comps));
    perComponent([&](ZQ_StringSetIter& c) { w.eq(1, "ZQ_Eqn9", conc(c) - z(c) * Node(GAMMA.find(c.v()))); });
  } else if (TextIs(basis, "Molal gamma") && waterPresent) {
    w.call<ZQProc_PACT_COEFF_LIQ>(1, "ZQ_Eqn10", procedureSite(site::ZQ_MF2CONC_ZQ_Eqn10), t, p,
                                  each(Z, comps), each(GAMMA, comps));
    // The first branch reaches the molar weights through the one configuration-level model the point uses.
    ZQ_IntSetValue configurations;
    configurations += icfg;
    perComponent([&](ZQ_StringSetIter& c) {
      const auto gamma = Node(GAMMA.find(c.v()));
      w.runtimeIf(
          "ZQ_If10", Greater(zWater, 0),
          [&] {
            w.forEach(configurations, [&](ZQ_IntegerSetIter& i) {
              w.eq(1, "ZQ_Eqn11",
                   conc(c) - gamma * (z(c) * kmol) /
                                 (zWater * Node(water != nullptr ? Mws(w, i.v(), water) : nullptr)));
            });
          },
          [&] { w.eq(1, "ZQ_Eqn12", conc(c) - z(c) * gamma); });
    });
  } else if (TextIs(basis, "Fugacity") && vapor) {
    // A PHASE that reads "Vapor" selects the vapor fugacity procedure, here and in the activity
    // basis; any other phase text takes the liquid branches.
    w.call<ZQProc_PFUGA_VAP>(1, "ZQ_Eqn13", procedureSite(site::ZQ_MF2CONC_ZQ_Eqn13), t, p, each(Z, comps),
                             each(FUGA_COEFF_VAP, comps));
    perComponent([&](ZQ_StringSetIter& c) {
      w.eq(1, "ZQ_Eqn14", conc(c) - Node(FUGA_COEFF_VAP.find(c.v())) * Node(p) * (z(c) * bar));
    });
  } else if (TextIs(basis, "Fugacity")) {
    w.call<ZQProc_PFUGA_LIQ>(1, "ZQ_Eqn15", procedureSite(site::ZQ_MF2CONC_ZQ_Eqn15), t, p, each(Z, comps),
                             each(FUGA_COEFF_LIQ, comps));
    perComponent([&](ZQ_StringSetIter& c) {
      w.eq(1, "ZQ_Eqn16", conc(c) - Node(FUGA_COEFF_LIQ.find(c.v())) * z(c) * (Node(p) * bar));
    });
  } else if (TextIs(basis, "Activity") && vapor) {
    w.call<ZQProc_PFUGA_VAP>(1, "ZQ_Eqn17", procedureSite(site::ZQ_MF2CONC_ZQ_Eqn17), t, p, each(Z, comps),
                             each(FUGA_COEFF_VAP, comps));
    perComponent([&](ZQ_StringSetIter& c) {
      w.eq(1, "ZQ_Eqn18", conc(c) - Node(FUGA_COEFF_VAP.find(c.v())) * Node(p) * z(c) / P_REF);
    });
  } else if (TextIs(basis, "Activity")) {
    w.call<ZQProc_PFUGA_LIQ>(1, "ZQ_Eqn19", procedureSite(site::ZQ_MF2CONC_ZQ_Eqn19), t, p, each(Z, comps),
                             each(FUGA_COEFF_LIQ, comps));
    perComponent([&](ZQ_StringSetIter& c) {
      w.eq(1, "ZQ_Eqn20", conc(c) - Node(FUGA_COEFF_LIQ.find(c.v())) * z(c) * Node(p) / P_REF);
    });
  }
}

ZQ_GENERATED_TYPE_BASICS(ZQ_CALCCONC, Model, CALCCONC)

void ZQ_CALCCONC::Members(zq::Registrar& r) {
  r.add(DRVFORCE, "DRVFORCE");
  r.add(ICFG, "ICFG");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(MW, "MW");
  r.add(P, "P");
  r.add(RHO, "RHO");
  r.add(Z, "Z");
  r.add(IRXNCFG, "IRXNCFG");
}

// Per concentration type, the converter's density, composition and molar weight are those of the phase
// the type names.
void ZQ_CALCCONC::Equations(zq::EqnWalk& w) {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  // Without a configuration there are no concentration types to walk, so the walk is failed.
  if (cfg == nullptr) return w.fail();
  const ZQ_SetValue& comps = w.read(*ComponentList());
  auto* converters = DRVFORCE.get();
  auto* rho = RHO.get();
  auto* z = Z.get();
  auto* mw = MW.get();
  w.forEach(w.read(cfg->CONCTYPESET), [&](ZQ_IntegerSetIter& i) {
    // The phase name sits at column 1 of the type's ACTIVECONCTYPE row. When it is missing,
    // ofPhase returns null for every lookup, and with no converter at index i the left sides are
    // null too.
    ZQ_STRINGPARAMETER* phaseName = cfg->ACTIVECONCTYPE.find(i.v(), 1);
    const char* ph = phaseName != nullptr ? w.read(*phaseName) : nullptr;
    ZQ_MF2CONC* converter = Find(converters, i.v());
    auto ofPhase = [&](auto* array, auto... index) {
      return ph != nullptr ? Find(array, ph, index...) : nullptr;
    };
    // Example: a type whose phase name reads "Vapor" gets converter RHO = RHO("Vapor"), each Z(c)
    // = Z("Vapor", c) and MW = MW("Vapor").
    w.eq(1, "ZQ_Eqn1", Node(converter != nullptr ? &converter->RHO : nullptr) - Node(ofPhase(rho)));
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      w.eq(1, "ZQ_Eqn2",
           Node(converter != nullptr ? converter->Z.find(c.v()) : nullptr) - Node(ofPhase(z, c.v())));
    });
    w.eq(1, "ZQ_Eqn3", Node(converter != nullptr ? &converter->MW : nullptr) - Node(ofPhase(mw)));
  });
}

ZQ_EXPORT_TYPE(MF2CONC)
ZQ_EXPORT_TYPE(CALCCONC)

ZQ_INSTANTIATE_ROW(ZQ_MF2CONC, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_CALCCONC)
