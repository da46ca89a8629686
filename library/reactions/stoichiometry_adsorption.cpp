/*
 * Registers the two per-component structures of a reaction configuration and gives their
 * statements. CSTOICHPARAM indexes COEF by ACTIVERXN, and ADSPARAM indexes EXPONENT by
 * ACTIVECOMPS. Each statement runs once per element of those sets.
 */
#include "library/reactions/stoichiometry_adsorption.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_CSTOICHPARAM, Structure, CSTOICHPARAM)

void ZQ_CSTOICHPARAM::Members(zq::Registrar& r) {
  r.add(ACTIVERXN, "ACTIVERXN", "Reactions in which component participates");
  r.add(COEF, "COEF", "Stoichiometric coeff of component in reaction");
}

// COEF has one element for each reaction named in ACTIVERXN; an empty set leaves it with no
// coefficients.
void ZQ_CSTOICHPARAM::Dims(zq::Dimensions& d) { d.over(COEF, ACTIVERXN); }

// The coefficients themselves are the host's to give.
void ZQ_CSTOICHPARAM::Statements(zq::Statements& s) {
  for (ZQ_StringSetIter r(ACTIVERXN.v()); r.Next();) s.spec(1, COEF.find(r.v()), SpecFixed);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_ADSPARAM, Structure, ADSPARAM)

void ZQ_ADSPARAM::Members(zq::Registrar& r) {
  r.add(ACTIVECOMPS, "ACTIVECOMPS", "Active adsorption component");
  r.add(EXPONENT, "EXPONENT", "Exponent for active adsorption components");
}

void ZQ_ADSPARAM::Dims(zq::Dimensions& d) { d.over(EXPONENT, ACTIVECOMPS); }

void ZQ_ADSPARAM::Statements(zq::Statements& s) {
  // The four loops run over the same set as statements 1 to 4. Every exponent therefore starts at
  // 0, is fixed, and is bounded to the range -5 to 5.
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.value(1, EXPONENT.find(c.v()), 0);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.spec(2, EXPONENT.find(c.v()), SpecFixed);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.lower(3, EXPONENT.find(c.v()), -5);
  for (ZQ_StringSetIter c(ACTIVECOMPS.v()); c.Next();) s.upper(4, EXPONENT.find(c.v()), 5);
}

ZQ_EXPORT_TYPE(CSTOICHPARAM)
ZQ_EXPORT_TYPE(ADSPARAM)

ZQ_INSTANTIATE_ROW(ZQ_CSTOICHPARAM, ZQ_ARRAY_SS, ZQ_GLOBALSTRUCTUREREFNAME)
ZQ_INSTANTIATE_ROW(ZQ_ADSPARAM, ZQ_ARRAY_I, ZQ_GLOBALSTRUCTUREREFNAME)
