/*
 * Two electrolyte flash model types share one set of template routines for sizing, global
 * defaults, default statements, equations and the set functions their generated equations call.
 * Each type supplies a kVariant, which sets statement numbering, the initial-extent step and
 * equation names, and a kSites table of procedure keys; the templates read both through M.
 * Statements bind CHEM by CHEMISTRYNAME first. They then build the model's local reaction sets
 * NRXN and NSRXN from the chemistry's REAC and PROD lists, and the equation walk reads those local
 * sets back. The salt phases SF, their compositions W and the reaction extents EXT tie the
 * balances to the chemistry's stoichiometry.
 */
#include "library/properties/eflash.h"

#include <cmath>
#include <tuple>
#include <type_traits>

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"
#include "library/model/set_functions.h"
#include "library/procedures/electrolyte/electrolyte_procedures.h"
#include "library/procedures/equilibrium/equilibrium_procedures.h"
#include "library/procedures/physical/physical_procedures.h"
#include "library/procedures/thermal/thermal_procedures.h"
#include "library/procedures/utility/utility_procedures.h"

using zq::each;
using zq::EqualsZero;
using zq::Sigma;
using zq::SigmaText;
using zq::Sqrt;
using zq::Square;
using namespace zq::props;

namespace zq::props {

// An array over a set of the chemistry the model reaches, and over further sets of the model's: nothing
// is sized over a chemistry the model does not reach.
template <class... More>
struct ChemistrySets {
  // The chemistry the model reaches, or null; DimensionOver then sizes nothing.
  ZQ_CHEMISTRY* chem;
  // Selects NRXN or NSRXN, so one struct serves both; it is dereferenced only when chem is
  // non-null.
  ZQ_INTEGERSET ZQ_CHEMISTRY::*set;
  // Further sets, held by reference, passed after the chemistry's set as the array's later
  // dimensions, in the order given.
  std::tuple<More&...> more;
};
// The chemistry pointer is taken when this is called, so CHEM must already be reached.
template <class M, class... More>
ChemistrySets<More...> Reactions(M& m, More&... more) {
  return {m.CHEM.get(), &ZQ_CHEMISTRY::NRXN, {more...}};
}
template <class M, class... More>
ChemistrySets<More...> SaltReactions(M& m, More&... more) {
  return {m.CHEM.get(), &ZQ_CHEMISTRY::NSRXN, {more...}};
}
// For example, Reactions(m, comps) leads to d.over(array, chem->NRXN, comps).
template <class Array, class... More>
void DimensionOver(Dimensions& d, Array& array, const ChemistrySets<More...>& sets) {
  if (sets.chem == nullptr) return;
  // std::apply unpacks the tuple so the extra sets follow the array and the chemistry set in one
  // call.
  std::apply([&](auto&... more) { d.over(array, sets.chem->*sets.set, more...); }, sets.more);
}

// The included passes take their member rows from the file this macro names; undefining it right
// after keeps the name out of later includes.
#define ZQ_MEMBER_ROWS "library/properties/eflash_members.def"
#include "library/properties/variant_member_passes.inc"
#undef ZQ_MEMBER_ROWS

namespace {

// The model reaches its chemistry before it sizes anything, whether or not it reaches one.
template <class M>
void EflashDims(M& m, Dimensions& d) {
  // Only the call's effect is wanted; the pointer it returns is dropped.
  m.CHEM.get();
  DimensionMembers(m, d);
}

// A property of the chemistry the model reaches, or null while it reaches none.
template <class P>
P* In(ZQ_CHEMISTRY* chem, P ZQ_CHEMISTRY::*member) {
  // Used to hand a chemistry default to a statement or term, where a null pointer stands for no
  // chemistry.
  return chem != nullptr ? &(chem->*member) : nullptr;
}

// The chemistry's set, or the empty set while the model reaches no chemistry.
const ZQ_SetValue& SetOf(ZQ_CHEMISTRY* chem, ZQ_INTEGERSET ZQ_CHEMISTRY::*member) {
  // A function-local static, so the returned reference stays valid after return; with a chemistry,
  // its own set is returned by reference.
  static const ZQ_IntSetValue none;
  return chem != nullptr ? (chem->*member).v() : none;
}

// An element of an array that may be a missing link; null when either is missing.
template <class Array, class... I>
auto* At(Array* array, const I&... index) {
  // All indices are forwarded to find, so this serves one- and two-index arrays alike.
  return array != nullptr ? array->find(index...) : nullptr;
}

// A fraction that is the model's own or the enclosing model's as the host links it: the host has checked
// its kind, and the enclosing model may hold it as a plainer variable type.
template <class T>
ZQ_REALVARIABLE* Fraction(T& own) {
  // Chosen for a member that is not a link; T must convert to ZQ_REALVARIABLE*.
  return &own;
}
template <class T>
ZQ_REALVARIABLE* Fraction(ZQ_External<T>& link) {
  // dynamic_cast yields null when the linked object is not a ZQ_REALVARIABLE or the link is null,
  // and callers then get a null target.
  return dynamic_cast<ZQ_REALVARIABLE*>(link.ExternalLink());
}

// Row r of a two-index array seen as a one-index array over its second index (a procedure argument
// over the components).
template <class Array>
struct RowOf {
  Array* array;
  // The fixed first index; only the second index varies across find calls.
  int r;
  template <class I>
  auto* find(const I& c) {
    // The component index is converted to const char* to match the array's string index. At gives
    // null when the array itself is missing.
    return At(array, r, static_cast<const char*>(c));
  }
};

template <class M>
void EflashGlobalDefaults(M& m, Statements& s) {
  // Statements 1 to 6. The model's own defaults read these values back through get(): the
  // smoothing tolerance at 11, the flash basis at 13, and the T and P bounds from 64 on.
  s.value(1, m.GLOBALFLASHBASIS.get(), "Equation");
  s.value(2, m.GLOBALFLASHSMOOTHTOL.get(), 1e-6);
  s.value(3, m.P_MAX.get(), 500.0);
  s.value(4, m.P_MIN.get(), 1e-5);
  s.value(5, m.T_MAX.get(), 9726.85);
  s.value(6, m.T_MIN.get(), -253.15);
}

template <class M>
double IonProduct(M& m, ZQ_IntegerSetIter& r) {
  // The requires-expression picks whichever product pair the type defines. ZQ_PROPS_EFLASH has
  // Prod111457400/…640 and the EXT type has Prod110981992/…192. In each pair, the first is the
  // product over P1 and the second the squared product over P2, both called with k = -1.
  if constexpr (requires { m.Prod111457400(r, -1); })
    return m.Prod111457400(r, -1) * m.Prod111457640(r, -1);
  else
    return m.Prod110981992(r, -1) * m.Prod110981192(r, -1);
}

template <class M>
void EflashStatements(M& m, Statements& s) {
  // activity is 0 for ZQ_PROPS_EFLASH and 29 for the EXT type. With 29, n keeps 28 as 28 but maps
  // 29 to 31 and 84 to 86, leaving 29 and 30 for ACTC's value and upper bound.
  const EflashVariant& variant = M::kVariant;
  // The statements after the compositions are numbered past the activity coefficients' two.
  auto n = [&](int k) { return k <= 28 || variant.activity == 0 ? k : k + 2; };
  const ZQ_SetValue& comps = Components(m);
  // A local empty value is the first default of NRXN and NSRXN; the local-reaction loop below
  // grows them from it.
  const ZQ_SetValue empty = EmptySet();

  s.value(7, m.CHEMISTRYNAME, "");
  // CHEMISTRYNAME's default must be stated before CHEM is named by it, and CHEM must be bound
  // before the get() below.
  s.structureName(8, m.CHEM, &m.CHEMISTRYNAME);
  // From here on CHEM yields the chemistry the name designates.
  ZQ_CHEMISTRY* chem = m.CHEM.get();
  s.value(9, m.NRXN, empty);
  s.value(10, m.NSRXN, empty);
  s.value(11, m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL.get());
  s.value(12, Linked(m.EFFTYPE), "Vaporization");
  s.value(13, m.FLASHBASIS, m.GLOBALFLASHBASIS.get());
  // METHOD is limited to the listed values before it takes the chemistry's METHOD, given as a null
  // pointer when there is no chemistry.
  s.valid(14, m.METHOD, ZQ_StrSetValue(R"(Log"NoLog")"));
  s.value(15, m.METHOD, In(chem, &ZQ_CHEMISTRY::METHOD));
  s.value(16, m.T_25, 25);
  s.value(17, m.P_1, 1.01325);
  s.value(18, m.APPROXSOLIDDEN, "No");
  s.value(19, m.ENTROPYCALCULATION, "No");
  s.value(20, m.MATERIALBALANCE, "No");
  s.value(21, m.ENERGYBALANCE, "No");
  s.value(22, m.FF, 1.0);
  s.value(23, Fraction(m.LSF), 1.0);
  EvenComposition(s, 24, Linked(m.XS), m);
  s.value(25, m.LF, 1.0);
  EvenComposition(s, 26, &m.X, m);
  // XT starts from X per component, so statement 26 must come before 27.
  for (ZQ_StringSetIter c(comps); c.Next();) s.value(27, m.XT.find(c.v()), m.X.find(c.v()));
  for (ZQ_StringSetIter c(comps); c.Next();)
    s.value(28, m.XLOG.find(c.v()), std::log(1.0 / SizeOfSet(comps)));
  // Only types with an ACTC member get these statements, numbered activity and activity + 1.
  if constexpr (requires { m.ACTC; }) {
    for (ZQ_StringSetIter c(comps); c.Next();) s.value(variant.activity, m.ACTC.find(c.v()), 1.0);
    for (ZQ_StringSetIter c(comps); c.Next();) s.upper(variant.activity + 1, m.ACTC.find(c.v()), 1e30);
  }
  // Through Fraction, so the EXT type's linked VF may be a variable of the enclosing model.
  s.value(n(29), Fraction(m.VF), 1.0);
  s.lower(n(30), m.VFR, -1);
  s.upper(n(31), m.VFR, 2);
  s.value(n(32), m.TF, 1.0);
  // Empty without a chemistry, so the SF and SFACTOR loops then state nothing. Each salt phase
  // gets bounds 0 to 1 and starts at 0.
  const ZQ_SetValue& salts = SetOf(chem, &ZQ_CHEMISTRY::NSRXN);
  for (ZQ_IntegerSetIter r(salts); r.Next();) s.lower(n(33), m.SF.find(r.v()), 0.0);
  for (ZQ_IntegerSetIter r(salts); r.Next();) s.upper(n(34), m.SF.find(r.v()), 1.0);
  for (ZQ_IntegerSetIter r(salts); r.Next();) s.value(n(35), m.SF.find(r.v()), 0.0);
  for (ZQ_IntegerSetIter r(salts); r.Next();) s.lower(n(36), m.SFACTOR.find(r.v()), 0.0);
  for (ZQ_IntegerSetIter r(salts); r.Next();) s.upper(n(37), m.SFACTOR.find(r.v()), 1.0);
  for (ZQ_IntegerSetIter r(salts); r.Next();) s.value(n(38), m.SFACTOR.find(r.v()), 0.0);
  s.lower(n(39), m.VF1, 0.0);
  s.upper(n(40), m.VF1, 1.0);
  s.value(n(41), m.VF1, 0.5);
  s.lower(n(42), m.LF1, 0.0);
  s.upper(n(43), m.LF1, 1.0);
  s.value(n(44), m.LF1, 0.5);
  s.lower(n(45), m.VFACTOR, 0.0);
  s.upper(n(46), m.VFACTOR, 1.0);
  s.value(n(47), m.VFACTOR, 0.0);
  s.lower(n(48), m.LFACTOR, 0.0);
  s.upper(n(49), m.LFACTOR, 1.0);
  s.value(n(50), m.LFACTOR, 0.0);
  s.value(n(51), m.ZFACTOR, 1.0);
  // GEN may be the enclosing model's; At gives a null element when the link is missing.
  auto* GEN = Linked(m.GEN);
  for (ZQ_StringSetIter c(comps); c.Next();) s.value(n(52), At(GEN, c.v()), 0.0);
  // KVLE, EFF, RESID and, below, EQRESID are fixed with a value.
  for (ZQ_StringSetIter c(comps); c.Next();) s.spec(n(53), m.KVLE.find(c.v()), SpecFixed);
  for (ZQ_StringSetIter c(comps); c.Next();) s.value(n(54), m.KVLE.find(c.v()), 1.0);
  for (ZQ_StringSetIter c(comps); c.Next();) s.spec(n(55), m.EFF.find(c.v()), SpecFixed);
  for (ZQ_StringSetIter c(comps); c.Next();) s.value(n(56), m.EFF.find(c.v()), 1.0);
  EvenComposition(s, n(57), &m.YIN, m);
  for (ZQ_StringSetIter c(comps); c.Next();) s.spec(n(58), m.RESID.find(c.v()), SpecFixed);
  for (ZQ_StringSetIter c(comps); c.Next();) s.value(n(59), m.RESID.find(c.v()), 0.0);
  s.value(n(60), m.KTOL, 1e-30);
  const ZQ_SetValue& reactions = SetOf(chem, &ZQ_CHEMISTRY::NRXN);
  for (ZQ_IntegerSetIter r(reactions); r.Next();) s.spec(n(61), m.EQRESID.find(r.v()), SpecFixed);
  for (ZQ_IntegerSetIter r(reactions); r.Next();) s.value(n(62), m.EQRESID.find(r.v()), 0.0);
  for (ZQ_IntegerSetIter r(reactions); r.Next();) s.value(n(63), m.EXT.find(r.v()), 0.0);
  // T and P may be linked. Their bounds come from the global limits, and PT starts from P.
  auto* T = Linked(m.T);
  auto* P = Linked(m.P);
  s.lower(n(64), T, m.T_MIN.get());
  s.upper(n(65), T, m.T_MAX.get());
  s.lower(n(66), P, m.P_MIN.get());
  s.upper(n(67), P, m.P_MAX.get());
  s.value(n(68), m.PT, P);
  s.lower(n(69), m.PT, m.P_MIN.get());
  s.upper(n(70), m.PT, m.P_MAX.get());

  // The local reactions: those of the chemistry whose reactants and products all lie in the model's
  // component list.
  for (ZQ_IntegerSetIter r(reactions); r.Next();) {
    // chem is non-null here: with no chemistry, reactions is the empty set and the loop never
    // runs.
    ZQ_STRINGSET* reac = chem->REAC.find(r.v());
    ZQ_STRINGSET* prod = chem->PROD.find(r.v());
    ZQ_RXN_TYPETYPE* type = chem->RXN_TYPE.find(r.v());
    // A reaction lacking REAC or PROD is skipped whole, so NRXN and NSRXN keep their current value
    // for it.
    if (reac == nullptr || prod == nullptr) continue;
    // Intersecting with the components keeps only the listed ones. For REAC {A,B} and comps
    // {A,B,C}, the sizes match (2 = 2) and the reaction is inside. With comps {A,C}, the
    // intersection is {A} and it is not.
    ZQ_StrSetValue localReac(reac->v());
    localReac *= comps;
    ZQ_StrSetValue localProd(prod->v());
    localProd *= comps;
    const bool inside =
        SizeOfSet(localReac) == SizeOfSet(reac->v()) && SizeOfSet(localProd) == SizeOfSet(prod->v());
    // Starts from NRXN's current value on each pass, so each statement adds or removes one
    // reaction on top of the earlier ones. Statements 71 and 72 may each be issued many times.
    ZQ_IntSetValue all(m.NRXN.v());
    if (inside) {
      all += r.v();
      s.value(n(71), m.NRXN, all);
    } else {
      all -= r.v();
      s.value(n(72), m.NRXN, all);
    }
    // Only reactions of type Salt also go into NSRXN; a missing type skips just this part.
    if (type == nullptr || !TextIs(type->v(), "Salt")) continue;
    ZQ_IntSetValue salt(m.NSRXN.v());
    if (inside) {
      salt += r.v();
      s.value(n(73), m.NSRXN, salt);
    } else {
      salt -= r.v();
      s.value(n(74), m.NSRXN, salt);
    }
  }
  // Runs after the loop, so NSRXN holds every local salt reaction; each gets its P1 and P2 product
  // as the starting ion product.
  for (ZQ_IntegerSetIter r(m.NSRXN.v()); r.Next();) s.value(n(75), m.XIONPROD.find(r.v()), IonProduct(m, r));

  // Compositions and salt phases. A component the chemistry lacks has no type: nothing is decided for it.
  auto* XS = Linked(m.XS);
  auto* Y = Linked(m.Y);
  for (ZQ_StringSetIter c(comps); c.Next();) {
    // A non-null type also implies chem is non-null, which the CSALT lookup below relies on.
    ZQ_CTYPETYPE* ctype = chem != nullptr ? chem->CTYPE.find(c.v()) : nullptr;
    if (ctype == nullptr) continue;
    const bool salt = TextIs(ctype->v(), "Salt");
    // Salt and Dis components start with no liquid fraction.
    if (salt || TextIs(ctype->v(), "Dis")) s.value(n(76), m.X.find(c.v()), 0.0);
    // In a vapor-liquid flash, a component not of type VLE starts with no vapor fraction.
    if (TextIs(m.VALIDPHASES.v(), "Vapor-Liquid") && !TextIs(ctype->v(), "VLE"))
      s.value(n(77), At(Y, c.v()), 0.0);
    ZQ_INTEGERPARAMETER* csalt = chem->CSALT.find(c.v());
    for (ZQ_IntegerSetIter r(m.NSRXN.v()); r.Next();) {
      // W(r,c) is 1 only for a salt component's own salt reaction. For CSALT 3 and NSRXN {2,3},
      // W(2,c) = 0 and W(3,c) = 1.
      if (!salt || csalt == nullptr || csalt->v() != r.v()) {
        s.value(n(83), m.W.find(r.v(), c.v()), 0.0);
        continue;
      }
      s.value(n(78), m.W.find(r.v(), c.v()), 1.0);
      // The salt's starting amount is the component's XS value.
      s.value(n(79), m.XSALT.find(r.v()), At(XS, c.v()));
      ZQ_REALPARAMETER* xsalt = m.XSALT.find(r.v());
      ZQ_REALPARAMETER* ionProduct = m.XIONPROD.find(r.v());
      if (xsalt == nullptr || ionProduct == nullptr) continue;
      // The starting SFACTOR is 0 when XSALT exceeds 1e-5. Otherwise it is 1 when the ion product
      // is below 1e-10, else 0.1. For example, XSALT 0 with ion product 1e-12 gives 1.
      if (xsalt->v() > 1e-5)
        s.value(n(80), m.SFACTOR.find(r.v()), 0);
      else if (ionProduct->v() < 1e-10)
        s.value(n(81), m.SFACTOR.find(r.v()), 1);
      else
        s.value(n(82), m.SFACTOR.find(r.v()), 0.1);
    }
  }

  // Initial extents from the generation of components that take part in one reaction only.
  if (!variant.initialExtents || TextIs(m.VALIDPHASES.v(), "Vapor-Only") || !TextIs(m.TCRXNS.v(), "YES"))
    return;
  // Runs only for the variant with initialExtents, outside Vapor-Only and with TCRXNS YES.
  for (ZQ_StringSetIter c(comps); c.Next();) {
    ZQ_INTEGERSET* taking = chem != nullptr ? chem->RXNSET.find(c.v()) : nullptr;
    // Only components in exactly one reaction can fix that reaction's extent alone.
    if (taking == nullptr || SizeOfSet(taking->v()) != 1) continue;
    const int r = taking->v().Integer(0);
    ZQ_REALPARAMETER* stoic = chem->STOIC.find(r, c.v());
    auto* gen = At(GEN, c.v());
    // EXT(r) = GEN(c) / STOIC(r,c); gen 2 and coefficient -1 give -2. Statement 84 is not passed
    // through n, since only the variant with activity 0 reaches here.
    if (stoic != nullptr && gen != nullptr) s.value(84, m.EXT.find(r), gen->v() / stoic->v());
  }
}

template <class M>
void EflashEquations(M& m, EqnWalk& w) {
  const EflashVariant& variant = M::kVariant;
  const EflashSites& site = M::kSites;
  ZQ_CHEMISTRY* chem = m.CHEM.get();
  // Sets read through the walk rather than directly from the model.
  const ZQ_SetValue& comps = Components(w, m);
  // The local sets built by the statements, not the chemistry's own NRXN and NSRXN.
  const ZQ_SetValue& salts = w.read(m.NSRXN);
  const ZQ_SetValue& reactions = w.read(m.NRXN);
  const bool entropy = TextIs(w.read(m.ENTROPYCALCULATION), "Yes");

  // The properties that may be the enclosing model's: pointers for procedure arguments (null when the
  // link is missing), terms for equations.
  auto* T = Linked(m.T);
  auto* P = Linked(m.P);
  auto* Y = Linked(m.Y);
  auto* XS = Linked(m.XS);
  auto* GEN = Linked(m.GEN);
  // The fractions go through Fraction; the other possibly linked properties go through Linked.
  auto* VF = Fraction(m.VF);
  auto* LSF = Fraction(m.LSF);
  auto* HV = Linked(m.HV);
  auto* HLS = Linked(m.HLS);
  auto* RHOV = Linked(m.RHOV);
  auto* MWV = Linked(m.MWV);
  const auto vf = Node(VF);
  const auto lsf = Node(LSF);
  auto x = [&](ZQ_StringSetIter& c) { return Node(m.X.find(c.v())); };
  auto y = [&](ZQ_StringSetIter& c) { return Node(At(Y, c.v())); };
  auto gen = [&](ZQ_StringSetIter& c) { return Node(At(GEN, c.v())); };
  auto sf = [&](ZQ_IntegerSetIter& s) { return Node(m.SF.find(s.v())); };
  // Builds the salt-sum term SF(s)·array(s), used for salt enthalpy with HS and salt entropy with
  // SS.
  auto sfTimes = [&](auto& array) {
    return [&](ZQ_IntegerSetIter& s) { return Node(m.SF.find(s.v())) * Node(array.find(s.v())); };
  };
  auto rig = [&](int key) { return Rigorous(m, key); };
  // A procedure site for the phase-factor calls, keyed by the given site.
  auto phaseFactor = [](int key) { return ProcedureSite{key, 20, nullptr, 0}; };
  // The chemistry's type of a component, or null (the walk fails there) when it has none for it.
  auto ctypeOf = [&](ZQ_StringSetIter& c) -> ZQ_CTYPETYPE* {
    // Shared by several loops, so a component with no chemistry type fails the walk once for each
    // loop.
    ZQ_CTYPETYPE* ctype = chem != nullptr ? chem->CTYPE.find(c.v()) : nullptr;
    if (ctype == nullptr) w.fail();
    return ctype;
  };

  if (TextIs(w.read(m.MATERIALBALANCE), "Yes")) {
    // FF + ΣGEN = TF overall, and FF·ZF(c) + GEN(c) = TF·ZT(c) per component.
    w.eq(1, "Material_Bal", m.FF + (SigmaText(comps, gen) - m.TF));
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      w.eq(1, "Component_Bal", m.FF * Node(m.ZF.find(c.v())) + (gen(c) - m.TF * Node(m.ZT.find(c.v()))));
    });
  }
  if (TextIs(w.read(m.ENERGYBALANCE), "Yes")) w.eq(2, "Energy_Bal", m.FF * m.HF - m.TF * m.HT);
  // TF is fixed at 1.
  w.eq(3, "True_Fix", -1.0 + m.TF);

