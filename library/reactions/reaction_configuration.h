// The global reaction configuration: the sets, counts, lists, stoichiometry and options of a set of
// reactions (the base level), and the per-class and per-reaction parameter unions (the full level). Models
// reach it by name; it fills each reaction's class, components and reverse exponents.
#pragma once
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/reactions/attribute_base.h"
#include "library/reactions/equilibrium_custom.h"
#include "library/reactions/parameter_unions.h"
#include "library/reactions/stoichiometry_adsorption.h"

class ZQ_KVXRXNBASECFG : public zq::Generated<ZQ_KVXRXNBASECFG, ZQ_KVXRXNATTRDEF> {
 public:
  explicit ZQ_KVXRXNBASECFG(bool complete = true);
  ~ZQ_KVXRXNBASECFG() override;
  ZQ_KVXRXNBASECFG& operator=(const ZQ_KVXRXNBASECFG& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);

  ZQ_STRINGSET ACTIVEPHASE{true};
  ZQ_STRINGSET RXNSET{true};
  ZQ_INTEGERSET CLSSET;
  ZQ_INTEGERSET RXNLISTSET;
  ZQ_INTEGERSET CONCTYPESET;
  ZQ_INTEGERPARAMETER0_KVXRXNBASECFG NRXN{true};
  ZQ_INTEGERPARAMETER0_KVXRXNBASECFG NCLS{true};
  ZQ_INTEGERPARAMETER0_KVXRXNBASECFG NCONCTYPE{true};
  ZQ_STRINGPARAMETER KVXVERSION{true};
  ZQ_ARRAY_SS<ZQ_CSTOICHPARAM, ZQ_CSTOICHPARAM> CSTOICH;
  ZQ_ARRAY_I<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> RXNLIST;
  ZQ_INTEGERSET ZQ_RXNLIST_SET1;
  ZQ_ARRAY_I<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> ACTIVECLS;
  ZQ_INTEGERSET ZQ_ACTIVECLS_SET1;
  ZQ_ARRAY_SI<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER> RXNCLS;
  ZQ_INTEGERSET ZQ_RXNCLS_SET2;
  ZQ_ARRAY_II<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> ACTIVECONCTYPE;
  ZQ_INTEGERSET ZQ_ACTIVECONCTYPE_SET1;
  ZQ_INTEGERSET ZQ_ACTIVECONCTYPE_SET2;
  ZQ_ARRAY_I<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER> CLSCONCTYPE;
  ZQ_ARRAY_S<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER> RXNCONCTYPE;
  ZQ_STRINGSET RXNACTDEF{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> RXNACT;
  ZQ_ARRAY_S<ZQ_STRINGSET, ZQ_STRINGSET> ACTIVEACT;
  ZQ_PROPMODETYPE PROPOPTION{true};
  ZQ_YESNO CALCHEATOFREACTION{true};
  ZQ_POWMETHODDEF POWMETHOD{true};
  ZQ_REALPARAMETER EPSPOW{true};
  ZQ_LOGICALPARAMETER REACTIONSVALID{true};
  ZQ_CUSTOMVARSTRUCT DUMMYCUSTOMVAR{true};
};

class ZQ_KVXRXNCFG : public zq::Generated<ZQ_KVXRXNCFG, ZQ_KVXRXNBASECFG> {
 public:
  explicit ZQ_KVXRXNCFG(bool complete = true);
  ~ZQ_KVXRXNCFG() override;
  ZQ_KVXRXNCFG& operator=(const ZQ_KVXRXNCFG& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  // The components of the adsorption terms of the k-th listed reaction (class "LHHW"), of its subclass in
  // class j (class "GLHHW"), and the reacting phases of all reactions. Each result is one static set
  // shared by every configuration, valid until the next call of the same function.
  ZQ_SetValue& UnionFn103712808(ZQ_IntegerSetIter& k);
  ZQ_SetValue& UnionFn103716488(ZQ_IntegerSetIter& k, ZQ_IntegerSetIter& j);
  ZQ_SetValue& UnionFn103718208();

  ZQ_STRINGPARAMETER ID{true};
  ZQ_ARRAY_I<ZQ_KVXCLSPARAMUNION, ZQ_KVXCLSPARAMUNION> CLSPARAM;
  ZQ_ARRAY_S<ZQ_KVXRXNPARAMUNION, ZQ_KVXRXNPARAMUNION> RXNPARAM;

 private:
  // The parameters of the k-th listed reaction, or null when the list or the reaction has no element.
  ZQ_KVXRXNPARAMUNION* Listed(int k);
};
