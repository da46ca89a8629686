// The free-water flash submodels: a feed Z at T and P split into a vapour Y (VF), an organic liquid X1
// (LF1) and a free-water liquid X2 (LF2) that holds the water component alone, with the phase enthalpies,
// densities, molar weights and K values. The flash is written out as balances, summations, phase factors
// and the two equilibria (every component with the organic liquid, the water with the free water) in the
// "Equation" and "SmoothEquation" bases, or handed to a three-phase flash procedure on one of four pairs
// of specified quantities.
//
// Three variants share one statement program and one equation program: the plain flash, the flash that
// works on fourteen properties of its enclosing model and has no polymer properties, and the flash that
// also yields the phase and mixture entropies. What differs between them is data: the statement numbers,
// the order of the statements of the property branches, the names of the unnamed statements, the blocks,
// and the call-site keys.
#pragma once
#include "library/properties/flash2.h"
#include "library/properties/flash_steps.h"
#include "library/properties/polymer_property_members.h"
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"

namespace zq::props {

// The globals of the free-water flash: the flash options', the property mode, the molar weight of water
// MWW, the limits and the name of the water component WATERID, registered in the order of their names.
struct FreeWaterGlobals : FlashGlobals {
  ZQ_Global<ZQ_REALPARAMETER> MWW;
  ZQ_Global<ZQ_STRINGPARAMETER> WATERID;

  void RegisterFreeWaterGlobals(Registrar& r);
  // The defaults of the ten globals, statements 1 to 10; WATERID := "Water".
  void FreeWaterGlobalDefaults(Statements& s);
};

// The statement numbers of a variant; 0 for a statement it does not have. A statement over an array keeps
// its one number for every element.
struct Flash2WNumbers {
  int propmode, efftype, flashbasis, rigor, propdamping, smoothtol;
  int bounds;  // T.LOWER, T.UPPER, P.LOWER, P.UPPER from here on
  int x1, x2, y, z;
  int vfrLower, vfrUpper, mwl2;
  int eff1Spec, eff1, eff2Spec, eff2, residSpec, resid;
  int polymer, rigorous;
};

// The names that depend on the variant: the unnamed statements take their position among all the
// statements of the type.
struct Flash2WNames {
  const char* mww;  // MWW = MWL2
  const char* flashPH;
  const char* flash;
  // The polymer forms of the rigorous branch.
  const char *densLiq1Pol, *enthLiq1Pol, *kvalues1Pol, *kvalues2Pol, *entrLiq1Pol;
  const char *equilibrium1aPol, *equilibrium2aPol, *equilibrium1bPol, *equilibrium2bPol;
  // The polymer forms of the procedure bases' tail.
  const char *procDensLiq1Pol, *procKvalues1Pol, *procKvalues2Pol, *procEntrLiq1Pol;
};

// One call-site key per procedure site. The external variant has the first list only; the plain flash
// the first two; the entropy variant all three.
// clang-format off
#define ZQ_FLASH2W_SITES(X, T) \
  X(T, Equilibrium5) X(T, Equilibrium6) X(T, Equilibrium7) \
  X(T, Rig_dens_mol_vap) X(T, Rig_dens_mol_liq1) X(T, Rig_dens_mol_liq2) X(T, Rig_MW_liq1) X(T, Rig_MW_vap) \
  X(T, Rig_enth_mol_vap) X(T, Rig_enth_mol_liq1) X(T, Rig_enth_mol_liq2) X(T, Rig_kvalues1) \
  X(T, Rig_kvalues2) X(T, Rig_Equilibrium1a) X(T, Rig_Equilibrium1b) \
  X(T, Loc_Equilibrium1a) X(T, Loc_Equilibrium1b) X(T, Loc_flash2w_par) X(T, Loc_enth_mol_vap) \
  X(T, Loc_dens_mol_vap) X(T, Loc_enth_mol_liq1) X(T, Loc_dens_mass_liq1) X(T, Loc_molewt_liq1) \
  X(T, Loc_enth_mol_liq2) X(T, Loc_dens_mass_liq2) X(T, Loc_molewt_vap) X(T, Loc_kvalues1) \
  X(T, Loc_kvalues2) \
  X(T, Proc_Equilibrium5) X(T, Proc_Equilibrium6) X(T, Proc_Equilibrium7) X(T, Proc_flashPH) \
  X(T, Proc_flashPV) X(T, Proc_flashTV) X(T, Proc_flash) X(T, Proc_dens_mol_vap) X(T, Proc_dens_mol_liq1) \
  X(T, Proc_dens_mol_liq2) X(T, Proc_MW_liq1) X(T, Proc_MW_vap) X(T, Proc_kvalues1) X(T, Proc_kvalues2)
#define ZQ_FLASH2W_POLYMER_SITES(X, T) \
  X(T, Rig_dens_mol_liq1_pol) X(T, Rig_enth_mol_liq1_pol) X(T, Rig_kvalues1_pol) X(T, Rig_kvalues2_pol) \
  X(T, Proc_flashPHPol) X(T, Proc_flashPVPol) X(T, Proc_flashTVPol) X(T, Proc_flashPol) \
  X(T, Proc_dens_mol_liq1_pol) X(T, Proc_kvalues1_pol) X(T, Proc_kvalues2_pol)
#define ZQ_FLASH2W_ENTROPY_SITES(X, T) \
  X(T, Rig_entr_mol_vap) X(T, Rig_entr_mol_liq2) X(T, Rig_entr_mol_liq1) X(T, Rig_entr_mol_liq1_pol) \
  X(T, Proc_entr_mol_vap) X(T, Proc_entr_mol_liq2) X(T, Proc_entr_mol_liq1) X(T, Proc_entr_mol_liq1_pol)
// clang-format on

struct Flash2WSites {
  ZQ_FLASH2W_SITES(ZQ_SITE_FIELD, _)
  ZQ_FLASH2W_POLYMER_SITES(ZQ_SITE_FIELD, _)
  ZQ_FLASH2W_ENTROPY_SITES(ZQ_SITE_FIELD, _)
};

// Everything a variant's statements and equations take from the variant.
struct Flash2WVariant {
  Flash2WNumbers numbers;
  Flash2WNames names;
  int mwwBlock;    // the block of MWW = MWL2
  int flashBlock;  // the block that holds the flash basis decision
  FlashOrder rigorous;
  FlashOrder procedureTail;
};

}  // namespace zq::props

