// A procedure class as the host reads it, one row per class: the routine and the library it is looked up
// in, the host base, the level and the counts, the three argument tables, where the Jacobian comes from and
// the hooks. A row is read from the class itself (its static tables, its shape and the answers of an object
// of it), never from the text of its catalogue row. The rows of every class are kept as a listing, which
// the tests that drive a class read back as what to expect of it.
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "host/framework/component_list.h"
#include "host/framework/procedure.h"

namespace zq::test {

struct ClassRow {
  std::string name, routine, library, base;
  int level = 0, inputs = 0, outputs = 0, sizes = 0;
  bool list = false;
  std::vector<int> types, dimensions;  // per argument, inputs first
  std::vector<int> variable;           // per input: 1 where the routine may hand the value back
  // The Jacobian: from the routine's derivatives (else by forward differences), and the derivative hooks
  // the class has of its own.
  bool routineDerivatives = false, createDerivatives = false, negateDerivatives = false;
  bool alwaysCall = false, precall = false, postcall = false, presetOutputs = false, postsetInputs = false;
  bool operator==(const ClassRow&) const = default;
};

// Completes the row of `object`'s class, whose counts, level and hooks `row` holds: its names, base and
// component list from the object's answers, and its three tables from the class's statics.
ClassRow Completed(ClassRow row, const ZQ_ProcedureType& object, int (*type)(int), int (*dimensions)(int),
                   bool (*isVariableInput)(int));

namespace class_row {
// Whether a class has a hook of its own: its member is another than the host base's (a member function of
// the class where the host's is static, or another function of the same kind).
template <class Mine, class Hosts>
bool Own(Mine mine, Hosts hosts) {
  if constexpr (std::is_same_v<Mine, Hosts>)
    return mine != hosts;
  else
    return true;
}
}  // namespace class_row

// The row of class P, from a counting object of it (given a component list where it takes one).
template <class P>
ClassRow RowOf() {
  using class_row::Own;
  ZQ_COMPONENTLISTNAME list;
  auto make = [&] {
    if constexpr (std::is_constructible_v<P, bool, int, ZQ_COMPONENTLISTNAME*>)
      return P(true, 0, &list);
    else
      return P(true, 0);
  };
  const P object = make();
  return Completed({.level = P::Shape().level,
                    .inputs = P::InputArgs(),
                    .outputs = P::OutputArgs(),
                    .sizes = P::Shape().nDimSizes,
                    .routineDerivatives = P::ReturnsDerivatives(),
                    .createDerivatives = Own(&P::CreateDerivatives, &ZQ_ProcedureType::CreateDerivatives),
                    .negateDerivatives = Own(&P::NegateDerivatives, &ZQ_ProcedureType::NegateDerivatives),
                    .alwaysCall = P::AlwaysCall(),
                    .precall = Own(&P::Precall, &ZQ_ProcedureType::Precall),
                    .postcall = Own(&P::Postcall, &ZQ_ProcedureType::Postcall),
                    .presetOutputs = object.PresetOutputs(),
                    .postsetInputs = P::PostsetInputs()},
                   object, &P::Type, &P::Dimensions, &P::IsVariableInput);
}

// A row as one line of the listing:
//   ZQProc_PFLASH  "WJ55IF_gpi2fe" in "wvq"  ZQ_ProcedureType_F  level 2  list  in 3 out 5 sizes 3
//   iTypes 4 4 4 / 4 4 4 4 4  nDims 0 0 1 / 1 1 0 0 0  bIsVar 1 1 1  forward differences  hooks PresetOutputs
// (on one line), the tables as the catalogues write them: inputs before the slash, "-" for none.
std::string RowText(const ClassRow& row);
// The row a line of the listing gives; false when the line is not one.
bool ParseRow(const std::string& line, ClassRow* row);

// The row kept for the class named (ZQProc_PFLASH) in tests/procedures/listings/procedure_classes.txt;
// null, with a failure that names it, when the listing has none.
const ClassRow* KeptRow(const std::string& name);

}  // namespace zq::test
