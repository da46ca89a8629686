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

  ZQ_Global<ZQ_FLASHMODE> GLOBALFLASHBASIS;
  ZQ_Global<ZQ_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  ZQ_Global<ZQ_REALPARAMETER> P_MAX;
  ZQ_Global<ZQ_REALPARAMETER> P_MIN;
  ZQ_Global<ZQ_REALPARAMETER> T_MAX;
  ZQ_Global<ZQ_REALPARAMETER> T_MIN;
  ZQ_STRINGPARAMETER CHEMISTRYNAME{true};
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_CHEMISTRY> CHEM;
  ZQ_INTEGERSET NRXN;
  ZQ_INTEGERSET NSRXN;
  ZQ_VALIDPHASETYPE VALIDPHASES{true};
  ZQ_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  ZQ_EFFICTYPE EFFTYPE{true};
  ZQ_FLASHMODE FLASHBASIS{true};
  ZQ_COMPONENTS METHOD{true};
  ZQ_REALPARAMETER T_25{true};
  ZQ_REALPARAMETER P_1{true};
  ZQ_YESNO APPROXSOLIDDEN{true};
  ZQ_YESNO ENTROPYCALCULATION{true};
  ZQ_YESNO MATERIALBALANCE{true};
  ZQ_YESNO ENERGYBALANCE{true};
  ZQ_YESNO TCRXNS{true};
  ZQ_NOTYPE FF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZF;
  ZQ_ENTH_MOL HF{true};
  ZQ_NOTYPE LSF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> XS;
  ZQ_ENTH_MOL HLS{true};
  ZQ_ENTR_MOL SLS{true};
  ZQ_DENS_MOL RHOLS{true};
  ZQ_DENS_MASS_LIQ RHOMLS{true};
  ZQ_MOLWEIGHT MWLS{true};
  ZQ_NOTYPE LF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> XT;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> XLOG;
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTR_MOL_LIQ SL{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_NOTYPE VF{true};
  ZQ_VAPFRACTION_WIDE VFR{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Y;
  ZQ_ENTH_MOL_VAP HV{true};
  ZQ_ENTR_MOL_VAP SV{true};
  ZQ_DENS_MOL_VAP RHOV{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_NOTYPE TF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZT;
  ZQ_ENTH_MOL HT{true};
  ZQ_ENTR_MOL ST{true};
  ZQ_ARRAY_IS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> W;
  ZQ_ARRAY_I<ZQ_ENTH_MOL_SOL, ZQ_ENTH_MOL_SOL> HS;
  ZQ_ARRAY_I<ZQ_ENTR_MOL_SOL, ZQ_ENTR_MOL_SOL> SS;
  ZQ_ARRAY_I<ZQ_DENS_MOL_SOL, ZQ_DENS_MOL_SOL> RHOS;
  ZQ_ARRAY_I<ZQ_DENS_MASS_SOL, ZQ_DENS_MASS_SOL> RHOMS;
  ZQ_ARRAY_I<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SF;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SFACTOR;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SFACTORLOG;
  ZQ_NOTYPE VF1{true};
  ZQ_NOTYPE LF1{true};
  ZQ_NOTYPE VFACTOR{true};
  ZQ_NOTYPE LFACTOR{true};
  ZQ_NOTYPE ZFACTOR{true};
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> GEN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> KVLE;
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> YIN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> RESID;
  ZQ_REALPARAMETER KTOL{true};
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> EQRESID;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> EXT;
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_PRESSURE PT{true};
  ZQ_ARRAY_I<ZQ_REALPARAMETER, ZQ_REALPARAMETER> XSALT;
  ZQ_ARRAY_I<ZQ_REALPARAMETER, ZQ_REALPARAMETER> XIONPROD;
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

  ZQ_Global<ZQ_FLASHMODE> GLOBALFLASHBASIS;
  ZQ_Global<ZQ_FLASHSMOOTHTOL> GLOBALFLASHSMOOTHTOL;
  ZQ_Global<ZQ_REALPARAMETER> P_MAX;
  ZQ_Global<ZQ_REALPARAMETER> P_MIN;
  ZQ_Global<ZQ_REALPARAMETER> T_MAX;
  ZQ_Global<ZQ_REALPARAMETER> T_MIN;
  ZQ_External<ZQ_EFFICTYPE> EFFTYPE;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> GEN;
  ZQ_External<ZQ_ENTH_MOL> HLS;
  ZQ_External<ZQ_ENTH_MOL_VAP> HV;
  ZQ_External<ZQ_LIQFRACTION> LSF;
  ZQ_External<ZQ_MOLWEIGHT> MWV;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_DENS_MOL_VAP> RHOV;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_VAPFRACTION> VF;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> XS;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Y;
  ZQ_STRINGPARAMETER CHEMISTRYNAME{true};
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_CHEMISTRY> CHEM;
  ZQ_INTEGERSET NRXN;
  ZQ_INTEGERSET NSRXN;
  ZQ_VALIDPHASETYPE VALIDPHASES{true};
  ZQ_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  ZQ_FLASHMODE FLASHBASIS{true};
  ZQ_COMPONENTS METHOD{true};
  ZQ_REALPARAMETER T_25{true};
  ZQ_REALPARAMETER P_1{true};
  ZQ_YESNO APPROXSOLIDDEN{true};
  ZQ_YESNO ENTROPYCALCULATION{true};
  ZQ_YESNO MATERIALBALANCE{true};
  ZQ_YESNO ENERGYBALANCE{true};
  ZQ_YESNO TCRXNS{true};
  ZQ_NOTYPE FF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZF;
  ZQ_ENTH_MOL HF{true};
  ZQ_ENTR_MOL SLS{true};
  ZQ_DENS_MOL RHOLS{true};
  ZQ_DENS_MASS_LIQ RHOMLS{true};
  ZQ_MOLWEIGHT MWLS{true};
  ZQ_NOTYPE LF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> X;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> XT;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> XLOG;
  ZQ_ENTH_MOL_LIQ HL{true};
  ZQ_ENTR_MOL_LIQ SL{true};
  ZQ_DENS_MOL_LIQ RHOL{true};
  ZQ_DENS_MASS_LIQ RHOML{true};
  ZQ_MOLWEIGHT MWL{true};
  ZQ_ARRAY_S<ZQ_ACT_COEFF_LIQ, ZQ_ACT_COEFF_LIQ> ACTC;
  ZQ_VAPFRACTION_WIDE VFR{true};
  ZQ_ENTR_MOL_VAP SV{true};
  ZQ_NOTYPE TF{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> ZT;
  ZQ_ENTH_MOL HT{true};
  ZQ_ENTR_MOL ST{true};
  ZQ_ARRAY_IS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> W;
  ZQ_ARRAY_I<ZQ_ENTH_MOL_SOL, ZQ_ENTH_MOL_SOL> HS;
  ZQ_ARRAY_I<ZQ_ENTR_MOL_SOL, ZQ_ENTR_MOL_SOL> SS;
  ZQ_ARRAY_I<ZQ_DENS_MOL_SOL, ZQ_DENS_MOL_SOL> RHOS;
  ZQ_ARRAY_I<ZQ_DENS_MASS_SOL, ZQ_DENS_MASS_SOL> RHOMS;
  ZQ_ARRAY_I<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SF;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SFACTOR;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SFACTORLOG;
  ZQ_NOTYPE VF1{true};
  ZQ_NOTYPE LF1{true};
  ZQ_NOTYPE VFACTOR{true};
  ZQ_NOTYPE LFACTOR{true};
  ZQ_NOTYPE ZFACTOR{true};
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> KVLE;
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> YIN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> RESID;
  ZQ_REALPARAMETER KTOL{true};
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> EQRESID;
  ZQ_ARRAY_IS<ZQ_NOTYPE, ZQ_NOTYPE> TERMP;
  ZQ_ARRAY_IS<ZQ_NOTYPE, ZQ_NOTYPE> TERMR;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> KCHELOG;
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> EXT;
  ZQ_PRESSURE PT{true};
  ZQ_ARRAY_I<ZQ_REALPARAMETER, ZQ_REALPARAMETER> XSALT;
  ZQ_ARRAY_I<ZQ_REALPARAMETER, ZQ_REALPARAMETER> XIONPROD;
};
