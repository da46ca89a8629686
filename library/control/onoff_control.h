// The on/off controller: it scales and filters a process variable, compares it with a set point and drives
// its output to the bottom or the top of the output range once the error leaves a dead band, in the
// direction of the controller action; manual mode, set-point tracking, clipping and fixed relations for
// solution mode 1 included.
#pragma once
#include "host/system/generic.h"
#include "library/frame/links.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_ONOFFCONTROL : public zq::Generated<ZQ_ONOFFCONTROL, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_ONOFFCONTROL(bool complete = true);
  ~ZQ_ONOFFCONTROL() override;
  ZQ_ONOFFCONTROL& operator=(const ZQ_ONOFFCONTROL& other);
  static const char* ZQ_ContainerId();
  static const char16_t* StaticScript(const char16_t* name, int flag);
  static const char* ScriptTable[];

  void Members(zq::Registrar& r);
  void GlobalDefaults(zq::Statements& s);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_Global<ZQ_TIMESCALERPARAMETER> GLOBALTIMESCALER;
  ZQ_ACTIONTYPE_ONOFFCONTROL ACTION{true};
  ZQ_YESNO PVCLIPPING{true};
  ZQ_YESNO SPCLIPPING{true};
  ZQ_YESNO OPCLIPPING{true};
  ZQ_YESNO PVTRACK{true};
  ZQ_TIMESCALERPARAMETER TIMESCALER{true};
  ZQ_CONTROL_SIGNAL PV{true};
  ZQ_CONTROL_SIGNAL OP{true};
  ZQ_CONTROL_SIGNAL SP{true};
  ZQ_FRACTION AUTOMAN{true};
  ZQ_CONTROL_SIGNAL SPO{true};
  ZQ_CONTROL_SIGNAL DBLOW{true};
  ZQ_CONTROL_SIGNAL DBHI{true};
  ZQ_CONTROL_SIGNAL OPMAN{true};
  ZQ_CONTROL_SIGNAL OPSS{true};
  ZQ_CONTROL_SIGNAL OPMIN{true};
  ZQ_CONTROL_SIGNAL OPMAX{true};
  ZQ_CONTROL_SIGNAL PVMIN{true};
  ZQ_CONTROL_SIGNAL PVMAX{true};
  ZQ_TIMEMIN PVFILTER{true};
  ZQ_REALPARAMETER SPFILTER{true};
  ZQ_PERCENTU OPS{true};
  ZQ_PERCENTU PVS{true};
  ZQ_PERCENTU PVSF{true};
  ZQ_PERCENTU SPS{true};
  ZQ_PERCENTU DBHIS{true};
  ZQ_PERCENTU DBLOWS{true};
  ZQ_REALPARAMETER TOL{true};
  ZQ_PERCENTU OPMANS{true};
  ZQ_NOTYPE SOLMODE{true};
};
