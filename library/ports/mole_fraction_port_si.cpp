#include "library/ports/mole_fraction_port_si.h"

#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_MOLEFRACTIONPORT_SI, Port, MOLEFRACTIONPORT_SI)

void ZQ_MOLEFRACTIONPORT_SI::Members(zq::Registrar& r) {
  r.add(EXPORTAS, "EXPORTAS");
  r.add(F, "F", "Molar flow rate");
  r.add(T, "T", "Temperature");
  r.add(P, "P", "Pressure");
  r.add(H, "H", "Molar enthalpy");
  r.add(V, "V", "Molar volume");
  r.add(Z, "Z", "Mole fractions");
}

void ZQ_MOLEFRACTIONPORT_SI::Dims(zq::Dimensions& d) { d.over(Z, *ComponentList()); }

// The elements of Z keep their default 1: the holder converts them, there is no equimolar start here.
void ZQ_MOLEFRACTIONPORT_SI::Statements(zq::Statements& s) { s.value(1, EXPORTAS, "MoleFractionPort"); }

ZQ_INSTANTIATE_ROW(ZQ_MOLEFRACTIONPORT_SI, ZQ_ARRAY_S)
