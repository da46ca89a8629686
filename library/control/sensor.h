// The signal sensor: the reading of a measuring instrument made from a measured signal, with noise, gain
// and offset, a first-order lag, sampling with dead time, optional clipping and a failure switch.
#pragma once
#include "host/system/generic.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_SENSOR : public zq::Generated<ZQ_SENSOR, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_SENSOR(bool complete = true);
  ~ZQ_SENSOR() override;
  ZQ_SENSOR& operator=(const ZQ_SENSOR& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char* ScriptTable[];

  void Members(zq::Registrar& r);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_Global<ZQ_TIMESCALERPARAMETER> GLOBALTIMESCALER;
  ZQ_TIMESCALERPARAMETER TIMESCALER{true};
  ZQ_CONTROL_SIGNAL INPUT_{true};
  ZQ_CONTROL_SIGNAL OUTPUT_{true};
  ZQ_YESNO CLIPPING{true};
  ZQ_FRACTION FAILED{true};
  ZQ_CONTROL_SIGNAL NOISESTDDEV{true};
  ZQ_CONTROL_SIGNAL GAIN{true};
  ZQ_CONTROL_SIGNAL OFFSET{true};
  ZQ_TIMEMIN TAU{true};
  ZQ_TIMEMIN INTERVAL{true};
  ZQ_TIMEMIN DEADTIME{true};
  ZQ_CONTROL_SIGNAL OPMIN{true};
  ZQ_CONTROL_SIGNAL OPMAX{true};
  ZQ_CONTROL_SIGNAL OPFAILED{true};
  ZQ_NOTYPE NOISE{true};
  ZQ_POS_LARGE INTERVALS{true};
  ZQ_POS_LARGE INTERVALSINT{true};
  ZQ_CONTROL_SIGNAL SIG1{true};
  ZQ_CONTROL_SIGNAL SIG2{true};
  ZQ_CONTROL_SIGNAL SIG3{true};
  ZQ_CONTROL_SIGNAL SIG4{true};
  ZQ_CONTROL_SIGNAL SIG5{true};
};
