/*
 * Computes one reaction's equilibrium constant at one point. Chosen reads the reaction's KEQMETHOD
 * and HASIONS and the configuration's PROPOPTION, and picks the form. Statements use that form to
 * seed the equilibrium composition. Equations first set TEQ = T + DTEQ(1), then declare ln K and K
 * for the form. K is the smaller of exp(ln K) and 1e15 in every form, and the correlation and
 * ideal-gas forms also cap ln K at 35.
 */
#include "library/reactions/equilibrium_constant.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/model/correlation.h"
#include "library/model/procedure_call.h"
#include "library/model/set_functions.h"
#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/reactions/reaction_access.h"

using zq::each;
using zq::FourCoefficient;
using zq::Node;
using zq::SigmaText;
using zq::reactions::Coefficient;
using zq::reactions::Reaction;

ZQ_GENERATED_TYPE_BASICS(ZQ_CALCKEQ, Model, CALCKEQ)

void ZQ_CALCKEQ::Members(zq::Registrar& r) {
  r.add(C_TO_K, "C_TO_K");
  r.add(GJ_TO_KJ, "GJ_TO_KJ");
  r.add(HR_TO_S, "HR_TO_S");
  r.add(R, "R", "Ideal gas constant (kJ/kmol/k)");
  r.add(CLSDIST, "CLSDIST");
  r.add(ICFG, "ICFG");
  r.add(ICLS, "ICLS");
  r.add(IRXN, "IRXN");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(IRXNCONCTYPE, "IRXNCONCTYPE");
  r.add(ISUBCLS, "ISUBCLS");
  r.add(KEQ, "KEQ");
  r.add(LNKEQ, "LNKEQ");
  r.add(T, "T");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(P_REF, "P_REF");
  r.add(EPS, "EPS");
  r.add(G_0, "G_0");
  r.add(DG_0, "DG_0");
  r.add(ZEQ, "ZEQ");
  r.add(TEQ, "TEQ", "Temperature at which equilibrium constant is computed");
  r.add(STOIC_COEF, "STOIC_COEF");
}

void ZQ_CALCKEQ::Dims(zq::Dimensions& d) {
  auto& comps = *ComponentList();
  d.over(G_0, comps);
  d.over(ZEQ, comps);
  d.over(STOIC_COEF, comps);
}

template <class Read>
ZQ_CALCKEQ::Form ZQ_CALCKEQ::Chosen(Read&& read) {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  ZQ_STRINGPARAMETER* irxn = IRXN.get();
  ZQ_KVXRXNPARAMUNION* p = irxn != nullptr ? Reaction(cfg, read(*irxn)) : nullptr;
  if (p == nullptr) return Form::None;
  const char* method = read(p->KEQMETHOD);
  // The "Simple" property option forces the correlation whatever KEQMETHOD says. Any method other
  // than "Correlation" or "Rigorous" gives None, and a rigorous reaction is ideal-gas only when
  // HASIONS reads "No".
  if (TextIs(method, "Correlation") || TextIs(read(cfg->PROPOPTION), "Simple")) return Form::Correlation;
  if (!TextIs(method, "Rigorous")) return Form::None;
  return TextIs(read(p->HASIONS), "No") ? Form::IdealGas : Form::Electrolyte;
}

void ZQ_CALCKEQ::GlobalDefaults(zq::Statements& s) {
  s.value(1, C_TO_K.get(), 273.15);
  s.value(2, GJ_TO_KJ.get(), 1e6);
  s.value(3, HR_TO_S.get(), 3600);
  s.value(4, R.get(), 8.31433);
}

void ZQ_CALCKEQ::Statements(zq::Statements& s) {
  const ZQ_SetValue& comps = (*ComponentList()).v();
  s.value(5, P_REF, 1.01325);
  s.value(6, EPS, 1e-8);
  // ZEQ is fixed, and STOIC_COEF is free at 0, for every component, whichever form is chosen.
  for (ZQ_StringSetIter c(comps); c.Next();) s.spec(7, ZEQ.find(c.v()), SpecFixed);
  for (ZQ_StringSetIter c(comps); c.Next();) s.spec(8, STOIC_COEF.find(c.v()), SpecFree);
  for (ZQ_StringSetIter c(comps); c.Next();) s.value(9, STOIC_COEF.find(c.v()), 0);
  s.value(10, TEQ, T.get());
  // Chosen reads current values here, whereas Equations reads through the walk. For the two
  // rigorous forms ZEQ starts even; for example, 4 components each get 0.25.
  const Form form = Chosen([](auto& property) { return property.v(); });
  if (form == Form::IdealGas || form == Form::Electrolyte)
    for (ZQ_StringSetIter c(comps); c.Next();) s.value(11, ZEQ.find(c.v()), 1.0 / SizeOfSet(comps));
}

