// The port through which a stream is exchanged with a sibling steady-state simulator: the quantities of
// the mole-fraction port as untyped variables, so that they can stand in that simulator's units, and the
// kind of port it is exported as.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/types/parameters/parameter_types.h"
#include "library/types/variables/variable_types.h"

class ZQ_MOLEFRACTIONPORT_SI : public zq::Generated<ZQ_MOLEFRACTIONPORT_SI, ZQ_GENERICPORT> {
 public:
  explicit ZQ_MOLEFRACTIONPORT_SI(bool complete = true);
  ~ZQ_MOLEFRACTIONPORT_SI() override;
  ZQ_MOLEFRACTIONPORT_SI& operator=(const ZQ_MOLEFRACTIONPORT_SI& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_EXPORTPARAM EXPORTAS{true};
  ZQ_NOTYPE F{true};
  ZQ_NOTYPE T{true};
  ZQ_NOTYPE P{true};
  ZQ_NOTYPE H{true};
  ZQ_NOTYPE V{true};
  ZQ_ARRAY_S<ZQ_NOTYPE, ZQ_NOTYPE> Z;
};
