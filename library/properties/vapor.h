// The vapour property submodels: molar enthalpy H, molar density RHO and molar weight MW of a vapour at the
// temperature T, pressure P and mole fractions Y its enclosing model sets; the entropy variant adds the
// molar entropy S with its own local coefficient set DSID_ENTR.
#pragma once
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"

class ZQ_PROPS_VAPOR : public zq::Generated<ZQ_PROPS_VAPOR, ZQ_GENERICMODEL>, public zq::props::Limits {
 public:
  explicit ZQ_PROPS_VAPOR(bool complete = true);
  ~ZQ_PROPS_VAPOR() override;
  ZQ_PROPS_VAPOR& operator=(const ZQ_PROPS_VAPOR& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ENTH_MOL_VAP H{true};
  ZQ_DENS_MOL_VAP RHO{true};
  ZQ_MOLWEIGHT MW{true};
  ZQ_NOTYPE DSID{true};
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
};

class ZQ_PROPS_VAP_ENTR : public zq::Generated<ZQ_PROPS_VAP_ENTR, ZQ_PROPS_VAPOR> {
 public:
  explicit ZQ_PROPS_VAP_ENTR(bool complete = true);
  ~ZQ_PROPS_VAP_ENTR() override;
  ZQ_PROPS_VAP_ENTR& operator=(const ZQ_PROPS_VAP_ENTR& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Equations(zq::EqnWalk& w);

  ZQ_ENTR_MOL_VAP S{true};
  ZQ_NOTYPE DSID_ENTR{true};
};
