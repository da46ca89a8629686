// What every property submodel shares: the links to the flowsheet's limits and property mode with their
// defaults, the statements on the state (property method, bounds of T and P, even compositions, the
// polymer options), the choice of the property method, and the three kinds of procedure site.
//
// A submodel derives from zq::Generated<Self, ZQ_GENERICMODEL> and from zq::props::Limits, registers
// Limits first (after any global of its own that sorts before them), and writes its statements and
// equations through the helpers below with its own statement numbers and call-site keys.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/helpers.h"
#include "library/frame/links.h"
#include "library/model/call_sites.h"
#include "library/model/generated.h"
#include "library/model/procedure_call.h"
#include "library/model/set_functions.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

namespace zq::props {

// The five globals every submodel links, in the order they are declared and registered.
struct Limits {
  ZQ_Global<ZQ_PROPERTYMODE> GLOBALPROPMODE;
  ZQ_Global<ZQ_REALPARAMETER> P_MAX;
  ZQ_Global<ZQ_REALPARAMETER> P_MIN;
  ZQ_Global<ZQ_REALPARAMETER> T_MAX;
  ZQ_Global<ZQ_REALPARAMETER> T_MIN;

  void RegisterLimits(Registrar& r) {
    RegisterMode(r);
    RegisterBounds(r);
  }
  // GLOBALPROPMODE := "Rigorous", P_MAX := 500.0, P_MIN := 1e-05, T_MAX := 9726.85, T_MIN := -253.15,
  // numbered first to first + 4, on the linked globals.
  void LimitDefaults(Statements& s, int first) {
    ModeDefault(s, first);
    BoundDefaults(s, first + 1);
  }
  // The same in two halves, for a submodel that links a global of its own between them: GLOBALPROPMODE,
  // then P_MAX, P_MIN, T_MAX, T_MIN (the bound defaults numbered first to first + 3).
  void RegisterMode(Registrar& r);
  void RegisterBounds(Registrar& r);
  void ModeDefault(Statements& s, int n);
  void BoundDefaults(Statements& s, int first);
  // PROPMODE := the text of GLOBALPROPMODE.
  void ModeFromGlobal(Statements& s, int n, ZQ_STRINGPARAMETER& mode);
  // T.LOWER := T_MIN, T.UPPER := T_MAX, P.LOWER := P_MIN, P.UPPER := P_MAX, numbered first to first + 3.
  // T and P may be links: a missing one is skipped.
  void StateBounds(Statements& s, int first, ZQ_REALVARIABLE* T, ZQ_REALVARIABLE* P);
};

// The component set of the model's component list.
inline const ZQ_SetValue& Components(ZQ_ModelType& model) { return (*model.ComponentList()).v(); }

// Every element of `array` (a link may be missing: null) over the component set := 1.0 / n, n the size
// of the set taken anew for each element; an empty set assigns nothing and divides by nothing.
template <class Array>
void EvenComposition(Statements& s, int n, Array* array, ZQ_ModelType& model) {
  if (array == nullptr) return;
  const ZQ_SetValue& components = Components(model);
  for (ZQ_StringSetIter c(components); c.Next();) s.value(n, array->find(c.v()), 1.0 / SizeOfSet(components));
}

// POLYMERPROP := "No" (statement n), SEGMENTS := the component list's option "SEGMENTS" (statement n + 1).
void PolymerDefaults(Statements& s, int n, ZQ_STRINGPARAMETER& polymerProp, ZQ_STRINGSET& segments,
                     ZQ_ModelType& model);
// PROPMODE := "Rigorous" when POLYMERPROP, as the host now holds it, reads "Yes" in any case.
void RigorousForPolymer(Statements& s, int n, ZQ_STRINGPARAMETER& mode, ZQ_STRINGPARAMETER& polymerProp);

// The key components of the submodels that tell two liquids apart: the set of the text "0" united with the
// current members of KEYCOMPS, built anew at each use. It sizes KEYCOMPSA (through an internal index set)
// and is the set over which KEYCOMPSA is handed to procedures.
using KeyComponentArray = ZQ_ARRAY_S<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER>;
ZQ_StrSetValue KeyComponentSet(const WJValue& keyComponents);
// The internal index set := the key-component set, statement n, in both passes.
void KeyComponentIndexSet(InternalSets& sets, int n, ZQ_STRINGSET& indexSet, ZQ_STRINGSET& keyComponents);
// KEYCOMPS := the empty set (statement n), then KEYCOMPSA(k) := the text k for each member k that KEYCOMPS
// then holds (statement n + 1).
void KeyComponentDefaults(Statements& s, int n, ZQ_STRINGSET& keyComponents, KeyComponentArray& keyArray);

// Whether a mode option reads "Rigorous", through the walker.
inline bool IsRigorous(const EqnWalk& w, ZQ_STRINGPARAMETER& mode) {
  return TextIs(w.read(mode), "Rigorous");
}
// The component set as a walk iterates it, read through the walker.
inline const ZQ_SetValue& Components(const EqnWalk& w, ZQ_ModelType& model) {
  return w.read(*model.ComponentList());
}

// The three kinds of procedure site: a rigorous property procedure (the model's component list, mode 0,
// equations flagged 0); a local coefficient fit (the component list, its own mode, equations flagged 1);
// a local property procedure (no component list, mode 0, flagged 0).
inline ProcedureSite Rigorous(ZQ_ModelType& model, int key) { return {key, 0, &model.ComponentList(), 0}; }
inline ProcedureSite Fit(ZQ_ModelType& model, int key, int mode) {
  return {key, mode, &model.ComponentList(), 1};
}
inline ProcedureSite Local(int key) { return {key, 0, nullptr, 0}; }
// The flash sites: a flash procedure (the component list, mode 100) and a phase factor (no list, mode 20).
inline ProcedureSite FlashSite(ZQ_ModelType& model, int key) { return {key, 100, &model.ComponentList(), 0}; }
inline ProcedureSite PhaseFactor(int key) { return {key, 20, nullptr, 0}; }

// A member that is either the submodel's own property or a link to the enclosing model's: null when the
// link is unresolved.
template <class T>
T* Linked(T& own) {
  return &own;
}
template <class T>
T* Linked(ZQ_External<T>& link) {
  return link.get();
}

// An element of an array that may be a missing link; null when either is missing.
template <class Array>
auto* At(Array* array, const char* member) {
  return array != nullptr ? array->find(member) : nullptr;
}

// Whether the efficiency type, the submodel's own or its enclosing model's, reads "Vaporization"; a
// missing link fails the walk where the test is made.
inline bool IsVaporization(EqnWalk& w, ZQ_STRINGPARAMETER* effType) {
  if (effType == nullptr) {
    w.fail();
    return true;
  }
  return TextIs(w.read(*effType), "Vaporization");
}

// The sum of a composition's current values over the component set, in its order; a missing link or
// element leaves its term out.
template <class Array>
double CompositionSum(ZQ_ModelType& model, Array* x) {
  return setfn::Sigma(Components(model), [&](ZQ_StringSetIter& c, Get& get) { return get(At(x, c.v())); });
}

// The equation that a phase is absent or its factor is zero, min(factor, fraction) = 0, smoothed so that
// its derivative is continuous: factor - ((factor - fraction) + |factor - fraction|) / 2 with the absolute
// value as Sqrt(Square(·) + tol).
template <class F, class X, class Tol>
auto SmoothMin(F&& factor, X&& fraction, Tol&& tol) {
  return factor - 0.5 * ((factor - fraction) + Sqrt(Square(factor - fraction) + tol));
}

// A liquid's molar density is its mass density over its molar weight, rhoMass / mw = rho, written with
// both sides scaled by 0.05.
template <class Mass, class Mw, class Molar>
auto MolarDensityOfMass(Mass&& rhoMass, Mw&& mw, Molar&& rho) {
  return (0.05 * rhoMass) / mw - 0.05 * rho;
}

// The same tie unscaled, as the streams state it: rhoMass = rho · mw.
template <class Mass, class Molar, class Mw>
auto MassDensityOfMolar(Mass&& rhoMass, Molar&& rho, Mw&& mw) {
  return rhoMass - rho * mw;
}

}  // namespace zq::props
