#include "library/streams/feed_product.h"

#include "library/frame/exports.h"
#include "library/frame/wrapper_instances.h"
#include "library/model/elements.h"

namespace {

// The factors and offset that take the input port's quantities to the output port's units, each the
// first operand of its product or sum.
struct Conversion {
  double flow, temperatureOffset, pressure, enthalpy;
};

// From the simulator's SI units to the library's: kmol/s to kmol/hr, K to C, Pa to bar, J/kmol to GJ/kmol.
constexpr Conversion kToLibrary{3600.0, -273.15, 1e-05, 1e-09};
// And back; the flow factor is the double nearest to 1/3600, used as a factor.
constexpr Conversion kToSimulator{0.0002777777777777778, 273.15, 100000.0, 1e9};

// Five scalar equations, then one per component that both ports have, in the input port's order.
template <class In, class Out>
void PortEquations(zq::EqnWalk& w, In& in, Out& out, const Conversion& k) {
  w.eq(1, "ZQ_Eqn1", k.flow * in.F - out.F);
  w.eq(2, "ZQ_Eqn2", k.temperatureOffset + in.T - out.T);
  w.eq(3, "ZQ_Eqn3", k.pressure * in.P - out.P);
  w.eq(4, "ZQ_Eqn4", k.enthalpy * in.H - out.H);
  w.eq(5, "ZQ_Eqn5", in.V - out.V);
  ZQ_StrSetValue shared(w.read(*in.ComponentList()));
  shared *= w.read(*out.ComponentList());
  w.forEachText(shared, [&](ZQ_StringSetIter& c) {
    w.eq(6, "ZQ_Eqn6", zq::Node(in.Z.find(c.v())) - zq::Node(out.Z.find(c.v())));
  });
}

}  // namespace

ZQ_GENERATED_TYPE_BASICS(ZQ_VERTOFEED, Model, VERTOFEED)

void ZQ_VERTOFEED::Members(zq::Registrar& r) {
  r.port(EXPORT, "EXPORT", nullptr, ZQ_DirectionInput, ZQ_HostPortExport);
  r.port(FEED, "FEED", nullptr, ZQ_DirectionOutput, ZQ_HostPortExport);
}

void ZQ_VERTOFEED::Statements(zq::Statements& s) {
  s.spec(1, EXPORT.F, SpecFixed);
  s.spec(2, EXPORT.T, SpecFixed);
  s.spec(3, EXPORT.P, SpecFixed);
  s.spec(4, EXPORT.H, SpecFixed);
  s.spec(5, EXPORT.V, SpecFixed);
  for (auto& z : zq::Elements(EXPORT.Z, (*EXPORT.ComponentList()).v())) s.spec(6, z, SpecFixed);
}

void ZQ_VERTOFEED::Equations(zq::EqnWalk& w) { PortEquations(w, EXPORT, FEED, kToLibrary); }

ZQ_GENERATED_TYPE_BASICS(ZQ_VERTOPRODUCT, Model, VERTOPRODUCT)

void ZQ_VERTOPRODUCT::Members(zq::Registrar& r) {
  r.add(FLASHTYPE, "FLASHTYPE", "Flash type for the Verto stream to be attached to this port");
  r.add(VALIDPHASES, "VALIDPHASES", "Valid phases");
  r.port(PROD, "PROD", nullptr, ZQ_DirectionInput, ZQ_HostPortExport);
  r.port(EXPORT, "EXPORT", nullptr, ZQ_DirectionOutput, ZQ_HostPortExport);
}

void ZQ_VERTOPRODUCT::Equations(zq::EqnWalk& w) { PortEquations(w, PROD, EXPORT, kToSimulator); }

ZQ_EXPORT_TYPE(VERTOFEED)
ZQ_EXPORT_TYPE(VERTOPRODUCT)

ZQ_INSTANTIATE_ROW(ZQ_VERTOFEED)
ZQ_INSTANTIATE_ROW(ZQ_VERTOPRODUCT)
