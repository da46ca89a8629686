/*
 * Builds the chemistry structure: registers its reaction parameters, sizes them over the reaction
 * set NRXN and the component list, and fills derived values by numbered statements. From XTOL it
 * derives the square, log and inverse. Reactants and products are sorted into arrays by
 * coefficient magnitude 1 or 2, then gathered into R1, R2, P1 and P2. For each component, the
 * reactions naming it are collected into RXNSET.
 */
#include "library/properties/chemistry.h"

#include <cmath>

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/set_functions.h"

namespace {

double sqr(double x) { return x * x; }

// The names of `array` at (r, c) for each c of `over` (a reactant or product set of r); an element the
// chemistry lacks is left out.
ZQ_SetValue& Names(ZQ_SetValue& result, ZQ_STRINGSET* over, ZQ_IntegerSetIter& r,
                   ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER>& array) {
  // This is the set walked when `over` is null, so a reaction without a member set still yields a
  // result.
  static const ZQ_StrSetValue none(nullptr);
  return zq::setfn::Union(result, over != nullptr ? over->v() : none,
                          [&](ZQ_StringSetIter& c, zq::Get& get) { return get(array.find(r.v(), c.v())); });
}

}  // namespace

ZQ_GENERATED_TYPE_BASICS(ZQ_CHEMISTRY, Structure, CHEMISTRY)

void ZQ_CHEMISTRY::Members(zq::Registrar& r) {
  r.add(NRXN, "NRXN", "Total number of reactions");
  r.add(NSRXN, "NSRXN", "Number of salt reactions");
  r.add(METHOD, "METHOD", "Log-transformed formulation option");
  r.add(STATUS, "STATUS", "Reaction Status");
  r.add(CTYPE, "CTYPE", "Component types");
  r.add(CSALT, "CSALT", "Index of corresponding salt reaction number by component");
  r.add(RXN_STATUS, "RXN_STATUS", "Reaction status");
  r.add(RXN_TYPE, "RXN_TYPE", "Reaction type");
  r.add(RXN_FORM, "RXN_FORM", "Reaction form");
  r.add(STOIC, "STOIC", "Reaction stoichiomerty");
  r.add(REAC, "REAC", "List of reactants");
  r.add(PROD, "PROD", "List of products");
  r.add(ESCALE, "ESCALE", "Equation Scale Factor");
  r.add(XTOL, "XTOL", "Composition smoothing tolerance");
  r.add(XTOL2, "XTOL2", "Composition smoothing tolerance squared");
  r.add(STOL, "STOL", "Salt smoothing tolerance");
  r.add(ALOG, "ALOG", "Log of composition smoothing tolerance");
  r.add(DLOG, "DLOG", "Inverse of Composition smoothing tolerance");
  r.add(R1ARRAY, "R1ARRAY");
  r.add(R2ARRAY, "R2ARRAY");
  r.add(P1ARRAY, "P1ARRAY");
  r.add(P2ARRAY, "P2ARRAY");
  r.add(R1, "R1");
  r.add(R2, "R2");
  r.add(P1, "P1");
  r.add(P2, "P2");
  r.add(GENARRAY, "GENARRAY");
  r.add(RXNSET, "RXNSET");
}

// NRXN is a set of reaction numbers. Each reaction gets one REAC, PROD, type and form entry, plus
// one STOIC and name-array entry per component; RXNSET has one set per component.
void ZQ_CHEMISTRY::Dims(zq::Dimensions& d) {
  auto& components = *ComponentList();
  d.over(CTYPE, components);
  d.over(CSALT, components);
  d.over(RXN_STATUS, NRXN);
  d.over(RXN_TYPE, NRXN);
  d.over(RXN_FORM, NRXN);
  d.over(STOIC, NRXN, components);
  d.over(REAC, NRXN);
  d.over(PROD, NRXN);
  d.over(R1ARRAY, NRXN, components);
  d.over(R2ARRAY, NRXN, components);
  d.over(P1ARRAY, NRXN, components);
  d.over(P2ARRAY, NRXN, components);
  d.over(R1, NRXN);
  d.over(R2, NRXN);
  d.over(P1, NRXN);
  d.over(P2, NRXN);
  d.over(GENARRAY, NRXN, components);
  d.over(RXNSET, components);
}

