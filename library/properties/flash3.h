// The three-phase flash submodels: a feed Z at T and P split into a vapour Y and two liquids X1 and X2
// with the phase fractions VF, LF1 and LF2, each phase's enthalpy, density and molar weight, the K values
// of both liquids and the liquid-liquid stability locks LOCK1 and LOCK2. The two liquids are told apart
// by density or by key components (LIQIDMETHOD, KEYCOMPS); the flash is written out as balances, phase
// factors and equilibria ("Equation", "SmoothEquation"), or handed to a key-component flash procedure on
// one of four pairs of specified quantities.
//
// Three variants share one statement program and one equation program: the plain flash (held by the
// streams), the flash that also yields the phase and mixture entropies, and the flash that works on
// fourteen properties of its enclosing model (EFFTYPE, HL1, HL2, HV, LF1, LF2, MWV, P, RHOV, T, VF, X1, X2,
// Y) and has no polymer options. What differs between them is data: the statement numbers, the generated
// equation names, the block that holds the flash, the call-site keys, whether the entropy and polymer
// sites are walked, and the order of the statements of the rigorous branch and of the procedure bases.
#pragma once
#include "library/properties/flash2.h"
#include "library/properties/flash_steps.h"
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"

namespace zq::props {

// The statement numbers of a variant; 0 for a statement it does not have. A statement over an array
// keeps its one number for every element.
struct Flash3Numbers {
  int keySet;  // the internal set, in both passes
  int propmode, efftype, flashbasis, rigor, propdamping, smoothtol, stability,
      keycomps;  // keycomps: KEYCOMPS, then KEYCOMPSA
  int validphases;
  int bounds;        // T.LOWER, T.UPPER, P.LOWER, P.UPPER from here on
  int compositions;  // X1, X2, Y, Z from here on
  int vfr;           // VFR.LOWER, VFR.UPPER
  int eff;           // EFF1.SPEC, EFF1, EFF2.SPEC, EFF2, RESID.SPEC, RESID from here on
  int polymer;       // POLYMERPROP := "No"
  int rigorous;      // PROPMODE := "Rigorous" for a polymer
};

// The generated names, which take the statement's position among all the statements of the type.
struct Flash3Names {
  const char* lock1;
  const char* lock2;
  // The rigorous polymer sites and the written-out polymer Murphree equations.
  const char* enthLiq1Pol;
  const char* entrLiq1Pol;  // the entropy variant only
  const char* densLiq1Pol;
  const char* enthLiq2Pol;
  const char* entrLiq2Pol;
  const char* densLiq2Pol;
  const char* kvalues1Pol;
  const char* kvalues2Pol;
  const char* murphree1Pol;
  const char* murphree2Pol;
  // The procedure bases: the key-component flashes, then the polymer property sites.
  const char* flashPH;
  const char* flashPV;
  const char* flashTV;
  const char* flash;
  const char* procDensLiq1Pol;
  const char* procKvalues1Pol;
  const char* procEntrLiq1Pol;
  const char* procDensLiq2Pol;
  const char* procKvalues2Pol;
  const char* procEntrLiq2Pol;
};

// One call-site key per procedure site; the polymer sites are walked by the variants with polymer
// options, the entropy sites by the entropy variant only.
// clang-format off
#define ZQ_FLASH3_SITES(X, T) \
  X(T, Equilibrium5) X(T, Equilibrium6) X(T, Equilibrium7) \
  X(T, Rig_flash3_par) X(T, Rig_flash3_par_damped) X(T, Rig_enth_mol_vap) X(T, Rig_dens_mol_vap) \
  X(T, Rig_MW_liq1) X(T, Rig_MW_liq2) X(T, Rig_MW_vap) X(T, Rig_enth_mol_liq1) X(T, Rig_dens_mol_liq1) \
  X(T, Rig_enth_mol_liq2) X(T, Rig_dens_mol_liq2) X(T, Rig_kvalues1) X(T, Rig_kvalues2) \
  X(T, Rig_Equilibrium1a) X(T, Rig_Equilibrium2a) X(T, Rig_Equilibrium1b) X(T, Rig_Equilibrium2b) \
  X(T, Loc_flash3_par) X(T, Loc_flash3_par_damped) X(T, Loc_Equilibrium1a) X(T, Loc_Equilibrium2a) \
  X(T, Loc_Equilibrium1b) X(T, Loc_Equilibrium2b) X(T, Loc_enth_mol_vap) X(T, Loc_dens_mol_vap) \
  X(T, Loc_enth_mol_liq1) X(T, Loc_dens_mass_liq1) X(T, Loc_MW_liq1) X(T, Loc_enth_mol_liq2) \
  X(T, Loc_dens_mass_liq2) X(T, Loc_MW_liq2) X(T, Loc_MW_vap) X(T, Loc_kvalues1) X(T, Loc_kvalues2) \
  X(T, Proc_Equilibrium5) X(T, Proc_Equilibrium6) X(T, Proc_Equilibrium7) X(T, Proc_flashPH) \
  X(T, Proc_flashPV) X(T, Proc_flashTV) X(T, Proc_flash) X(T, Proc_dens_mol_liq1) X(T, Proc_kvalues1) \
  X(T, Proc_dens_mol_liq2) X(T, Proc_kvalues2) X(T, Proc_dens_mol_vap) X(T, Proc_MW_liq1) \
  X(T, Proc_MW_liq2) X(T, Proc_MW_vap)
#define ZQ_FLASH3_POLYMER_SITES(X, T) \
  X(T, Rig_enth_mol_liq1_pol) X(T, Rig_dens_mol_liq1_pol) X(T, Rig_enth_mol_liq2_pol) \
  X(T, Rig_dens_mol_liq2_pol) X(T, Rig_kvalues1_pol) X(T, Rig_kvalues2_pol) X(T, Rig_Equilibrium1a_pol) \
  X(T, Rig_Equilibrium2a_pol) X(T, Proc_flashPHPol) X(T, Proc_flashPVPol) X(T, Proc_flashTVPol) \
  X(T, Proc_flashPol) X(T, Proc_dens_mol_liq1_pol) X(T, Proc_kvalues1_pol) X(T, Proc_dens_mol_liq2_pol) \
  X(T, Proc_kvalues2_pol)
#define ZQ_FLASH3_ENTROPY_SITES(X, T) \
  X(T, Rig_entr_mol_vap) X(T, Rig_entr_mol_liq1) X(T, Rig_entr_mol_liq2) X(T, Rig_entr_mol_liq1_pol) \
  X(T, Rig_entr_mol_liq2_pol) X(T, Loc_entr_liq1_par) X(T, Loc_entr_liq2_par) X(T, Loc_entr_vap_par) \
  X(T, Loc_entr_mol_vap) X(T, Loc_entr_mol_liq1) X(T, Loc_entr_mol_liq2) X(T, Proc_entr_mol_liq1) \
  X(T, Proc_entr_mol_liq2) X(T, Proc_entr_mol_liq1_pol) X(T, Proc_entr_mol_liq2_pol) X(T, Proc_entr_mol_vap)
// clang-format on

struct Flash3Sites {
  ZQ_FLASH3_SITES(ZQ_SITE_FIELD, _)
  ZQ_FLASH3_POLYMER_SITES(ZQ_SITE_FIELD, _)
  ZQ_FLASH3_ENTROPY_SITES(ZQ_SITE_FIELD, _)
};

// Everything a variant's equations and statements take from the variant.
struct Flash3Variant {
  Flash3Numbers numbers;
  Flash3Names names;
  int flashBlock;  // the block that holds the flash basis decision
  FlashOrder rigorous;
  FlashOrder procedureTail;
};

}  // namespace zq::props

