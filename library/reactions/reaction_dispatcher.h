// The dispatcher of one reaction at one point: it copies the reaction's class, decides whether the
// reaction can run on the point's components, and holds the one rate law of its class while the reaction
// is on everywhere (a union of five arrays of which at most one has an element); while it is off, the
// dispatcher itself states a zero rate.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/class_distribution.h"
#include "library/reactions/concentration.h"
#include "library/reactions/configuration_model.h"
#include "library/reactions/custom_rate.h"
#include "library/reactions/equilibrium_rate.h"
#include "library/reactions/glhhw_rate.h"
#include "library/reactions/lhhw_rate.h"
#include "library/reactions/power_law_rate.h"
#include "library/types/variables/variable_types.h"

class ZQ_KVXRXNDISTUNION : public zq::Generated<ZQ_KVXRXNDISTUNION, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXRXNDISTUNION(bool complete = true);
  ~ZQ_KVXRXNDISTUNION() override;
  ZQ_KVXRXNDISTUNION& operator=(const ZQ_KVXRXNDISTUNION& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> CATEFF;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXCLSDISTUNION, ZQ_KVXCLSDISTUNION>> CLSDIST;
  ZQ_External<ZQ_ARRAY_I<ZQ_MF2CONC, ZQ_MF2CONC>> DRVFORCE;
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> DRVFORCETERM;
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> DRVFORCETERMREV;
  ZQ_External<ZQ_ARRAY_S<ZQ_FRACTION, ZQ_FRACTION>> HOLDUP;
  ZQ_External<ZQ_INTEGERPARAMETER> ICFG;
  ZQ_External<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>> IRXNCFGMODEL;
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> K;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> KEQ;
  ZQ_External<ZQ_ARRAY_S<ZQ_POS_LARGE, ZQ_POS_LARGE>> KREV;
  ZQ_External<ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE>> LNKEQ;
  ZQ_External<ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT>> MW;
  ZQ_External<ZQ_PRESSURE> P;
  ZQ_External<ZQ_ARRAY_S<ZQ_REACTION, ZQ_REACTION>> RATE;
  ZQ_External<ZQ_ARRAY_S<ZQ_DENS_MOL, ZQ_DENS_MOL>> RHO;
  ZQ_External<ZQ_ARRAY_S<ZQ_KVXRXNSTATUS, ZQ_KVXRXNSTATUS>> RXNSTATUS;
  ZQ_External<ZQ_TEMPERATURE> T;
  ZQ_External<ZQ_ARRAY_SS<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION>> Z;
  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNCFG> IRXNCFG;
  ZQ_STRINGPARAMETER IRXN{true};
  ZQ_STRINGPARAMETER RXNCLASS{true};
  ZQ_INTEGERPARAMETER ICLS{true};
  ZQ_INTEGERPARAMETER ISUBCLS{true};
  ZQ_INTEGERPARAMETER IRXNCONCTYPE{true};
  ZQ_ARRAY_I<ZQ_POWERLAWRXNRATE, ZQ_POWERLAWRXNRATE> POWERLAW;
  ZQ_INTEGERSET ZQ_POWERLAW_SET1;
  ZQ_ARRAY_I<ZQ_LHHWRXNRATE, ZQ_LHHWRXNRATE> LHHW;
  ZQ_INTEGERSET ZQ_LHHW_SET1;
  ZQ_ARRAY_I<ZQ_GLHHWRXNRATE, ZQ_GLHHWRXNRATE> GLHHW;
  ZQ_INTEGERSET ZQ_GLHHW_SET1;
  ZQ_ARRAY_I<ZQ_EQUILRXNRATE, ZQ_EQUILRXNRATE> EQUIL;
  ZQ_INTEGERSET ZQ_EQUIL_SET1;
  ZQ_ARRAY_I<ZQ_CUSTOMRXNRATE, ZQ_CUSTOMRXNRATE> CUSTOM;
  ZQ_INTEGERSET ZQ_CUSTOM_SET1;

 private:
  // The five alternatives in their order: fn(n, class text, index set, array), n the statement that
  // sizes the set (its element is named by statement n + 9).
  template <class Fn>
  void Alternatives(Fn&& fn);
  // Whether the alternative of class `text` has its element: the class matches and the reaction is "On"
  // in the configuration, the configuration-level model and this point, tested in that order. A status
  // that cannot be found does not hold.
  bool Holds(const char* text);
};
