/*
 * Builds the equilibrium rate law of one reaction. Statements sets start values and bounds, and
 * Equations writes the model equations. Both resolve the linked reaction, class and
 * configuration-model parameters through EquilibriumReach, and both pick the concentration or
 * activity branch with the same BranchOf test. The reaction quotient CONCPROD comes either
 * straight from a power product (POWMETHOD "Standard") or from per-component COMPDRVFORCETERM
 * values that a power procedure computes; the Prod functions evaluate the same products
 * numerically to give start values. The rate equation closes each walk and is switched at run time
 * on SOLMODE.
 */
#include "library/reactions/equilibrium_rate.h"

#include <cmath>

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/call_sites.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/equilibrium_constant.h"
#include "library/reactions/rate_law_program.h"

using namespace zq;
using namespace zq::reactions;

namespace {

// What the equilibrium rate law reaches through its links, found once per operation; null where missing.
struct EquilibriumReach {
  ZQ_KVXRXNCFG* cfg = nullptr;
  ZQ_KVXRXNPARAMUNION* rp = nullptr;  // RXNPARAM(IRXN)
  ZQ_EQUILCLSPARAM* cls = nullptr;    // CLSPARAM(ICLS).EQUIL(1)
  ZQ_KVXRXNCFGMODEL* cm = nullptr;    // IRXNCFGMODEL(ICFG)
  ZQ_NOTYPE* KEQ = nullptr;           // elements IRXN
  ZQ_REACTION* RATE = nullptr;
  // irxn is the text read from IRXN. phase is the reaction's PHASE, and it stays null whenever the
  // reaction parameters cannot be found.
  const char* irxn = nullptr;
  const char* phase = nullptr;

  template <class Read>
  EquilibriumReach(ZQ_EQUILRXNRATE& m, Read read) {
    cfg = m.IRXNCFG.get();
    if (ZQ_STRINGPARAMETER* name = m.IRXN.get(); name != nullptr) {
      irxn = read(*name);
      rp = Reaction(cfg, irxn);
      KEQ = Find(m.KEQ.get(), irxn);
      RATE = Find(m.RATE.get(), irxn);
    }
    // The class parameters need both ICLS and the configuration: CLSPARAM is looked up by ICLS's
    // value, and element 1 of its EQUIL is taken.
    if (ZQ_INTEGERPARAMETER* icls = m.ICLS.get(); icls != nullptr && cfg != nullptr)
      if (ZQ_KVXCLSPARAMUNION* u = cfg->CLSPARAM.find(read(*icls))) cls = u->EQUIL.find(1);
    if (ZQ_INTEGERPARAMETER* icfg = m.ICFG.get(); icfg != nullptr)
      cm = Find(m.IRXNCFGMODEL.get(), read(*icfg));
    if (rp != nullptr) phase = read(rp->PHASE);
  }

  // COEF(c): the coefficient of component c in this reaction, in its phase.
  ZQ_REALVARIABLE* Coef(const char* c) const { return Coefficient(cfg, phase, c, irxn); }
  // The reactants with the products added (R+P).
  ZQ_StrSetValue Taking() const {
    // Without reaction parameters, the set built from nullptr is returned unchanged, and the same
    // value serves as "none" in the product macros.
    ZQ_StrSetValue all(nullptr);
    if (rp == nullptr) return all;
    all = ZQ_StrSetValue(rp->REACTANTS.v());
    all += rp->PRODUCTS.v();
    return all;
  }
};

// Concentrations (branch C) when the equilibrium constant is a correlation or the properties are simple,
// activities (branch R) when it is rigorous, neither otherwise; KEQMETHOD is tested first.
enum class Branch { Concentrations, Activities, None };
template <class Read>
Branch BranchOf(EquilibriumReach& r, Read read) {
  // The concentration test comes first, so KEQMETHOD "Rigorous" together with PROPOPTION "Simple"
  // still gives Concentrations.
  if (r.rp == nullptr || r.cfg == nullptr) return Branch::None;
  if (TextIs(read(r.rp->KEQMETHOD), "Correlation") || TextIs(read(r.cfg->PROPOPTION), "Simple"))
    return Branch::Concentrations;
  return TextIs(read(r.rp->KEQMETHOD), "Rigorous") ? Branch::Activities : Branch::None;
}

}  // namespace