// What every variant holds beside the shared members: after the options, the liquid-liquid stability
// check, the key components and how the two liquids are told apart; after the state, liquid 2's K values,
// the liquids' mass densities and the stability locks.
#define ZQ_FLASH3_IDENTIFICATION          \
  ZQ_ONOFF LLSTABILITYCHECK{true};        \
  ZQ_STRINGSET KEYCOMPS{true};            \
  zq::props::KeyComponentArray KEYCOMPSA; \
  ZQ_STRINGSET ZQ_KEYCOMPSA_SET1{true};   \
  ZQ_LIQIDMETHODPARAM LIQIDMETHOD{true};  \
  ZQ_STRINGPARAMETER VALIDPHASES{true};
#define ZQ_FLASH3_RESULTS                \
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K2; \
  ZQ_DENS_MASS_LIQ RHOML1{true};         \
  ZQ_DENS_MASS_LIQ RHOML2{true};         \
  ZQ_NOTYPE LOCK1{true};                 \
  ZQ_NOTYPE LOCK2{true};

// Liquid 2's efficiencies, one for each component.
#define ZQ_MEMBER_SHAPE_Liquid2 S

class ZQ_PROPS_FLASH3 : public zq::Generated<ZQ_PROPS_FLASH3, ZQ_GENERICMODEL>,
                        public zq::props::FlashGlobals {
 public:
  ZQ_FLASH_VARIANT_DECLARATIONS(ZQ_PROPS_FLASH3, Flash3)
  void InternalSets(zq::InternalSets& s);

  double Sigma119063416();
  double Sigma119063928();
  double Sigma119064056();
  double Sigma119064280();

  ZQ_Global<ZQ_ONOFF> GLOBALLLSTABILITYCHECK;
#define ZQ_MEMBER_VARIANT PLAIN
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH3_IDENTIFICATION
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH3_RESULTS
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.inc"
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
};

class ZQ_PROPS_FLASH3_ENTR : public zq::Generated<ZQ_PROPS_FLASH3_ENTR, ZQ_GENERICMODEL>,
                             public zq::props::FlashGlobals {
 public:
  ZQ_FLASH_VARIANT_DECLARATIONS(ZQ_PROPS_FLASH3_ENTR, Flash3)
  void InternalSets(zq::InternalSets& s);

  double Sigma119315760();
  double Sigma119315984();
  double Sigma119316144();
  double Sigma119316336();

  ZQ_Global<ZQ_ONOFF> GLOBALLLSTABILITYCHECK;
#define ZQ_MEMBER_VARIANT ENTR
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH3_IDENTIFICATION
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH3_RESULTS
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.inc"
  ZQ_NOTYPE DSID_ENTR_VAP{true};
  ZQ_NOTYPE DSID_ENTR_LIQ1{true};
  ZQ_NOTYPE DSID_ENTR_LIQ2{true};
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
};

class ZQ_PROPS_FLASH3_EXT : public zq::Generated<ZQ_PROPS_FLASH3_EXT, ZQ_GENERICMODEL>,
                            public zq::props::FlashGlobals {
 public:
  ZQ_FLASH_VARIANT_DECLARATIONS(ZQ_PROPS_FLASH3_EXT, Flash3)
  void InternalSets(zq::InternalSets& s);

  double Sigma119189960();
  double Sigma119190056();
  double Sigma119190600();
  double Sigma119190632();

  ZQ_Global<ZQ_ONOFF> GLOBALLLSTABILITYCHECK;
#define ZQ_MEMBER_VARIANT EXT
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH3_IDENTIFICATION
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH3_RESULTS
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.inc"
};

#undef ZQ_MEMBER_SHAPE_Liquid2
