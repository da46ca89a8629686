// The reaction model of one point of a reactor. The base holds the point's state per phase, the
// per-reaction constants and rates its rate laws fill in, and the results the fronts read back; the full
// model holds the concentration converters, the class and reaction dispatchers, and sums the component
// rates and the heat-of-reaction corrections.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/reaction_dispatcher.h"
#include "library/types/variables/variable_types.h"

class ZQ_KVXRXNBASEMODEL : public zq::Generated<ZQ_KVXRXNBASEMODEL, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXRXNBASEMODEL(bool complete = true);
  ~ZQ_KVXRXNBASEMODEL() override;
  ZQ_KVXRXNBASEMODEL& operator=(const ZQ_KVXRXNBASEMODEL& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNBASECFG> IRXNCFG;
  ZQ_INTEGERPARAMETER ICFG{true};
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL> RHO;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MW;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> HOLDUP;
  ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION> CATEFF;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> K;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> KREV;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> KEQ;
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> LNKEQ;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> DRVFORCETERM;
  ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE> DRVFORCETERMREV;
  ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION> RATE;
  ZQ_ARRAY_SS<ZQ_REACTION, ZQ_REACTION> COMPRATE;
  ZQ_HEAT_REACT QRXNCORR{true};
  ZQ_ARRAY_S<ZQ_HEAT_REACT, ZQ_HEAT_REACT> QRXNCORRPHASE;
  ZQ_HEAT_REACT QREACTION{true};
};

class ZQ_KVXRXNMODEL : public zq::Generated<ZQ_KVXRXNMODEL, ZQ_KVXRXNBASEMODEL> {
 public:
  explicit ZQ_KVXRXNMODEL(bool complete = true);
  ~ZQ_KVXRXNMODEL() override;
  ZQ_KVXRXNMODEL& operator=(const ZQ_KVXRXNMODEL& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The sums of the equations on current values: the heat correction over the phases, the two sides of a
  // phase's molar weight, a component's net rate in a phase, and a phase's heat correction.
  double Sigma117922304();
  double Sigma118087160(ZQ_StringSetIter& ph);
  double Sigma118087520(ZQ_StringSetIter& ph);
  double Sigma118088040(ZQ_StringSetIter& c, ZQ_StringSetIter& ph);
  double Sigma118089920(ZQ_StringSetIter& ph);

  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_ARRAY_S<ZQ_KVXRXNSTATUS, ZQ_KVXRXNSTATUS> RXNSTATUS;
  ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC> DRVFORCE;
  ZQ_CALCCONC IDRVFORCE{true};
  ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION> CLSDIST;
  ZQ_ARRAY_S<ZQ_KVXRXNDISTUNION, ZQ_KVXRXNDISTUNION> RXNDIST;

 private:
  // The configuration-level model this point uses, IRXNCFGMODEL(ICFG), with ICFG read as `icfg`.
  ZQ_KVXRXNCFGMODEL* ConfigurationModel(int icfg);
};
