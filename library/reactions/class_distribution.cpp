/*
 * Sets up the adsorption expression of a GLHHW subclass and the union that holds one such submodel
 * per subclass. The union reads its class's subclass count from the configuration IRXNCFG points
 * to. It ranges ZQ_GLHHW_SET1 over 1..count and gives each subclass that configuration and its own
 * index as ISUBCLS. Each subclass finds its parameters as CLSPARAM(ICLS).GLHHW(ISUBCLS) and sets
 * its term set, active components, bounds and scales in Statements. Its Equations tie each term's
 * adsorption constant to temperature, convert the active concentrations to the class's units,
 * raise them to each term's exponents and sum the terms into ADSEXPRESS.
 */
#include "library/reactions/class_distribution.h"

#include <cmath>

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/model/correlation.h"
#include "library/model/expression_value.h"
#include "library/model/procedure_call.h"
#include "library/model/set_functions.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/reactions/reaction_access.h"

using zq::CurrentValue;
using zq::FourCoefficient;
using zq::Node;
using zq::ProductListText;
using zq::Sigma;
using zq::reactions::Find;

ZQ_GENERATED_TYPE_BASICS(ZQ_GLHHWCLSDIST, Model, GLHHWCLSDIST)

void ZQ_GLHHWCLSDIST::Members(zq::Registrar& r) {
  r.add(BAR_TO_N_M2, "BAR_TO_N_M2");
  r.add(C_TO_K, "C_TO_K");
  r.add(CATEFF, "CATEFF");
  r.add(DRVFORCE, "DRVFORCE");
  r.add(HOLDUP, "HOLDUP");
  r.add(ICFG, "ICFG");
  r.add(ICLS, "ICLS");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(MW, "MW");
  r.add(P, "P");
  r.add(RHO, "RHO");
  r.add(T, "T");
  r.add(Z, "Z");
  r.add(IRXNCFG, "IRXNCFG");
  // ISUBCLS is set by the union and ICLSCONCTYPE by this model's Statements, not by the user.
  r.add(ISUBCLS, "ISUBCLS", "KVX internal parameter; do not modify.");
  r.add(ICLSCONCTYPE, "ICLSCONCTYPE", "KVX internal parameter; do not modify.");
  r.add(ADSTERMSET, "ADSTERMSET", "Set for adsorption terms");
  r.add(ACTIVECOMPS, "ACTIVECOMPS");
  r.add(CONCUSER, "CONCUSER", "Concentration is user-specified units");
  r.add(LNKADS, "LNKADS");
  r.add(KADS, "KADS");
  r.add(ADSEXPRESS, "ADSEXPRESS");
  r.add(ADSSCALE, "ADSSCALE", "Scaling factor for the adsorption expression");
  r.add(KADTERMSCALE, "KADTERMSCALE", "Scaling factor for kadterm");
  r.add(ADSCOMPDRVFORCETERM, "ADSCOMPDRVFORCETERM");
}

// ADSCOMPDRVFORCETERM spans every term by every component of the flowsheet list, not just the
// active ones; entries outside a term's active components stay fixed at 1 from Statements.
void ZQ_GLHHWCLSDIST::Dims(zq::Dimensions& d) {
  d.over(CONCUSER, ACTIVECOMPS);
  d.over(LNKADS, ADSTERMSET);
  d.over(KADS, ADSTERMSET);
  d.over(KADTERMSCALE, ADSTERMSET);
  d.over(ADSCOMPDRVFORCETERM, ADSTERMSET, *ComponentList());
}

// Null when IRXNCFG is unresolved, when no class has index icls, or when ISUBCLS names no GLHHW
// entry of it; Equations passes ICLS as the walk reads it, the overload below its current value.
ZQ_GLHHWCLSPARAM* ZQ_GLHHWCLSDIST::ClassParameters(int icls) {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  ZQ_KVXCLSPARAMUNION* cls = Find(cfg != nullptr ? &cfg->CLSPARAM : nullptr, icls);
  return cls != nullptr ? cls->GLHHW.find(ISUBCLS.v()) : nullptr;
}

ZQ_GLHHWCLSPARAM* ZQ_GLHHWCLSDIST::ClassParameters() {
  ZQ_INTEGERPARAMETER* icls = ICLS.get();
  return icls != nullptr ? ClassParameters(icls->v()) : nullptr;
}