void ZQ_CALCKEQ::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  ZQ_STRINGPARAMETER* irxnLink = IRXN.get();
  const char* irxn = irxnLink != nullptr ? w.read(*irxnLink) : nullptr;
  ZQ_KVXRXNPARAMUNION* p = Reaction(cfg, irxn);
  // When Reaction finds nothing, the walk is failed.
  if (p == nullptr) return w.fail();
  const ZQ_SetValue& comps = w.read(*ComponentList());
  const auto tk = TEQ + Node(C_TO_K.get());
  const auto lnkeq = Node(zq::reactions::Find(LNKEQ.get(), irxn));
  ZQ_NOTYPE* keqElement = zq::reactions::Find(KEQ.get(), irxn);
  const auto keq = Node(keqElement);
  // With ln K at its cap of 35, exp gives about 1.59e15, so K becomes 1e15.
  const auto capped = [&] { return keq - Min(Exp(lnkeq), 1e15); };
  // The reaction's components, each once.
  ZQ_SetValue taking(w.read(p->REACTANTS));
  taking += w.read(p->PRODUCTS);
  auto nu = [&](ZQ_StringSetIter& c) { return Node(Coefficient(w, cfg, p, c.v(), irxn)); };
  auto procedureSite = [&](int key) { return zq::ProcedureSite{key, 0, &ComponentList()}; };

  w.eq(1, "ZQ_Eqn1", TEQ - (Node(T.get()) + Node(p->DTEQ.find(1))));
  switch (Chosen([&](auto& property) { return w.read(property); })) {
    case Form::Correlation: {
      auto coef = [&](int j) { return Node(p->KEQCOEF.find(1, j)); };
      // FourCoefficient is evaluated at tk, which is TEQ plus C_TO_K, and its result is capped at
      // 35.
      w.eq(2, "LnKeqTermCorr", lnkeq - Min(FourCoefficient(coef(1), coef(2), coef(3), coef(4), tk), 35));
      w.eq(2, "KeqTermCorr", capped());
      break;
    }
    case Form::IdealGas:
      w.call<ZQProc_PGIBBS_MOL_IDLGAS>(2, "ZQ_Eqn4", procedureSite(site::ZQ_CALCKEQ_ZQ_Eqn4), TEQ,
                                       each(ZEQ, comps), each(G_0, comps));
      w.eq(2, "ZQ_Eqn5",
           DG_0 - SigmaText(taking, [&](ZQ_StringSetIter& c) { return Node(G_0.find(c.v())) * nu(c); }));
      // ln K = −DG_0·GJ_TO_KJ/(R·tk), capped at 35; with DG_0 = 0 this gives ln K = 0 and K = 1.
      w.eq(2, "LnKeqTermRig", lnkeq - Min(-((DG_0 * Node(GJ_TO_KJ.get())) / (Node(R.get()) * tk)), 35));
      w.eq(2, "ZQ_Eqn10", capped());
      break;
    case Form::Electrolyte:
      w.forEachText(comps, [&](ZQ_StringSetIter& c) {
        const auto coefficient = Node(STOIC_COEF.find(c.v()));
        // Components of the reaction take their coefficient nu, and every other component gets 0,
        // so the procedure receives a STOIC_COEF entry for each component.
        if (StringInSet(c.v(), taking) != 0)
          w.eq(2, "ZQ_Eqn7", coefficient - nu(c));
        else
          w.eq(2, "ZQ_Eqn8", EqualsZero(coefficient));
      });
      // The electrolyte procedure takes TEQ and the full coefficient vector, and is handed the KEQ
      // element itself.
      w.call<ZQProc_PKEQ_ELEC>(2, "LnKeqTermRigElec", procedureSite(site::ZQ_CALCKEQ_LnKeqTermRigElec), TEQ,
                               each(STOIC_COEF, comps), keqElement);
      w.eq(2, "ZQ_Eqn10", capped());
      break;
    // None declares nothing beyond the TEQ equation.
    case Form::None:
      break;
  }
}

double ZQ_CALCKEQ::Sigma116704568() {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  ZQ_STRINGPARAMETER* irxnLink = IRXN.get();
  const char* irxn = irxnLink != nullptr ? irxnLink->v() : nullptr;
  ZQ_KVXRXNPARAMUNION* p = Reaction(cfg, irxn);
  // Reads current values rather than through a walk; with no reaction, the sum runs over a set
  // built from null.
  ZQ_SetValue taking(p != nullptr ? p->REACTANTS.v() : ZQ_StrSetValue(nullptr));
  if (p != nullptr) taking += p->PRODUCTS.v();
  return zq::setfn::Sigma(taking, [&](ZQ_StringSetIter& c, zq::Get& get) {
    return get(G_0.find(c.v())) * get(Coefficient(cfg, p, c.v(), irxn));
  });
}

ZQ_EXPORT_TYPE(CALCKEQ)

ZQ_INSTANTIATE_ROW(ZQ_CALCKEQ, ZQ_ARRAY_I)
