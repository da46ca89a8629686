#include "library/ports/work_heat_ports.h"

#include "library/frame/wrapper_instances.h"

ZQ_WORKPORT::ZQ_WORKPORT(bool complete) {
  if (complete) Construct();
}
ZQ_WORKPORT::~ZQ_WORKPORT() = default;
ZQ_WORKPORT& ZQ_WORKPORT::operator=(const ZQ_WORKPORT& other) = default;
const char* ZQ_WORKPORT::ZQ_ContainerId() { return "Port WORKPORT\tV8.8"; }

void ZQ_WORKPORT::Members(zq::Registrar& r) {
  r.add(W, "W", "Power");
  r.add(SPEED, "SPEED", "Driver speed");
}

ZQ_HEATPORT::ZQ_HEATPORT(bool complete) {
  if (complete) Construct();
}
ZQ_HEATPORT::~ZQ_HEATPORT() = default;
ZQ_HEATPORT& ZQ_HEATPORT::operator=(const ZQ_HEATPORT& other) = default;
const char* ZQ_HEATPORT::ZQ_ContainerId() { return "Port HEATPORT\tV8.8"; }

void ZQ_HEATPORT::Members(zq::Registrar& r) { r.add(Q, "Q", "Heat flow rate"); }

ZQ_INSTANTIATE_ROW(ZQ_WORKPORT, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_HEATPORT, ZQ_ARRAY_S)
