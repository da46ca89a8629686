// The global electrolyte chemistry: its reactions and salt reactions, their status, type, form and
// stoichiometry, the type and salt reaction of every component, the tolerances of the electrolyte
// equations, and the sets its defaults derive from them: per reaction the reactants and products of
// coefficient magnitude 1 or 2, per component the reactions it takes part in. Models reach it by name.
#pragma once
#include "library/frame/arrays.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"

class ZQ_CHEMISTRY : public zq::Generated<ZQ_CHEMISTRY, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_CHEMISTRY(bool complete = true);
  ~ZQ_CHEMISTRY() override;
  ZQ_CHEMISTRY& operator=(const ZQ_CHEMISTRY& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  // The names collected from R2ARRAY, R1ARRAY, P1ARRAY, P2ARRAY over the reactants or products of r, and
  // the reactions GENARRAY gives for component c. Each result is one static set shared by every
  // chemistry, valid until the next call of the same function.
  ZQ_SetValue& UnionFn108428112(ZQ_IntegerSetIter& r);
  ZQ_SetValue& UnionFn108428832(ZQ_IntegerSetIter& r);
  ZQ_SetValue& UnionFn108432072(ZQ_IntegerSetIter& r);
  ZQ_SetValue& UnionFn108432952(ZQ_IntegerSetIter& r);
  ZQ_SetValue& UnionFn108435152(ZQ_StringSetIter& c);

  ZQ_INTEGERSET NRXN;
  ZQ_INTEGERSET NSRXN;
  ZQ_COMPONENTS METHOD{true};
  ZQ_STATUSTYPE_CHEMISTRY STATUS{true};
  ZQ_ARRAY_S<ZQ_CTYPETYPE, ZQ_CTYPETYPE> CTYPE;
  ZQ_ARRAY_S<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER> CSALT;
  ZQ_ARRAY_I<ZQ_STATUSTYPE, ZQ_STATUSTYPE> RXN_STATUS;
  ZQ_ARRAY_I<ZQ_RXN_TYPETYPE, ZQ_RXN_TYPETYPE> RXN_TYPE;
  ZQ_ARRAY_I<ZQ_RXN_FORMTYPE, ZQ_RXN_FORMTYPE> RXN_FORM;
  ZQ_ARRAY_IS<ZQ_REALPARAMETER, ZQ_REALPARAMETER> STOIC;
  ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> REAC;
  ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> PROD;
  ZQ_REALPARAMETER ESCALE{true};
  ZQ_REALPARAMETER XTOL{true};
  ZQ_REALPARAMETER XTOL2{true};
  ZQ_REALPARAMETER STOL{true};
  ZQ_REALPARAMETER ALOG{true};
  ZQ_REALPARAMETER DLOG{true};
  ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> R1ARRAY;
  ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> R2ARRAY;
  ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> P1ARRAY;
  ZQ_ARRAY_IS<ZQ_STRINGPARAMETER, ZQ_STRINGPARAMETER> P2ARRAY;
  ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> R1;
  ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> R2;
  ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> P1;
  ZQ_ARRAY_I<ZQ_STRINGSET, ZQ_STRINGSET> P2;
  ZQ_ARRAY_IS<ZQ_INTEGERPARAMETER, ZQ_INTEGERPARAMETER> GENARRAY;
  ZQ_ARRAY_S<ZQ_INTEGERSET, ZQ_INTEGERSET> RXNSET;
};
