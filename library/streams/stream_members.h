// The members the material and the polymer stream share (stream_members.def): declared in each stream's
// class by ZQ_STREAM_MEMBERS, registered by both in the rows' order; and what the rows of a stream's own
// lists become.
#pragma once
#include "host/framework/model.h"
#include "library/model/statements.h"

// The types of the shared rows that differ between the streams: the port, the option types named after the
// stream, and the flows, reversible (Flow _REV) or not (Flow empty).
#define ZQ_STREAM_TYPES(Stream, Port, Flow)             \
  using StreamPort = Port;                              \
  using StreamFlowBasis = ZQ_FLOWBASISVAL_##Stream;     \
  using StreamCompBasis = ZQ_COMPBASISVAL_##Stream;     \
  using StreamSolvent = ZQ_SOLVENTTYPE_##Stream;        \
  using StreamPassThrough = ZQ_PASSTHROUGHVAL_##Stream; \
  using StreamFlowMol = ZQ_FLOW_MOL##Flow;              \
  using StreamFlowMass = ZQ_FLOW_MASS##Flow;            \
  using StreamFlowVol = ZQ_FLOW_VOL##Flow;

// Declares the shared members, in the rows' order, after ZQ_STREAM_TYPES; a stream with solids declares
// its own members too.
#define ZQ_STREAM_DECLARE_MEMBER(Type, Name, ...) Type Name{true};
#define ZQ_STREAM_DECLARE_ARRAY(Type, Name, ...) ZQ_ARRAY_S<Type, Type> Name;

// What a row of a stream's or the sensor's own lists (polymer_globals.def, ports/material_globals.def,
// material_members.def, sensor_members.def) becomes: a global's declaration, a member's declaration
// value-initialised, the registration of either under its name, and a global's default (for a free
// variable, then its specification).
#define ZQ_STREAM_DECLARE_GLOBAL(Type, Name, ...) ZQ_Global<Type> Name;
#define ZQ_STREAM_DECLARE_VALUE(Type, Name, ...) Type Name{};
#define ZQ_STREAM_REGISTRATION(Type, Name, Description, ...) r.add(Name, #Name, Description);
#define ZQ_STREAM_GLOBAL_DEFAULT(Type, Name, Description, Statement, Default) \
  s.value(Statement, Name.get(), Default);
#define ZQ_STREAM_FREE_GLOBAL_DEFAULT(Type, Name, Description, Statement, Default) \
  s.value(Statement, Name.get(), Default);                                         \
  s.spec(Statement + 1, Name.get(), SpecFree);

namespace zq::streams {

template <class Stream>
void RegisterStreamMembers(Stream& m, Registrar& r) {
#define ZQ_STREAM_PORT(Type, Name, Description, Direction) \
  r.port(m.Name, #Name, Description, Direction, ZQ_HostPortStream);
#define ZQ_STREAM_MEMBER(Type, Name, Description) r.add(m.Name, #Name, Description);
#define ZQ_STREAM_ARRAY(Type, Name, Description, Set) r.add(m.Name, #Name, Description);
#define ZQ_MATERIAL_STREAM_MEMBER(Type, Name, Description) \
  if constexpr (requires { m.Name; }) r.add(m.Name, #Name, Description);
#include "library/streams/stream_members.def"
}

// The shared arrays' dimensions, in the rows' order.
template <class Stream>
void DimensionStreamMembers(Stream& m, Dimensions& d) {
  ZQ_STRINGSET& comps = *m.ComponentList();
#define ZQ_STREAM_ARRAY(Type, Name, Description, Set) d.over(m.Name, Set);
#include "library/streams/stream_members.def"
}

}  // namespace zq::streams