  // The true species split over the phases; a salt component's share is its salt reaction's phase.
  const bool vaporLiquid = TextIs(w.read(m.VALIDPHASES), "Vapor-Liquid");
  // Liquid-Only is tested only when the flash is not Vapor-Liquid; Vapor-Only takes neither
  // branch.
  const bool liquidOnly = !vaporLiquid && TextIs(w.read(m.VALIDPHASES), "Liquid-Only");
  if (vaporLiquid) {
    // TF = VF + LF + ΣSF, with matching enthalpy and, when entropy is on, entropy balances.
    w.eq(4, "True_mole", m.TF - ((vf + m.LF) + Sigma(salts, sf)));
    w.eq(4, "True_enth", m.TF * m.HT - ((vf * Node(HV) + m.LF * m.HL) + Sigma(salts, sfTimes(m.HS))));
    if (entropy)
      w.eq(4, "True_entr", m.TF * m.ST - ((vf * m.SV + m.LF * m.SL) + Sigma(salts, sfTimes(m.SS))));
  } else if (liquidOnly) {
    w.eq(4, "True_mole", m.TF - (m.LF + Sigma(salts, sf)));
    w.eq(4, "True_enth", m.TF * m.HT - (m.LF * m.HL + Sigma(salts, sfTimes(m.HS))));
    if (entropy) w.eq(4, "True_entr", m.TF * m.ST - (m.LF * m.SL + Sigma(salts, sfTimes(m.SS))));
  }
  if (vaporLiquid || liquidOnly) {
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      ZQ_CTYPETYPE* ctype = ctypeOf(c);
      if (ctype == nullptr) return;
      const auto zt = m.TF * Node(m.ZT.find(c.v()));
      // A non-salt component splits between vapor and liquid only; a salt component also goes to
      // its salt reaction's phase.
      if (!TextIs(w.read(*ctype), "Salt")) {
        if (vaporLiquid)
          w.eq(4, "True_comp", zt - (vf * y(c) + m.LF * x(c)));
        else
          w.eq(4, "True_comp", zt - m.LF * x(c));
        return;
      }
      // A salt component without a salt reaction (CSALT 0) has no salt phase to go to.
      ZQ_INTEGERPARAMETER* csalt = chem->CSALT.find(c.v());
      const auto saltPhase = Node(csalt != nullptr ? m.SF.find(w.read(*csalt)) : nullptr);
      if (vaporLiquid)
        w.eq(4, "True_comp_salt", zt - ((vf * y(c) + m.LF * x(c)) + saltPhase));
      else
        w.eq(4, "True_comp_salt", zt - (m.LF * x(c) + saltPhase));
    });
  }

  // Group 5 for every remaining equation and call.
  const int b = 5;
  // A vapor-only flash has just the vapor property calls; the liquid, salt and reaction equations
  // are never issued.
  if (TextIs(w.read(m.VALIDPHASES), "Vapor-Only")) {
    w.call<ZQProc_PENTH_MOL_VAP>(b, "Rig_enth_mol_vap", rig(site.VaporOnly_enth_mol_vap), T, P,
                                 each(Y, comps), HV);
    if (entropy)
      w.call<ZQProc_PENTR_MOL_VAP>(b, "Rig_entr_mol_vap", rig(site.VaporOnly_entr_mol_vap), T, P,
                                   each(Y, comps), m.SV);
    w.call<ZQProc_PDENS_MOL_VAP>(b, "Rig_dens_mol_vap", rig(site.VaporOnly_dens_mol_vap), T, P,
                                 each(Y, comps), RHOV);
    w.call<ZQProc_PMOLWEIGHT>(b, "Rig_molweight", rig(site.VaporOnly_molweight), each(Y, comps), MWV);
    return;
  }

  // LSF = LF + ΣSF, and the liquid-salt enthalpy, entropy and volume are the matching weighted
  // sums.
  w.eq(b, "Mole_liq_salt", lsf - (m.LF + Sigma(salts, sf)));
  w.eq(b, "Rig_enth_mol_liq_salt", lsf * Node(HLS) - (m.LF * m.HL + Sigma(salts, sfTimes(m.HS))));
  if (entropy) w.eq(b, "Rig_entr_mol_liq_salt", lsf * m.SLS - (m.LF * m.SL + Sigma(salts, sfTimes(m.SS))));
  // Volumes add: LSF/RHOLS = LF/RHOL + Σ SF/RHOS.
  w.eq(b, "Rig_dens_mol_liq_salt", lsf / m.RHOLS - (m.LF / m.RHOL + Sigma(salts, [&](ZQ_IntegerSetIter& s) {
                                                      return Node(m.SF.find(s.v())) /
                                                             Node(m.RHOS.find(s.v()));
                                                    })));
  w.eq(b, "Rig_dens_mas_liq_salt", MolarDensityOfMass(m.RHOMLS, m.MWLS, m.RHOLS));
  w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_liq_salt", rig(site.Rig_MW_liq_salt), each(XS, comps), m.MWLS);
  auto* escale = In(chem, &ZQ_CHEMISTRY::ESCALE);
  // LSF·XS(c) = LF·x(c) + Σ SF(s)·W(s,c), scaled by the chemistry's ESCALE and negated.
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    w.eq(
        b, "Liq_salt_comp",
        -(Node(escale) * ((lsf * Node(At(XS, c.v())) - m.LF * x(c)) - Sigma(salts, [&](ZQ_IntegerSetIter& s) {
                            return Node(m.SF.find(s.v())) * Node(m.W.find(s.v(), c.v()));
                          }))));
  });
  // Liquid properties come from X at T and P.
  w.call<ZQProc_PENTH_MOL_LIQ>(b, "Rig_enth_mol_liq", rig(site.Rig_enth_mol_liq), T, P, each(m.X, comps),
                               m.HL);
  if (entropy)
    w.call<ZQProc_PENTR_MOL_LIQ>(b, "Rig_entr_mol_liq", rig(site.Rig_entr_mol_liq), T, P, each(m.X, comps),
                                 m.SL);
  w.call<ZQProc_PDENS_MOL_LIQ>(b, "Rig_dens_mol_liq", rig(site.Rig_dens_mol_liq), T, P, each(m.X, comps),
                               m.RHOL);
  w.eq(b, "Rig_dens_mas_liq", MolarDensityOfMass(m.RHOML, m.MWL, m.RHOL));
  w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_liq", rig(site.Rig_MW_liq), each(m.X, comps), m.MWL);
  if (vaporLiquid) {
    w.call<ZQProc_PENTH_MOL_VAP>(b, "Rig_enth_mol_vap", rig(site.Rig_enth_mol_vap), T, P, each(Y, comps), HV);
    if (entropy)
      w.call<ZQProc_PENTR_MOL_VAP>(b, "Rig_entr_mol_vap", rig(site.Rig_entr_mol_vap), T, P, each(Y, comps),
                                   m.SV);
    w.call<ZQProc_PDENS_MOL_VAP>(b, "Rig_dens_mol_vap", rig(site.Rig_dens_mol_vap), T, P, each(Y, comps),
                                 RHOV);
    w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_vap", rig(site.Rig_MW_vap), each(Y, comps), MWV);
  }

  // Each salt phase exists or its slack is zero.
  const bool equation = TextIs(w.read(m.FLASHBASIS), "Equation");
  // The Equation basis fixes ZFACTOR at 1 and gives each salt a phase-factor procedure call.
  // Otherwise each salt gets a smooth minimum with tolerance STOL squared.
  if (equation) {
    w.eq(b, variant.phaseFactorOne, -1.0 + m.ZFACTOR);
    w.forEach(salts, [&](ZQ_IntegerSetIter& s) {
      w.call<ZQProc_PPHASEFAC>(b, variant.saltFactor, phaseFactor(site.Salt_factor), m.SF.find(s.v()),
                               m.SFACTOR.find(s.v()), m.ZFACTOR);
    });
  } else {
    auto* stol = In(chem, &ZQ_CHEMISTRY::STOL);
    w.forEach(salts, [&](ZQ_IntegerSetIter& s) {
      const auto factor = Node(m.SFACTOR.find(s.v()));
      const auto phase = Node(m.SF.find(s.v()));
      w.eq(b, "Salt_Factor", SmoothMin(factor, phase, Square(Node(stol))));
    });
  }
  // Holds W to the same 1 or 0 pattern the statements start from; a component without CSALT fails
  // the walk.
  w.forEach(salts, [&](ZQ_IntegerSetIter& s) {
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      ZQ_CTYPETYPE* ctype = ctypeOf(c);
      if (ctype == nullptr) return;
      ZQ_INTEGERPARAMETER* csalt = chem->CSALT.find(c.v());
      if (csalt == nullptr) return w.fail();
      const auto wsc = Node(m.W.find(s.v(), c.v()));
      if (TextIs(w.read(*ctype), "Salt") && w.read(*csalt) == s.v())
        w.eq(b, "Salt_comp_one", -1.0 + wsc);
      else
        w.eq(b, "Salt_comp_zero", EqualsZero(wsc));
    });
  });
  w.forEach(salts, [&](ZQ_IntegerSetIter& s) {
    // Salt phase s's composition is row s of W, over the components.
    RowOf<ZQ_ARRAY_IS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> phase{&m.W, s.v()};
    w.call<ZQProc_PENTH_MOL_SOL_PK>(b, "Rig_enth_mol_salt", rig(site.Rig_enth_mol_salt), T, P,
                                    each(phase, comps), m.HS.find(s.v()));
    if (entropy)
      w.call<ZQProc_PENTR_MOL_SOL>(b, "Rig_entr_mol_salt", rig(site.Rig_entr_mol_salt), T, P,
                                   each(phase, comps), m.SS.find(s.v()));
    // With APPROXSOLIDDEN not "No", salt density is evaluated at T_25 and P_1 instead of T and P.
    if (TextIs(w.read(m.APPROXSOLIDDEN), "No"))
      w.call<ZQProc_PDENS_MOL_SOL_PK>(b, "Rig_dens_mol_salt", rig(site.Rig_dens_mol_salt), T, P,
                                      each(phase, comps), m.RHOS.find(s.v()));
    else
      w.call<ZQProc_PDENS_MOL_SOL_PK>(b, "Rig_dens_mol_salt", rig(site.Rig_dens_mol_salt_approx), m.T_25,
                                      m.P_1, each(phase, comps), m.RHOS.find(s.v()));
    // RHOMS = RHOS·MWS per salt.
    w.eq(b, "Rig_dens_mas_salt",
         Node(m.RHOMS.find(s.v())) - Node(m.RHOS.find(s.v())) * Node(m.MWS.find(s.v())));
    w.call<ZQProc_PMOLWEIGHT>(b, "Rig_MW_sol", rig(site.Rig_MW_sol), each(phase, comps), m.MWS.find(s.v()));
  });

  if (vaporLiquid) {
    // VFR = VF − VFACTOR + LFACTOR.
    w.eq(b, "Required_VF", m.VFR - ((vf - m.VFACTOR) + m.LFACTOR));
    // VF1 = VF/(VF + LF) and LF1 = 1 − VF1. For VF 0.3 and LF 0.6, VF1 is 1/3 and LF1 is 2/3.
    w.eq(b, "Vapor_Fraction", m.VF1 - vf / (vf + m.LF));
    w.eq(b, "Liquid_Fraction", m.LF1 + (-1.0 + m.VF1));
    if (equation) {
      w.call<ZQProc_PPHASEFAC>(b, "LFactorEq", phaseFactor(site.LFactorEq), m.LF1, m.LFACTOR, m.ZFACTOR);
      w.call<ZQProc_PPHASEFAC>(b, "VFactorEq", phaseFactor(site.VFactorEq), m.VF1, m.VFACTOR, m.ZFACTOR);
    } else {
      w.eq(b, "Vapor_Factor", SmoothMin(m.VFACTOR, m.VF1, m.FLASHSMOOTHTOL));
      w.eq(b, "Liquid_Factor", SmoothMin(m.LFACTOR, m.LF1, m.FLASHSMOOTHTOL));
    }
    // Σy + VFACTOR = Σx + LFACTOR.
    w.eq(b, "Flash", (SigmaText(comps, y) + m.VFACTOR) - (SigmaText(comps, x) + m.LFACTOR));
    ZQ_STRINGPARAMETER* effType = Linked(m.EFFTYPE);
    // Without EFFTYPE the walk fails and the rest of the equations are not issued.
    if (effType == nullptr) return w.fail();
    // Vaporization uses the plain K-value call; any other value uses the Murphree form with YIN.
    if (TextIs(w.read(*effType), "Vaporization"))
      w.call<ZQProc_PYKX>(b, "VLE", rig(site.VLE), each(Y, comps), each(m.X, comps), each(m.EFF, comps), 0.0,
                          T, P, m.VALIDPHASES, each(m.RESID, comps));
    else
      w.call<ZQProc_PYKX_MURPHREE>(b, "VLE_Murphree", rig(site.VLE_Murphree), each(Y, comps),
                                   each(m.X, comps), each(m.EFF, comps), 0.0, each(m.YIN, comps), T, P,
                                   m.VALIDPHASES, each(m.RESID, comps));
  }

  // A coefficient test reads the chemistry's coefficient, which it may lack for a component of the list.
  auto negative = [&](int r, ZQ_StringSetIter& c) {
    // Fails the walk and answers false when the coefficient is missing.
    ZQ_REALPARAMETER* stoic = chem != nullptr ? chem->STOIC.find(r, c.v()) : nullptr;
    if (stoic == nullptr) w.fail();
    return stoic != nullptr && w.read(*stoic) < 0;
  };
  // A salt component with a negative coefficient in any salt reaction has no liquid fraction. The
  // type is tested for null before negative is called.
  w.forEach(salts, [&](ZQ_IntegerSetIter& s) {
    w.forEachText(comps, [&](ZQ_StringSetIter& c) {
      ZQ_CTYPETYPE* ctype = ctypeOf(c);
      if (ctype != nullptr && negative(s.v(), c) && TextIs(w.read(*ctype), "Salt"))
        w.eq(b, "Salt_comp", EqualsZero(x(c)));
    });
  });

  // Without TCRXNS YES every generation is zero and no reaction equations follow.
  if (!TextIs(w.read(m.TCRXNS), "YES")) {
    w.forEachText(comps, [&](ZQ_StringSetIter& c) { w.eq(b, variant.noGeneration, EqualsZero(gen(c))); });
    return;
  }
  if (chem == nullptr) return w.fail();
  // The chemistry's own component list sizes the CTYPE argument, while X and the coefficients go
  // over the model's components.
  const ZQ_SetValue& chemComps = w.read(*chem->ComponentList());
  // A reaction is active only when both the chemistry and the reaction are On.
  const bool on = TextIs(w.read(chem->STATUS), "On");
  w.forEach(reactions, [&](ZQ_IntegerSetIter& r) {
    ZQ_RXN_TYPETYPE* type = chem->RXN_TYPE.find(r.v());
    ZQ_STATUSTYPE* status = chem->RXN_STATUS.find(r.v());
    if (type == nullptr || status == nullptr) return w.fail();
    const bool active = on && TextIs(w.read(*status), "On");
    RowOf<ZQ_ARRAY_IS<ZQ_REALPARAMETER, ZQ_REALPARAMETER>> stoic{&chem->STOIC, r.v()};
    // Equil reactions get an equilibrium residual and Salt reactions a salt residual with SFACTOR;
    // when inactive, both have zero extent. Dis reactions zero the liquid fraction of each Dis
    // component with a negative coefficient. Any other type adds nothing.
    if (TextIs(w.read(*type), "Equil")) {
      if (active)
        w.call<ZQProc_PEQRESID>(b, "Equilibrium", rig(site.Equilibrium), T, P, each(m.X, comps),
                                each(chem->CTYPE, chemComps), each(stoic, comps), m.EQRESID.find(r.v()));
      else
        w.eq(b, "Equilibrium_off", EqualsZero(Node(m.EXT.find(r.v()))));
    } else if (TextIs(w.read(*type), "Dis")) {
      w.forEachText(comps, [&](ZQ_StringSetIter& c) {
        ZQ_CTYPETYPE* ctype = ctypeOf(c);
        if (ctype != nullptr && negative(r.v(), c) && TextIs(w.read(*ctype), "Dis"))
          w.eq(b, "Dis_Rxn", EqualsZero(x(c)));
      });
    } else if (TextIs(w.read(*type), "Salt")) {
      if (active)
        w.call<ZQProc_PSALTRESID>(b, "SaltEquilibrium", rig(site.SaltEquilibrium), T, P, each(m.X, comps),
                                  each(chem->CTYPE, chemComps), each(stoic, comps), m.SFACTOR.find(r.v()),
                                  m.EQRESID.find(r.v()));
      else
        w.eq(b, "Equilibrium_off", EqualsZero(Node(m.EXT.find(r.v()))));
    }
  });
  // Every reaction the component takes part in, local or not.
  w.forEachText(comps, [&](ZQ_StringSetIter& c) {
    // chem is non-null, since the walk returned above without one.
    ZQ_INTEGERSET* taking = chem->RXNSET.find(c.v());
    if (taking == nullptr) return w.fail();
    // over is a copy of the component's reaction set; intersecting it with itself leaves it
    // unchanged.
    ZQ_IntSetValue over(w.read(*taking));
    over *= w.read(*taking);
    // GEN(c) = Σ STOIC(r,c)·EXT(r). For reactions 1 and 2 with coefficients -1 and 2: GEN = −EXT1
    // + 2·EXT2.
    w.eq(b, "Extent", gen(c) - Sigma(over, [&](ZQ_IntegerSetIter& r) {
                        return Node(chem->STOIC.find(r.v(), c.v())) * Node(m.EXT.find(r.v()));
                      }));
  });
}

}  // namespace
}  // namespace zq::props

