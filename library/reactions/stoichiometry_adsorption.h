// The per-component data of a reaction configuration: the stoichiometry of one component in one phase,
// and one adsorption term (the components that adsorb in it, with their exponents).
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/model/generated.h"

class ZQ_CSTOICHPARAM : public zq::Generated<ZQ_CSTOICHPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_CSTOICHPARAM(bool complete = true);
  ~ZQ_CSTOICHPARAM() override;
  ZQ_CSTOICHPARAM& operator=(const ZQ_CSTOICHPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_STRINGSET ACTIVERXN{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> COEF;
};

class ZQ_ADSPARAM : public zq::Generated<ZQ_ADSPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_ADSPARAM(bool complete = true);
  ~ZQ_ADSPARAM() override;
  ZQ_ADSPARAM& operator=(const ZQ_ADSPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_STRINGSET ACTIVECOMPS{true};
  ZQ_ARRAY_S<ZQ_REALVARIABLE, ZQ_REALVARIABLE> EXPONENT;
};
