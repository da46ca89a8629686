// The roots of the material port family: the main port carries molar flow, composition, temperature,
// pressure and molar enthalpy, and starts with an equimolar composition; the mole-fraction port adds the
// molar volume.
#pragma once
#include "host/system/generic.h"
#include "library/frame/arrays.h"
#include "library/model/generated.h"
#include "library/types/variables/variable_types.h"

class ZQ_MAINPORT : public zq::Generated<ZQ_MAINPORT, ZQ_GENERICPORT> {
 public:
  explicit ZQ_MAINPORT(bool complete = true);
  ~ZQ_MAINPORT() override;
  ZQ_MAINPORT& operator=(const ZQ_MAINPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Dims(zq::Dimensions& d);
  void Statements(zq::Statements& s);

  ZQ_FLOW_MOL F{true};
  ZQ_ARRAY_S<ZQ_MOLEFRACTION, ZQ_MOLEFRACTION> Z;
  ZQ_TEMPERATURE T{true};
  ZQ_PRESSURE P{true};
  ZQ_ENTH_MOL H{true};
};

class ZQ_MOLEFRACTIONPORT : public zq::Generated<ZQ_MOLEFRACTIONPORT, ZQ_MAINPORT> {
 public:
  explicit ZQ_MOLEFRACTIONPORT(bool complete = true);
  ~ZQ_MOLEFRACTIONPORT() override;
  ZQ_MOLEFRACTIONPORT& operator=(const ZQ_MOLEFRACTIONPORT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);

  ZQ_VOL_MOL V{true};
};