ZQ_GENERATED_TYPE_BASICS(ZQ_EQUILRXNRATE, Model, EQUILRXNRATE)

void ZQ_EQUILRXNRATE::Members(zq::Registrar& r) {
  r.add(CLSDIST, "CLSDIST");
  r.add(DRVFORCE, "DRVFORCE");
  r.add(ICFG, "ICFG");
  r.add(ICLS, "ICLS");
  r.add(IRXN, "IRXN");
  r.add(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.add(IRXNCONCTYPE, "IRXNCONCTYPE");
  r.add(ISUBCLS, "ISUBCLS");
  r.add(KEQ, "KEQ");
  r.add(LNKEQ, "LNKEQ");
  r.add(MW, "MW");
  r.add(P, "P");
  r.add(RATE, "RATE");
  r.add(T, "T");
  r.add(Z, "Z");
  r.add(IRXNCFG, "IRXNCFG");
  r.add(P_REF, "P_REF");
  r.add(EPS, "EPS");
  r.add(ZEQ, "ZEQ");
  r.add(FUGA_COEFF_VAP, "FUGA_COEFF_VAP");
  r.add(FUGA_COEFF_LIQ, "FUGA_COEFF_LIQ");
  r.add(A, "A");
  r.add(GAMMA, "GAMMA");
  r.add(ACTIVECOMPS, "ACTIVECOMPS");
  r.add(COMPDRVFORCETERM, "COMPDRVFORCETERM", "Driving force contribution of a component");
  r.add(CONCUSER, "CONCUSER", "Concentration in user-specified units");
  r.add(EQUILCALC, "EQUILCALC");
  r.add(CONCPROD, "CONCPROD");
  r.add(SOLMODE, "SOLMODE");
}

void ZQ_EQUILRXNRATE::Dims(zq::Dimensions& d) {
  ZQ_ComponentList& components = *ComponentList();
  d.over(ZEQ, components);
  d.over(FUGA_COEFF_VAP, components);
  d.over(FUGA_COEFF_LIQ, components);
  d.over(A, components);
  d.over(GAMMA, components);
  d.over(COMPDRVFORCETERM, ACTIVECOMPS);
  d.over(CONCUSER, ACTIVECOMPS);
}

namespace {

// The product over `set` of max(x(c), 1e-35) raised to sign · COEF(c).
template <class Value>
double PowerProduct(ZQ_EQUILRXNRATE& m, const WJValue& set, int n, Value value, double sign) {
  // Each factor is floored at 1e-35, so a zero value raised to a negative exponent gives a large
  // finite number rather than an infinity. For example, x = 2, COEF = 3 and sign −1 give a factor
  // of 2^-3 = 0.125.
  EquilibriumReach r(m, Assigning());
  return zq::setfn::Prod(set, n, [&](ZQ_StringSetIter& c, zq::Get& get) {
    return std::pow(MaxOfTwo(get(value(c.v())), 1e-35), sign * get(r.Coef(c.v())));
  });
}

}  // namespace

// Set and Value are expanded inside the function body, so ZQ_RP, ZQ_REACTANTS and ZQ_PRODUCTS can
// use this body's local r and its static none.
#define ZQ_EQUIL_PRODUCT(Name, Set, Value, Sign)                            \
  double ZQ_EQUILRXNRATE::Name(int n) {                                     \
    EquilibriumReach r(*this, Assigning());                                 \
    static const ZQ_StrSetValue none(nullptr);                              \
    return PowerProduct(                                                    \
        *this, Set, n, [&](const char* c) { return Value.find(c); }, Sign); \
  }
#define ZQ_RP r.Taking()
#define ZQ_REACTANTS (r.rp != nullptr ? r.rp->REACTANTS.v() : none)
#define ZQ_PRODUCTS (r.rp != nullptr ? r.rp->PRODUCTS.v() : none)
// For example, Prod107691280 is the product over R+P of max(CONCUSER(c), 1e-35)^COEF(c). The Prod
// names that use sign −1 raise each reactant to −COEF(c).
ZQ_EQUIL_PRODUCT(Prod107691280, ZQ_RP, CONCUSER, 1.0)
ZQ_EQUIL_PRODUCT(Prod107880312, ZQ_RP, A, 1.0)
ZQ_EQUIL_PRODUCT(Prod118070880, ZQ_RP, A, 1.0)
ZQ_EQUIL_PRODUCT(Prod118071560, ZQ_PRODUCTS, A, 1.0)
ZQ_EQUIL_PRODUCT(Prod118073560, ZQ_REACTANTS, A, -1.0)
ZQ_EQUIL_PRODUCT(Prod118075920, ZQ_REACTANTS, A, -1.0)
ZQ_EQUIL_PRODUCT(Prod118076600, ZQ_PRODUCTS, A, 1.0)
ZQ_EQUIL_PRODUCT(Prod118078000, ZQ_PRODUCTS, CONCUSER, 1.0)
ZQ_EQUIL_PRODUCT(Prod118079480, ZQ_REACTANTS, CONCUSER, -1.0)
ZQ_EQUIL_PRODUCT(Prod118081640, ZQ_REACTANTS, CONCUSER, -1.0)
ZQ_EQUIL_PRODUCT(Prod118083520, ZQ_PRODUCTS, CONCUSER, 1.0)
ZQ_EQUIL_PRODUCT(Prod118134080, ZQ_RP, CONCUSER, 1.0)
#undef ZQ_RP
#undef ZQ_REACTANTS
#undef ZQ_PRODUCTS
#undef ZQ_EQUIL_PRODUCT

double ZQ_EQUILRXNRATE::Prod107696520(int n) {
  // Multiplies the COMPDRVFORCETERM values over R+P as they are, with no floor and no exponent.
  // This matches factors() in Equations.
  return ProductOver(EquilibriumReach(*this, Assigning()).Taking(), n,
                     [&](ZQ_StringSetIter& c) { return COMPDRVFORCETERM.find(c.v()); });
}
// The next three repeat Prod107696520 exactly.
double ZQ_EQUILRXNRATE::Prod107885672(int n) { return Prod107696520(n); }
double ZQ_EQUILRXNRATE::Prod117908320(int n) { return Prod107696520(n); }
double ZQ_EQUILRXNRATE::Prod117911456(int n) { return Prod107696520(n); }

void ZQ_EQUILRXNRATE::Statements(zq::Statements& s) {
  EquilibriumReach r(*this, Assigning());
  const ZQ_SetValue& components = (*ComponentList()).v();
  s.value(1, P_REF, 1.01325);
  s.value(2, EPS, 1e-8);
  for (ZQ_StringSetIter c(components); c.Next();) s.value(3, ZEQ.find(c.v()), 0.0);
  for (ZQ_StringSetIter c(components); c.Next();) s.value(4, FUGA_COEFF_VAP.find(c.v()), 1.0);
  for (ZQ_StringSetIter c(components); c.Next();) s.value(5, FUGA_COEFF_LIQ.find(c.v()), 1.0);
  for (ZQ_StringSetIter c(components); c.Next();) s.value(6, A.find(c.v()), 0.0);
  // The activities A get the SpecFree specification, and in the activity branch statement 19 then
  // gives them start values.
  for (ZQ_StringSetIter c(components); c.Next();) s.spec(7, A.find(c.v()), SpecFree);
  for (ZQ_StringSetIter c(components); c.Next();) s.value(8, GAMMA.find(c.v()), 1.0);
  // ACTIVECOMPS becomes R+P only when the reaction is found. Statements 10, 11 and 17 iterate
  // ACTIVECOMPS, so they must come after this one.
  if (r.rp != nullptr) s.value(9, ACTIVECOMPS, r.Taking());
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(10, COMPDRVFORCETERM.find(c.v()), 0);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(11, CONCUSER.find(c.v()), 0);
  // Hands the configuration reference on to the equilibrium-constant calculator.
  s.value(12, EQUILCALC.IRXNCFG, IRXNCFG.v());
  s.lower(13, CONCPROD, 0);
  // CONCPROD starts at the reaction's KEQ. The null check covers only the reaction parameters, so
  // KEQ is the found element or null.
  s.value(14, CONCPROD, r.KEQ);
  const Branch branch = BranchOf(r, Assigning());
  // Without class parameters, product is false, and no CONCPROD start value past statement 14 is
  // set.
  const bool product = r.cls != nullptr && r.cls->USECONCPRODUCT.v();
  const bool standard = r.cm != nullptr && TextIs(r.cm->POWMETHOD.v(), "Standard");
  if (branch == Branch::Concentrations) {
    ConcentrationStatements(s, 15, *this, r.rp);
    // With POWMETHOD "Standard", CONCPROD starts at the power product. Otherwise each factor is
    // first set to (CONCUSER + 1e-35)^COEF, which offsets the value rather than flooring it
    // (CONCUSER 0 with COEF 2 gives 1e-70), and statement 18 then multiplies those factors.
    if (product && r.cm != nullptr && standard) {
      s.value(16, CONCPROD, Prod107691280(-1));
    } else if (product && r.cm != nullptr) {
      for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();)
        s.value(17, COMPDRVFORCETERM.find(c.v()), [&](zq::Get& get) {
          return std::pow(get(CONCUSER.find(c.v())) + 1e-35, get(r.Coef(c.v())));
        });
      s.value(18, CONCPROD, Prod107696520(-1));
    }
  } else if (branch == Branch::Activities) {
    ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>* z = Z.get();
    for (ZQ_StringSetIter c(components); c.Next();) {
      // The reaction phase's mole fraction seeds both A and ZEQ, and the start value is null when
      // Z or that entry is missing.
      ZQ_MOLEFRACTION* zc = z != nullptr ? z->find(r.phase, c.v()) : nullptr;
      s.value(19, A.find(c.v()), zc);
      s.value(20, ZEQ.find(c.v()), zc);
    }
    if (product && r.cm != nullptr && standard)
      s.value(21, CONCPROD, Prod107880312(-1));
    else if (product && r.cm != nullptr)
      s.value(22, CONCPROD, Prod107885672(-1));
  }
}

