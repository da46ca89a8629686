/*
 * Implements the Limits registrations and defaults, and the statement helpers that copy the linked
 * globals' values into a submodel's own members. Each helper numbers its statements from the
 * position the caller passes.
 */
#include "library/properties/property_frame.h"

namespace zq::props {

void Limits::RegisterMode(Registrar& r) { r.add(GLOBALPROPMODE, "GLOBALPROPMODE", "Global property mode"); }

void Limits::RegisterBounds(Registrar& r) {
  r.add(P_MAX, "P_MAX", "Pressure upper limit (bar)");
  r.add(P_MIN, "P_MIN", "Pressure lower limit (bar)");
  r.add(T_MAX, "T_MAX", "Temperature upper limit (C)");
  r.add(T_MIN, "T_MIN", "Temperature lower limit (C)");
}

void Limits::ModeDefault(Statements& s, int n) { s.value(n, GLOBALPROPMODE.get(), "Rigorous"); }

void Limits::BoundDefaults(Statements& s, int first) {
  s.value(first, P_MAX.get(), 500.0);
  s.value(first + 1, P_MIN.get(), 1e-05);
  s.value(first + 2, T_MAX.get(), 9726.85);
  s.value(first + 3, T_MIN.get(), -253.15);
}

void Limits::ModeFromGlobal(Statements& s, int n, ZQ_STRINGPARAMETER& mode) {
  // An unresolved GLOBALPROPMODE link issues nothing, leaving PROPMODE without statement n.
  if (ZQ_PROPERTYMODE* global = GLOBALPROPMODE.get()) s.value(n, mode, global->v());
}

void Limits::StateBounds(Statements& s, int first, ZQ_REALVARIABLE* T, ZQ_REALVARIABLE* P) {
  ZQ_REALPARAMETER* tMin = T_MIN.get();
  ZQ_REALPARAMETER* tMax = T_MAX.get();
  ZQ_REALPARAMETER* pMin = P_MIN.get();
  ZQ_REALPARAMETER* pMax = P_MAX.get();
  // Each of the four statements is guarded on its own and keeps its fixed number: with first = 7
  // and T_MAX missing, number 8 is skipped while P still gets 9 and 10.
  if (T != nullptr && tMin != nullptr) s.lower(first, *T, tMin->v());
  if (T != nullptr && tMax != nullptr) s.upper(first + 1, *T, tMax->v());
  if (P != nullptr && pMin != nullptr) s.lower(first + 2, *P, pMin->v());
  if (P != nullptr && pMax != nullptr) s.upper(first + 3, *P, pMax->v());
}

void PolymerDefaults(Statements& s, int n, ZQ_STRINGPARAMETER& polymerProp, ZQ_STRINGSET& segments,
                     ZQ_ModelType& model) {
  s.value(n, polymerProp, "No");
  s.value(n + 1, segments, (*model.ComponentList()).OptionArray()("SEGMENTS").v());
}

void RigorousForPolymer(Statements& s, int n, ZQ_STRINGPARAMETER& mode, ZQ_STRINGPARAMETER& polymerProp) {
  // Any other text, including "No", issues no statement, so PROPMODE is left to its other
  // statements.
  if (TextIs(polymerProp.v(), "Yes")) s.value(n, mode, "Rigorous");
}

ZQ_StrSetValue KeyComponentSet(const WJValue& keyComponents) {
  ZQ_StrSetValue set("0\"");
  set += keyComponents;
  return set;
}

void KeyComponentIndexSet(InternalSets& sets, int n, ZQ_STRINGSET& indexSet, ZQ_STRINGSET& keyComponents) {
  sets.set(n, indexSet, KeyComponentSet(keyComponents.v()));
}

void KeyComponentDefaults(Statements& s, int n, ZQ_STRINGSET& keyComponents, KeyComponentArray& keyArray) {
  s.value(n, keyComponents, EmptySet());
  // The loop runs over KEYCOMPS as it is read here, and every key component's statement shares
  // number n + 1.
  for (ZQ_StringSetIter k(keyComponents.v()); k.Next();) s.value(n + 1, keyArray.find(k.v()), k.v());
}

}  // namespace zq::props