// The set functions: a product over a product set of the chemistry, leaving out position k, and sums
// over the salt phases, the components and the reactions of a component.
namespace {

// The product runs over the reaction's P1 or P2 list as the member pointer chooses, with each X
// squared for P2.
template <class M>
double ProductOver(M& m, ZQ_IntegerSetIter& r, int k, bool squared,
                   ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> ZQ_CHEMISTRY::*products) {
  ZQ_CHEMISTRY* chem = m.CHEM.get();
  ZQ_STRINGSET* over = chem != nullptr ? (chem->*products).find(r.v()) : nullptr;
  // An empty set stands in when there is no chemistry or no list for the reaction.
  static const ZQ_StrSetValue none(nullptr);
  return zq::setfn::Prod(over != nullptr ? over->v() : none, k, [&](ZQ_StringSetIter& c, zq::Get& get) {
    const double x = get(m.X.find(c.v()));
    return squared ? x * x : x;
  });
}

// Σ SF(s)·array(s) over the local salt reactions, the value-side form of sfTimes.
template <class M, class Array>
double SaltSum(M& m, Array& array) {
  return zq::setfn::Sigma(m.NSRXN.v(), [&](ZQ_IntegerSetIter& s, zq::Get& get) {
    return get(m.SF.find(s.v())) * get(array.find(s.v()));
  });
}

// Σ SF(s), the total salt amount.
template <class M>
double SaltPhases(M& m) {
  return zq::setfn::Sigma(m.NSRXN.v(),
                          [&](ZQ_IntegerSetIter& s, zq::Get& get) { return get(m.SF.find(s.v())); });
}

// Σ SF(s)/RHOS(s), the salt volume term of the liquid-salt density equation.
template <class M>
double SaltVolume(M& m) {
  return zq::setfn::Sigma(m.NSRXN.v(), [&](ZQ_IntegerSetIter& s, zq::Get& get) {
    return get(m.SF.find(s.v())) / get(m.RHOS.find(s.v()));
  });
}

// Σ SF(s)·W(s,c), component c's amount held in salt phases.
template <class M>
double SaltShare(M& m, ZQ_StringSetIter& c) {
  return zq::setfn::Sigma(m.NSRXN.v(), [&](ZQ_IntegerSetIter& s, zq::Get& get) {
    return get(m.SF.find(s.v())) * get(m.W.find(s.v(), c.v()));
  });
}

// The value-side form of the Extent equation's sum.
template <class M>
double ExtentSum(M& m, ZQ_StringSetIter& c) {
  ZQ_CHEMISTRY* chem = m.CHEM.get();
  ZQ_INTEGERSET* taking = chem != nullptr ? chem->RXNSET.find(c.v()) : nullptr;
  ZQ_IntSetValue over;
  // over stays empty when the chemistry or the component's reaction set is missing.
  if (taking != nullptr) {
    over = ZQ_IntSetValue(taking->v());
    over *= taking->v();
  }
  return zq::setfn::Sigma(over, [&](ZQ_IntegerSetIter& r, zq::Get& get) {
    return get(chem->STOIC.find(r.v(), c.v())) * get(m.EXT.find(r.v()));
  });
}

}  // namespace

