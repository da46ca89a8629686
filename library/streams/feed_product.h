// The feed and product models between the library's mole-fraction port and the port in which a sibling
// steady-state simulator exchanges a stream in SI units: the feed takes the simulator's stream in and hands
// it out in the library's units, the product the other way round.
#pragma once
#include "host/system/generic.h"
#include "library/model/generated.h"
#include "library/ports/main_ports.h"
#include "library/ports/mole_fraction_port_si.h"
#include "library/types/parameters/parameter_types.h"

class ZQ_VERTOFEED : public zq::Generated<ZQ_VERTOFEED, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_VERTOFEED(bool complete = true);
  ~ZQ_VERTOFEED() override;
  ZQ_VERTOFEED& operator=(const ZQ_VERTOFEED& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Statements(zq::Statements& s);
  void Equations(zq::EqnWalk& w);

  ZQ_MOLEFRACTIONPORT_SI EXPORT{true};
  ZQ_MOLEFRACTIONPORT FEED{true};
};

class ZQ_VERTOPRODUCT : public zq::Generated<ZQ_VERTOPRODUCT, ZQ_GENERICMODEL> {
 public:
  explicit ZQ_VERTOPRODUCT(bool complete = true);
  ~ZQ_VERTOPRODUCT() override;
  ZQ_VERTOPRODUCT& operator=(const ZQ_VERTOPRODUCT& other);
  static const char* ZQ_ContainerId();

  void Members(zq::Registrar& r);
  void Equations(zq::EqnWalk& w);

  ZQ_EXPORTFLASHTYPE FLASHTYPE{true};
  ZQ_VALIDPHASETYPE VALIDPHASES{true};
  ZQ_MOLEFRACTIONPORT PROD{true};
  ZQ_MOLEFRACTIONPORT_SI EXPORT{true};
};
