// The configuration-level reaction model: what all reactions and points of one reaction configuration
// share. The base carries the molar weights, catalyst data, heats of reaction and the property option;
// the full model adds the activities, statuses, power options and the heat-of-reaction calculator.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/reactions/heat_of_reaction.h"
#include "library/reactions/reaction_configuration.h"
#include "library/types/variables/variable_types.h"

class ZQ_KVXRXNBASECFGMODEL : public zq::Generated<ZQ_KVXRXNBASECFGMODEL, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_KVXRXNBASECFGMODEL(bool complete = true);
  ~ZQ_KVXRXNBASECFGMODEL() override;
  ZQ_KVXRXNBASECFGMODEL& operator=(const ZQ_KVXRXNBASECFGMODEL& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_GLOBALSTRUCTUREREFNAME<ZQ_KVXRXNBASECFG> IRXNCFG;
  ZQ_ARRAY_S<ZQ_MOLWEIGHT, ZQ_MOLWEIGHT> MWS;
  ZQ_CAT_FRACTION BEDVOIDAGE{true};
  ZQ_DENS_MASS_SOL CATDENSITY{true};
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNREF;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNCORR;
  ZQ_ARRAY_SS<ZQ_ENTH_MOL, ZQ_ENTH_MOL> DHRXNCORRPHASE;
  ZQ_PROPMODETYPE PROPOPTION{true};
  ZQ_ARRAY_S<ZQ_CPMASSPARAM, ZQ_CPMASSPARAM> CPMC;
  ZQ_TEMPERATURE T{true};
  ZQ_ARRAY_S<ZQ_PRIMARYPHASETYPE, ZQ_PRIMARYPHASETYPE> COMPPRIMARYPHASE;
  ZQ_ARRAY_S<ZQ_ENTH_MOL, ZQ_ENTH_MOL> HREACTION;
};

class ZQ_KVXRXNCFGMODEL : public zq::Generated<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNBASECFGMODEL> {
 public:
  explicit ZQ_KVXRXNCFGMODEL(bool complete = true);
  ~ZQ_KVXRXNCFGMODEL() override;
  ZQ_KVXRXNCFGMODEL& operator=(const ZQ_KVXRXNCFGMODEL& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The product of the activities of reaction r's activity classes, the member at position k left out.
  double Prod116841672(ZQ_StringSetIter& r, int k);

  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> RXNACT;
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> TOTALACT;
  ZQ_FRACTION HOMFRACREAC{true};
  ZQ_ARRAY_S<ZQ_KVXRXNSTATUS, ZQ_KVXRXNSTATUS> RXNSTATUS;
  ZQ_YESNO CALCHEATOFREACTION{true};
  ZQ_ARRAY_I<ZQ_CALCDHRXN, ZQ_CALCDHRXN> CALCDHRXN;
  ZQ_INTEGERSET ZQ_CALCDHRXN_SET1;
  ZQ_POWMETHODDEF POWMETHOD{true};
  ZQ_REALPARAMETER EPSPOW{true};

 private:
  // 1 while CALCHEATOFREACTION reads "Yes", else 0.
  int CalculatorCount();
};
