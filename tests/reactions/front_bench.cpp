/*
 * Registers with the current flowsheet a factory for each full inner model under the name a
 * front's option gives it, and defines the option lists that choose those names for a front of one
 * point and a front of many.
 */
#include "tests/reactions/front_bench.h"

extern "C" ZQ_KVXRXNMODEL* KVXRXNMODELFactory();

namespace zq::test {
namespace {

// Creates a complete array and takes one reference on it; a null from creation is returned without
// a reference.
template <class Array>
ZQ_Type* CountedArray() {
  Array* array = zq::NewComplete<Array>();
  if (array != nullptr) array->AddRef();
  return array;
}

}  // namespace

void RegisterFullInnerModels() {
  auto& flowsheet = zq::host::Flowsheet::Current();
  flowsheet.RegisterType("KVXRXNMODEL", [] { return static_cast<ZQ_Type*>(KVXRXNMODELFactory()); });
  flowsheet.RegisterType("KVXRXNCFGMODELS", CountedArray<ZQ_ARRAY_I<ZQ_KVXRXNCFGMODEL, ZQ_KVXRXNCFGMODEL>>);
  flowsheet.RegisterType("KVXRXNMODELS", CountedArray<ZQ_ARRAY_I<ZQ_KVXRXNMODEL, ZQ_KVXRXNMODEL>>);
}

const std::vector<Option> kFullOnePoint{{"IRXNCFGMODEL", WJValue("KVXRXNCFGMODELS")},
                                        {"IRXNMODEL", WJValue("KVXRXNMODEL")}};
const std::vector<Option> kFullPoints{{"IRXNCFGMODEL", WJValue("KVXRXNCFGMODELS")},
                                      {"IRXNMODEL", WJValue("KVXRXNMODELS")}};

}  // namespace zq::test