// The result is a function-local static, so the returned reference is shared by every call of this
// method, and Statements edits it in place.
ZQ_SetValue& ZQ_CHEMISTRY::UnionFn108428832(ZQ_IntegerSetIter& r) {
  static ZQ_SetValue result = EmptySet();
  return Names(result, REAC.find(r.v()), r, R1ARRAY);
}

ZQ_SetValue& ZQ_CHEMISTRY::UnionFn108428112(ZQ_IntegerSetIter& r) {
  static ZQ_SetValue result = EmptySet();
  return Names(result, REAC.find(r.v()), r, R2ARRAY);
}

ZQ_SetValue& ZQ_CHEMISTRY::UnionFn108432072(ZQ_IntegerSetIter& r) {
  static ZQ_SetValue result = EmptySet();
  return Names(result, PROD.find(r.v()), r, P1ARRAY);
}

ZQ_SetValue& ZQ_CHEMISTRY::UnionFn108432952(ZQ_IntegerSetIter& r) {
  static ZQ_SetValue result = EmptySet();
  return Names(result, PROD.find(r.v()), r, P2ARRAY);
}

// Gathers GENARRAY(r, c) over every reaction r; since GENARRAY holds r or 0, the union is the
// reactions naming c plus 0.
ZQ_SetValue& ZQ_CHEMISTRY::UnionFn108435152(ZQ_StringSetIter& c) {
  static ZQ_SetValue result = EmptySet();
  return zq::setfn::Union(
      result, NRXN.v(), [&](ZQ_IntegerSetIter& r, zq::Get& get) { return get(GENARRAY.find(r.v(), c.v())); });
}

