// The liquid property submodels: molar enthalpy H, molar density RHO, mean molecular weight MW and mass
// density RHOM of one liquid at the temperature T, pressure P and mole fractions X of its enclosing model,
// with RHOM / MW = RHO. The external-state variant links T, P and X to the enclosing model's properties of
// those names; the entropy variant adds the molar entropy S with its own local coefficient set DSID_ENTR.
// The three share one program; what differs is data (links or own members, the entropy sites, names and
// call-site keys).
#pragma once
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/variant_member_rows.h"

#define ZQ_MEMBER_ROWS "library/properties/liquid_members.def"

class ZQ_PROPS_LIQUID : public zq::Generated<ZQ_PROPS_LIQUID, ZQ_GENERICMODEL>, public zq::props::Limits {
 public:
  explicit ZQ_PROPS_LIQUID(bool complete = true);
  ~ZQ_PROPS_LIQUID() override;
  ZQ_PROPS_LIQUID& operator=(const ZQ_PROPS_LIQUID& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

#define ZQ_MEMBER_VARIANT PLAIN
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_LIQUID_EXT : public zq::Generated<ZQ_PROPS_LIQUID_EXT, ZQ_GENERICMODEL>,
                            public zq::props::Limits {
 public:
  explicit ZQ_PROPS_LIQUID_EXT(bool complete = true);
  ~ZQ_PROPS_LIQUID_EXT() override;
  ZQ_PROPS_LIQUID_EXT& operator=(const ZQ_PROPS_LIQUID_EXT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

#define ZQ_MEMBER_VARIANT EXT
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_LIQ_ENTR : public zq::Generated<ZQ_PROPS_LIQ_ENTR, ZQ_GENERICMODEL>, public zq::props::Limits {
 public:
  explicit ZQ_PROPS_LIQ_ENTR(bool complete = true);
  ~ZQ_PROPS_LIQ_ENTR() override;
  ZQ_PROPS_LIQ_ENTR& operator=(const ZQ_PROPS_LIQ_ENTR& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

#define ZQ_MEMBER_VARIANT ENTR
#include "library/properties/variant_member_declarations.inc"
};

#undef ZQ_MEMBER_ROWS