// ----------------------------------------------------------------------------------------------------------
// The electrolyte flash.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_EFLASH, Model, PROPS_EFLASH)

const EflashVariant ZQ_PROPS_EFLASH::kVariant{.activity = 0,
                                              .initialExtents = true,
                                              .phaseFactorOne = "ZQ_Eqn35",
                                              .saltFactor = "ZQ_Eqn36",
                                              .noGeneration = "ZQ_Eqn63"};

// The site keys for this type, which rig and phaseFactor pass to each procedure call.
const EflashSites ZQ_PROPS_EFLASH::kSites{ZQ_EFLASH_SITES(ZQ_SITE_KEY, ZQ_PROPS_EFLASH)};

void ZQ_PROPS_EFLASH::Members(zq::Registrar& r) { RegisterMembers(*this, r); }

// Each entry point forwards to the template shared with the EXT type.
void ZQ_PROPS_EFLASH::Dims(zq::Dimensions& d) { EflashDims(*this, d); }
void ZQ_PROPS_EFLASH::GlobalDefaults(zq::Statements& s) { EflashGlobalDefaults(*this, s); }
void ZQ_PROPS_EFLASH::Statements(zq::Statements& s) { EflashStatements(*this, s); }
void ZQ_PROPS_EFLASH::Equations(zq::EqnWalk& w) { EflashEquations(*this, w); }

