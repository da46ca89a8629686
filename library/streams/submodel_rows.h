// Which property-submodel arrays of a stream hold their one element. Each internal index set that sizes
// such an array is {1} when every test of its row holds, else empty; the equations that link the stream to
// the element are gated by the same row, so an equation never addresses an element that does not exist.
#pragma once
#include "host/framework/parameter.h"
#include "host/framework/value.h"
#include "library/frame/helpers.h"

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

// Whether `row` holds for `stream`, with the options read through `read` (v() when assigning; the walker's
// reader when declaring equations). VALIDPHASES is compared first; a port flag is read only when it matches.
template <class Stream, class Read>
bool RowHolds(Stream& stream, const SubmodelRow& row, Read&& read) {
  auto is = [&](ZQ_STRINGPARAMETER& option, const char* text) { return TextIs(read(option), text); };
  if (row.side == Side::Sensor) return is(stream.SENSORACTIVE, "Yes");
  if (!is(stream.VALIDPHASES, row.phases)) return false;
  if (row.side == Side::Forward) {
    if (read(stream.IN_F.PortConnected)) return false;
  } else if constexpr (requires { stream.ReverseFlow(read); }) {
    if (read(stream.OUT_P.PortConnected) || !stream.ReverseFlow(read)) return false;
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

}  // namespace zq::streams
