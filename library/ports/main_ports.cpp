/*
 * Registers the members of the main and mole-fraction ports, sizes the composition over the
 * component list and starts it equimolar.
 */
#include "library/ports/main_ports.h"

#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_MAINPORT, Port, MAINPORT)

void ZQ_MAINPORT::Members(zq::Registrar& r) {
  r.add(F, "F", "Molar flow rate");
  r.add(Z, "Z", "Mole fractions");
  r.add(T, "T", "Temperature");
  r.add(P, "P", "Pressure");
  r.add(H, "H", "Molar enthalpy");
}

void ZQ_MAINPORT::Dims(zq::Dimensions& d) { d.over(Z, *ComponentList()); }

void ZQ_MAINPORT::Statements(zq::Statements& s) {
  const ZQ_SetValue& components = (*ComponentList()).v();
  // Each fraction starts at one over the set size, 0.25 for four components; an empty list runs no
  // iteration, so no statement is made.
  for (ZQ_StringSetIter c(components); c.Next();) s.value(1, Z.find(c.v()), 1.0 / SizeOfSet(components));
}

ZQ_GENERATED_TYPE_BASICS(ZQ_MOLEFRACTIONPORT, Port, MOLEFRACTIONPORT)

void ZQ_MOLEFRACTIONPORT::Members(zq::Registrar& r) { r.add(V, "V", "Molar Volume"); }

ZQ_INSTANTIATE_ROW(ZQ_MAINPORT, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_MOLEFRACTIONPORT, ZQ_ARRAY_S)
