/*
 * Registers the members of the two energy ports: the work port's power and driver speed, and the
 * heat port's heat flow, each with its name and description.
 */
#include "library/ports/work_heat_ports.h"

#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_WORKPORT, Port, WORKPORT)

void ZQ_WORKPORT::Members(zq::Registrar& r) {
  r.add(W, "W", "Power");
  r.add(SPEED, "SPEED", "Driver speed");
}

ZQ_GENERATED_TYPE_BASICS(ZQ_HEATPORT, Port, HEATPORT)

void ZQ_HEATPORT::Members(zq::Registrar& r) { r.add(Q, "Q", "Heat flow rate"); }

ZQ_INSTANTIATE_ROW(ZQ_WORKPORT, ZQ_ARRAY_S)
ZQ_INSTANTIATE_ROW(ZQ_HEATPORT, ZQ_ARRAY_S)
