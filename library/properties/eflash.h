// The electrolyte flash submodels: an apparent feed (FF, ZF, HF) with the generation of the chemistry's
// reactions (GEN) split into true species (TF, ZT), a vapour (VF, Y), a liquid (LF, X), a liquid+salt
// phase (LSF, XS) and one pure-salt phase per salt reaction (SF, W), with the reaction extents (EXT), on
// the reactions, component types and stoichiometry of a chemistry named by CHEMISTRYNAME and reached
// through CHEM.
//
// Two variants share one statement program and one equation program: the plain submodel, and the one
// whose twelve stream-side properties (EFFTYPE, GEN, HLS, HV, LSF, MWV, P, RHOV, T, VF, XS, Y) are the
// enclosing model's. What differs between them is data: two added statements and one absent, three
// equation names and the call-site keys.
#pragma once
#include "library/properties/chemistry.h"
#include "library/properties/property_frame.h"
#include "library/properties/site_keys.h"
#include "library/properties/variant_member_rows.h"

namespace zq::props {

// One call-site key per procedure site, named by its equation; the vapour-only branch's sites apart from
// the vapour sites of the other phases, and the salt density at 25 C and 1 bar apart from the one at T and P.
// clang-format off
#define ZQ_EFLASH_SITES(X, T) \
  X(T, VaporOnly_enth_mol_vap) X(T, VaporOnly_entr_mol_vap) X(T, VaporOnly_dens_mol_vap) \
  X(T, VaporOnly_molweight) \
  X(T, Rig_MW_liq_salt) X(T, Rig_enth_mol_liq) X(T, Rig_entr_mol_liq) X(T, Rig_dens_mol_liq) X(T, Rig_MW_liq) \
  X(T, Rig_enth_mol_vap) X(T, Rig_entr_mol_vap) X(T, Rig_dens_mol_vap) X(T, Rig_MW_vap) X(T, Salt_factor) \
  X(T, Rig_enth_mol_salt) X(T, Rig_entr_mol_salt) X(T, Rig_dens_mol_salt) X(T, Rig_dens_mol_salt_approx) \
  X(T, Rig_MW_sol) X(T, LFactorEq) X(T, VFactorEq) X(T, VLE) X(T, VLE_Murphree) X(T, Equilibrium) \
  X(T, SaltEquilibrium)
// clang-format on

struct EflashSites {
  ZQ_EFLASH_SITES(ZQ_SITE_FIELD, _)
};

// Everything a variant's statements and equations take from the variant.
struct EflashVariant {
  int activity;                // the number of ACTC := 1.0 (ACTC.UPPER the next); 0: no ACTC
  bool initialExtents;         // whether the extents start from the generation terms
  const char* phaseFactorOne;  // -1.0 + ZFACTOR
  const char* saltFactor;      // the salt phases' complementarity procedure
  const char* noGeneration;    // GEN(c) = 0 without reactions
};

}  // namespace zq::props

#define ZQ_MEMBER_ROWS "library/properties/eflash_members.def"
#define ZQ_MEMBER_NO_POLYMER

class ZQ_PROPS_EFLASH : public zq::Generated<ZQ_PROPS_EFLASH, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_PROPS_EFLASH(bool complete = true);
  ~ZQ_PROPS_EFLASH() override;
  ZQ_PROPS_EFLASH& operator=(const ZQ_PROPS_EFLASH& other);
  static const char* ZQ_ContainerId();
  static const zq::props::EflashVariant kVariant;
  static const zq::props::EflashSites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The ion products of salt reaction r over CHEM.P1(r) and CHEM.P2(r), leaving out position k.
  double Prod111457400(ZQ_IntegerSetIter& r, int k);
  double Prod111457640(ZQ_IntegerSetIter& r, int k);
  double Sigma119530800();
  double Sigma119530960();
  double Sigma119532400();
  double Sigma119532440();
  double Sigma119534240();
  double Sigma119535520();
  double Sigma119535760();
  double Sigma119537000(ZQ_StringSetIter& c);
  double Sigma119539640(ZQ_StringSetIter& c);
  double Sigma120223680();
  double Sigma120223904();
  double Sigma120226144();
  double Sigma120472544();
  double Sigma120483488();
  double Sigma120483936();

  using VaporFractionType = ZQ_NOTYPE;
  using SaltLiquidFractionType = ZQ_NOTYPE;
#define ZQ_MEMBER_VARIANT PLAIN
#include "library/properties/variant_member_declarations.inc"
};

class ZQ_PROPS_EFLASH_EXT : public zq::Generated<ZQ_PROPS_EFLASH_EXT, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_PROPS_EFLASH_EXT(bool complete = true);
  ~ZQ_PROPS_EFLASH_EXT() override;
  ZQ_PROPS_EFLASH_EXT& operator=(const ZQ_PROPS_EFLASH_EXT& other);
  static const char* ZQ_ContainerId();
  static const zq::props::EflashVariant kVariant;
  static const zq::props::EflashSites kSites;

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Prod110981992(ZQ_IntegerSetIter& r, int k);
  double Prod110981192(ZQ_IntegerSetIter& r, int k);
  double Sigma119524920(ZQ_StringSetIter& c);
  double Sigma119525800(ZQ_StringSetIter& c);
  double Sigma119583520();
  double Sigma119583760();
  double Sigma119585760();
  double Sigma119586600();
  double Sigma119588120();
  double Sigma119588320();
  double Sigma119589680();
  double Sigma120198240();
  double Sigma120199904();
  double Sigma120201504();
  double Sigma120204832();
  double Sigma120215904();
  double Sigma120216128();

  using VaporFractionType = ZQ_VAPFRACTION;
  using SaltLiquidFractionType = ZQ_LIQFRACTION;
#define ZQ_MEMBER_VARIANT EXT
#include "library/properties/variant_member_declarations.inc"
};

#undef ZQ_MEMBER_NO_POLYMER
#undef ZQ_MEMBER_ROWS