void ZQ_EQUILRXNRATE::Equations(zq::EqnWalk& w) {
  EquilibriumReach r(*this, Walking(w));
  // The solution-mode procedure is called before the link checks, so it is written even on a walk
  // that then fails.
  w.call<ZQProc_PSOLMODE>(1, "ZQ_Eqn1", {.callSiteId = zq::site::ZQ_EQUILRXNRATE_ZQ_Eqn1, .mode = 0},
                          SOLMODE);
  // Unlike Statements, the equations need all three links, because the rate equation reads
  // r.cls->K and the power procedure reads r.cm->EPSPOW.
  if (r.rp == nullptr || r.cls == nullptr || r.cm == nullptr) return w.fail();
  ZQ_KVXRXNPARAMUNION& p = *r.rp;
  const Branch branch = BranchOf(r, Walking(w));
  const bool product = w.read(r.cls->USECONCPRODUCT);
  const bool standard = TextIs(w.read(r.cm->POWMETHOD), "Standard");
  const ZQ_StrSetValue taking = r.Taking();
  auto coef = [&](ZQ_StringSetIter& c) { return zq::Node(r.Coef(c.v())); };
  // The symbolic form of PowerProduct with sign 1 over R+P: the product of max(x(c),
  // 1e-35)^COEF(c).
  auto powers = [&](auto& values) {
    return ProductListText(
        taking, [&](ZQ_StringSetIter& c) { return Pow(Max(zq::Node(values.find(c.v())), 1e-35), coef(c)); });
  };
  auto factors = [&] {
    return ProductListText(taking,
                           [&](ZQ_StringSetIter& c) { return zq::Node(COMPDRVFORCETERM.find(c.v())); });
  };
  // Calls the power procedure for one component with the given base, COEF(c), the configuration
  // model's EPSPOW and COMPDRVFORCETERM(c).
  auto power = [&](int k, const char* name, int key, ZQ_StringSetIter& c, ZQ_VarParam* base) {
    w.call<ZQProc_PPOW>(k, name, {.callSiteId = key, .mode = 0}, base, r.Coef(c.v()), &r.cm->EPSPOW,
                        COMPDRVFORCETERM.find(c.v()));
  };
  if (branch == Branch::Concentrations) {
    ConcentrationEquations(w, 2, "ZQ_Eqn2", *this, r.rp);
    if (product && standard) {
      w.eq(2, "ZQ_Eqn3", CONCPROD - powers(CONCUSER));
    } else if (product) {
      // Iterates ACTIVECOMPS, which statement 9 sets to R+P, while factors() multiplies over R+P
      // read directly.
      w.forEachText(w.read(ACTIVECOMPS), [&](ZQ_StringSetIter& c) {
        power(2, "ZQ_Eqn4", zq::site::ZQ_EQUILRXNRATE_ZQ_Eqn4, c, CONCUSER.find(c.v()));
      });
      w.eq(2, "ZQ_Eqn5", CONCPROD - factors());
    }
  } else if (branch == Branch::Activities) {
    ZQ_ComponentList& components = *ComponentList();
    ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>* z = Z.get();
    w.forEachText(w.read(components), [&](ZQ_StringSetIter& c) {
      // In the activity branch, ZEQ equals the phase's mole fractions for every component, and
      // those feed the property procedures below.
      w.eq(2, "ZQ_Eqn6",
           zq::Node(ZEQ.find(c.v())) - zq::Node(z != nullptr ? z->find(r.phase, c.v()) : nullptr));
    });
    const zq::ProcedureSite list = {.callSiteId = 0, .mode = 0, .list = &ComponentList()};
    auto site = [&](int key) {
      zq::ProcedureSite s = list;
      s.callSiteId = key;
      return s;
    };
    // Without ions, the activity is φ·P·ZEQ/P_REF, using the vapor or liquid fugacity coefficient
    // by phase; with ions it is γ·ZEQ. For example, φ = 1, P = 2.0265, ZEQ = 0.5 and P_REF =
    // 1.01325 give A = 1.0.
    if (TextIs(w.read(p.HASIONS), "No") && TextIs(r.phase, "Vapor")) {
      w.call<ZQProc_PFUGA_VAP>(2, "VapFugCoef", site(zq::site::ZQ_EQUILRXNRATE_VapFugCoef), T.get(), P.get(),
                               zq::each(ZEQ, components), zq::each(FUGA_COEFF_VAP, components));
      w.forEachText(taking, [&](ZQ_StringSetIter& c) {
        w.eq(2, "VapAct",
             zq::Node(A.find(c.v())) -
                 ((zq::Node(FUGA_COEFF_VAP.find(c.v())) * zq::Node(P.get())) * zq::Node(ZEQ.find(c.v()))) /
                     P_REF);
      });
    } else if (TextIs(w.read(p.HASIONS), "No")) {
      w.call<ZQProc_PFUGA_LIQ>(2, "LiqFugCoef", site(zq::site::ZQ_EQUILRXNRATE_LiqFugCoef), T.get(), P.get(),
                               zq::each(ZEQ, components), zq::each(FUGA_COEFF_LIQ, components));
      w.forEachText(taking, [&](ZQ_StringSetIter& c) {
        w.eq(2, "LiqAct",
             zq::Node(A.find(c.v())) -
                 ((zq::Node(FUGA_COEFF_LIQ.find(c.v())) * zq::Node(ZEQ.find(c.v()))) * zq::Node(P.get())) /
                     P_REF);
      });
    } else {
      w.call<ZQProc_PACT_COEFF_LIQ>(2, "ActCoeff", site(zq::site::ZQ_EQUILRXNRATE_ActCoeff), T.get(), P.get(),
                                    zq::each(ZEQ, components), zq::each(GAMMA, components));
      w.forEachText(taking, [&](ZQ_StringSetIter& c) {
        w.eq(2, "ElecAct", zq::Node(A.find(c.v())) - zq::Node(GAMMA.find(c.v())) * zq::Node(ZEQ.find(c.v())));
      });
    }
    if (product && standard) {
      w.eq(2, "ZQ_Eqn13", CONCPROD - powers(A));
    } else if (product) {
      w.forEachText(taking, [&](ZQ_StringSetIter& c) {
        power(2, "ZQ_Eqn14", zq::site::ZQ_EQUILRXNRATE_ZQ_Eqn14, c, A.find(c.v()));
      });
      w.eq(2, "ZQ_Eqn15", CONCPROD - factors());
    }
  }
  // The rate: the equilibrium relation while the run is in steady state, a relaxation towards it otherwise.
  auto steady = Less(Abs(-1.0 + SOLMODE), 1e-05);
  // Flooring KEQ at 1e-5 keeps the division finite: KEQ = 0 is divided as if it were 1e-5.
  auto keq = [&] { return Max(zq::Node(r.KEQ), 1e-05); };
  ZQ_REALVARIABLE& k = r.cls->K;
  // With the concentration product, the steady relation is KEQ = CONCPROD. The dynamic rate is
  // K·(KEQ − CONCPROD)/max(KEQ, 1e-5). The early return skips the quotient-based form below.
  if (product) {
    w.runtimeIf(
        "ZQ_If10", steady, [&] { w.eq(3, "SSEquilRate", zq::Node(r.KEQ) - CONCPROD); },
        [&] { w.eq(3, "DynEquilRate", zq::Node(r.RATE) - (k * (zq::Node(r.KEQ) - CONCPROD)) / keq()); });
    return;
  }
  // Without the product, qp multiplies the products raised to COEF, and qr multiplies the
  // reactants raised to −COEF, each value floored at 1e-35. In steady state qp/keq = qr; otherwise
  // RATE = K·(qr − qp/keq). For example, qr = 2, qp = 10 and KEQ = 4 give RATE = −0.5·K.
  auto rate = [&](const char* ifName, const char* relation, const char* relaxation, auto& values) {
    const WJValue& products = w.read(p.PRODUCTS);
    const WJValue& reactants = w.read(p.REACTANTS);
    auto qp = [&] {
      return ProductListText(products, [&](ZQ_StringSetIter& c) {
        return Pow(Max(zq::Node(values.find(c.v())), 1e-35), coef(c));
      });
    };
    auto qr = [&] {
      return ProductListText(reactants, [&](ZQ_StringSetIter& c) {
        return Pow(Max(zq::Node(values.find(c.v())), 1e-35), -coef(c));
      });
    };
    w.runtimeIf(
        ifName, steady, [&] { w.eq(3, relation, qp() / keq() - qr()); },
        [&] { w.eq(3, relaxation, zq::Node(r.RATE) - k * (qr() - qp() / keq())); });
  };
  // Only the activity branch uses A. The concentration branch and Branch::None both use CONCUSER.
  if (branch == Branch::Activities)
    rate("ZQ_If12", "ZQ_Eqn18", "EquilRateRig", A);
  else
    rate("ZQ_If13", "ZQ_Eqn20", "EquilRate", CONCUSER);
}

ZQ_EXPORT_TYPE(EQUILRXNRATE)

ZQ_INSTANTIATE_ROW(ZQ_EQUILRXNRATE, ZQ_ARRAY_I)
