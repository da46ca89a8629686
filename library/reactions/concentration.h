// The concentration converters of one point: ZQ_MF2CONC turns the mole fractions of one phase into
// concentrations on one basis; ZQ_CALCCONC feeds each converter the density, composition and molar weight
// of the phase its concentration type names.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/reaction_configuration.h"
#include "library/types/variables/variable_types.h"

class ZQ_MF2CONC : public zq::Generated<ZQ_MF2CONC, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_MF2CONC(bool complete = true);
  ~ZQ_MF2CONC() override;
  ZQ_MF2CONC& operator=(const ZQ_MF2CONC& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_Global<ZQ_REALPARAMETER> BAR_TO_N_M2;
  ZQ_Global<ZQ_REALPARAMETER> KMOLE_TO_MOLE;
  ZQ_Global<ZQ_STRINGPARAMETER> WATERID;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_REALPARAMETER P_REF{true};
  ZQ_STRINGPARAMETER PHASE{true};
  ZQ_STRINGPARAMETER CBASIS{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> CONC;
  ZQ_DENS_MOL RHO{true};
  ZQ_MOLWEIGHT MW{true};
  ZQ_ARRAY_S<ZQ_FUGA_VAP, ZQ_FUGA_VAP> FUGA_COEFF_VAP;
  ZQ_ARRAY_S<ZQ_FUGA_LIQ, ZQ_FUGA_LIQ> FUGA_COEFF_LIQ;
  ZQ_ARRAY_S<ZQ_ACT_COEFF_LIQ, ZQ_ACT_COEFF_LIQ> GAMMA;

 private:
  // MWS(c) of the configuration-level model the point uses, read as the walk reads ICFG.
  ZQ_MOLWEIGHT* Mws(const zq::EqnWalk& w, int icfg, const char* component);
};

class ZQ_CALCCONC : public zq::Generated<ZQ_CALCCONC, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_CALCCONC(bool complete = true);
  ~ZQ_CALCCONC() override;
  ZQ_CALCCONC& operator=(const ZQ_CALCCONC& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Equations(zq::EqnWalk& w);

  ZQ_External<ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC>> DRVFORCE;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MW;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL>> RHO;
  ZQ_External<ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
};
