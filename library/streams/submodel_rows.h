// Which submodel arrays of a stream hold their one element. Each internal index set that sizes such an
// array is {1} when every test of its row holds, else empty; the equations that link the stream to the
// element are gated by the same row, so an equation never addresses an element that does not exist.
// A stream's rows are one table (material_submodels.def, polymer_submodels.def); the macros below turn a
// row into the stream's members, its row tests and the options it hands to the element.
#pragma once
#include "host/framework/parameter.h"
#include "host/framework/value.h"
#include "library/frame/helpers.h"
#include "library/model/elements.h"
#include "library/model/statements.h"

namespace zq::streams {

// A forward row needs the inlet unconnected, a reverse row the outlet unconnected and reverse flow; the
// sensor row tests SENSORACTIVE only. A stream that carries a mixed-substream switch also needs it "Yes".
enum class Side { Forward, Reverse, Sensor };
enum class Switch { None, EflashNo, EflashYes, TrueCompsNo, TrueCompsYes };
struct SubmodelRow {
  int statement;       // of the set, in both passes
  const char* phases;  // the VALIDPHASES text the row needs (null: not tested)
  Side side;
  Switch test;
};

// Reverse flow: the flowsheet supports it (GLOBALRFLOW, read first) and the stream is pressure driven. A
// global that cannot be reached allows none.
template <class Stream, class Read>
bool ReverseFlow(Stream& stream, Read&& read) {
  auto* global = stream.GLOBALRFLOW.get();
  return global != nullptr && read(*global) && read(stream.PDRIVEN);
}

// Whether `row` holds for `stream`, with the options read through `read` (v() when assigning; the walker's
// reader when declaring equations). VALIDPHASES is compared first; a port flag is read only when it matches.
// A stream without reverse flow holds no reverse row.
template <class Stream, class Read>
bool RowHolds(Stream& stream, const SubmodelRow& row, Read&& read) {
  auto is = [&](ZQ_STRINGPARAMETER& option, const char* text) { return TextIs(read(option), text); };
  if (row.side == Side::Sensor) return is(stream.SENSORACTIVE, "Yes");
  if (!is(stream.VALIDPHASES, row.phases)) return false;
  if (row.side == Side::Forward) {
    if (read(stream.IN_F.PortConnected)) return false;
  } else if constexpr (requires { stream.GLOBALRFLOW; }) {
    if (read(stream.OUT_P.PortConnected) || !ReverseFlow(stream, read)) return false;
  } else {
    return false;
  }
  if constexpr (requires {
                  stream.EFLASH;
                  stream.TRUECOMPS;
                }) {
    switch (row.test) {
      case Switch::None:
        break;
      case Switch::EflashNo:
        if (!is(stream.EFLASH, "No")) return false;
        break;
      case Switch::EflashYes:
        if (!is(stream.EFLASH, "Yes")) return false;
        break;
      case Switch::TrueCompsNo:
        if (!is(stream.TRUECOMPS, "No")) return false;
        break;
      case Switch::TrueCompsYes:
        if (!is(stream.TRUECOMPS, "Yes")) return false;
        break;
    }
  }
  if constexpr (requires { stream.MIXEDSUBSTREAM; }) return is(stream.MIXEDSUBSTREAM, "Yes");
  return true;
}

// The one element of a submodel array when its row holds now; none otherwise, or when the host has not
// created it yet (it comes with the set, in the next round).
template <class Array>
auto SubmodelElement(Array& array, bool holds) {
  return Elements(array, ZQ_IntSetValue(1, holds ? 1 : 0));
}

// An option the stream hands to the submodel element it holds: the element's option of the same name
// takes the stream's (the chemistry reference by the name of the structure it yields).
enum class HandOffOption { VALIDPHASES, CHEMISTRYNAME, FLASHBASIS };
template <int Statement, HandOffOption Option>
struct HandOff {};

template <class Stream, class Element, int Statement, HandOffOption Option>
void Hand(Statements& s, Stream& stream, Element& e, HandOff<Statement, Option>) {
  if constexpr (Option == HandOffOption::VALIDPHASES) {
    s.value(Statement, e.VALIDPHASES, &stream.VALIDPHASES);
  } else if constexpr (Option == HandOffOption::CHEMISTRYNAME) {
    s.value(Statement, e.CHEMISTRYNAME, [&stream](Get& get) { return get(stream.CHEMISTRYNAME.get()); });
  } else {
    s.value(Statement, e.FLASHBASIS, &stream.FLASHBASIS);
  }
}

// Each hand-off of a row, in order; each tests the row anew, as its statement does.
template <class... HandOffs, class Stream, class Array, class Holds>
void HandOver(Statements& s, Stream& stream, Array& array, Holds holds) {
  if constexpr (sizeof...(HandOffs) > 0) {
    auto one = [&](auto handOff) {
      for (auto& e : SubmodelElement(array, holds())) Hand(s, stream, e, handOff);
    };
    (one(HandOffs{}), ...);
  }
}

// A submodel array with its internal set, registered as the host expects: the set right before the array.
template <class Array>
auto* RegisterSubmodel(Registrar& r, ZQ_INTEGERSET& set, const char* setName, Array& array,
                       const char* name) {
  r.internalSet(set, setName);
  return r.add(array, name);
}

// What a row of a polymer-carrying table hands the element it holds about the polymer: the statements of
// its polymer switch and of its segments, and the names of the equations that tie its moments (ZMOMC,
// SFLOWC, SMOMC) to the holder's. A row without them has a zero statement and null names.
// Constructors rather than aggregates: rows build them with parentheses, which not every compiler takes
// for an aggregate.
struct PolymerMode {
  constexpr PolymerMode(int mode, int segments) : mode(mode), segments(segments) {}
  int mode;
  int segments;
};
struct MomentLinks {
  constexpr MomentLinks(const char* zeroth, const char* segment, const char* second)
      : zeroth(zeroth), segment(segment), second(second) {}
  const char* zeroth;
  const char* segment;
  const char* second;
};

// The array of a row: specialised for each row of each stream's table.
template <auto Set>
struct SubmodelOf;

}  // namespace zq::streams

