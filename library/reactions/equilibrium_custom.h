// The parameters of the equilibrium class (none per reaction, three settings per class) and of the custom
// class: a rate expression held as text, with one variable structure per name it uses.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"

// Declares no Members, Statements or fields of its own, so the per-reaction equilibrium parameter
// adds nothing to its base structure.
class ZQ_EQUILRXNPARAM : public zq::Generated<ZQ_EQUILRXNPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_EQUILRXNPARAM(bool complete = true);
  ~ZQ_EQUILRXNPARAM() override;
  ZQ_EQUILRXNPARAM& operator=(const ZQ_EQUILRXNPARAM& other);
  static const char* ZQ_ContainerId();
};

class ZQ_EQUILCLSPARAM : public zq::Generated<ZQ_EQUILCLSPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_EQUILCLSPARAM(bool complete = true);
  ~ZQ_EQUILCLSPARAM() override;
  ZQ_EQUILCLSPARAM& operator=(const ZQ_EQUILCLSPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);

  // Statements gives this the value "No".
  ZQ_YESNO USEDISTINCTSSRATEEQN{true};
  // Defaults to true. Its value picks K's default: 1000 when true, 100000 when false.
  ZQ_LOGICALPARAMETER USECONCPRODUCT{true};
  // Statements gives K the SpecFixed specification before assigning its value.
  ZQ_REALVARIABLE K{true};
};

class ZQ_CUSTOMVARSTRUCT : public zq::Generated<ZQ_CUSTOMVARSTRUCT, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_CUSTOMVARSTRUCT(bool complete = true);
  ~ZQ_CUSTOMVARSTRUCT() override;
  ZQ_CUSTOMVARSTRUCT& operator=(const ZQ_CUSTOMVARSTRUCT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);

  // Its text picks VARUNITS: "Temperature" gives "C" and "Pressure" gives "bar".
  ZQ_CUSTOMVARTYPEPARAM_CUSTOMVARSTRUCT VARTYPE{true};
  // Statements restricts this to names in the component list.
  ZQ_CUSTOMVARCOMPPARAM_CUSTOMVARSTRUCT VARCOMP{true};
  ZQ_CUSTOMVARPHASEPARAM_CUSTOMVARSTRUCT VARPHASE{true};
  // Statements gives this the SpecFixed specification.
  ZQ_REALVARIABLE VARVALUE{true};
  ZQ_STRINGPARAMETER VARUNITS{true};
  ZQ_STRINGPARAMETER VAREQN{true};
};

class ZQ_CUSTOMRXNPARAM : public zq::Generated<ZQ_CUSTOMRXNPARAM, ZQ_GENERICSTRUCTURE> {
 public:
  explicit ZQ_CUSTOMRXNPARAM(bool complete = true);
  ~ZQ_CUSTOMRXNPARAM() override;
  ZQ_CUSTOMRXNPARAM& operator=(const ZQ_CUSTOMRXNPARAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);

  // Supplies the index of CUSTOMVARS, one CUSTOMVARSTRUCT for each name.
  ZQ_STRINGSET VARNAMELIST{true};
  ZQ_ARRAY_S<ZQ_CUSTOMVARSTRUCT, ZQ_CUSTOMVARSTRUCT> CUSTOMVARS;
  ZQ_STRINGPARAMETER RATEEXPRESSION{true};
  ZQ_RATEVALIDPARAM_CUSTOMRXNPARAM RATEEXPRESSIONSTATUS{true};
};
