// The flowsheet names its water component through the global text WATERID. A free-water liquid holds
// that component alone, and every other component is kept out of it: submodels with a free-water phase
// loop over the water set for the water's own equations and over the non-water set for the others.
//
//   const char* water = zq::props::WaterId(w, WATERID);        // null while the global is unresolved
//   w.forEachText(zq::props::NonWaterSet(comps, water), ...);  // every component but the water
//   w.forEachText(zq::props::WaterSet(comps, water), ...);     // the water component, or nothing
#pragma once
#include "host/framework/parameter.h"
#include "host/framework/value.h"
#include "library/frame/links.h"
#include "library/model/eqn_walk.h"

namespace zq::props {

// {WATERID} ∩ components: the one member WATERID names, spelled as WATERID spells it; empty when WATERID
// is null or names no component, so that no equation refers to an element the arrays do not have.
ZQ_StrSetValue WaterSet(const WJValue& components, const char* waterId);

// components − {WATERID}, in the components' order; every component when WATERID is null or names none.
ZQ_StrSetValue NonWaterSet(const WJValue& components, const char* waterId);

// The text of the linked WATERID as a walk reads it (v() declaring, fv() building); null when the link is
// unresolved.
inline const char* WaterId(const EqnWalk& w, ZQ_Global<ZQ_STRINGPARAMETER>& waterId) {
  ZQ_STRINGPARAMETER* global = waterId.get();
  return global != nullptr ? w.read(*global) : nullptr;
}

}  // namespace zq::props