// What a table row becomes.
#define ZQ_HAND_OFF(Statement, Option) ::zq::streams::HandOff<Statement, ::zq::streams::HandOffOption::Option>
#define ZQ_POLYMER_MODE(Mode, Segments) ::zq::streams::PolymerMode(Mode, Segments)
#define ZQ_NO_POLYMER_MODE ::zq::streams::PolymerMode(0, 0)
#define ZQ_MOMENT_LINKS(Zeroth, Segment, Second) ::zq::streams::MomentLinks(Zeroth, Segment, Second)
#define ZQ_NO_MOMENT_LINKS ::zq::streams::MomentLinks(nullptr, nullptr, nullptr)
#define ZQ_SUBMODEL_MEMBERS(Array, Element) \
  ZQ_ARRAY_I<Element, Element> Array;       \
  ZQ_INTEGERSET ZQ_##Array##_SET1;
#define ZQ_SUBMODEL_PROPERTY_ROW(Statement, Phases, RowSide, RowSwitch) \
  {Statement, Phases, ::zq::streams::Side::RowSide, ::zq::streams::Switch::RowSwitch},
#define ZQ_SUBMODEL_SENSOR_ROW(Statement) \
  {Statement, nullptr, ::zq::streams::Side::Sensor, ::zq::streams::Switch::None},
#define ZQ_SUBMODEL_REGISTRATION(Array) \
  ::zq::streams::RegisterSubmodel(r, ZQ_##Array##_SET1, "ZQ_" #Array "_SET1", Array, #Array)
#define ZQ_SUBMODEL_ACCESSOR(Stream, Set, Array)   \
  template <>                                      \
  struct SubmodelOf<Set> {                         \
    static auto& In(Stream& s) { return s.Array; } \
  };
