// The pieces of assignment and equation that the kinetic rate laws (power law, LHHW, GLHHW) share: the
// rate constant, the concentrations in the reaction's units, the concentration powers, the driving
// forces and the reverse block. Each law calls them in its own order with its own statement numbers,
// equation names, groups and call-site keys; what differs between the laws is handed in as arguments.
//
// Everything is reached through the law's links anew in each operation. A missing link or element is
// never dereferenced: a statement that needs it is not carried out, an equation site fails the walk.
#pragma once
#include <cmath>

#include "library/model/correlation.h"
#include "library/model/eqn_walk.h"
#include "library/model/expression_value.h"
#include "library/model/procedure_call.h"
#include "library/model/set_functions.h"
#include "library/procedures/utility/utility_procedures.h"
#include "library/reactions/attribute_base.h"
#include "library/reactions/rate_law_links.h"
#include "library/reactions/reaction_access.h"

namespace zq::reactions {

// What a rate law reaches through its links, looked up once per operation; null where missing.
template <class Law>
struct Reach {
  ZQ_KVXRXNCFG* cfg = nullptr;
  ZQ_KVXRXNPARAMUNION* rp = nullptr;  // the reaction's parameters, RXNPARAM(IRXN)
  ZQ_KVXRXNCFGMODEL* cm = nullptr;    // the configuration-level model, IRXNCFGMODEL(ICFG)
  ZQ_POS_LARGE* K = nullptr;          // elements IRXN of the by-reaction arrays
  ZQ_POS_LARGE* KREV = nullptr;
  ZQ_POS_LARGE* DFT = nullptr;
  ZQ_POS_LARGE* DFTR = nullptr;
  ZQ_NOTYPE* KEQ = nullptr;
  ZQ_REACTION* RATE = nullptr;
  ZQ_FRACTION* HOLDUP = nullptr;  // at the reaction's phase
  ZQ_FRACTION* CATEFF = nullptr;
  ZQ_REALPARAMETER* BAR = nullptr;  // the unit constants
  ZQ_REALPARAMETER* C2K = nullptr;
  ZQ_REALPARAMETER* H2S = nullptr;
  ZQ_REALPARAMETER* R = nullptr;
  ZQ_TEMPERATURE* T = nullptr;

