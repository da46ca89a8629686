// The four-phase split with a polymer-rich phase: a vapour Y, two liquids X1 and X2 and a polymer phase
// XP, on the enclosing model's state (most of its properties are links). The vapour and the liquids take
// their properties from local models fitted to the current three-phase state; the polymer phase's enthalpy
// and molar weight come from rigorous procedures, its composition from partition coefficients against
// liquid 2 and, for the members of MONSET, from the solvent activity in the polymer.
#pragma once
#include "library/properties/flash2.h"

class ZQ_PROPS_FLASH4 : public zq::Generated<ZQ_PROPS_FLASH4, ZQ_GENERICMODEL>,
                        public zq::props::FlashGlobals {
 public:
  explicit ZQ_PROPS_FLASH4(bool complete = true);
  ~ZQ_PROPS_FLASH4() override;
  ZQ_PROPS_FLASH4& operator=(const ZQ_PROPS_FLASH4& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  double Sigma120182176();
  double Sigma120182272();
  double Sigma120182368();
  double Sigma120182432();
  double Sigma120194432();

  ZQ_Global<ZQ_ONOFF> GLOBALLLSTABILITYCHECK;
  ZQ_Global<ZQ_STRINGSET> MONSET;
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> CHI;
  ZQ_External<ZQ_ENTH_MOL_LIQ> HL1;
  ZQ_External<ZQ_ENTH_MOL_LIQ> HL2;
  ZQ_External<ZQ_ENTH_MOL_LIQ> HLP;
  ZQ_External<ZQ_ENTH_MOL_VAP> HV;
  ZQ_External<ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE>> KP2;
  ZQ_External<ZQ_LIQFRACTION> LF1;
  ZQ_External<ZQ_LIQFRACTION> LF2;
  ZQ_External<ZQ_LIQFRACTION> LFP;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MWC;
  ZQ_External<ZQ_MOLWEIGHT> MWL1;
  ZQ_External<ZQ_MOLWEIGHT> MWL2;
  ZQ_External<ZQ_MOLWEIGHT> MWP;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_YESNO> PARTITION;
  ZQ_External<ZQ_FRACTION> PHIP;
  ZQ_External<ZQ_ARRAY_S<ZQ_PRESSURE, ZQ_PRESSURE>> PSAT;
  ZQ_External<ZQ_DENS_MOL_LIQ> RHOL1;
  ZQ_External<ZQ_DENS_MOL_LIQ> RHOL2;
  ZQ_External<ZQ_DENS_MOL_LIQ> RHOLP;
  ZQ_External<ZQ_DENS_MASS_LIQ> RHOML1;
  ZQ_External<ZQ_DENS_MOL_VAP> RHOV;
  ZQ_External<ZQ_ARRAY_S<ZQ_SEG_MASS, ZQ_SEG_MASS>> SFLOWC;
  ZQ_External<ZQ_SMOM_MASS> SMOMC;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_REALPARAMETER> TAU_KPY;
  ZQ_External<ZQ_VAPFRACTION> VF;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> X1;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> X2;
  ZQ_External<ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION>> XMA;
  ZQ_External<ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION>> XMM;
  ZQ_External<ZQ_ARRAY_S<ZQ_MASSFRACTION, ZQ_MASSFRACTION>> XMP;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> XP;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Y;
  ZQ_External<ZQ_ZMOM_MASS> ZMOMC;
  ZQ_COMPONENTLISTNAME POLYNRTL;
  ZQ_PROPERTYMODE PROPMODE{true};
  ZQ_FLASHMODE FLASHBASIS{true};
  ZQ_STRINGPARAMETER RIGOR{true};
  ZQ_ONOFF PROPDAMPING{true};
  ZQ_FLASHSMOOTHTOL FLASHSMOOTHTOL{true};
  ZQ_ONOFF LLSTABILITYCHECK{true};
  ZQ_STRINGSET KEYCOMPS{true};
  zq::props::KeyComponentArray KEYCOMPSA;
  ZQ_STRINGSET ZQ_KEYCOMPSA_SET1{true};
  ZQ_LIQIDMETHODPARAM LIQIDMETHOD{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_VAPFRACTION_WIDE VFR{true};
  ZQ_ENTH_MOL H{true};
  ZQ_MOLWEIGHT MWV{true};
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF1;
  ZQ_ARRAY_S<ZQ_POS_SMALL, ZQ_POS_SMALL> EFF2;
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> YIN;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> RESID;
  ZQ_STRINGSET POLYMER{true};
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K1;
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> K2;
  ZQ_ARRAY_S<ZQ_K_VALUE, ZQ_K_VALUE> KPC;
  ZQ_DENS_MASS_LIQ RHOML2{true};
  ZQ_NOTYPE LOCK1{true};
  ZQ_NOTYPE LOCK2{true};
  ZQ_PHASEFACTOR VFACTOR{true};
  ZQ_PHASEFACTOR L1FACTOR{true};
  ZQ_PHASEFACTOR L2FACTOR{true};
  ZQ_PHASEFACTOR PFACTOR{true};
  ZQ_NOTYPE ZFACTOR{true};
  ZQ_NOTYPE DSID{true};
  ZQ_STRINGSET SEGMENTS{true};
  ZQ_TMOM_MASS TMOMC{true};
};