// The pair IonProduct finds for this type: the P1 product, then the squared P2 product.
double ZQ_PROPS_EFLASH::Prod111457400(ZQ_IntegerSetIter& r, int k) {
  return ProductOver(*this, r, k, false, &ZQ_CHEMISTRY::P1);
}
double ZQ_PROPS_EFLASH::Prod111457640(ZQ_IntegerSetIter& r, int k) {
  return ProductOver(*this, r, k, true, &ZQ_CHEMISTRY::P2);
}
// Several generated names compute the same salt sum; each stands for one term of the equations.
double ZQ_PROPS_EFLASH::Sigma119530800() { return SaltSum(*this, HS); }
double ZQ_PROPS_EFLASH::Sigma119530960() { return SaltSum(*this, SS); }
double ZQ_PROPS_EFLASH::Sigma119532400() { return SaltSum(*this, HS); }
double ZQ_PROPS_EFLASH::Sigma119532440() { return SaltSum(*this, SS); }
double ZQ_PROPS_EFLASH::Sigma119534240() { return SaltSum(*this, HS); }
double ZQ_PROPS_EFLASH::Sigma119535520() { return SaltVolume(*this); }
double ZQ_PROPS_EFLASH::Sigma119535760() { return SaltSum(*this, SS); }
double ZQ_PROPS_EFLASH::Sigma119537000(ZQ_StringSetIter& c) { return SaltShare(*this, c); }
double ZQ_PROPS_EFLASH::Sigma119539640(ZQ_StringSetIter& c) { return ExtentSum(*this, c); }
// GEN is this model's own array here, while the EXT type follows its link.
double ZQ_PROPS_EFLASH::Sigma120223680() { return CompositionSum(*this, &GEN); }
double ZQ_PROPS_EFLASH::Sigma120223904() { return SaltPhases(*this); }
double ZQ_PROPS_EFLASH::Sigma120226144() { return SaltPhases(*this); }
double ZQ_PROPS_EFLASH::Sigma120472544() { return SaltPhases(*this); }
double ZQ_PROPS_EFLASH::Sigma120483488() { return CompositionSum(*this, &Y); }
double ZQ_PROPS_EFLASH::Sigma120483936() { return CompositionSum(*this, &X); }

