// The liquid-liquid equilibrium submodels: a liquid feed Z at T and P split into liquid 1 (X1, LF1) and
// liquid 2 (X2, LF2) with the distribution ratios K between them, on a mole, mass or standard-volume basis,
// and the enthalpies, densities and molar weights of both liquids. The ratios come from the property
// routines, from a locally fitted coefficient set or from a four-coefficient temperature correlation; a
// stability check supplies the locks of the distribution law.
//
// Two variants share one statement program and one equation program: the plain split, and the split that
// works on eight properties of its enclosing model (HL1, HL2, LF1, LF2, P, T, X1, X2). They differ only in
// their members and their call-site keys.
#pragma once
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"
#include "library/properties/variant_member_rows.h"

namespace zq::props {

// The globals of the liquid-liquid split besides the property mode and the limits; declared and registered
// before those, in the order of their names.
struct LleGlobals : Limits {
  ZQ_Global<ZQ_REALPARAMETER> C_TO_K;
  ZQ_Global<ZQ_FLASHMODE> GLOBALFLASHBASIS;
  ZQ_Global<ZQ_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  ZQ_Global<ZQ_ONOFF> GLOBALLLSTABILITYCHECK;

  void RegisterLleGlobals(Registrar& r);
  // C_TO_K := 273.15, GLOBALFLASHBASIS := "Equation", GLOBALFLASHSMOOTHTOL := 1e-06,
  // GLOBALLLSTABILITYCHECK := "On", then the limits' defaults: statements 1 to 9.
  void LleGlobalDefaults(Statements& s);
};

// One call-site key per procedure site. The fit and the rigorous ratios each have a site in the rigorous
// and one in the local branch.
// clang-format off
#define ZQ_LLE_SITES(X, T) \
  X(T, Equilibrium3) X(T, Equilibrium4) X(T, Rig_lle_par) X(T, Rig_molweight1) X(T, Rig_molweight2) \
  X(T, Rig_enth_mol_liq1) X(T, Rig_dens_mol_liq1) X(T, Rig_enth_mol_liq2) X(T, Rig_dens_mol_liq2) \
  X(T, Rig_kllvalues) X(T, ZQ_Eqn26) X(T, ZQ_Eqn27) X(T, ZQ_Eqn28) X(T, ZQ_Eqn29) X(T, ZQ_Eqn30) \
  X(T, Loc_lle_par) X(T, Loc_enth_mol_liq1) X(T, Loc_dens_mass_liq1) X(T, Loc_molewt_liq1) \
  X(T, Loc_enth_mol_liq2) X(T, Loc_dens_mass_liq2) X(T, Loc_molewt_liq2) X(T, Loc_kllvalues) \
  X(T, Loc_rig_kllvalues)
// clang-format on

struct LleSites {
  ZQ_LLE_SITES(ZQ_SITE_FIELD, _)
};

}  // namespace zq::props

#define ZQ_MEMBER_ROWS "library/properties/lle_members.def"

class ZQ_PROPS_LLE : public zq::Generated<ZQ_PROPS_LLE, ZQ_GENERICMODEL>, public zq::props::LleGlobals {
 public:
  explicit ZQ_PROPS_LLE(bool complete = true);
  ~ZQ_PROPS_LLE() override;
  ZQ_PROPS_LLE& operator=(const ZQ_PROPS_LLE& other);
  static const char* ZQ_ContainerId();
  static const zq::props::LleSites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& sets);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma119561640(ZQ_StringSetIter&);
  double Sigma119563080(ZQ_StringSetIter&);
  double Sigma119564920(ZQ_StringSetIter&);
  double Sigma119566440(ZQ_StringSetIter&);
  double Sigma119937040();
  double Sigma119937072();

  using KllSpecType = ZQ_KLLSPECTYPE_PROPS_LLE;
  using KllBasisType = ZQ_KLLBASISTYPE_PROPS_LLE;
#define ZQ_MEMBER_VARIANT PLAIN
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_LLE_EXT : public zq::Generated<ZQ_PROPS_LLE_EXT, ZQ_GENERICMODEL>,
                         public zq::props::LleGlobals {
 public:
  explicit ZQ_PROPS_LLE_EXT(bool complete = true);
  ~ZQ_PROPS_LLE_EXT() override;
  ZQ_PROPS_LLE_EXT& operator=(const ZQ_PROPS_LLE_EXT& other);
  static const char* ZQ_ContainerId();
  static const zq::props::LleSites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& sets);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma119569840(ZQ_StringSetIter&);
  double Sigma119571720(ZQ_StringSetIter&);
  double Sigma119572040(ZQ_StringSetIter&);
  double Sigma119573840(ZQ_StringSetIter&);
  double Sigma119958256();
  double Sigma119958480();

  using KllSpecType = ZQ_KLLSPECTYPE_PROPS_LLE_EXT;
  using KllBasisType = ZQ_KLLBASISTYPE_PROPS_LLE_EXT;
#define ZQ_MEMBER_VARIANT EXT
#include "library/properties/variant_member_declarations.inc"
};

#undef ZQ_MEMBER_ROWS