void ZQ_CHEMISTRY::Statements(zq::Statements& s) {
  const ZQ_SetValue& components = (*ComponentList()).v();
  // NRXN starts as an empty set, so the per-reaction loops below run zero times until reactions
  // are given.
  s.value(1, NRXN, EmptySet());
  s.value(2, NSRXN, EmptySet());
  // METHOD is limited to its valid set and defaults to NoLog.
  s.valid(3, METHOD, ZQ_StrSetValue(R"(Log"NoLog")"));
  s.value(4, METHOD, "NoLog");
  for (ZQ_StringSetIter c(components); c.Next();) s.value(5, CSALT.find(c.v()), 0);
  for (ZQ_IntegerSetIter r(NRXN.v()); r.Next();)
    for (ZQ_StringSetIter c(components); c.Next();) s.value(6, STOIC.find(r.v(), c.v()), 0);
  for (ZQ_IntegerSetIter r(NRXN.v()); r.Next();) s.value(7, REAC.find(r.v()), EmptySet());
  for (ZQ_IntegerSetIter r(NRXN.v()); r.Next();) s.value(8, PROD.find(r.v()), EmptySet());
  s.value(9, ESCALE, 1.0);
  // Statements 11, 13 and 14 read XTOL, so it is set first: XTOL = 1e-30 gives XTOL2 = 1e-60, ALOG
  // ≈ -69.08 and DLOG = 1e30.
  s.value(10, XTOL, 1e-30);
  s.value(11, XTOL2, sqr(XTOL.v()));
  s.value(12, STOL, 0.001);
  s.value(13, ALOG, std::log(XTOL.v()));
  s.value(14, DLOG, 1 / XTOL.v());

  // The reactants and products of coefficient magnitude 1 and 2; a salt reaction leaves out its salt and
  // dissolved components. A member the chemistry's component list lacks has no element and is skipped.
  auto sized = [&](ZQ_IntegerSetIter& r, ZQ_STRINGSET* members, int salt1, int other1, int salt2, int other2,
                   ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER>& one,
                   ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER>& two) {
    ZQ_RXN_TYPETYPE* type = RXN_TYPE.find(r.v());
    // A reaction with no member set or no type writes nothing.
    if (members == nullptr || type == nullptr) return;
    for (ZQ_StringSetIter c(members->v()); c.Next();) {
      ZQ_REALPARAMETER* stoic = STOIC.find(r.v(), c.v());
      if (stoic == nullptr) continue;
      const double size = std::fabs(stoic->v());
      // Only magnitudes of exactly 1 or 2 count: a coefficient of -2 goes to the `two` array,
      // while 0.5 or 3 is skipped.
      if (size != 1 && size != 2) continue;
      ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER>& target = size == 1 ? one : two;
      if (TextIs(type->v(), "Salt")) {
        ZQ_CTYPETYPE* ctype = CTYPE.find(c.v());
        // In a salt reaction, a member whose component type is Salt or Dis, or that has no type,
        // gets no name.
        if (ctype != nullptr && !TextIs(ctype->v(), "Salt") && !TextIs(ctype->v(), "Dis"))
          s.value(size == 1 ? salt1 : salt2, target.find(r.v(), c.v()), c.v());
      } else {
        s.value(size == 1 ? other1 : other2, target.find(r.v(), c.v()), c.v());
      }
    }
  };
  // Each side's arrays are written by sized before its unions read them; swapping the order would
  // gather the arrays' earlier contents.
  for (ZQ_IntegerSetIter r(NRXN.v()); r.Next();) {
    sized(r, REAC.find(r.v()), 15, 16, 17, 18, R1ARRAY, R2ARRAY);
    ZQ_SetValue& r1 = UnionFn108428832(r);
    // The empty name is removed from the union before it is stored in R1; the same holds for R2,
    // P1 and P2.
    r1 -= "";
    s.value(19, R1.find(r.v()), r1);
    ZQ_SetValue& r2 = UnionFn108428112(r);
    r2 -= "";
    s.value(20, R2.find(r.v()), r2);
    sized(r, PROD.find(r.v()), 21, 22, 23, 24, P1ARRAY, P2ARRAY);
    ZQ_SetValue& p1 = UnionFn108432072(r);
    p1 -= "";
    s.value(25, P1.find(r.v()), p1);
    ZQ_SetValue& p2 = UnionFn108432952(r);
    p2 -= "";
    s.value(26, P2.find(r.v()), p2);
  }

  // Every GENARRAY entry defaults to 0, and statement 28 then writes r for each reaction naming c.
  for (ZQ_IntegerSetIter r(NRXN.v()); r.Next();)
    for (ZQ_StringSetIter c(components); c.Next();) s.value(27, GENARRAY.find(r.v(), c.v()), 0);
  for (ZQ_StringSetIter c(components); c.Next();) {
    for (ZQ_IntegerSetIter r(NRXN.v()); r.Next();) {
      ZQ_STRINGSET* reac = REAC.find(r.v());
      ZQ_STRINGSET* prod = PROD.find(r.v());
      // A reaction lacking either its reactant or its product set is skipped, even if the other
      // exists.
      if (reac == nullptr || prod == nullptr) continue;
      // taking joins reactants and products, so a component on either side counts.
      ZQ_StrSetValue taking(reac->v());
      taking += prod->v();
      if (StringInSet(c.v(), taking)) s.value(28, GENARRAY.find(r.v(), c.v()), r.v());
    }
    ZQ_SetValue& reactions = UnionFn108435152(c);
    // Dropping 0 leaves only the reactions: GENARRAY(3, c) = 3 and 0 elsewhere gives {0, 3}, so
    // RXNSET(c) = {3}.
    reactions -= 0;
    s.value(29, RXNSET.find(c.v()), reactions);
  }
}

// CHEMISTRY is exported, and its row is instantiated with the global structure reference name.
ZQ_EXPORT_TYPE(CHEMISTRY)

ZQ_INSTANTIATE_ROW(ZQ_CHEMISTRY, ZQ_GLOBALSTRUCTUREREFNAME)
