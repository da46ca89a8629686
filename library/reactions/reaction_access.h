// Lookups of the reaction models into what they reach by name or by link: the configuration their IRXNCFG
// names, a reaction's parameters, a stoichiometric coefficient, the configuration-level model and the
// elements of linked arrays. Each answers null when anything on its way is missing, so that a statement
// that needs it is skipped and an equation site that needs it fails its walk.
#pragma once
#include "library/frame/links.h"
#include "library/model/eqn_walk.h"
#include "library/reactions/reaction_configuration.h"

namespace zq::reactions {

// Element `index...` of an array that may itself be missing.
template <class Array, class... Index>
auto* Find(Array* array, Index... index) {
  return array != nullptr ? array->find(index...) : nullptr;
}

// The value of a property that may be missing, read as a walk reads it; `fallback` when it is missing.
template <class P, class V>
auto Read(const EqnWalk& w, P* property, V fallback) -> decltype(w.read(*property)) {
  return property != nullptr ? w.read(*property) : fallback;
}

// The parameters of reaction `name` in a configuration that may be missing.
inline ZQ_KVXRXNPARAMUNION* Reaction(ZQ_KVXRXNCFG* configuration, const char* name) {
  return configuration != nullptr && name != nullptr ? configuration->RXNPARAM.find(name) : nullptr;
}

// ν(c, r) of reaction r in phase `phase`.
inline ZQ_REALVARIABLE* Coefficient(ZQ_KVXRXNCFG* configuration, const char* phase, const char* component,
                                    const char* name) {
  if (configuration == nullptr || phase == nullptr) return nullptr;
  ZQ_CSTOICHPARAM* stoichiometry = configuration->CSTOICH.find(phase, component);
  return stoichiometry != nullptr ? stoichiometry->COEF.find(name) : nullptr;
}
// ν(c, r): the coefficient of component c in reaction r, in the reaction's own phase.
inline ZQ_REALVARIABLE* Coefficient(ZQ_KVXRXNCFG* configuration, ZQ_KVXRXNPARAMUNION* reaction,
                                    const char* component, const char* name) {
  return Coefficient(configuration, reaction != nullptr ? reaction->PHASE.v() : nullptr, component, name);
}
// The same with the texts read as a walk reads them.
inline ZQ_REALVARIABLE* Coefficient(const EqnWalk& w, ZQ_KVXRXNCFG* configuration,
                                    ZQ_KVXRXNPARAMUNION* reaction, const char* component, const char* name) {
  return Coefficient(configuration, reaction != nullptr ? w.read(reaction->PHASE) : nullptr, component, name);
}

}  // namespace zq::reactions
