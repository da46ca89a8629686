// The energy streams: shaft power and driver speed (work), or a heat flow (heat), carried between two
// unit models. The stream's variables equal those of both ports; they are fixed while nothing is
// connected to the input port and free once something is.
#pragma once
#include "library/ports/work_heat_ports.h"

class ZQ_WORKSTREAM : public zq::Generated<ZQ_WORKSTREAM, ZQ_GENERICSTREAM> {
 public:
  explicit ZQ_WORKSTREAM(bool complete = true);
  ~ZQ_WORKSTREAM() override;
  ZQ_WORKSTREAM& operator=(const ZQ_WORKSTREAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_WORKPORT IN_WS{true};
  ZQ_WORKPORT OUT_WS{true};
  ZQ_POWER W{true};
  ZQ_VEL_ANGULAR SPEED{true};
};

class ZQ_HEATSTREAM : public zq::Generated<ZQ_HEATSTREAM, ZQ_GENERICSTREAM> {
 public:
  explicit ZQ_HEATSTREAM(bool complete = true);
  ~ZQ_HEATSTREAM() override;
  ZQ_HEATSTREAM& operator=(const ZQ_HEATSTREAM& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_HEATPORT IN_HS{true};
  ZQ_HEATPORT OUT_HS{true};
  ZQ_ENTHFLOW Q{true};
};
