// The logic comparison: its output is 1 while the comparison LOGICCOMP chooses holds between two input
// signals, and 0 otherwise; the comparison is fixed at structure time, its truth switched at run time.
#pragma once
#include "host/system/generic.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_LOGICCOMPARE : public zq::Generated<ZQ_LOGICCOMPARE, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_LOGICCOMPARE(bool complete = true);
  ~ZQ_LOGICCOMPARE() override;
  ZQ_LOGICCOMPARE& operator=(const ZQ_LOGICCOMPARE& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char* ScriptTable[];

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_LOGICCOMPTYPE_LOGICCOMPARE LOGICCOMP{true};
  ZQ_CONTROL_SIGNAL INPUT1{true};
  ZQ_CONTROL_SIGNAL INPUT2{true};
  ZQ_CONTROL_SIGNAL OUTPUT_{true};
};