// Adsorption term k of this subclass; null if the class parameters are missing or have no term k.
ZQ_ADSPARAM* ZQ_GLHHWCLSDIST::Term(int k) {
  ZQ_GLHHWCLSPARAM* cp = ClassParameters();
  return cp != nullptr ? cp->ADSPARAM.find(k) : nullptr;
}

void ZQ_GLHHWCLSDIST::GlobalDefaults(zq::Statements& s) {
  // Unit defaults: 1 bar is 100000 N/sqm, and 0 C is 273.15 K.
  s.value(1, BAR_TO_N_M2.get(), 100000);
  s.value(2, C_TO_K.get(), 273.15);
}

namespace {
// Whether the class's concentrations are partial pressures in N/sqm, the case its scales are taken in.
bool PascalPartialPressures(ZQ_GLHHWCLSPARAM& cp) {
  return TextIs(cp.CBASIS.v(), "Partial pressure") && TextIs(cp.PRESUNIT.v(), "N/sqm");
}
}  // namespace

void ZQ_GLHHWCLSDIST::Statements(zq::Statements& s) {
  ZQ_GLHHWCLSPARAM* cp = ClassParameters();
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  const ZQ_SetValue& comps = (*ComponentList()).v();
  // ADSTERMSET is 1..NADSTERM; without class parameters it is not set here.
  if (cp != nullptr) s.value(3, ADSTERMSET, ZQ_IntSetValue(1, cp->NADSTERM.v()));
  // The union of every term's active components, which reads ADSTERMSET, so it has to follow the
  // statement above.
  s.value(4, ACTIVECOMPS, UnionFn104087432());
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(5, CONCUSER.find(c.v()), 0);
  // The last concentration type on the class's phase and basis; none leaves the index as it was.
  if (cp != nullptr && cfg != nullptr) {
    // With CONCTYPESET {1,2,3} and types 1 and 3 both matching the class's phase and basis,
    // ICLSCONCTYPE ends as 3.
    for (ZQ_IntegerSetIter i(cfg->CONCTYPESET.v()); i.Next();) {
      ZQ_STRINGPARAMETER* phase = cfg->ACTIVECONCTYPE.find(i.v(), 1);
      ZQ_STRINGPARAMETER* basis = cfg->ACTIVECONCTYPE.find(i.v(), 2);
      if (phase != nullptr && basis != nullptr && TextIs(cp->PHASE.v(), phase->v()) &&
          TextIs(cp->CBASIS.v(), basis->v()))
        s.value(6, ICLSCONCTYPE, i.v());
    }
  }
  // ADSSCALE starts fixed at 1; its class-dependent value is given at the end.
  s.spec(7, ADSSCALE, SpecFixed);
  s.value(8, ADSSCALE, 1.0);
  const ZQ_SetValue& terms = ADSTERMSET.v();
  // Every term's scale is fixed, at 1 until the loop below gives it its adsorption constant.
  for (ZQ_IntegerSetIter k(terms); k.Next();) s.spec(9, KADTERMSCALE.find(k.v()), SpecFixed);
  for (ZQ_IntegerSetIter k(terms); k.Next();) s.value(10, KADTERMSCALE.find(k.v()), 1.0);
  // Every power entry starts fixed at 1 with lower bound 0; only each term's active components are
  // freed below, so the rest contribute 1 to the products.
  for (ZQ_IntegerSetIter k(terms); k.Next();)
    for (ZQ_StringSetIter c(comps); c.Next();) s.spec(11, ADSCOMPDRVFORCETERM.find(k.v(), c.v()), SpecFixed);
  for (ZQ_IntegerSetIter k(terms); k.Next();)
    for (ZQ_StringSetIter c(comps); c.Next();) s.value(12, ADSCOMPDRVFORCETERM.find(k.v(), c.v()), 1.0);
  for (ZQ_IntegerSetIter k(terms); k.Next();)
    for (ZQ_StringSetIter c(comps); c.Next();) s.lower(13, ADSCOMPDRVFORCETERM.find(k.v(), c.v()), 0);
  // Each term's scale is its adsorption constant at 25 C.
  for (ZQ_IntegerSetIter k(terms); k.Next();) {
    // Without class parameters every term scale keeps 1.
    if (cp == nullptr) break;
    ZQ_REALVARIABLE* target = KADTERMSCALE.find(k.v());
    // Only for partial pressures in N/sqm is the scale evaluated from KADSCOEF; other bases get 1.
    if (PascalPartialPressures(*cp)) {
      // Evaluated on current values: exp of the four-coefficient correlation at C_TO_K + 25, which
      // is 298.15 K with the default.
      s.value(14, target, [&](zq::Get& get) {
        auto coef = [&](int j) { return cp->KADSCOEF.find(k.v(), j); };
        return CurrentValue(Exp(FourCoefficient(coef(1), coef(2), coef(3), coef(4), Node(C_TO_K.get()) + 25)),
                            get);
      });
    } else {
      s.value(15, target, 1);
    }
  }
  for (ZQ_IntegerSetIter k(terms); k.Next();) {
    // Terms with no parameter entry leave all their entries fixed.
    ZQ_ADSPARAM* term = Term(k.v());
    if (term == nullptr) continue;
    for (ZQ_StringSetIter c(term->ACTIVECOMPS.v()); c.Next();)
      s.spec(16, ADSCOMPDRVFORCETERM.find(k.v(), c.v()), SpecFree);
  }
  if (cp == nullptr) return;
  // ADSSCALE = (Σk KADTERMSCALE(k)·Πc BAR_TO_N_M2^EXPONENT(k,c))^ADS_POWER; e.g. one term with
  // scale 2, one component of exponent 1 and ADS_POWER 2 give (2·100000)^2 = 4e10.
  if (PascalPartialPressures(*cp) && cp->NADSTERM.v() > 0)
    s.value(17, ADSSCALE, std::pow(Sigma104107232(), cp->ADS_POWER.v()));
  else
    s.value(18, ADSSCALE, 1.0);
}

