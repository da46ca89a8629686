// A holder that gives a parameter union what a configuration gives it: the active phases and the property
// option its two links resolve to.
#pragma once
#include "library/model/generated.h"
#include "library/reactions/parameter_unions.h"

namespace zq::test {

struct UnionHolder : zq::Generated<UnionHolder, ZQ_GENERICSTRUCTURE> {
  explicit UnionHolder(bool complete = true) {
    if (complete) Construct();
  }
  static const char* ZQ_ContainerId() { return "Structure UNIONHOLDER\tV8.8"; }
  void Members(zq::Registrar& r) {
    r.add(ACTIVEPHASE, "ACTIVEPHASE");
    r.add(PROPOPTION, "PROPOPTION");
    r.add(RXN, "RXN");
  }
  ZQ_STRINGSET ACTIVEPHASE{true};
  ZQ_PROPMODETYPE PROPOPTION{true};
  ZQ_KVXRXNPARAMUNION RXN{true};
};

}  // namespace zq::test
