// The liquid-free-water split submodels: a liquid feed Z at T and P split into a hydrocarbon liquid (X1,
// LF1) and a free-water liquid (X2, LF2) that holds the water component alone, with the enthalpies,
// densities and molar weights of both liquids. The water's split is one distribution coefficient KLW times
// the efficiency EFF; the free water takes the flowsheet's water molar weight MWW.
//
// Two variants share one statement program and one equation program: the plain split, which the streams
// hold in their submodel arrays, and the split that works on eight properties of its enclosing model (HL1,
// HL2, LF1, LF2, P, T, X1, X2). They differ only in their members and their call-site keys.
#pragma once
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"
#include "library/properties/variant_member_rows.h"

namespace zq::props {

// The globals of the free-water split, declared and registered in the order of their names.
struct LweGlobals : Limits {
  ZQ_Global<ZQ_FLASHMODE> GLOBALFLASHBASIS;
  ZQ_Global<ZQ_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  ZQ_Global<ZQ_REALPARAMETER> MWW;
  ZQ_Global<ZQ_STRINGPARAMETER> WATERID;

  void RegisterLweGlobals(Registrar& r);
  // GLOBALFLASHBASIS := "Equation", GLOBALFLASHSMOOTHTOL := 1e-06, GLOBALPROPMODE := "Rigorous",
  // MWW := 18.01528, the bounds' limits, WATERID := "Water": statements 1 to 9.
  void LweGlobalDefaults(Statements& s);
};

// One call-site key per procedure site.
// clang-format off
#define ZQ_LWE_SITES(X, T) \
  X(T, Equilibrium3) X(T, Equilibrium4) X(T, Rig_enth_mol_liq2) X(T, Rig_dens_mol_liq2) X(T, Rig_molweight1) \
  X(T, Rig_enth_mol_liq1) X(T, Rig_dens_mol_liq1) X(T, Rig_klwvalues) X(T, ZQ_Eqn21) X(T, ZQ_Eqn22) \
  X(T, ZQ_Eqn23) X(T, Loc_lwe_par) X(T, Loc_enth_mol_liq1) X(T, Loc_dens_mass_liq1) X(T, Loc_molewt_liq1) \
  X(T, Loc_enth_mol_liq2) X(T, Loc_dens_mass_liq2) X(T, Loc_klwvalues)
// clang-format on

struct LweSites {
  ZQ_LWE_SITES(ZQ_SITE_FIELD, _)
};

}  // namespace zq::props

#define ZQ_MEMBER_ROWS "library/properties/lwe_members.def"

class ZQ_PROPS_LWE : public zq::Generated<ZQ_PROPS_LWE, ZQ_GENERICMODEL>, public zq::props::LweGlobals {
 public:
  explicit ZQ_PROPS_LWE(bool complete = true);
  ~ZQ_PROPS_LWE() override;
  ZQ_PROPS_LWE& operator=(const ZQ_PROPS_LWE& other);
  static const char* ZQ_ContainerId();
  static const zq::props::LweSites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma119660784();
  double Sigma119662320();

#define ZQ_MEMBER_VARIANT PLAIN
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_LWE_EXT : public zq::Generated<ZQ_PROPS_LWE_EXT, ZQ_GENERICMODEL>,
                         public zq::props::LweGlobals {
 public:
  explicit ZQ_PROPS_LWE_EXT(bool complete = true);
  ~ZQ_PROPS_LWE_EXT() override;
  ZQ_PROPS_LWE_EXT& operator=(const ZQ_PROPS_LWE_EXT& other);
  static const char* ZQ_ContainerId();
  static const zq::props::LweSites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma119987088();
  double Sigma119986576();

#define ZQ_MEMBER_VARIANT EXT
#include "library/properties/variant_member_declarations.inc"
};

#undef ZQ_MEMBER_ROWS