// ----------------------------------------------------------------------------------------------------------
// The electrolyte flash on the enclosing model's state and stream-side results.

ZQ_GENERATED_TYPE_BASICS(ZQ_PROPS_EFLASH_EXT, Model, PROPS_EFLASH_EXT)

const EflashVariant ZQ_PROPS_EFLASH_EXT::kVariant{.activity = 29,
                                                  .initialExtents = false,
                                                  .phaseFactorOne = "ZQ_Eqn34",
                                                  .saltFactor = "ZQ_Eqn35",
                                                  .noGeneration = "ZQ_Eqn62"};

// Built the same way as for ZQ_PROPS_EFLASH, from this type's own keys.
const EflashSites ZQ_PROPS_EFLASH_EXT::kSites{ZQ_EFLASH_SITES(ZQ_SITE_KEY, ZQ_PROPS_EFLASH_EXT)};

void ZQ_PROPS_EFLASH_EXT::Members(zq::Registrar& r) { RegisterMembers(*this, r); }

void ZQ_PROPS_EFLASH_EXT::Dims(zq::Dimensions& d) { EflashDims(*this, d); }
void ZQ_PROPS_EFLASH_EXT::GlobalDefaults(zq::Statements& s) { EflashGlobalDefaults(*this, s); }
void ZQ_PROPS_EFLASH_EXT::Statements(zq::Statements& s) { EflashStatements(*this, s); }
void ZQ_PROPS_EFLASH_EXT::Equations(zq::EqnWalk& w) { EflashEquations(*this, w); }

