// The two-phase flash submodels: a feed Z at T and P split into a vapour Y and a liquid X with the phase
// fractions VF and LF, the phase enthalpies, densities, molar weights and K values. The flash is written
// out as balances, phase factors and an equilibrium with component efficiencies ("Equation",
// "SmoothEquation"), or handed to a flash procedure on one of four pairs of specified quantities.
//
// Three variants share one statement program and one equation program: the plain flash, the flash that
// works on eleven properties of its enclosing model (EFFTYPE, HL, HV, LF, MWV, P, RHOV, T, VF, X, Y) and
// the flash that also yields the phase and mixture entropies. What differs between them is data: the
// statement numbers, a few equation names, the block that holds the flash, the call-site keys, and
// whether the entropy sites are walked.
#pragma once
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"
#include "library/properties/variant_member_rows.h"

namespace zq::props {

// The flash options' globals, besides the property mode and limits every submodel links; declared and
// registered before those, in the order of their names.
struct FlashGlobals : Limits {
  ZQ_Global<ZQ_FLASHMODE> GLOBALFLASHBASIS;
  ZQ_Global<ZQ_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  ZQ_Global<ZQ_ONOFF> GLOBALPROPDAMPING;

  // A flash with two liquids also links the liquid-liquid stability check, which sorts between the
  // smoothing tolerance and the damping flag (and takes statement 3, the later ones one more).
  void RegisterFlashGlobals(Registrar& r, ZQ_Global<ZQ_ONOFF>* stabilityCheck = nullptr);
  // GLOBALFLASHBASIS := "Equation", GLOBALFLASHSMOOTHTOL := 1e-06, [GLOBALLLSTABILITYCHECK := "On",]
  // GLOBALPROPDAMPING := "Off", then the limits' defaults: statements 1 to 8 (9 with the check).
  void FlashGlobalDefaults(Statements& s, ZQ_Global<ZQ_ONOFF>* stabilityCheck = nullptr);
  // The flash options' globals alone: registered, and given their defaults as statements 1 to 3 (4 with
  // the check); returns the number of the next statement.
  void RegisterFlashOptions(Registrar& r, ZQ_Global<ZQ_ONOFF>* stabilityCheck = nullptr);
  int FlashOptionDefaults(Statements& s, ZQ_Global<ZQ_ONOFF>* stabilityCheck = nullptr);
};

// What differs between the variants as data, one row per statement or name, with the plain, the external
// and the entropy variant's value: the statement numbers (0 for a statement the variant does not have; a
// statement over an array keeps its one number for every element), and the names of the unnamed polymer
// sites, which take their position among all the equations of the type.
// clang-format off
#define ZQ_FLASH2_NUMBERS(X) \
  X(propmode,     9,  9,  9) \
  X(efftype,     10,  0, 10) \
  X(flashbasis,  11, 10, 11) \
  X(propdamping, 12, 11, 12) \
  X(smoothtol,   13, 12, 13) \
  X(validphases, 30, 13, 14) \
  X(bounds,      14, 14, 15) /* T.LOWER, T.UPPER, P.LOWER, P.UPPER from here on */ \
  X(x,           18,  0, 19) \
  X(y,           19,  0, 20) \
  X(z,           20,  0, 21) \
  X(vfrLower,    21, 18, 22) \
  X(vfrUpper,    22, 19, 23) \
  X(effSpec,     23, 20, 24) \
  X(eff,         24, 21, 25) \
  X(yin,         25,  0,  0) \
  X(yinSpec,      0,  0, 26) \
  X(residSpec,   26, 22, 27) \
  X(resid,       27, 23, 28) \
  X(polymer,     28, 24, 29) /* POLYMERPROP := "No", then SEGMENTS */ \
  X(rigorous,    31, 26, 31)
#define ZQ_FLASH2_NAMES(X) \
  X(enthLiqPol, "ZQ_Eqn20",     "ZQ_Eqn20",     "ZQ_Eqn23") \
  X(densLiqPol, "ZQ_Eqn21",     "ZQ_Eqn21",     "ZQ_Eqn24") \
  X(kvaluesPol, "ZQ_Eqn22",     "ZQ_Eqn22",     "ZQ_Eqn26") \
  X(entrLiqPol, nullptr,        nullptr,        "ZQ_Eqn25") \
  X(locMwLiq,   "Loc_MW_liq1",  "Loc_MW_liq1",  "Loc_MW_liq") \
  X(locKvalues, "Loc_kvalues1", "Loc_kvalues1", "Loc_kvalues")
// clang-format on
#define ZQ_FLASH2_NUMBER_FIELD(Field, Plain, External, Entropy) int Field;
#define ZQ_FLASH2_NAME_FIELD(Field, Plain, External, Entropy) const char* Field;
// A variant's column of a table, as designated initialisers.
#define ZQ_FLASH2_PLAIN(Field, Plain, External, Entropy) .Field = Plain,
#define ZQ_FLASH2_EXT(Field, Plain, External, Entropy) .Field = External,
#define ZQ_FLASH2_ENTR(Field, Plain, External, Entropy) .Field = Entropy,

struct Flash2Numbers {
  ZQ_FLASH2_NUMBERS(ZQ_FLASH2_NUMBER_FIELD)
};

struct Flash2Names {
  ZQ_FLASH2_NAMES(ZQ_FLASH2_NAME_FIELD)
};

// One call-site key per procedure site; the entropy sites are walked by the entropy variant only.
// clang-format off
#define ZQ_FLASH2_SITES(X, T) \
  X(T, Equilibrium3) X(T, Equilibrium4) X(T, Rig_enth_mol_vap) X(T, Rig_dens_mol_vap) \
  X(T, Rig_MW_liq) X(T, Rig_MW_vap) X(T, Rig_enth_mol_liq) X(T, Rig_dens_mol_liq) \
  X(T, Rig_Equilibrium1a) X(T, Rig_Equilibrium1b) X(T, Rig_enth_mol_liq_pol) X(T, Rig_dens_mol_liq_pol) \
  X(T, Rig_kvalues_pol) X(T, Rig_Equilibrium1a_pol) X(T, Loc_flash2_par) X(T, Loc_flash2_par_damped) \
  X(T, Loc_Equilibrium1a) X(T, Loc_Equilibrium1b) X(T, Loc_enth_mol_vap) X(T, Loc_dens_mol_vap) \
  X(T, Loc_enth_mol_liq) X(T, Loc_dens_mass_liq) X(T, Loc_MW_liq) X(T, Loc_MW_vap) \
  X(T, Loc_kvalues) X(T, Proc_Equilibrium3) X(T, Proc_Equilibrium4) X(T, Proc_flashPH) \
  X(T, Proc_flashPHPol) X(T, Proc_flashPV) X(T, Proc_flashPVOL) X(T, Proc_flashTV) \
  X(T, Proc_flashTVOL) X(T, Proc_flash) X(T, Proc_flashPol) X(T, Proc_dens_mol_liq) \
  X(T, Proc_kvalues) X(T, Proc_dens_mol_liqPol) X(T, Proc_kvaluesPol) X(T, Proc_dens_mol_vap) \
  X(T, Proc_MW_liq) X(T, Proc_MW_vap)
#define ZQ_FLASH2_ENTROPY_SITES(X, T) \
  X(T, Rig_entr_mol_vap) X(T, Rig_entr_mol_liq) X(T, Rig_entr_mol_liq_pol) X(T, Loc_entr_liq_par) \
  X(T, Loc_entr_vap_par) X(T, Loc_entr_mol_vap) X(T, Loc_entr_mol_liq) X(T, Proc_entr_mol_liq) \
  X(T, Proc_entr_mol_pol) X(T, Proc_entr_mol_vap)
// clang-format on

struct Flash2Sites {
  ZQ_FLASH2_SITES(ZQ_SITE_FIELD, _)
  ZQ_FLASH2_ENTROPY_SITES(ZQ_SITE_FIELD, _)
};

// Everything a variant's equations and statements take from the variant.
struct Flash2Variant {
  Flash2Numbers numbers;
  Flash2Names names;
  int flashBlock;  // the block that holds the flash basis decision
};

}  // namespace zq::props

