// The connection points of the energy streams: a work port carries shaft power and driver speed, a heat
// port a heat flow. Neither assigns anything or has equations.
#pragma once
#include "host/system/generic.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"

class ZQ_WORKPORT : public zq::Generated<ZQ_WORKPORT, ZQ_GENERICPORT> {
 public:
  explicit ZQ_WORKPORT(bool complete = true);
  ~ZQ_WORKPORT() override;
  ZQ_WORKPORT& operator=(const ZQ_WORKPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);

  ZQ_POWER W{true};
  ZQ_VEL_ANGULAR SPEED{true};
};

class ZQ_HEATPORT : public zq::Generated<ZQ_HEATPORT, ZQ_GENERICPORT> {
 public:
  explicit ZQ_HEATPORT(bool complete = true);
  ~ZQ_HEATPORT() override;
  ZQ_HEATPORT& operator=(const ZQ_HEATPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);

  ZQ_ENTHFLOW Q{true};
};