void ZQ_GLHHWCLSDIST::Equations(zq::EqnWalk& w) {
  namespace site = zq::site;
  ZQ_INTEGERPARAMETER* icls = ICLS.get();
  // ICLS is read through the walk; a missing class fails the whole walk.
  ZQ_GLHHWCLSPARAM* cp = icls != nullptr ? ClassParameters(w.read(*icls)) : nullptr;
  if (cp == nullptr) return w.fail();
  const ZQ_SetValue& terms = w.read(ADSTERMSET);
  // The absolute temperature, T plus C_TO_K, fed to each term's correlation.
  const auto tk = Node(T.get()) + Node(C_TO_K.get());
  auto term = [&](ZQ_IntegerSetIter& k) { return cp->ADSPARAM.find(w.read(k)); };

  // The adsorption constant of each term.
  w.forEach(terms, [&](ZQ_IntegerSetIter& k) {
    auto coef = [&](int j) { return Node(cp->KADSCOEF.find(k.v(), j)); };
    const auto lnkads = Node(LNKADS.find(k.v()));
    // LNKADS(k) follows the correlation of KADSCOEF(k,1..4) at tk, and KADS(k) = exp(LNKADS(k)),
    // so KADS stays positive.
    w.eq(1, "LnKadsTerm", lnkads - FourCoefficient(coef(1), coef(2), coef(3), coef(4), tk));
    w.eq(1, "KadsTerm", Node(KADS.find(k.v())) - Exp(lnkads));
  });

  // The class's concentrations in its own units, from the converter of its concentration type.
  ZQ_IntSetValue concentrationType;
  // ICLSCONCTYPE as a one-member set, so the converter loop runs once per component for that type.
  concentrationType += w.read(ICLSCONCTYPE);
  auto* converters = DRVFORCE.get();
  w.forEachText(w.read(ACTIVECOMPS), [&](ZQ_StringSetIter& c) {
    w.forEach(concentrationType, [&](ZQ_IntegerSetIter& i) {
      // CONCUSER(c) = (CONC(c) − CONCUNITCONV2) / CONCUNITCONV1; e.g. CONC 5, offset 1 and factor
      // 2 give 2.
      ZQ_MF2CONC* converter = Find(converters, i.v());
      w.eq(2, "ZQ_Eqn3",
           Node(CONCUSER.find(c.v())) -
               ((Node(converter != nullptr ? converter->CONC.find(c.v()) : nullptr) - cp->CONCUNITCONV2) /
                cp->CONCUNITCONV1));
    });
  });

  // The powers of the concentrations in each term.
  ZQ_INTEGERPARAMETER* icfg = ICFG.get();
  // The configuration model whose POWMETHOD picks the power form; a null model fails the walk once
  // any term has an active component.
  ZQ_KVXRXNCFGMODEL* model = icfg != nullptr ? Find(IRXNCFGMODEL.get(), w.read(*icfg)) : nullptr;
  w.forEach(terms, [&](ZQ_IntegerSetIter& k) {
    ZQ_ADSPARAM* ads = term(k);
    // A term without parameters fails the walk.
    if (ads == nullptr) return w.fail();
    w.forEachText(w.read(ads->ACTIVECOMPS), [&](ZQ_StringSetIter& c) {
      if (model == nullptr) return w.fail();
      ZQ_REALVARIABLE* concuser = CONCUSER.find(c.v());
      ZQ_REALVARIABLE* exponent = ads->EXPONENT.find(c.v());
      ZQ_REALVARIABLE* power = ADSCOMPDRVFORCETERM.find(k.v(), c.v());
      // Standard: power = max(conc, 1e-35)^exponent, written as 1 − power/base^exponent; the floor
      // keeps the base positive when the concentration is 0. Otherwise the procedure PPOW computes
      // power from conc, exponent and EPSPOW.
      if (TextIs(w.read(model->POWMETHOD), "Standard"))
        w.eq(3, "ZQ_Eqn4", 1 - Node(power) / Pow(Max(Node(concuser), 1e-35), Node(exponent)));
      else
        w.call<ZQProc_PPOW>(3, "ZQ_Eqn5", {site::ZQ_GLHHWCLSDIST_ZQ_Eqn5, 0, nullptr}, concuser, exponent,
                            &model->EPSPOW, power);
    });
  });

  // The adsorption expression, 1 without adsorption terms.
  if (w.read(cp->NADSTERM) != 0) {
    // An empty set shared by all calls, for terms with no parameters.
    static const ZQ_StrSetValue none(nullptr);
    auto adsorption = [&](ZQ_IntegerSetIter& k) {
      ZQ_ADSPARAM* ads = term(k);
      return Node(ads != nullptr ? KADS.find(k.v()) : nullptr) *
             ProductListText(ads != nullptr ? w.read(ads->ACTIVECOMPS) : none, [&](ZQ_StringSetIter& c) {
               return Node(ADSCOMPDRVFORCETERM.find(k.v(), c.v()));
             });
    };
    // ADSEXPRESS = (Σk KADS(k)·Πc ADSCOMPDRVFORCETERM(k,c))^ADS_POWER / ADSSCALE; with the scale
    // from Statements it is 1 at 25 C with every concentration 1 bar in N/sqm.
    w.eq(4, "AdsExpressTerm", ADSEXPRESS - (1.0 / ADSSCALE * Pow(Sigma(terms, adsorption), cp->ADS_POWER)));
  } else {
    // No terms: ADSEXPRESS = 1.
    w.eq(4, "ZQ_Eqn6", -1.0 + ADSEXPRESS);
  }
}

