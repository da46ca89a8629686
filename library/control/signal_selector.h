// The signal selector: of NSIGNAL inputs it passes on the one whose index lies within 0.4 of the selector
// value SELSIG, a choice the host makes at run time, and 0 when no index does.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"

class ZQ_SIGNALSELECTOR : public zq::Generated<ZQ_SIGNALSELECTOR, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_SIGNALSELECTOR(bool complete = true);
  ~ZQ_SIGNALSELECTOR() override;
  ZQ_SIGNALSELECTOR& operator=(const ZQ_SIGNALSELECTOR& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char* ScriptTable[];

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void InternalSets(zq::InternalSets& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  // The sum of SIG(i) over 1 to NSIGNAL.
  double Sigma121601616();

  ZQ_INTEGERPARAMETER NSIGNAL{true};
  ZQ_POSITIVE SELSIG{true};
  ZQ_ARRAY_I<ZQ_CONTROL_SIGNAL, ZQ_CONTROL_SIGNAL> INPUT_;
  ZQ_INTEGERSET ZQ_INPUT__SET1;
  ZQ_CONTROL_SIGNAL OUTPUT_{true};
  ZQ_ARRAY_I<ZQ_NOTYPE, ZQ_NOTYPE> SIG;
  ZQ_INTEGERSET ZQ_SIG_SET1;
};
