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

// The statement numbers of a variant; 0 for a statement it does not have. A statement over an array
// keeps its one number for every element.
struct Flash2Numbers {
  int propmode, efftype, flashbasis, propdamping, smoothtol, validphases;
  int bounds;  // T.LOWER, T.UPPER, P.LOWER, P.UPPER from here on
  int x, y, z;
  int vfrLower, vfrUpper;
  int effSpec, eff, yin, yinSpec, residSpec, resid;
  int polymer;  // POLYMERPROP := "No", then SEGMENTS
  int rigorous;
};

// The names that depend on the variant: the unnamed polymer sites take their position among all the
// equations of the type.
struct Flash2Names {
  const char* enthLiqPol;
  const char* densLiqPol;
  const char* kvaluesPol;
  const char* entrLiqPol;  // the entropy variant only
  const char* locMwLiq;
  const char* locKvalues;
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

  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_EFFICTYPE EFFTYPE{true};
  ZQ_FLASHMODE FLASHBASIS{true};
  ZQ_ONOFF PROPDAMPING{true};
  ZQ_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_LIQFRACTION LF{true};
  ZQ_VAPFRACTION VF{true};
  ZQ_VAPFRACTION_WIDE VFR{true};
  ZQ_ENTH_MOL H{true};
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> YIN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> RESID;
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K;
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_PHASEFACTOR VFACTOR{true};
  ZQ_PHASEFACTOR LFACTOR{true};
  ZQ_NOTYPE ZFACTOR{true};
  ZQ_NOTYPE DSID{true};
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
  ZQ_STRINGPARAMETER VALIDPHASES{true};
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

  ZQ_External<ZQ_EFFICTYPE> EFFTYPE;
  ZQ_External<ZQ_ENTH_MOL_LIQ> HL;
  ZQ_External<ZQ_ENTH_MOL_VAP> HV;
  ZQ_External<ZQ_LIQFRACTION> LF;
  ZQ_External<ZQ_MOLWEIGHT> MWV;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_DENS_MOL_VAP> RHOV;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_VAPFRACTION> VF;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> X;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Y;
  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_FLASHMODE FLASHBASIS{true};
  ZQ_ONOFF PROPDAMPING{true};
  ZQ_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  ZQ_STRINGPARAMETER VALIDPHASES{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_VAPFRACTION_WIDE VFR{true};
  ZQ_ENTH_MOL H{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> YIN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> RESID;
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K;
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_PHASEFACTOR VFACTOR{true};
  ZQ_PHASEFACTOR LFACTOR{true};
  ZQ_NOTYPE ZFACTOR{true};
  ZQ_NOTYPE DSID{true};
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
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

  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_EFFICTYPE EFFTYPE{true};
  ZQ_FLASHMODE FLASHBASIS{true};
  ZQ_ONOFF PROPDAMPING{true};
  ZQ_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  ZQ_STRINGPARAMETER VALIDPHASES{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_LIQFRACTION LF{true};
  ZQ_VAPFRACTION VF{true};
  ZQ_VAPFRACTION_WIDE VFR{true};
  ZQ_ENTH_MOL H{true};
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> YIN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> RESID;
  ZQ_ENTR_MOL S{true};
  ZQ_ENTR_MOL_LIQ SL{true};
  ZQ_ENTR_MOL_VAP SV{true};
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K;
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_PHASEFACTOR VFACTOR{true};
  ZQ_PHASEFACTOR LFACTOR{true};
  ZQ_NOTYPE ZFACTOR{true};
  ZQ_NOTYPE DSID{true};
  ZQ_NOTYPE DSID_ENTR_VAP{true};
  ZQ_NOTYPE DSID_ENTR_LIQ{true};
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
};
