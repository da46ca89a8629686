/*
 * Work and heat streams each register an optional input and output energy port plus their own
 * variables. Statements fixes the stream's variables while the input port is unconnected and frees
 * them once it is connected. Equations makes the input port, the stream and the output port agree.
 */
#include "library/ports/work_heat_streams.h"

#include "library/frame/exports.h"
#include "library/frame/helpers.h"
#include "library/frame/wrapper_instances.h"

ZQ_GENERATED_TYPE_BASICS(ZQ_WORKSTREAM, Model, WORKSTREAM)

void ZQ_WORKSTREAM::Members(zq::Registrar& r) {
  r.port(IN_WS, "IN_WS", "Input, (Optional)", ZQ_DirectionInput, ZQ_HostPortEnergy);
  r.port(OUT_WS, "OUT_WS", "Output, (Optional)", ZQ_DirectionOutput, ZQ_HostPortEnergy);
  r.add(W, "W", "Power");
  r.add(SPEED, "SPEED", "Driver speed");
}

void ZQ_WORKSTREAM::Statements(zq::Statements& s) {
  // SPEED gets 3600 as its value whichever spec follows.
  s.value(1, SPEED, 3600);
  if (LogicalNot((*IN_WS.PortConnected).v())) {
    s.spec(2, W, SpecFixed);
    s.spec(3, SPEED, SpecFixed);
  } else {
    s.spec(4, W, SpecFree);
    s.spec(5, SPEED, SpecFree);
  }
}

void ZQ_WORKSTREAM::Equations(zq::EqnWalk& w) {
  // Each residual is a difference that vanishes when its two sides are equal: the stream takes the
  // input port's power, and the output port takes the stream's.
  w.eq(1, "ZQ_Eqn1", W - (*IN_WS).W);
  w.eq(2, "ZQ_Eqn2", (*OUT_WS).W - W);
  w.eq(3, "ZQ_Eqn3", SPEED - (*IN_WS).SPEED);
  w.eq(4, "ZQ_Eqn4", (*OUT_WS).SPEED - SPEED);
}

ZQ_GENERATED_TYPE_BASICS(ZQ_HEATSTREAM, Model, HEATSTREAM)

void ZQ_HEATSTREAM::Members(zq::Registrar& r) {
  r.port(IN_HS, "IN_HS", "Input, (Optional)", ZQ_DirectionInput, ZQ_HostPortEnergy);
  r.port(OUT_HS, "OUT_HS", "Output, (Optional)", ZQ_DirectionOutput, ZQ_HostPortEnergy);
  r.add(Q, "Q", "Heat flow rate");
}

void ZQ_HEATSTREAM::Statements(zq::Statements& s) {
  // The heat stream has no speed, so only Q switches between fixed and free.
  if (LogicalNot((*IN_HS.PortConnected).v())) {
    s.spec(1, Q, SpecFixed);
  } else {
    s.spec(2, Q, SpecFree);
  }
}

void ZQ_HEATSTREAM::Equations(zq::EqnWalk& w) {
  w.eq(1, "ZQ_Eqn1", Q - (*IN_HS).Q);
  w.eq(2, "ZQ_Eqn2", (*OUT_HS).Q - Q);
}

ZQ_EXPORT_TYPE(WORKSTREAM)
ZQ_EXPORT_TYPE(HEATSTREAM)

ZQ_INSTANTIATE_ROW(ZQ_WORKSTREAM)
ZQ_INSTANTIATE_ROW(ZQ_HEATSTREAM)