#define ZQ_MEMBER_ROWS "library/properties/flash2_members.def"

class ZQ_PROPS_FLASH2 : public zq::Generated<ZQ_PROPS_FLASH2, ZQ_GENERICMODEL>,
                        public zq::props::FlashGlobals {
 public:
  explicit ZQ_PROPS_FLASH2(bool complete = true);
  ~ZQ_PROPS_FLASH2() override;
  ZQ_PROPS_FLASH2& operator=(const ZQ_PROPS_FLASH2& other);
  static const char* ZQ_ContainerId();
  static const zq::props::Flash2Variant kVariant;
  static const zq::props::Flash2Sites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma118335992();
  double Sigma118336056();

#define ZQ_MEMBER_VARIANT PLAIN
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_FLASH2_EXT : public zq::Generated<ZQ_PROPS_FLASH2_EXT, ZQ_GENERICMODEL>,
                            public zq::props::FlashGlobals {
 public:
  explicit ZQ_PROPS_FLASH2_EXT(bool complete = true);
  ~ZQ_PROPS_FLASH2_EXT() override;
  ZQ_PROPS_FLASH2_EXT& operator=(const ZQ_PROPS_FLASH2_EXT& other);
  static const char* ZQ_ContainerId();
  static const zq::props::Flash2Variant kVariant;
  static const zq::props::Flash2Sites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma116842792();
  double Sigma118363288();

#define ZQ_MEMBER_VARIANT EXT
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_FLASH2_ENTR : public zq::Generated<ZQ_PROPS_FLASH2_ENTR, ZQ_GENERICMODEL>,
                             public zq::props::FlashGlobals {
 public:
  explicit ZQ_PROPS_FLASH2_ENTR(bool complete = true);
  ~ZQ_PROPS_FLASH2_ENTR() override;
  ZQ_PROPS_FLASH2_ENTR& operator=(const ZQ_PROPS_FLASH2_ENTR& other);
  static const char* ZQ_ContainerId();
  static const zq::props::Flash2Variant kVariant;
  static const zq::props::Flash2Sites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma119030200();
  double Sigma119030424();

#define ZQ_MEMBER_VARIANT ENTR
#include "library/properties/variant_member_declarations.inc"
};

#undef ZQ_MEMBER_ROWS