  // `read` gives the value of a parameter or set: v() while assigning and declaring, fv() while building.
  template <class Read>
  Reach(Law& m, Read read) {
    BAR = m.BAR_TO_N_M2.get();
    C2K = m.C_TO_K.get();
    H2S = m.HR_TO_S.get();
    R = m.R.get();
    T = m.T.get();
    cfg = m.IRXNCFG.get();
    if (ZQ_STRINGPARAMETER* irxn = m.IRXN.get(); irxn != nullptr) {
      const char* name = read(*irxn);
      rp = Reaction(cfg, name);
      K = Find(m.K.get(), name);
      KREV = Find(m.KREV.get(), name);
      DFT = Find(m.DRVFORCETERM.get(), name);
      DFTR = Find(m.DRVFORCETERMREV.get(), name);
      KEQ = Find(m.KEQ.get(), name);
      RATE = Find(m.RATE.get(), name);
    }
    if (ZQ_INTEGERPARAMETER* icfg = m.ICFG.get(); icfg != nullptr)
      cm = Find(m.IRXNCFGMODEL.get(), read(*icfg));
    if (rp != nullptr) {
      HOLDUP = Find(m.HOLDUP.get(), read(rp->PHASE));
      CATEFF = Find(m.CATEFF.get(), read(rp->PHASE));
    }
  }
};

// The readers of the two kinds of operation.
inline auto Assigning() {
  return [](auto& p) -> decltype(auto) { return p.v(); };
}
inline auto Walking(EqnWalk& w) {
  return [&w](auto& p) -> decltype(auto) { return w.read(p); };
}

// The reaction's concentrations are partial pressures in N/sqm.
template <class Read>
bool PartialPressureNsqm(ZQ_KVXRXNPARAMUNION& p, Read read) {
  return TextIs(read(p.CBASIS), "Partial pressure") && TextIs(read(p.PRESUNIT), "N/sqm");
}
// The reverse reaction takes its parameters from the equilibrium constant.
template <class Read>
bool ReverseFromEquilibrium(ZQ_KVXRXNPARAMUNION* p, Read read) {
  return p != nullptr && TextIs(read(p->REVERSIBLE), "Yes") && TextIs(read(p->REVPARAMCALC), "Automatic");
}

// ---- Expressions that give both a start value and an equation ---------------------------------------

// The temperature dependence of the rate constant, handed to form(offset, power, arrhenius): for KMETHOD
// "Standard" (offset 0) TA^TEMP_EXP and exp(−1e6 · ACT_ENERGY / (R · TA)), for "Reference" (offset 1)
// (TA / TR)^TEMP_EXP and exp(−(1e6 · ACT_ENERGY / R) · (1 / TA − 1 / TR)), with TA = T + C_TO_K and
// TR = TREF + C_TO_K; false, without a call, for any other method.
template <class Law, class Form>
bool TemperatureDependence(Reach<Law>& r, ZQ_KVXRXNPARAMUNION& p, const char* method, Form&& form) {
  auto ta = [&] { return Node(r.T) + r.C2K; };
  if (TextIs(method, "Standard")) {
    form(0, Pow(ta(), p.TEMP_EXP), Exp((-1000000.0 * p.ACT_ENERGY) / (Node(r.R) * ta())));
    return true;
  }
  if (TextIs(method, "Reference")) {
    auto tr = [&] { return p.TREF + r.C2K; };
    form(1, Pow(ta() / tr(), p.TEMP_EXP),
         Exp(-(((1000000.0 * p.ACT_ENERGY) / Node(r.R)) * (1 / ta() - 1 / tr()))));
    return true;
  }
  return false;
}
// The rate constant from its temperature dependence, PRE_EXP · power · arrhenius.
template <class Power, class Arrhenius>
auto RateConstant(ZQ_KVXRXNPARAMUNION& p, Power power, Arrhenius arrhenius) {
  return (p.PRE_EXP * power) * arrhenius;
}

// K · DRVFORCETERM − KREV · DRVFORCETERMREV, the net driving force of the rates.
template <class Law>
auto NetDrivingForce(Reach<Law>& r) {
  return Node(r.K) * Node(r.DFT) - Node(r.KREV) * Node(r.DFTR);
}

// The catalyst, through the configuration-level model (a missing term where there is none): the share of
// the bed it fills, 1 − BEDVOIDAGE, and its density CATDENSITY.
template <class Law>
auto CatalystShare(Reach<Law>& r) {
  return 1.0 - Node(r.cm != nullptr ? &r.cm->BEDVOIDAGE : nullptr);
}
template <class Law>
auto CatalystDensity(Reach<Law>& r) {
  return Node(r.cm != nullptr ? &r.cm->CATDENSITY : nullptr);
}
// The net driving force on the catalyst's mass, CATDENSITY · CATEFF · net, as the rate equations group it.
template <class Law>
auto NetForceOnCatalyst(Reach<Law>& r) {
  return (CatalystDensity(r) * Node(r.CATEFF)) * NetDrivingForce(r);
}
// The same per bed volume, (1 − BEDVOIDAGE) · CATDENSITY · (CATEFF · net), as the start values group it.
template <class Law>
auto NetForceOnCatalystBed(Reach<Law>& r) {
  return (CatalystShare(r) * CatalystDensity(r)) * (Node(r.CATEFF) * NetDrivingForce(r));
}

// ---- Assignments -------------------------------------------------------------------------------------

// The rate constant from the current temperature: the Arrhenius form of KMETHOD "Standard" (statement n),
// relative to the reference temperature for "Reference" (n + 1), 0 for anything else (n + 2).
template <class Law>
void RateConstantStatements(zq::Statements& s, int n, Reach<Law>& r) {
  if (r.rp == nullptr) return;
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  const bool known = TemperatureDependence(r, p, p.KMETHOD.v(), [&](int offset, auto power, auto arrhenius) {
    s.value(n + offset, r.K, [&](Get& get) { return CurrentValue(RateConstant(p, power, arrhenius), get); });
  });
  if (!known) s.value(n + 2, r.K, 0);
}

// CONCUSER(c) of each own active component from the converter of the reaction's concentration type, with
// the unit conversion of the reaction's parameters `rp`.
template <class Law>
void ConcentrationStatements(zq::Statements& s, int n, Law& m, ZQ_KVXRXNPARAMUNION* rp) {
  if (rp == nullptr) return;
  ZQ_INTEGERPARAMETER* type = m.IRXNCONCTYPE.get();
  ZQ_MF2CONC* converter = type != nullptr ? Find(m.DRVFORCE.get(), type->v()) : nullptr;
  for (ZQ_StringSetIter c(m.ACTIVECOMPS.v()); c.Next();)
    s.value(n, m.CONCUSER.find(c.v()), [&](Get& get) {
      auto* conc = converter != nullptr ? converter->CONC.find(c.v()) : nullptr;
      return (get(conc) - rp->CONCUNITCONV2.v()) / rp->CONCUNITCONV1.v();
    });
}

// Each factor (CONCUSER(c) + 1e-35)^exponent(c) over the members c of `set`; the start value adds 1e-35
// where the equations take the larger of the two.
template <class Law, class Target, class Exponent>
void PowerStatements(zq::Statements& s, int n, Law& m, const WJValue& set, Target target, Exponent exponent) {
  for (ZQ_StringSetIter c(set); c.Next();)
    s.value(n, target(c),
            [&](Get& get) { return std::pow(get(m.CONCUSER.find(c.v())) + 1e-35, get(exponent(c))); });
}

// A driving force, (1 / DRVSCALE) · constant · product of its factors.
template <class Law, class Product>
void DrivingForceStatement(zq::Statements& s, int n, Law& m, ZQ_POS_LARGE* target, ZQ_REALVARIABLE& constant,
                           Product product) {
  s.value(n, target, [&](Get&) { return 1 / m.DRVSCALE.v() * constant.v() * product(); });
}

// A driving-force constant from four coefficients, exp(a + b / TA + c · ln(TA) + d · TA).
template <class Law>
void DrivingConstantStatement(zq::Statements& s, int n, Reach<Law>& r, ZQ_REALVARIABLE& target,
                              ZQ_REALVARIABLE& a, ZQ_REALVARIABLE& b, ZQ_REALVARIABLE& c,
                              ZQ_REALVARIABLE& d) {
  s.value(n, target, [&](Get& get) {
    return CurrentValue(Exp(FourCoefficient<CorrelationSum::Running>(a, b, c, d, Node(r.T) + r.C2K)), get);
  });
}

// The reverse constants: from the coefficients of the class's parameter element when the user gives the
// reverse parameters (first, first + 1: DFC, DFCREV; first + 2: KREV = K), else DFC and DFCREV 1 and
// KREV = K / (KEQ + 1e-5) (first + 3 to first + 5).
template <class Law, class Coefficients>
void ReverseConstantStatements(zq::Statements& s, int first, Law& m, Reach<Law>& r,
                               Coefficients* coefficients) {
  if (TextIs(r.rp->REVPARAMCALC.v(), "User-Specified")) {
    if (coefficients != nullptr) {
      Coefficients& k = *coefficients;
      DrivingConstantStatement(s, first, r, m.DFC, k.AF, k.BF, k.CF, k.DF);
      DrivingConstantStatement(s, first + 1, r, m.DFCREV, k.AR, k.BR, k.CR, k.DR);
    }
    s.value(first + 2, r.KREV, r.K);
  } else {
    s.value(first + 3, m.DFC, 1.0);
    s.value(first + 4, m.DFCREV, 1.0);
    s.value(first + 5, r.KREV, [&](Get& get) { return get(r.K) / (get(r.KEQ) + 1e-5); });
  }
}

// Names the configuration in the equilibrium-constant submodel, when there is one.
template <class Law>
void EquilibriumCalculatorStatement(zq::Statements& s, int n, Law& m) {
  for (ZQ_IntegerSetIter i(m.ZQ_EQUILCALC_SET1.v()); i.Next();)
    if (ZQ_CALCKEQ* calc = m.EQUILCALC.find(i.v()); calc != nullptr) s.value(n, calc->IRXNCFG, m.IRXNCFG.v());
}

// The product over `set` of the current values of one factor per member.
template <class Factor>
double ProductOver(const WJValue& set, int n, Factor factor) {
  return zq::setfn::Prod(set, n, [&](ZQ_StringSetIter& c, Get& get) { return get(factor(c)); });
}

// ---- Equations ---------------------------------------------------------------------------------------

// The rate constant, exactly one equation at base + k.
template <class Law>
void RateConstantEquation(EqnWalk& w, int k, Reach<Law>& r) {
  if (r.rp == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  // Scaled by the pre-exponential factor where the concentrations are partial pressures in N/sqm.
  const bool scaled = PartialPressureNsqm(p, Walking(w));
  const bool known = TemperatureDependence(r, p, w.read(p.KMETHOD), [&](int, auto power, auto arrhenius) {
    if (scaled)
      w.eq(k, "RateConstantP", Node(r.K) / (1e-35 + p.PRE_EXP) - power * arrhenius);
    else
      w.eq(k, "RateConstant", Node(r.K) - RateConstant(p, power, arrhenius));
  });
  if (!known) w.eq(k, "RateConstant", EqualsZero(Node(r.K)));
}

// CONCUSER(c) = (CONC(c) − CONCUNITCONV2) / CONCUNITCONV1 for each own active component c and the one
// concentration type of the reaction.
template <class Law>
void ConcentrationEquations(EqnWalk& w, int k, const char* name, Law& m, ZQ_KVXRXNPARAMUNION* rp) {
  w.forEachText(w.read(m.ACTIVECOMPS), [&](ZQ_StringSetIter& c) {
    ZQ_INTEGERPARAMETER* type = m.IRXNCONCTYPE.get();
    if (rp == nullptr || type == nullptr) return w.fail();
    ZQ_IntSetValue one;
    one += w.read(*type);
    w.forEach(one, [&](ZQ_IntegerSetIter& j) {
      ZQ_MF2CONC* converter = Find(m.DRVFORCE.get(), j.v());
      ZQ_POS_LARGE* conc = converter != nullptr ? converter->CONC.find(c.v()) : nullptr;
      w.eq(k, name, Node(m.CONCUSER.find(c.v())) - (Node(conc) - rp->CONCUNITCONV2) / rp->CONCUNITCONV1);
    });
  });
}

// One power term per member c of `set`: with POWMETHOD "Standard" the equation `standard` writes, any
// other method a ZQProc_PPOW call over CONCUSER(c), the exponent and EPSPOW.
struct PowerProcedure {
  const char* name;
  int callSiteId;
};
template <class Law, class Exponent, class Term, class Standard>
void PowerEquations(EqnWalk& w, int k, Law& m, Reach<Law>& r, const WJValue& set, Exponent exponent,
                    Term term, Standard standard, PowerProcedure procedure) {
  w.forEachText(set, [&](ZQ_StringSetIter& c) {
    if (r.cm == nullptr) return w.fail();
    ZQ_REALVARIABLE* base = m.CONCUSER.find(c.v());
    if (TextIs(w.read(r.cm->POWMETHOD), "Standard"))
      standard(base, exponent(c), term(c));
    else
      w.call<ZQProc_PPOW>(k, procedure.name, {.callSiteId = procedure.callSiteId, .mode = 0, .list = nullptr},
                          base, exponent(c), &r.cm->EPSPOW, term(c));
  });
}
// The ratio form of a power: 1 = term / max(base, 1e-35)^exponent.
inline auto RatioPower(EqnWalk& w, int k, const char* name) {
  return [&w, k, name](ZQ_REALVARIABLE* base, ZQ_REALVARIABLE* exponent, ZQ_REALVARIABLE* term) {
    w.eq(k, name, 1 - Node(term) / Pow(Max(Node(base), 1e-35), Node(exponent)));
  };
}

// A driving force: force = (1.0 / DRVSCALE) · constant · Π over `set` of the factors.
template <class Law, class Factor>
void DrivingForceEquation(EqnWalk& w, int k, const char* name, Law& m, ZQ_POS_LARGE* force,
                          ZQ_REALVARIABLE& constant, const WJValue& set, Factor factor) {
  w.eq(k, name,
       Node(force) - ((1.0 / m.DRVSCALE) * constant) *
                         ProductListText(set, [&](ZQ_StringSetIter& c) { return Node(factor(c)); }));
}

// The names a law gives the equations of its reverse block.
struct ReverseNames {
  const char* dfcOne;       // reverse from equilibrium: DFC = 1
  const char* dfcrevOne;    //   DFCREV = 1
  const char* equilibrium;  //   KREV · KEQ = K
  const char* ratio;        // each reverse power in ratio form
  PowerProcedure procedure;
  const char* notDfc;     // not reversible: DFC = 1
  const char* notDfcrev;  //   DFCREV = 0, where the law writes it (null where not)
  const char* notForce;   //   DRVFORCETERMREV = 0
  const char* notKrev;    //   KREV = 0
};

// The reverse reaction, all at base + k: its constants from the class's coefficients or from the
// equilibrium constant, then its powers and driving force; or, for an irreversible reaction, no reverse
// rate at all.
template <class Law, class Coefficients>
void ReverseEquations(EqnWalk& w, int k, Law& m, Reach<Law>& r, Coefficients* coefficients,
                      const ReverseNames& names) {
  if (r.rp == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  if (TextIs(w.read(p.REVERSIBLE), "Yes")) {
    if (TextIs(w.read(p.REVPARAMCALC), "User-Specified")) {
      if (coefficients == nullptr) return w.fail();
      Coefficients& c = *coefficients;
      auto ta = [&] { return Node(r.T) + r.C2K; };
      w.eq(k, "DFConst", m.DFC - Exp(FourCoefficient(c.AF, c.BF, c.CF, c.DF, ta())));
      w.eq(k, "DFConstRev", m.DFCREV - Exp(FourCoefficient(c.AR, c.BR, c.CR, c.DR, ta())));
      w.eq(k, "RateConstantRev", Node(r.KREV) - Node(r.K));
    } else {
      w.eq(k, names.dfcOne, -1.0 + m.DFC);
      w.eq(k, names.dfcrevOne, -1.0 + m.DFCREV);
      w.eq(k, names.equilibrium, Node(r.KREV) * Node(r.KEQ) - Node(r.K));
    }
    const WJValue& reverse = w.read(p.ACTIVECOMPSREV);
    PowerEquations(
        w, k, m, r, reverse, [&](ZQ_StringSetIter& c) { return p.EXPONENTREV.find(c.v()); },
        [&](ZQ_StringSetIter& c) { return m.COMPDRVFORCETERMREV.find(c.v()); }, RatioPower(w, k, names.ratio),
        names.procedure);
    DrivingForceEquation(w, k, "DFTermrev", m, r.DFTR, m.DFCREV, reverse,
                         [&](ZQ_StringSetIter& c) { return m.COMPDRVFORCETERMREV.find(c.v()); });
  } else {
    w.eq(k, names.notDfc, -1.0 + m.DFC);
    if (names.notDfcrev != nullptr) w.eq(k, names.notDfcrev, EqualsZero(m.DFCREV));
    w.eq(k, names.notForce, EqualsZero(Node(r.DFTR)));
    w.eq(k, names.notKrev, EqualsZero(Node(r.KREV)));
  }
}

}  // namespace zq::reactions

namespace zq::reactions {

// ---- Set functions -----------------------------------------------------------------------------------
// Over the reaction's forward (or reverse) components, the member at 0-based position n left out; an
// unreachable reaction has no components.

// BAR_TO_N_M2 raised to each forward exponent: the unit factor of the forward driving force.
template <class Law>
double ForwardPressureScale(Law& m, int n) {
  Reach<Law> r(m, Assigning());
  if (r.rp == nullptr) return 1.0;
  return zq::setfn::Prod(r.rp->ACTIVECOMPS.v(), n, [&](ZQ_StringSetIter& c, Get& get) {
    return std::pow(get(r.BAR), get(r.rp->EXPONENT.find(c.v())));
  });
}
// The product of the current forward factors COMPDRVFORCETERM(c).
template <class Law>
double ForwardFactors(Law& m, int n) {
  Reach<Law> r(m, Assigning());
  if (r.rp == nullptr) return 1.0;
  return ProductOver(r.rp->ACTIVECOMPS.v(), n,
                     [&](ZQ_StringSetIter& c) { return m.COMPDRVFORCETERM.find(c.v()); });
}
// The product of the current reverse factors COMPDRVFORCETERMREV(c).
template <class Law>
double ReverseFactors(Law& m, int n) {
  Reach<Law> r(m, Assigning());
  if (r.rp == nullptr) return 1.0;
  return ProductOver(r.rp->ACTIVECOMPSREV.v(), n,
                     [&](ZQ_StringSetIter& c) { return m.COMPDRVFORCETERMREV.find(c.v()); });
}

}  // namespace zq::reactions

namespace zq::reactions {

// ---- The rate over an adsorption expression (LHHW, GLHHW) ---------------------------------------------

// RATE · ADSEXPRESS (· HOLDUP on a catalyst) = (DRVSCALE / ADSSCALE) · HR_TO_S · RATEUNITCONV (· catalyst
// mass) · (K · DRVFORCETERM − KREV · DRVFORCETERMREV), at base + k; no equation for another rate basis.
template <class Law>
void AdsorbedRateEquation(EqnWalk& w, int k, Law& m, Reach<Law>& r, ZQ_REALVARIABLE* adsExpress,
                          ZQ_REALVARIABLE* adsScale) {
  if (r.rp == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  auto scale = [&] { return (Node(m.DRVSCALE) / Node(adsScale)) * r.H2S; };
  if (TextIs(w.read(p.RBASIS), "Reac-Vol")) {
    w.eq(k, "ReactionRate",
         Node(r.RATE) * Node(adsExpress) - scale() * (p.RATEUNITCONV * NetDrivingForce(r)));
  } else if (TextIs(w.read(p.RBASIS), "Cat-Wt")) {
    w.eq(k, "ReactionRate",
         (Node(r.RATE) * Node(adsExpress)) * Node(r.HOLDUP) -
             scale() * ((p.RATEUNITCONV * CatalystShare(r)) * NetForceOnCatalyst(r)));
  }
}

// The start value of the rate over an adsorption expression: ((1 / (ADSEXPRESS + guard)) · (DRVSCALE /
// ADSSCALE)) · ((HR_TO_S · RATEUNITCONV) · net) per volume (statement n), and with ADSEXPRESS · HOLDUP +
// 1e-5 and the catalyst mass per catalyst weight (n + 1).
template <class Law>
void AdsorbedRateStatements(zq::Statements& s, int n, Law& m, Reach<Law>& r, ZQ_REALVARIABLE* adsExpress,
                            ZQ_REALVARIABLE* adsScale, double guard) {
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  if (TextIs(p.RBASIS.v(), "Reac-Vol")) {
    s.value(n, r.RATE, [&](Get& get) {
      return 1 / (get(adsExpress) + guard) * (m.DRVSCALE.v() / get(adsScale)) *
             (get(r.H2S) * p.RATEUNITCONV.v() * CurrentValue(NetDrivingForce(r), get));
    });
  } else if (TextIs(p.RBASIS.v(), "Cat-Wt")) {
    s.value(n + 1, r.RATE, [&](Get& get) {
      return 1 / (get(adsExpress) * get(r.HOLDUP) + 1e-5) * (m.DRVSCALE.v() / get(adsScale)) *
             (get(r.H2S) * p.RATEUNITCONV.v() * CurrentValue(NetForceOnCatalystBed(r), get));
    });
  }
}

}  // namespace zq::reactions