// The P1 and P2 products IonProduct finds for the EXT type.
double ZQ_PROPS_EFLASH_EXT::Prod110981992(ZQ_IntegerSetIter& r, int k) {
  return ProductOver(*this, r, k, false, &ZQ_CHEMISTRY::P1);
}
double ZQ_PROPS_EFLASH_EXT::Prod110981192(ZQ_IntegerSetIter& r, int k) {
  return ProductOver(*this, r, k, true, &ZQ_CHEMISTRY::P2);
}
double ZQ_PROPS_EFLASH_EXT::Sigma119524920(ZQ_StringSetIter& c) { return SaltShare(*this, c); }
double ZQ_PROPS_EFLASH_EXT::Sigma119525800(ZQ_StringSetIter& c) { return ExtentSum(*this, c); }
double ZQ_PROPS_EFLASH_EXT::Sigma119583520() { return SaltSum(*this, HS); }
double ZQ_PROPS_EFLASH_EXT::Sigma119583760() { return SaltSum(*this, SS); }
double ZQ_PROPS_EFLASH_EXT::Sigma119585760() { return SaltSum(*this, HS); }
double ZQ_PROPS_EFLASH_EXT::Sigma119586600() { return SaltSum(*this, SS); }
double ZQ_PROPS_EFLASH_EXT::Sigma119588120() { return SaltSum(*this, SS); }
double ZQ_PROPS_EFLASH_EXT::Sigma119588320() { return SaltSum(*this, HS); }
double ZQ_PROPS_EFLASH_EXT::Sigma119589680() { return SaltVolume(*this); }
// GEN.get() is the linked array; CompositionSum gives 0.0 when it is null.
double ZQ_PROPS_EFLASH_EXT::Sigma120198240() { return CompositionSum(*this, GEN.get()); }
double ZQ_PROPS_EFLASH_EXT::Sigma120199904() { return SaltPhases(*this); }
double ZQ_PROPS_EFLASH_EXT::Sigma120201504() { return SaltPhases(*this); }
double ZQ_PROPS_EFLASH_EXT::Sigma120204832() { return SaltPhases(*this); }
double ZQ_PROPS_EFLASH_EXT::Sigma120215904() { return CompositionSum(*this, &X); }
// Y is also reached through its link, while X is this model's own.
double ZQ_PROPS_EFLASH_EXT::Sigma120216128() { return CompositionSum(*this, Y.get()); }

// Both model types are exported under their names.
ZQ_EXPORT_TYPE(PROPS_EFLASH)
ZQ_EXPORT_TYPE(PROPS_EFLASH_EXT)

ZQ_INSTANTIATE_ROW(ZQ_PROPS_EFLASH, ZQ_ARRAY_I)
ZQ_INSTANTIATE_ROW(ZQ_PROPS_EFLASH_EXT)
