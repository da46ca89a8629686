// The class-level submodels of one kinetic class at one point: ZQ_GLHHWCLSDIST declares the adsorption
// expression of one subclass of a GLHHW class, shared by the class's rate laws; ZQ_KVXCLSDISTUNION holds
// one per subclass when its class is a GLHHW class, and none otherwise.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/reaction_configuration.h"
#include "library/types/variables/variable_types.h"

class ZQ_GLHHWCLSDIST : public zq::Generated<ZQ_GLHHWCLSDIST, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_GLHHWCLSDIST(bool complete = true);
  ~ZQ_GLHHWCLSDIST() override;
  ZQ_GLHHWCLSDIST& operator=(const ZQ_GLHHWCLSDIST& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The components of every adsorption term; one static set shared by every instance, valid until the
  // next call.
  ZQ_SetValue& UnionFn104087432();
  // The scale of the adsorption expression at 25 C with every concentration 1 bar, before its power, and
  // its product over the components of term k (position n left out).
  double Sigma104107232();
  double Prod104107592(ZQ_IntegerSetIter& k, int n);
  // The adsorption sum on current values, and its product over the components of term k.
  double Sigma116701928();
  double Prod116700928(ZQ_IntegerSetIter& k, int n);

  ZQ_Global<ZQ_REALPARAMETER> BAR_TO_N_M2;
  ZQ_Global<ZQ_REALPARAMETER> C_TO_K;
  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> CATEFF;
  ZQ_External<ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC>> DRVFORCE;
  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> HOLDUP;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_INTEGERPARAMETER> ICLS;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MW;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL>> RHO;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_INTEGERPARAMETER ISUBCLS{true};
  ZQ_INTEGERPARAMETER ICLSCONCTYPE{true};
  ZQ_INTEGERSET ADSTERMSET;
  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> CONCUSER;
  ZQ_ARRAY_I<ZQ_REALVARIABLE, ZQ_REALVARIABLE> LNKADS;
  ZQ_ARRAY_I<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KADS;
  ZQ_REALVARIABLE ADSEXPRESS{true};
  ZQ_REALVARIABLE ADSSCALE{true};
  ZQ_ARRAY_I<ZQ_REALVARIABLE, ZQ_REALVARIABLE> KADTERMSCALE;
  ZQ_ARRAY_IS<ZQ_REALVARIABLE, ZQ_REALVARIABLE> ADSCOMPDRVFORCETERM;

 private:
  // The class's parameters of this subclass, CLSPARAM(ICLS).GLHHW(ISUBCLS), with ICLS read as `icls`.
  ZQ_GLHHWCLSPARAM* ClassParameters(int icls);
  ZQ_GLHHWCLSPARAM* ClassParameters();
  ZQ_ADSPARAM* Term(int k);
};

class ZQ_KVXCLSDISTUNION : public zq::Generated<ZQ_KVXCLSDISTUNION, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXCLSDISTUNION(bool complete = true);
  ~ZQ_KVXCLSDISTUNION() override;
  ZQ_KVXCLSDISTUNION& operator=(const ZQ_KVXCLSDISTUNION& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> CATEFF;
  ZQ_External<ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC>> DRVFORCE;
  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> HOLDUP;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MW;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL>> RHO;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_INTEGERPARAMETER ICLS{true};
  ZQ_INTEGERPARAMETER ICLSCONCTYPE{true};
  ZQ_ARRAY_I<ZQ_GLHHWCLSDIST, ZQ_GLHHWCLSDIST> GLHHW;
  ZQ_INTEGERSET ZQ_GLHHW_SET1;

 private:
  // The number of subclasses of this class when it is a GLHHW class, else 0.
  int Subclasses();
};