ZQ_SetValue& ZQ_GLHHWCLSDIST::UnionFn104087432() {
  static ZQ_SetValue result = EmptySet();
  // Unions the ACTIVECOMPS of each term in ADSTERMSET, each read through get.
  return zq::setfn::Union(result, ADSTERMSET.v(), [&](ZQ_IntegerSetIter& k, zq::Get& get) {
    ZQ_ADSPARAM* term = Term(k.v());
    return get(term != nullptr ? &term->ACTIVECOMPS : nullptr);
  });
}

double ZQ_GLHHWCLSDIST::Prod104107592(ZQ_IntegerSetIter& k, int n) {
  ZQ_ADSPARAM* term = Term(k.v());
  static const ZQ_StrSetValue none(nullptr);
  return zq::setfn::Prod(term != nullptr ? term->ACTIVECOMPS.v() : none, n,
                         [&](ZQ_StringSetIter& c, zq::Get& get) {
                           return std::pow(get(BAR_TO_N_M2.get()), get(term->EXPONENT.find(c.v())));
                         });
}

// Sum over terms of KADTERMSCALE(k) times that product: the base that ADSSCALE raises to
// ADS_POWER.
double ZQ_GLHHWCLSDIST::Sigma104107232() {
  return zq::setfn::Sigma(ADSTERMSET.v(), [&](ZQ_IntegerSetIter& k, zq::Get& get) {
    return get(KADTERMSCALE.find(k.v())) * Prod104107592(k, -1);
  });
}

