// The solid property submodel: molar enthalpy H, molar density RHO and molar weight MW of a solid at the
// temperature T, pressure P and mole fractions X its enclosing model sets, each from a rigorous procedure.
// PROPMODE is declared and assigned like every submodel's but selects nothing here.
#pragma once
#include "library/properties/property_frame.h"

class ZQ_PROPS_SOLID : public zq::Generated<ZQ_PROPS_SOLID, ZQ_GENERICMODEL>, public zq::props::Limits {
 public:
  explicit ZQ_PROPS_SOLID(bool complete = true);
  ~ZQ_PROPS_SOLID() override;
  ZQ_PROPS_SOLID& operator=(const ZQ_PROPS_SOLID& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ENTH_MOL_SOL H{true};
  ZQ_DENS_MOL_SOL RHO{true};
  ZQ_MOLWEIGHT MW{true};
};