// What every variant holds after the shared state: the free water's K values and the liquids' mass
// densities.
#define ZQ_FLASH2W_RESULTS       \
  ZQ_K_VALUE K1W{true};          \
  ZQ_K_VALUE K2W{true};          \
  ZQ_DENS_MASS_LIQ RHOML1{true}; \
  ZQ_DENS_MASS_LIQ RHOML2{true};

// The free water is one component: liquid 2's efficiency is one value.
#define ZQ_MEMBER_SHAPE_Liquid2 ONE

class ZQ_PROPS_FLASH2W : public zq::Generated<ZQ_PROPS_FLASH2W, ZQ_GENERICMODEL>,
                         public zq::props::FreeWaterGlobals {
 public:
  ZQ_FLASH_VARIANT_DECLARATIONS(ZQ_PROPS_FLASH2W, Flash2W)

  double Sigma119444456();
  double Sigma119444840();
  double Sigma119445288();
  double Sigma119445640();

#define ZQ_MEMBER_VARIANT PLAIN
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.inc"
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH2W_RESULTS
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.inc"
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
};

class ZQ_PROPS_FLASH2W_EXT : public zq::Generated<ZQ_PROPS_FLASH2W_EXT, ZQ_GENERICMODEL>,
                             public zq::props::FreeWaterGlobals {
 public:
  ZQ_FLASH_VARIANT_DECLARATIONS(ZQ_PROPS_FLASH2W_EXT, Flash2W)

  double Sigma119483432();
  double Sigma119483912();
  double Sigma119484104();
  double Sigma119484328();

#define ZQ_MEMBER_VARIANT EXT
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.inc"
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH2W_RESULTS
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.inc"
};

class ZQ_PROPS_FLASH2W_ENTR : public zq::Generated<ZQ_PROPS_FLASH2W_ENTR, ZQ_GENERICMODEL>,
                              public zq::props::FreeWaterGlobals {
 public:
  ZQ_FLASH_VARIANT_DECLARATIONS(ZQ_PROPS_FLASH2W_ENTR, Flash2W)

  double Sigma119685936();
  double Sigma119686032();
  double Sigma119686480();
  double Sigma119686512();

#define ZQ_MEMBER_VARIANT ENTR
#define ZQ_FLASH_ROWS ZQ_FLASH_OPTIONS
#include "library/properties/flash_state_members.inc"
#define ZQ_FLASH_ROWS ZQ_FLASH_STATE
#include "library/properties/flash_state_members.inc"
  ZQ_FLASH2W_RESULTS
#define ZQ_FLASH_ROWS ZQ_FLASH_FACTORS
#include "library/properties/flash_state_members.inc"
  ZQ_NOTYPE DSID_ENTR_VAP{true};
  ZQ_NOTYPE DSID_ENTR_LIQ1{true};
  ZQ_NOTYPE DSID_ENTR_WAT{true};
#define ZQ_POLYMER_PROPERTY ZQ_POLYMER_PROPERTY_DECLARE
#define ZQ_POLYMER_PROPERTY_ARRAY ZQ_POLYMER_PROPERTY_DECLARE_ARRAY
#include "library/properties/polymer_property_members.def"
};

#undef ZQ_MEMBER_SHAPE_Liquid2