double ZQ_GLHHWCLSDIST::Prod116700928(ZQ_IntegerSetIter& k, int n) {
  ZQ_ADSPARAM* term = Term(k.v());
  static const ZQ_StrSetValue none(nullptr);
  return zq::setfn::Prod(
      term != nullptr ? term->ACTIVECOMPS.v() : none, n,
      [&](ZQ_StringSetIter& c, zq::Get& get) { return get(ADSCOMPDRVFORCETERM.find(k.v(), c.v())); });
}

// The same sum on current KADS and power values, as the sum inside ADSEXPRESS.
double ZQ_GLHHWCLSDIST::Sigma116701928() {
  return zq::setfn::Sigma(ADSTERMSET.v(), [&](ZQ_IntegerSetIter& k, zq::Get& get) {
    return get(KADS.find(k.v())) * Prod116700928(k, -1);
  });
}

ZQ_GENERATED_TYPE_BASICS(ZQ_KVXCLSDISTUNION, Model, KVXCLSDISTUNION)

void ZQ_KVXCLSDISTUNION::Members(zq::Registrar& r) {
  r.add(CATEFF, "CATEFF");
  r.add(DRVFORCE, "DRVFORCE");
  r.add(HOLDUP, "HOLDUP");
  r.add(ICFG, "ICFG");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(MW, "MW");
  r.add(P, "P");
  r.add(RHO, "RHO");
  r.add(T, "T");
  r.add(Z, "Z");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(ICLS, "ICLS", "KVX internal parameter; do not modify.");
  r.add(ICLSCONCTYPE, "ICLSCONCTYPE", "KVX internal parameter; do not modify.");
  r.internalSet(ZQ_GLHHW_SET1, "ZQ_GLHHW_SET1");
  r.add(GLHHW, "GLHHW");
}

void ZQ_KVXCLSDISTUNION::Dims(zq::Dimensions& d) { d.over(GLHHW, ZQ_GLHHW_SET1); }

// NSUBCLS of class ICLS read as a current value; 0 when the configuration or class is missing or
// its RXNCLASS is not GLHHW, which leaves GLHHW empty.
int ZQ_KVXCLSDISTUNION::Subclasses() {
  ZQ_KVXRXNCFG* cfg = IRXNCFG.get();
  ZQ_KVXCLSPARAMUNION* cls = Find(cfg != nullptr ? &cfg->CLSPARAM : nullptr, ICLS.v());
  return cls != nullptr && TextIs(cls->RXNCLASS.v(), "GLHHW") ? cls->NSUBCLS.v() : 0;
}

// ZQ_GLHHW_SET1 is 1..Subclasses(), the set GLHHW is dimensioned over.
void ZQ_KVXCLSDISTUNION::InternalSets(zq::InternalSets& s) { s.range(1, ZQ_GLHHW_SET1, Subclasses()); }

// Each subclass model serves this class in the configuration this union names.
void ZQ_KVXCLSDISTUNION::Statements(zq::Statements& s) {
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, Subclasses())); i.Next();)
    if (ZQ_GLHHWCLSDIST* subclass = GLHHW.find(i.v())) s.structureName(2, subclass->IRXNCFG, IRXNCFG.get());
  // Each subclass gets its own position as ISUBCLS, which selects its GLHHW parameters.
  for (ZQ_IntegerSetIter i(ZQ_IntSetValue(1, Subclasses())); i.Next();)
    if (ZQ_GLHHWCLSDIST* subclass = GLHHW.find(i.v())) s.value(3, subclass->ISUBCLS, i.v());
}

ZQ_EXPORT_TYPE(GLHHWCLSDIST)
ZQ_EXPORT_TYPE(KVXCLSDISTUNION)

ZQ_INSTANTIATE_ROW(ZQ_GLHHWCLSDIST, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_KVXCLSDISTUNION, ZQ_ARRAY_I)
